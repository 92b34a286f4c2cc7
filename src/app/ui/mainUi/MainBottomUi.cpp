/*
 * Drives the scrolling strip of buildings: captions, level locks, press highlights and a ship's
 * repeating speech bubble. Touch listeners installed during initialisation turn a button name into
 * an entry name, from which the press routine derives both the highlight field and the click
 * handler. The tick compares each lock with its last state and redraws only on a change,
 * recolouring captions created while the texts were bound. Most handlers open a dialog directly,
 * while the country battle, arena and alliance go through shared entry routines.
 */
#include "app/ui/mainUi/MainBottomUi.h"

#include <nlohmann/json.hpp>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/models/Alliance.h"
#include "app/models/CountryBattle.h"
#include "app/models/FeatureGate.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/alliance/controller/AllianceController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "app/ui/mainUi/MainUiEntries.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

REGISTER_CLASS(BaseUi, MainBottomUi);

namespace {

constexpr int kCaptionSize = 24;
constexpr int kOutline = 2;
constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr int kEnded = 2;
constexpr int kCancelled = 3;
constexpr int kNoPendingLead = 100;
constexpr int kBubbleMessages = 4;

const char* const kLockTexts[] = {"allianceLabel", "arenaLabel", "commandCenterLabel", "longMarchLabel",
                                  "countryBattleLabel"};

// Falls back to opaque white when the configuration is not loaded or has no colour of that name.
engine::Color4B colour(const char* name) {
    const auto rgb = (commonCfg::isLoaded() ? commonCfg::instance().colour(name) : std::nullopt)
                         .value_or(commonCfg::Rgb{255, 255, 255});
    return {rgb.r, rgb.g, rgb.b, 255};
}

double playerLevel() {
    return Player::instance().level();
}

// The entry name of a building: its button's name without "Button".
std::string entryName(const std::string& button) {
    // "longMarchButton" becomes "longMarch", which later yields the highlight "mainTouchlongMarch"
    // and the handler "longMarchButtonTouchClick". The name must end in "Button": the last six
    // characters are cut without a check.
    return button.substr(0, button.size() - std::string_view("Button").size());
}

}  // namespace

// Each caption name must equal a key that bindLocalString puts into captions_, or that caption is
// not recoloured. The country battle has no row here because its lock also depends on a switch;
// tick builds that row itself.
const MainBottomUi::LockRow MainBottomUi::kLockRows[] = {
    {"allianceLevel", "allianceCenterlable", "allianceLock", "allianceLabel", "allianceNeedLevel"},
    {"arenaLevel", "arenalable", "arenaLock", "arenaLabel", "jingjiNeedLevel"},
    {"commandCenterLevel", "Centerlable", "commandCenterLock", "commandCenterLabel", "centerNeedLevel"},
    {"longMarchLevel", "fightlable", "longMarchLock", "longMarchLabel", "expeditionNeedLevel"},
};

Gate MainBottomUi::countryBattleGate(bool absentSwitchIsOn) {
    return Gate{.levelKey = "countryBattleNeedLevel",
                .zeroCloses = true,
                .switchKey = "funCountry",
                .absentSwitchIsOn = absentSwitchIsOn,
                .levelRefusal = {}};
}

MainBottomUi::MainBottomUi() : BaseUi(uiPath("mainUi", "MainBottomUi")) {
    // The buildings' presses find their handlers by these names; the camp and storage buildings are
    // bound by the layout's click convention.
    FLEET_HANDLERS(MainBottomUi, longMarchButtonTouchClick, countryBattleButtonTouchClick,
                   arenaButtonTouchClick, commandCenterButtonTouchClick, paperButtonTouchClick,
                   allianceButtonTouchClick, partsButtonTouchClick, campButtonTouchClick,
                   storageButtonTouchClick);
}

// Returns null when the plate is missing from the layout. The plate owns the label once it is
// added as a child, so the returned raw pointer is valid only as long as the plate keeps it.
engine::Label* MainBottomUi::makeCaption(const std::string& plate, const std::string& key) {
    auto* host = field(plate);
    if (!host) return nullptr;
    auto label = engine::Label::create(getlocal(key), getFont(), kCaptionSize);
    label->setTextColor(colour("colorYellowMain"));
    label->enableOutline(kBlack, kOutline);
    label->setPosition(host->contentSize().width / 2, host->contentSize().height / 2);
    host->addChild(label);
    return label.get();
}

void MainBottomUi::bindLocalString() {
    // These two captions are not kept, since no lock row refers to them and their colour stays as
    // created.
    makeCaption("MainUiNamePlate_paper", "building_tankFactory");
    makeCaption("MainUiNamePlate_parts", "building_partsFactory");
    captions_["arenalable"] = makeCaption("MainUiNamePlate_arena", "building_arena");
    captions_["countryBattleTitleLabel"] =
        makeCaption("MainUiNamePlate_CountryBattle", "building_countryBattle");
    captions_["Centerlable"] = makeCaption("MainUiNamePlate_Center", "building_commandCenter");
    captions_["fightlable"] = makeCaption("MainUiNamePlate_longMarch", "building_fight");
    captions_["allianceCenterlable"] = makeCaption("MainUiNamePlate_alliance", "building_allianceCenter");
    for (const char* name : kLockTexts)
        if (auto* label = field<engine::Label>(name)) label->enableOutline(kBlack, kOutline);
    if (auto* badge = field("arena_redPoint")) badge->setVisible(false);
}

void MainBottomUi::init() {
    BaseUi::init();
    auto* view = scroll();
    auto* contain = field("containPanel");
    // On a narrow display the content shrinks to 750/850 of its size, and the scrollable width
    // must shrink with it: 1700 becomes 1500. Otherwise the strip could be dragged past its last
    // building into empty space. The height is kept.
    if (engine::Director::instance().winSize().width < CONFIG_VELMORA_DESIGN_WIDTH) {
        if (contain) contain->setScale(kNarrowScale);
        if (view) {
            engine::Size inner = view->innerContainer().contentSize();
            view->setInnerContainerSize({inner.width * kNarrowScale, inner.height});
        }
    } else {
        // Replaces the vertical position outright and keeps the horizontal one.
        setPosition(position().x, kWideOffset);
    }

    for (const char* name : kMainButtons) {
        auto* button = field<engine::Button>(name);
        if (!button) continue;
        button->addTouchEventListener(
            guarded([this, entry = entryName(name)](engine::Widget&, engine::TouchEventType type) {
                switch (type) {
                    case engine::TouchEventType::Began:
                        setMainTouchButtonListener(entry, std::nullopt);
                        break;
                    // Moving the finger changes nothing, so the highlight stays until the touch
                    // ends or is cancelled.
                    case engine::TouchEventType::Moved:
                        break;
                    case engine::TouchEventType::Ended:
                        setMainTouchButtonListener(entry, kEnded);
                        break;
                    case engine::TouchEventType::Canceled:
                        setMainTouchButtonListener(entry, kCancelled);
                        break;
                }
            }));
    }

    const double level = playerLevel();
    // Levels up to 30 wait 10 s, 31 to 50 wait 20 s and higher ones 40 s. This must be set before
    // startBubble, which builds the delay into its action; a level gained later does not change
    // the running cycle.
    bubbleInterval_ = level <= 30 ? 10 : level <= 50 ? 20 : 40;
    startBubble();
}

// Does nothing when the ship or its bubble is absent from the layout.
void MainBottomUi::startBubble() {
    auto* ship = dynamic_cast<BaseUi*>(field("mainUiAniTank8Ui"));
    auto* bubble = ship ? ship->field("paopaoPanel_2") : nullptr;
    if (!bubble) return;
    bubble->setVisible(false);
    // The action runs on a bubble belonging to the ship, so a strong pointer inside it could keep
    // the ship alive through its own child. The weak one is locked on each run, and the text is
    // skipped if the ship has gone.
    std::weak_ptr<engine::Node> weakShip = ship->weak_from_this();
    auto say = std::make_shared<engine::CallFunc>([weakShip] {
        auto ship = std::static_pointer_cast<BaseUi>(weakShip.lock());
        if (!ship) return;
        ship->setStringForLabel(
            "paopaoImageLabel",
            getlocal("soldier_pop_message_" + std::to_string(getRandomInt(1, kBubbleMessages))));
    });
    // The new text is chosen while the bubble is hidden, so it is not seen changing. At level 40 a
    // full cycle lasts 25 s: 20 hidden, then 5 shown.
    bubble->runAction(std::make_shared<engine::RepeatForever>(engine::sequence(
        std::make_shared<engine::Hide>(), std::make_shared<engine::DelayTime>(bubbleInterval_), say,
        std::make_shared<engine::Show>(), std::make_shared<engine::DelayTime>(kBubbleShown))));
}

engine::ScrollView* MainBottomUi::scroll() const {
    return field<engine::ScrollView>("scrollView");
}

void MainBottomUi::scrollToLeft() {
    if (auto* view = scroll()) view->jumpToPercentHorizontal(0);
}

void MainBottomUi::scrollToCenter() {
    if (auto* view = scroll()) view->jumpToPercentHorizontal(50);
}

void MainBottomUi::scrollToRight() {
    if (auto* view = scroll()) view->jumpToPercentHorizontal(100);
}

void MainBottomUi::setDisAbled() {
    if (auto* view = scroll()) view->setTouchEnabled(false);
}

// The state is optional because the start of a touch has none; a value other than 2 just hides the
// highlight.
void MainBottomUi::setMainTouchButtonListener(const std::string& name, std::optional<int> state) {
    auto* highlight = findField("mainTouch" + name);
    if (!state) {
        if (highlight) highlight->setVisible(true);
        return;
    }
    if (*state == kEnded && checkLevelUnlock(name)) {
        // The handler is looked up by name, so a building's button must match an entry of the
        // constructor's handler list; a name that is not found makes the tap do nothing but clear
        // the highlight.
        if (auto handler = clickHandlers()->find(name + "ButtonTouchClick")) handler();
    }
    if (highlight) highlight->setVisible(false);
}

void MainBottomUi::tick(double) {
    for (const LockRow& row : kLockRows) {
        // Only the level is tested here, for display. Since onValueChange guards the redraw, the
        // texts are not rebuilt on each tick.
        const GateResult gate = FeatureGate::check({.levelKey = row.levelKey, .absentLevel = 0});
        if (onValueChange(row.key, gate.open())) showLock(row, gate.open(), gate.needLevel);
    }
    if (SwitchRecord::instance().isOn("funCountry", false)) {
        const LockRow row{"countryBattleLevel", "countryBattleTitleLabel", "countryBattleLock",
                          "countryBattleLabel", "countryBattleNeedLevel"};
        const GateResult gate = FeatureGate::check({.levelKey = row.levelKey, .absentLevel = 0});
        if (onValueChange(row.key, gate.open())) showLock(row, gate.open(), gate.needLevel);
    } else {
        // With the switch off, the padlock and its text are removed whatever the level is, and the
        // caption keeps its last colour.
        hideLock("countryBattleLock", "countryBattleLabel");
        // The rule runs afresh once the switch comes on.
        onValueChange("countryBattleLevel", nullptr);
    }
}

void MainBottomUi::showLock(const LockRow& row, bool unlocked, double needLevel) {
    // makeCaption may have stored a null for a missing plate, so both the entry and its pointer
    // are checked.
    auto it = captions_.find(row.caption);
    if (it != captions_.end() && it->second)
        it->second->setTextColor(colour(unlocked ? "colorYellowMain" : "colorWhite"));
    if (unlocked) {
        hideLock(row.padlock, row.text);
        return;
    }
    if (auto* padlock = findField(row.padlock)) padlock->setVisible(true);
    if (auto* text = findField(row.text)) {
        text->setVisible(true);
        setStringForLabel(row.text, getlocal("buildingOpenLevelLockTip", {needLevel}));
    }
}

void MainBottomUi::hideLock(const char* padlock, const char* text) {
    if (auto* node = findField(padlock)) node->setVisible(false);
    if (auto* node = findField(text)) {
        node->setVisible(false);
        // The text is emptied as well as hidden; showLock writes it anew when the lock returns.
        setStringForLabel(text, "");
    }
}

bool MainBottomUi::checkCounterIsOpen() {
    double t = static_cast<double>(base().serverTime);
    const auto start =
        engine::numberOf(engine::member(CountryBattle::instance().getMapInfo(), "countrystart"));
    // A missing start, or one already behind the server time, answers true at once; the window
    // arithmetic below runs only for a start at or after the present moment.
    if (!start || *start < t) return true;
    // From here on, the windows are judged at the battle's start time instead of the current time.
    t = *start;
    std::vector<double> s = CountryBattle::instance().startTimes();
    // Brings the list to exactly three entries, so the three reads below stay in range: missing
    // times become 0 and extra ones are dropped.
    s.resize(3, 0);
    const double d = engine::numberOr(countryMapActiveCfg::get("activelast"), 0);
    // Each end is a start plus the shared duration. The fourth is the first window's end a week
    // later, which closes the stretch after the third window.
    const double e1 = s[0] + d, e2 = s[1] + d, e3 = s[2] + d, e4 = e1 + kWeekSeconds;
    double next = 0;
    if (e1 <= t && t < e2)
        next = s[1] <= t ? 0 : s[1];
    else if (e2 <= t && t < e3)
        next = s[2] <= t ? 0 : s[2];
    else if (e3 <= t && t < e4)
        next = s[0] + kWeekSeconds;
    else if (t < e1)
        next = s[0] <= t ? 0 : s[0];
    // Zero means no later window has to be waited for. With starts 1000, 2000 and 3000 and a
    // duration of 500, a time of 2200 falls inside the second window and gives true, while 1700
    // gives next = 2000 and false.
    return next == 0;
}

void MainBottomUi::longMarchButtonTouchClick() {
    SceneDialogs::open("LongMarchEnterDialog");
    setNextUserLead();
    mainUiClickCount(8);
}

void MainBottomUi::countryBattleButtonTouchClick() {
    MainUiEntries::countryBattle(requests());
}

void MainBottomUi::arenaButtonTouchClick() {
    MainUiEntries::arena(requests());
}

void MainBottomUi::commandCenterButtonTouchClick() {
    SceneDialogs::open("CommandCenterDialog");
    setNextUserLead();
    mainUiClickCount(9);
}

void MainBottomUi::paperButtonTouchClick() {
    SceneDialogs::open("PaperDialog");
    setNextUserLead();
}

void MainBottomUi::allianceButtonTouchClick() {
    // The alliance screen opens from the success callback, not from the press itself, so it waits
    // until initAlliance reports back.
    AllianceController::instance().initAlliance(guarded([this] { allianceInitSuccessCallBack(); }));
}

void MainBottomUi::allianceInitSuccessCallBack() {
    MainUiEntries::openAlliance();
}

void MainBottomUi::partsButtonTouchClick() {
    SceneDialogs::open("PartsDialog");
    setNextUserLead();
    mainUiClickCount(12);
}

void MainBottomUi::campButtonTouchClick() {
    SceneDialogs::open("CampDialog");
    setNextUserLead();
    mainUiClickCount(4);
}

// Unlike the other buildings that open their dialog directly here, storage does not call
// setNextUserLead.
void MainBottomUi::storageButtonTouchClick() {
    SceneDialogs::open("StorageDialog");
    mainUiClickCount(7);
}

void MainBottomUi::onEnter() {
    BaseUi::onEnter();
    // Centres the strip on each entry, so an earlier scroll position is not kept.
    scrollToCenter();
    auto* ship = dynamic_cast<BaseUi*>(findField("mainUiAniTank8Ui"));
    // Both conditions must hold for this second bubble to show. They are read only on entry, so a
    // guide finished later takes effect the next time the strip is entered.
    if (auto* second = ship ? ship->findField("paopaoPanel_3") : nullptr)
        second->setVisible(Player::instance().tutorial().compulsoryGuidesDone() &&
                           Misc::instance().getLeadData() == kNoPendingLead);
}

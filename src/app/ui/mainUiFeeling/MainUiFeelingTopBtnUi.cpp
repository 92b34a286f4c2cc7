/*
 * Runs the harbour main screen's button bar: fills its header, timed entries, limited-time strip,
 * ticker and flagship from the models, and turns taps into dialogs, requests or refusals.
 * bindUiNode sets the starting state and first contents; after that tick refreshes the
 * limited-time parts and fastTick the header, timed entries and ticker. state_ ties the bar to the
 * dialogs: fastTick starts Hiding when one is listed, the timeline's frame event makes it Away,
 * onBackToMainUi makes it Showing, and fastTick returns it to Resting when the timeline stops.
 */
#include "app/ui/mainUiFeeling/MainUiFeelingTopBtnUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/TextFit.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/models/Activity.h"
#include "app/models/FeatureGate.h"
#include "app/models/Formation.h"
#include "app/models/MilitaryRank.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "app/models/Tank.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/alliance/controller/AllianceController.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/commonDialog/CommonCountDownDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "app/ui/mainUi/MainUiEntries.h"
#include "app/ui/mainUiFeeling/MainBarEventRules.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

REGISTER_CLASS(BaseUi, MainUiFeelingTopBtnUi);

namespace {

// Stands in for an empty ship id, a ship Tank does not hold and one without a type. The second
// picture also goes back to it after a slide.
constexpr const char* kDefaultShip = "ccs/BigImages/ship_main/4_dg_zl_bfly_zhu.webp";
constexpr const char* kFolder = "mainUiFeeling";
// The tomorrow gift opens only while Misc's lead data equals this value.
constexpr int kNoPendingLead = 100;
// How far the ship panel slides, in its own unscaled units. At a scale of 0.8 the panel moves 800
// in its parent.
constexpr double kParkedSlot = 1000;
// The order is the priority: refreshEvents shows the first entry that is due and hides the later
// ones. It must match the order of the entries and time labels there.
constexpr const char* kSharedSlot[] = {"worldBossButton", "contestButton", "serverBattleButton"};

double now() {
    return static_cast<double>(base().serverTime);
}

// One round takes 1.1 s. ScaleTo sets absolute sizes, so the rounds do not add up to a drift; the
// action has no end of its own and runs until applyEntry stops it.
std::shared_ptr<engine::Action> pulse() {
    return std::make_shared<engine::RepeatForever>(engine::sequence(
        std::make_shared<engine::ScaleTo>(0.5, 0.95), std::make_shared<engine::DelayTime>(0.1),
        std::make_shared<engine::ScaleTo>(0.5, 1.05)));
}

// The ships of the line-up in position order.
std::vector<std::string> lineUpShips() {
    // Slots without a ship are left out, so an index in this list is not a slot number: a line-up
    // of A, an empty slot and B gives A, B.
    std::vector<std::string> ships;
    for (const auto& slot : engine::arrayOr(Formation::instance().getFormationData())) {
        const std::string id = engine::valueText(engine::member(slot, "id"));
        if (!id.empty()) ships.push_back(id);
    }
    return ships;
}

// Goes from the ship's id to its record and from there to its type, which names the picture. If
// either step finds nothing, the default ship is shown.
std::string shipPictureOf(const std::string& shipId) {
    if (const nlohmann::json* ship = Tank::instance().getTankById(shipId)) {
        const std::string type = engine::valueText(engine::member(*ship, "tanktype"));
        if (!type.empty()) return Tank::getTankSImage(type);
    }
    return kDefaultShip;
}

// The newest system notice of the chat buffer, without its colour marks; empty when there is none.
std::string newestNotice() {
    // The buffer is walked from its end, so the first system message met is the newest. Its text
    // is returned even when it is empty; older notices are not tried.
    const auto& buffer =
        engine::arrayOr(ChatController::instance().getChatByChannel(ChatController::kAllChannels));
    for (auto it = buffer.rbegin(); it != buffer.rend(); ++it) {
        if (engine::numberOr(engine::member(*it, "sender"), 0) !=
            static_cast<double>(ChatController::kSystemSender))
            continue;
        std::string plain;
        const std::string text = engine::valueText(engine::member(engine::member(*it, "content"), "message"));
        // Splitting at the colour tags leaves runs of plain text, which are joined again because
        // the ticker is a plain label that would print the marks.
        for (const auto& run : splitRichText(text, RichMarkup::ColorTag))
            plain += run.text;
        return plain;
    }
    return {};
}

// A feature behind an unlock level whose refusal is the toast naming the level.
Gate levelGate(const char* levelKey, const char* refusal = "buildingOpenlevelUnlock") {
    // The key picks the level to reach and the refusal the text shown below it. Callers hand the
    // gate to FeatureGate::enter and stop when that returns false.
    Gate gate;
    gate.levelKey = levelKey;
    gate.levelRefusal = refusal;
    return gate;
}

// The picture files are numbered from 1, so the loop runs from 1 up to and including kWaveFrames.
std::shared_ptr<engine::Action> waves() {
    std::vector<std::string> frames;
    for (int i = 1; i <= MainUiFeelingTopBtnUi::kWaveFrames; ++i)
        frames.push_back("ccs/UiImages/mainUiShipWave1/mainUiWave" + std::to_string(i) + ".png");
    return std::make_shared<engine::RepeatForever>(
        std::make_shared<engine::Animate>(std::move(frames), MainUiFeelingTopBtnUi::kWaveFrameSeconds));
}

// Both moves are relative and cancel out, so the ship ends each round at the height where it began
// it, wherever the layout put it.
std::shared_ptr<engine::Action> bob() {
    using engine::MoveBy;
    const double s = MainUiFeelingTopBtnUi::kBobSeconds, h = MainUiFeelingTopBtnUi::kBobHeight;
    return std::make_shared<engine::RepeatForever>(std::make_shared<engine::Sequence>(engine::FiniteActions{
        std::make_shared<MoveBy>(s, engine::Vec2{0, h}), std::make_shared<MoveBy>(s, engine::Vec2{0, -h})}));
}

}  // namespace

// Both layouts share this class and its handlers. Their nodes differ, which is why the methods
// below test what findField returns before using it.
MainUiFeelingTopBtnUi::MainUiFeelingTopBtnUi()
    : BaseUi(uiPath(kFolder, G_UI_B ? "MainUiFeelingTopBtnUiB" : "MainUiFeelingTopBtnUi")) {
    FLEET_HANDLERS(MainUiFeelingTopBtnUi, shopButtonClick, officerButtonClick, paintingButtonClick,
                   medalButtonClick, allianceButtonClick, countryBattleButtonClick, competitiveButtonClick,
                   funcButtonClick, funcshouButtonClick, challengeButtonClick, technologyButtonClick,
                   paperButtonClick, partsButtonClick, campButtonClick, storageButtonClick,
                   userDetailButtonClick, vipButtonClick, gemBigButtonClick, rankButtonClick, oilButtonClick,
                   goldBigButtonClick, worldBossButtonClick, contestButtonClick, serverBattleButtonClick,
                   tomorrowButtonClick, taskButtonClick, LimActivityButtonClick, activeButtonClick,
                   sysRewardButtonClick, mailButtonClick, atlasButtonClick, supplyButtonClick,
                   friendButtonClick, exchangeButtonClick, changeShipButtonClick);
    // The slots' handlers differ only in their number, so they are bound in a loop as
    // limActivity1ButtonClick and so on. The slot is captured by value, as the loop variable is
    // gone by the time of a tap.
    for (int slot = 1; slot <= kStripSlots; ++slot)
        setHandler("limActivity" + std::to_string(slot) + "ButtonClick",
                   [this, slot] { limActivitySlotClick(slot); });
}

void MainUiFeelingTopBtnUi::init() {
    BaseUi::init();
    // The framework starts every timeline looping; this one only plays a half at a time.
    if (auto* timeline = animation()) timeline->gotoFrameAndPause(0);
}

// Brings the bar to its resting look: drawer and strip closed, touch layer off. The refresh calls
// at the end fill it at once instead of leaving the layout's own texts until the first ticks.
void MainUiFeelingTopBtnUi::bindUiNode() {
    setDrawerOpen(false);
    // The layer swallows what it catches, so while setAway has it enabled a touch on it does not
    // reach what lies beneath.
    if (auto* touch = findField("touchPanel")) {
        if (auto* layer = dynamic_cast<engine::Widget*>(touch)) layer->setSwallowTouches(true);
    }
    setAway(false);
    showBackdrop();
    if (auto* tip = dynamic_cast<engine::Widget*>(findField("fightingTipButton"))) {
        // The tip shows for as long as the finger is down. Began and Moved both count as down, and
        // the two ways a touch can finish, ended or cancelled, close it.
        tip->addTouchEventListener([this](engine::Widget&, engine::TouchEventType type) {
            pressFightingTip(type == engine::TouchEventType::Began || type == engine::TouchEventType::Moved);
        });
    }
    if (auto* nickname = field<engine::Label>("nicknameLabel")) nickname->setFontName(getFont(1));
    // The competitive panel waits for a ranking leader that nothing names yet, and the announcement strip
    // for a text of its own; the ticker shows in its place.
    setShown(findField("competivePanel"), false);
    setShown(findField("mainUiFeelingAfficheUi"), false);
    setStripOpen(false);
    addChatStrip();
    // No time has passed yet, so the ticker is set to its start and does not move.
    refreshTicker(0);
    refreshHeader();
    refreshEvents();
    refreshLimitedButton();
}

// The strip is made through the class registry by its name, which its own source file registers.
// Without the slot, or if the name is not registered, the bar goes on without a chat strip.
void MainUiFeelingTopBtnUi::addChatStrip() {
    auto* slot = findField("chatPreScalePanel");
    const char* name = G_UI_B ? "MainUiFeelingChatUiB" : "MainUiFeelingChatUi";
    auto& registry = engine::ClassRegistry::instance();
    if (!slot || !registry.has<BaseUi>(name)) return;
    auto strip = registry.create<BaseUi>(name, nlohmann::json::array());
    // The strip keeps its class name as node name, which differs between the two layouts.
    if (!strip) return;
    strip->setName(name);
    strip->setPosition(0, 0);
    slot->addChild(strip);
}

void MainUiFeelingTopBtnUi::bindLocalString() {
    // Pairs of a label's node name and its text key. The node names are matched letter for letter,
    // so spellings such as "paperLable" have to agree with the layout.
    const std::pair<const char*, const char*> texts[] = {{"worldBossLabel", "longMarch_worldNpc"},
                                                         {"contestButtonLabel", "contestButtonFont"},
                                                         {"serverBattleButtonLabel", "worldButtonFont"},
                                                         {"tomorrowLabel", "tomorrow_ButtonName"},
                                                         {"supplyLabel", "building_commandCenter"},
                                                         {"changeShipLabel", "changeShip"},
                                                         {"shop", "mainUi_shop"},
                                                         {"officerLabel", "mainUi_officer"},
                                                         {"paintingLabel", "mainUi_painting"},
                                                         {"medalLabel", "mainUi_medal"},
                                                         {"allianceLabel", "building_allianceCenter"},
                                                         {"countryBattleLabel", "building_countryBattle"},
                                                         {"limActivityTime", "mainUi_limActivity"},
                                                         {"taskLabel", "mainUi_dailyTask"},
                                                         {"activeLabel", "mainUi_activity"},
                                                         {"sysRewardLabel", "collect_reward_title"},
                                                         {"technologyLabel", "mainUi_tech"},
                                                         {"paperLable", "mainUi_shipyard"},
                                                         {"partsLable", "mainUi_parts"},
                                                         {"campLable", "mainUi_camp"},
                                                         {"storageLable", "mainUi_storage"},
                                                         {"challengeLable", "mainUi_campaign"},
                                                         {"exchangeLabel", "mainUi_exchange"},
                                                         {"atlasLabel", "mainUi_catalogue"},
                                                         {"mailLabel", "mainUi_mail"},
                                                         {"friendLabel", "mainUi_friends"}};
    // A label that the current layout lacks is skipped. The name in the test below is compared as
    // a string_view, since == on two char pointers would compare addresses.
    for (const auto& [label, key] : texts) {
        // Layout B lays the country battle's caption out as a fixed text.
        if (G_UI_B && std::string_view(label) == "countryBattleLabel") continue;
        // A caption keeps within the icon or plate it names, so that it neither runs into its
        // neighbours nor off the display at the screen's edges.
        if (auto* caption = dynamic_cast<engine::Label*>(findField(label)))
            TextFit::setText(*caption, getlocal(key),
                             caption->parent() ? caption->parent()->contentSize().width : 0);
    }
}

// A line-up without a leader gives an empty id, for which showShip draws the default ship.
void MainUiFeelingTopBtnUi::showBackdrop() {
    // The player's chosen flagship while the line-up holds it, else the leader.
    const std::string favourite = Player::instance().favourship();
    const auto ships = lineUpShips();
    if (!favourite.empty() && std::find(ships.begin(), ships.end(), favourite) != ships.end())
        showShip(favourite);
    else
        showShip(Formation::instance().getLeaderTankId().value_or(""));
    // These actions run without end, so they start here and not in showShip, which runs again at
    // each ship change. showShip swaps only the picture, and the bobbing goes on.
    if (auto* ship = findField("shipSp")) ship->runAction(bob());
    for (const char* wave : {"wave", "wave2"})
        if (auto* node = findField(wave)) node->runAction(waves());
}

// shipId_ is kept because changeShipButtonClick looks it up in the line-up to find the ship that
// comes next.
void MainUiFeelingTopBtnUi::showShip(const std::string& shipId) {
    shipId_ = shipId;
    shipPicture_ = shipId.empty() ? kDefaultShip : shipPictureOf(shipId);
    if (auto* ship = findField("shipSp")) ship->showPicture(shipPicture_);
}

// --- Header ----------------------------------------------------------------------------------------

void MainUiFeelingTopBtnUi::refreshHeader() {
    const Player& player = Player::instance();
    // Writes a label only when its value differs from the last one recorded under its name,
    // because refreshHeader runs on each fastTick. The label is looked for first, so nothing is
    // recorded for one the layout does not have.
    const auto text = [this](const char* label, const std::string& value) {
        if (findField(label))
            onValueChange(label, value, [this, label, value] { setStringForLabel(label, value); });
    };
    text("levelLabel", std::to_string(player.level()));
    text("nicknameLabel", player.nickname());
    text("vipLabel", std::to_string(player.vip()));
    // The rank's English names are longer than the plate it stands on; a long one is set smaller to keep
    // within it, clear of the power beside the plate.
    if (auto* rank = field<engine::Label>("levLable")) {
        // The text key is built from the rank's number: rank 3 reads "militaryRank_Name3".
        const std::string name =
            getlocal("militaryRank_Name" + std::to_string(MilitaryRank::instance().getMilitaryRankLV()));
        onValueChange("levLable", name,
                      [rank, name] { TextFit::setText(*rank, name, TextFit::roomInParent(*rank)); });
    }
    text("zhandoushuzhi", getlocal("fight_str") + utilsNumTranslateThousand(player.warpoint()));
    // The cap is taken from the configuration at each refresh. Where it is absent it counts as 0,
    // and 35 oil then reads "35/0".
    const long long cap = engine::wholeOr(engine::member(gameCfg::get("oil"), "maxoil"), 0, "maxoil");
    text("oilLabel", std::to_string(player.getOil()) + "/" + std::to_string(cap));
    text("goldLabel", std::to_string(player.gold()));
    text("gemLabel", std::to_string(player.gem()));
    // The portrait is compared by the value that names the picture, so the picture is set again
    // only when the player's icon changes.
    const std::string portrait = player.getRoundIcon();
    if (auto* head = findField("userHeadSprite"))
        onValueChange("userHeadSprite", portrait, [head, portrait] { head->showPicture(portrait); });
}

// Called again for each movement of the finger while it is down, so it must be harmless to repeat:
// a second press finds bubble_ set and returns, and a release without a bubble does nothing.
void MainUiFeelingTopBtnUi::pressFightingTip(bool down) {
    if (!down) {
        if (bubble_) bubble_ = bubble_->close();
        return;
    }
    if (bubble_) return;
    auto* button = findField("fightingTipButton");
    if (!button) return;
    CommonCountDownDialog::Params params;
    params.type = 1;
    params.desc = getlocal("tipFightingInfo", {std::to_string(Player::instance().warpoint())});
    bubble_ = CommonCountDownDialog::create(std::move(params));
    addChild(bubble_, kBubbleOrder);
    // Below the button, its left edge at the button's centre.
    const engine::Size box = button->contentSize();
    // The button sits inside other nodes, so its centre goes through world space to get into this
    // bar's coordinates, in which the bubble is placed.
    const engine::Vec2 centre =
        convertToNodeSpace(button->convertToWorldSpace({box.width / 2, box.height / 2}));
    const engine::Size bubble = bubble_->contentSize();
    // For a button 40 high centred at (500, 300) and a bubble of 200 x 80 this gives (600, 240):
    // the bubble spans 500 to 700 across, and its top, at 280, touches the button's lower edge.
    bubble_->setPosition(centre.x + bubble.width / 2, centre.y - box.height / 2 - bubble.height / 2);
}

void MainUiFeelingTopBtnUi::userDetailButtonClick() {
    SceneDialogs::open("MainUserDetailDialog");
}

void MainUiFeelingTopBtnUi::vipButtonClick() {
    SceneDialogs::open("VipDialog");
}

void MainUiFeelingTopBtnUi::gemBigButtonClick() {
    SceneDialogs::open("ChargeDialog");
}

// The dialog may hold its tab component as a raw pointer or as a shared pointer, and a lookup
// names one exact type, so both are tried. If neither is found, the dialog stays on the tab it
// opened with.
void MainUiFeelingTopBtnUi::rankButtonClick() {
    auto centre = SceneDialogs::open("CommandCenterDialog");
    if (!centre) return;
    // The command centre opens on its supply tab; its own tab component decides whether the rank tab opens.
    if (auto* const* tabs = centre->userFieldAs<TabViewComponent*>("tabViewComponent"); tabs && *tabs)
        (*tabs)->switchTab("tabMilitaryRankButton");
    else if (const auto* owned = centre->userFieldAs<std::shared_ptr<TabViewComponent>>("tabViewComponent");
             owned && *owned)
        (*owned)->switchTab("tabMilitaryRankButton");
}

void MainUiFeelingTopBtnUi::oilButtonClick() {
    SceneDialogs::open("BuyOilDialog");
}

void MainUiFeelingTopBtnUi::goldBigButtonClick() {
    // The same gate and page as supplyButtonClick, but without the click count and the lead step.
    if (!FeatureGate::enter(levelGate("centerNeedLevel"))) return;
    SceneDialogs::open("CommandCenterUi");
}

// --- Timed entries ---------------------------------------------------------------------------------

void MainUiFeelingTopBtnUi::applyEntry(const std::string& button, const TimedEntry& entry,
                                       const std::string& timeLabel,
                                       const std::vector<std::string>& companions) {
    // refreshEvents calls this on each fastTick with the entry's present state, so it has to
    // change running actions only when the entry appears or goes.
    auto* node = findField(button);
    if (!node) return;
    node->setVisible(entry.visible);
    for (const auto& companion : companions)
        setShown(findField(companion), entry.visible);
    // pulsing_ records which buttons have the pulse running. Without it the action would start
    // afresh at each call and never get beyond its first moments.
    const bool pulses = pulsing_.contains(button);
    if (entry.visible && !pulses && button != "tomorrowButton") {
        // A pulse that was stopped leaves the button at whatever size it had, so the scale is set
        // back to 1 before the next one starts. The tomorrow button shows without a pulse.
        node->stopAllActions();
        node->setScale(1);
        node->runAction(pulse());
        pulsing_.insert(button);
    } else if (!entry.visible && pulses) {
        node->stopAllActions();
        pulsing_.erase(button);
    }
    // A hidden entry leaves its time label alone, since there is no new text for it.
    if (!entry.visible) return;
    setShown(findField(timeLabel), entry.countdown.has_value());
    // The plate behind a countdown is found by the label's name with "Bg" added, for example
    // "contestTimeLabelBg".
    setShown(findField(timeLabel + "Bg"), entry.countdown.has_value());
    if (entry.countdown)
        onValueChange(timeLabel, *entry.countdown,
                      [this, timeLabel, text = *entry.countdown] { setStringForLabel(timeLabel, text); });
}

void MainUiFeelingTopBtnUi::refreshEvents() {
    // All three rules are asked even if the first is due, so that the loop can pass each button
    // its state, shown or hidden.
    const TimedEntry shared[] = {MainBarEventRules::worldBoss(), MainBarEventRules::campBattle(),
                                 MainBarEventRules::peakWar()};
    const std::string labels[] = {"worldBossTimeLabel", "contestTimeLabel", "serverBattleTimeLabel"};
    // Becomes true at the first visible entry. With the boss and the peak war both due, the boss
    // shows and the peak war waits; once the boss goes, the peak war gets the place at the next
    // refresh.
    bool taken = false;
    for (std::size_t i = 0; i < std::size(shared); ++i) {
        TimedEntry entry = shared[i];
        // The copy is changed before applyEntry sees it, so an entry that loses the place is
        // treated like one that is not due: its button hides and its pulse stops.
        entry.visible = entry.visible && !taken;
        taken = taken || entry.visible;
        applyEntry(kSharedSlot[i], entry, labels[i],
                   i == 0 ? std::vector<std::string>{"bossParticle1"} : std::vector<std::string>{});
    }
    // The gift does not share the place above, so it can show beside any of the three.
    applyEntry("tomorrowButton", MainBarEventRules::tomorrowGift(), "tomorrowTimeLabel",
               {"tomorrowbg", "tomorrowParPanel"});
}

void MainUiFeelingTopBtnUi::worldBossButtonClick() {
    SceneDialogs::open("WorldNpcDialog");
}

void MainUiFeelingTopBtnUi::contestButtonClick() {
    MainUiEntries::campBattle(requests());
}

void MainUiFeelingTopBtnUi::serverBattleButtonClick() {
    MainUiEntries::peakWar(requests());
}

void MainUiFeelingTopBtnUi::tomorrowButtonClick() {
    // The tap is counted before the check below, so it counts even when the dialog does not open.
    mainUiClickCount(20);
    if (Misc::instance().getLeadData() != kNoPendingLead) return;
    SceneDialogs::open("TomorrowRewardsDialog");
}

void MainUiFeelingTopBtnUi::taskButtonClick() {
    SceneDialogs::open("TasksDialog");
}

// --- Limited-time activities -----------------------------------------------------------------------

void MainUiFeelingTopBtnUi::refreshLimitedButton() {
    const Activity& activity = Activity::instance();
    const auto& keys = activity.getLimactivityDatakeys();
    // The button and its particles show as long as the list holds one key, even if no activity in
    // it has an end time.
    const bool shown = !keys.empty();
    setShown(findField("LimActivityButton"), shown);
    setShown(findField("LimActivityParPanel"), shown);
    if (!shown) {
        // The strip belongs to the button, so it closes with it instead of staying open with no
        // button to close it.
        if (stripOpen_) setStripOpen(false);
        return;
    }
    setShown(findField("newlimActivitySprite"), activity.hasNewLimitedActivity());
    // Finds the earliest end among the activities that have one. With ends at 5000 and 3000 and
    // the time at 1000, the label counts the 2000 s to the second. If none has an end the label is
    // hidden.
    std::optional<double> soonest;
    for (const auto& key : keys)
        if (auto end = engine::numberOf(engine::member(activity.getActivityDataByKey(key), "et")))
            soonest = soonest ? std::min(*soonest, *end) : *end;
    const std::string left = soonest ? activityTime(*soonest - now()) : std::string();
    setShown(findField("limActivityTimeLabel"), soonest.has_value());
    if (soonest)
        onValueChange("limActivityTimeLabel", left,
                      [this, left] { setStringForLabel("limActivityTimeLabel", left); });
}

// Rebuilds the list of keys and then draws the slots from it. limActivitySlotClick reads the same
// list, so a tap opens the activity its slot was last drawn with.
void MainUiFeelingTopBtnUi::refreshStrip() {
    const Activity& activity = Activity::instance();
    stripKeys_.clear();
    for (const auto& key : activity.getLimactivityMshowDataKeys()) {
        // Counts the keys kept so far, not those looked at, so an activity that has ended does not
        // use up a slot and a later one moves into it.
        if (static_cast<int>(stripKeys_.size()) == kStripSlots) break;
        const auto end = engine::numberOf(engine::member(activity.getActivityDataByKey(key), "et"));
        // An activity that has ended leaves the strip.
        if (end && *end <= now()) continue;
        stripKeys_.push_back(key);
    }
    for (int slot = 1; slot <= kStripSlots; ++slot) {
        const std::string n = std::to_string(slot);
        // Slots are numbered from 1 as in the layout, while the list starts at 0. With two keys,
        // slots 1 and 2 are used and the rest are hidden.
        const bool used = slot <= static_cast<int>(stripKeys_.size());
        setShown(findField("limActivity" + n + "ButtonNode"), used);
        if (!used) continue;
        const std::string& key = stripKeys_[static_cast<std::size_t>(slot) - 1];
        const nlohmann::json& state = activity.getActivityDataByKey(key);
        if (auto* icon = dynamic_cast<engine::Button*>(findField("limActivity" + n + "Button"))) {
            // The icon's file name holds the activity's key. The last picture is remembered per
            // slot, so when the keys move up after one has ended, the slots whose key changed load
            // their new icons.
            const std::string picture = "ccs/UiImages/newlimtActivity/newactivity_" + key + ".png";
            if (onValueChange("limIcon" + n, picture)) icon->loadTextures(picture, picture, picture);
        }
        setShown(findField("limActivity" + n + "NewSprite"),
                 engine::numberOr(engine::member(state, "new"), 0) == 1);
        const std::string name = getlocal("limActivity_" + key);
        if (onValueChange("limName" + n, name)) setStringForLabel("limActivity" + n + "Label", name);
        // The remaining time is worked out again at each refresh, and the label is written only
        // when the text that activityTime makes of it changes.
        const std::string left = activityTime(engine::numberOr(engine::member(state, "et"), 0) - now());
        if (onValueChange("limTime" + n, left)) setStringForLabel("limActivityTime" + n + "Label", left);
    }
}

// The touch panel is switched together with the strip. An opening strip is filled at once instead
// of showing its old contents until the next tick.
void MainUiFeelingTopBtnUi::setStripOpen(bool open) {
    stripOpen_ = open;
    setShown(findField("limactivitybuttonPanel"), open);
    setShown(findField("touchLimPanel"), open);
    if (open) refreshStrip();
}

void MainUiFeelingTopBtnUi::LimActivityButtonClick() {
    // A second tap on the button closes the strip.
    if (stripOpen_) {
        setStripOpen(false);
        return;
    }
    // The strip has to be opened before the check, because refreshStrip is what fills stripKeys_.
    // Its keys come from another list than the one that shows the button, and ended activities are
    // dropped, so it can be empty here.
    setStripOpen(true);
    if (!stripKeys_.empty()) return;
    // Nothing to lay out beside the column: the hub's limited list instead.
    setStripOpen(false);
    // No key is chosen, hence the null; true asks for the limited list. activeButtonClick opens
    // the same dialog with false.
    SceneDialogs::open("ActiveDialog", nlohmann::json::array({nullptr, true}));
}

void MainUiFeelingTopBtnUi::limActivitySlotClick(int slot) {
    // Guards the index below: slot 2 reads stripKeys_[1], and a slot beyond the present keys does
    // nothing.
    if (slot < 1 || slot > static_cast<int>(stripKeys_.size())) return;
    const std::string key = stripKeys_[static_cast<std::size_t>(slot) - 1];
    setStripOpen(false);
    SceneDialogs::open("ActiveDialog", nlohmann::json::array({key, true}));
}

// --- Right column and drawer -------------------------------------------------------------------------

void MainUiFeelingTopBtnUi::activeButtonClick() {
    SceneDialogs::open("ActiveDialog", nlohmann::json::array({nullptr, false}));
    setNextUserLead();
}

void MainUiFeelingTopBtnUi::sysRewardButtonClick() {
    SceneDialogs::open("AwardCenterDialog");
    mainUiClickCount(19);
}

void MainUiFeelingTopBtnUi::mailButtonClick() {
    // Mail is a part of the award centre, chosen by the argument; sysRewardButtonClick opens the
    // same dialog without one.
    SceneDialogs::open("AwardCenterDialog", nlohmann::json::array({2}));
}

void MainUiFeelingTopBtnUi::atlasButtonClick() {
    SceneDialogs::open("HandBookDialog");
}

void MainUiFeelingTopBtnUi::supplyButtonClick() {
    // A refusal returns here, so neither the click nor the lead step counts for a page that did
    // not open.
    if (!FeatureGate::enter(levelGate("centerNeedLevel"))) return;
    SceneDialogs::open("CommandCenterUi");
    mainUiClickCount(9);
    setNextUserLead();
}

void MainUiFeelingTopBtnUi::friendButtonClick() {
    CommonDialogTool::tips(getlocal("unopened"));
}

void MainUiFeelingTopBtnUi::exchangeButtonClick() {
    // The same dialog as paperButtonClick opens, here with "composeButton" as its argument.
    SceneDialogs::open("PaperDialog", nlohmann::json::array({"composeButton"}));
}

// --- Strips ----------------------------------------------------------------------------------------

void MainUiFeelingTopBtnUi::refreshTicker(double dt) {
    // Works in two steps: a new notice is placed at the start and left there for this call, and
    // later calls move it left by the time that has passed.
    auto* label = field<engine::Label>("scroLabel");
    auto* window = findField("scroLabelPanel");
    if (!label || !window) return;
    const std::string notice = newestNotice();
    // The whole strip hides without a notice. tickerText_ keeps the old text, so if the same
    // notice comes back it goes on from where it stood.
    setShown(findField("Panel5"), !notice.empty());
    if (notice.empty()) return;
    if (notice != tickerText_) {
        tickerText_ = notice;
        label->setString(notice);
        label->setPosition(kTickerStart, label->position().y);
        return;
    }
    double x = label->position().x - kTickerSpeed * dt;
    // Once the whole line has passed the window's left edge it starts over.
    if (x + label->contentSize().width < 0) x = kTickerStart;
    label->setPosition(x, label->position().y);
}

void MainUiFeelingTopBtnUi::changeShipButtonClick() {
    const auto ships = lineUpShips();
    // With fewer than two ships there is nothing to change to. A tap during a slide is ignored,
    // because the panel's position is then not its home, and a second slide would take that
    // shifted place for home.
    if (ships.size() < 2 || shipMoving_) return;
    auto current = std::find(ships.begin(), ships.end(), shipId_);
    // Goes round the line-up: with A, B, C the ship after C is A. If the shown ship has left the
    // line-up, the first one is next.
    const std::string next =
        current == ships.end() || current + 1 == ships.end() ? ships.front() : *(current + 1);
    // The picture changes without waiting for the reply, which goes to checkServerData.
    requests().userSelectShip(next, [](const engine::Reply& reply) { base().checkServerData(reply); });
    auto* holder = findField("panel");
    auto* parked = findField("shipSp2");
    // A layout without the panel or the second picture changes the ship at once, without a slide.
    if (!holder || !parked) {
        showShip(next);
        return;
    }
    shipMoving_ = true;
    // The second picture must hold the new ship before the panel moves, as it is what slides into
    // view.
    parked->showPicture(shipPictureOf(next));
    const engine::Vec2 home = holder->position();
    // The slide brings the second picture to where the first one stood. The callback then gives
    // the first picture the new ship and puts the panel back in one step, so the jump home does
    // not show. The distance is scaled because the panel moves in its parent's units, while the
    // pictures lie in its own.
    holder->runAction(engine::sequence(
        std::make_shared<engine::MoveBy>(kShipSlideSeconds, engine::Vec2{-kParkedSlot * holder->scaleX(), 0}),
        std::make_shared<engine::CallFunc>(guarded([this, holder, parked, home, next] {
            showShip(next);
            holder->setPosition(home);
            parked->showPicture(kDefaultShip);
            // Cleared last, when the panel is home again and a new slide can start from the right
            // place.
            shipMoving_ = false;
        }))));
}

void MainUiFeelingTopBtnUi::setDrawerOpen(bool open) {
    // The opening and the closing button take turns, so one of them shows at a time.
    if (auto* button = findField("funcButton")) button->setVisible(!open);
    if (auto* button = findField("funcshouButton")) button->setVisible(open);
    if (auto* drawer = findField("funcPanel")) drawer->setVisible(open);
    // The drawer shares its band with the chat slot and the task guide, which give way while it is open.
    setShown(findField("chatPreScalePanel"), !open);
    setShown(findField("mainUiTaskGuideUi"), !open);
}

void MainUiFeelingTopBtnUi::setAway(bool away) {
    // The touch layer is live only while the bar is hidden. Left on after the return, it would
    // take the touches meant for the buttons.
    if (auto* layer = dynamic_cast<engine::Widget*>(findField("touchPanel"))) layer->setTouchEnabled(away);
}

// Brings back a bar that was still hiding or hidden when the scene was left, provided the main
// screen is what shows now.
void MainUiFeelingTopBtnUi::onEnter() {
    BaseUi::onEnter();
    // Leaving the scene (for a battle) ends the registration; every return renews it.
    addToGlobalShowingUi();
    if (state_ != BarState::Resting && BaseDialog::isAtMainUi()) onBackToMainUi();
}

void MainUiFeelingTopBtnUi::tick(double dt) {
    BaseUi::tick(dt);
    refreshLimitedButton();
    // A closed strip needs no refresh, since setStripOpen fills it when it opens.
    if (stripOpen_) refreshStrip();
    // Only -1 hides the officer button. A switch that is absent counts as 1 and leaves it visible.
    if (auto* officer = findField("officerButton"))
        officer->setVisible(engine::numberOr(SwitchRecord::instance().get("funOfficer"), 1) != -1);
    if (auto* dot = findField("paperButtonRedSprite"))
        dot->setVisible(RedPointCenter::instance().get("REDPOINT_PAPER_COMPOSE"));
}

// Watches the dialogs of the main scene as well as refreshing the contents. A bar on its way back
// first finishes its show half, because hiding starts from Resting alone.
void MainUiFeelingTopBtnUi::fastTick(double dt) {
    BaseUi::fastTick(dt);
    refreshHeader();
    refreshEvents();
    refreshTicker(dt);
    if (state_ == BarState::Resting && !BaseDialog::uiList("MainScene").empty()) hide();
    // Turns Showing into Resting once the timeline has stopped. It comes after the check above, so
    // a dialog that is still listed hides the bar at the next call.
    if (state_ == BarState::Showing && animation() && !animation()->isPlaying()) state_ = BarState::Resting;
}

void MainUiFeelingTopBtnUi::hide() {
    // Set before the timeline plays, since onFrameEvent accepts the closing event only in this
    // state.
    state_ = BarState::Hiding;
    playCCSAction(0, kHideEnd, false);
}

void MainUiFeelingTopBtnUi::onFrameEvent(const engine::FrameEvent& event) {
    // The layout's timeline sends this event. In another state than Hiding it is ignored, so a bar
    // that is coming back is not marked as away.
    if (event.name != "endtopUi" || state_ != BarState::Hiding) return;
    state_ = BarState::Away;
    setAway(true);
}

// Does nothing more than close the strip when the bar is at rest or already coming back, so
// repeated calls do not restart the animation.
void MainUiFeelingTopBtnUi::onBackToMainUi() {
    if (stripOpen_) setStripOpen(false);
    if (state_ == BarState::Resting || state_ == BarState::Showing) return;
    setAway(false);
    // While the guide is busy the bar jumps to its first frame without the animation, so the
    // buttons stand in their places at once.
    if (!isGuideIdle()) {
        if (auto* timeline = animation()) timeline->gotoFrameAndPause(0);
        state_ = BarState::Resting;
        return;
    }
    // The show half retraces the hide half, so a hide cut short comes back from where it stands.
    const int from =
        state_ == BarState::Hiding && animation() ? kShowEnd - animation()->currentFrame() : kHideEnd;
    // With a kShowEnd of 60, say, a hide stopped at frame 10 goes on from frame 50. fastTick ends
    // this state when the timeline stops.
    state_ = BarState::Showing;
    playCCSAction(from, kShowEnd, false);
}

void MainUiFeelingTopBtnUi::shopButtonClick() {
    SceneDialogs::open("ShopNewUiDialog");
    setNextUserLead();
}

void MainUiFeelingTopBtnUi::officerButtonClick() {
    // The gate comes first, so a refused tap opens nothing and does not take the lead step.
    if (!FeatureGate::enter(FeatureGate::officerEntry())) return;
    SceneDialogs::open("OfficerInfoDialog");
    setNextUserLead();
}

void MainUiFeelingTopBtnUi::paintingButtonClick() {
    // This gate has a refusal text of its own in place of the usual one.
    if (!FeatureGate::enter(levelGate("paintingNeedLevel", "painting_open_level_tip"))) return;
    SceneDialogs::open("PaintingDialog");
    setNextUserLead();
}

void MainUiFeelingTopBtnUi::medalButtonClick() {
    if (!FeatureGate::enter(FeatureGate::medalEntry())) return;
    SceneDialogs::open("MedalDialog");
    setNextUserLead();
}

void MainUiFeelingTopBtnUi::allianceButtonClick() {
    // The alliance opens from the callback of initAlliance, and the lead step follows there, so
    // neither happens before that call reports back.
    AllianceController::instance().initAlliance(guarded([] {
        MainUiEntries::openAlliance();
        setNextUserLead();
    }));
}

void MainUiFeelingTopBtnUi::countryBattleButtonClick() {
    // The lead step is handed over as a callback instead of being taken here, so countryBattle
    // decides when it runs.
    MainUiEntries::countryBattle(requests(), [] { setNextUserLead(); });
}

void MainUiFeelingTopBtnUi::competitiveButtonClick() {
    // The gate is passed before arena gets the requests object, so a refused tap goes no further.
    if (!FeatureGate::enter(levelGate("jingjiNeedLevel"))) return;
    MainUiEntries::arena(requests());
}

void MainUiFeelingTopBtnUi::funcButtonClick() {
    setDrawerOpen(true);
}

void MainUiFeelingTopBtnUi::funcshouButtonClick() {
    // Closing the drawer also brings back the chat slot and the task guide.
    setDrawerOpen(false);
}

void MainUiFeelingTopBtnUi::challengeButtonClick() {
    SceneDialogs::open("ChallengeDialog");
}

void MainUiFeelingTopBtnUi::technologyButtonClick() {
    // Technology has a level of its own; a tap below it ends with the refusal.
    if (!FeatureGate::enter(levelGate("techNeedLevel"))) return;
    SceneDialogs::open("TechDialog");
}

void MainUiFeelingTopBtnUi::paperButtonClick() {
    SceneDialogs::open("PaperDialog");
    setNextUserLead();
}

void MainUiFeelingTopBtnUi::partsButtonClick() {
    SceneDialogs::open("PartsDialog");
    setNextUserLead();
    // The number names this entry in the click count and must stay different from those of the
    // other buttons, such as 4 for the camp and 7 for the storage.
    mainUiClickCount(12);
}

void MainUiFeelingTopBtnUi::campButtonClick() {
    SceneDialogs::open("CampDialog");
    setNextUserLead();
    mainUiClickCount(4);
}

void MainUiFeelingTopBtnUi::storageButtonClick() {
    SceneDialogs::open("StorageDialog");
    mainUiClickCount(7);
}

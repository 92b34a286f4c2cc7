/*
 * Drives a screen of five mine slots, where slot 1 is built once and slots 2 to 5 are refilled
 * from search replies. Opening the screen sends a search without a refresh value, while the search
 * button sends one with it, and both end in updateGoldUser, directly or by way of the radar
 * overlay. The labels are left blank at binding and filled by fastTick, which polls the Player,
 * GoldMine and Misc models and redraws a figure when it changes. Clicks therefore send requests or
 * open other dialogs and leave the figures to the next tick.
 */
#include "app/ui/goldMine/GoldMineMainDialog.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/goldOreCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/models/GoldMine.h"
#include "app/models/Misc.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "app/ui/goldMine/GoldMineBuildUi.h"
#include "app/ui/goldMine/GoldMineLogDialog.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Touch.h"
#include "engine/ui/TouchDispatcher.h"

REGISTER_CLASS(BaseUi, GoldMineMainDialog);

namespace {

// The overlay's opacity out of 255: it appears at 100 and darkens to 200 during its first unit.
constexpr std::uint8_t kTintStart = 100;
constexpr std::uint8_t kTintEnd = 200;
constexpr int kOverlayOrder = 1000;
constexpr int kOverlayPriority = -1000;
constexpr int kSearchingFontSize = 35;
constexpr double kRadarScale = 0.5;
// The blips are children of the dial, which is itself drawn at 0.5, so a scale of 2 brings them
// back to their own size on screen: 2 * 0.5 = 1.
constexpr double kBlipScale = 2;
constexpr int kGemPrice = 1;
constexpr const char* kSweep = "ccs/BigImages/sprites/radar2.webp";
constexpr const char* kDial = "ccs/BigImages/sprites/radar1.webp";
constexpr const char* kBlip = "#ccs/UiImages/common/radar3.png";
// In slot order and counted from 0, so slot number n belongs in kPanels[n - 1].
constexpr const char* kPanels[GoldMineMainDialog::kSlots] = {"show1Panel", "show2Panel", "show3Panel",
                                                             "show4Panel", "show5Panel"};

long long gems() {
    return Player::instance().gem();
}

std::string clockPart(long long value) {
    return std::to_string(value);
}

// The radar's dial with its four blips, each lit and fading in clockwise turn from the moment it shows.
std::shared_ptr<engine::Node> radar(engine::Vec2 centre, double unit) {
    auto& platform = PlatformManager::instance();
    auto holder = std::make_shared<engine::Node>();
    auto sweep = platform.createSprite(kSweep);
    // Pins the sweep's corner, not its middle, to the centre of the dial, so that it turns about
    // that corner like a hand.
    sweep->setAnchorPoint({1, 0});
    sweep->setScale(kRadarScale);
    sweep->setPosition(centre.x, centre.y);
    // Half a turn in half a unit makes one full turn a unit. The blips come a quarter unit apart,
    // so the sweep and the blips keep the same pace.
    sweep->runAction(
        std::make_shared<engine::RepeatForever>(std::make_shared<engine::RotateBy>(unit / 2, 180)));
    holder->addChild(sweep);
    auto dial = platform.createSprite(kDial);
    dial->setScale(kRadarScale);
    dial->setPosition(centre.x, centre.y);
    holder->addChild(dial);
    // The corners are measured in the dial's own unscaled space, because the blips are added to
    // the dial and not to the holder.
    const engine::Size box = dial->contentSize();
    const engine::Vec2 corners[] = {{box.width / 4, box.height * 3 / 4},
                                    {box.width * 3 / 4, box.height * 3 / 4},
                                    {box.width * 3 / 4, box.height / 4},
                                    {box.width / 4, box.height / 4}};
    int turn = 0;
    for (const engine::Vec2& corner : corners) {
        auto blip = platform.createSprite(kBlip);
        blip->setScale(kBlipScale);
        // A blip stays invisible through its delay; the callback below lights it when its turn
        // comes.
        blip->setOpacity(0);
        blip->setPosition(corner.x, corner.y);
        // The action is run by the blip itself, so a strong pointer in its callback would let the
        // action keep its own target alive.
        std::weak_ptr<engine::Node> weakBlip = blip;
        // With a unit of 1 the blips light at 0, 0.25, 0.5 and 0.75 seconds and take 0.25 seconds
        // to fade, so the last is gone at 1 second, just as the overlay ends.
        blip->runAction(engine::sequence(std::make_shared<engine::DelayTime>(unit / 4 * turn),
                                         std::make_shared<engine::CallFunc>([weakBlip] {
                                             if (auto shown = weakBlip.lock()) shown->setOpacity(255);
                                         }),
                                         std::make_shared<engine::FadeOut>(unit / 4)));
        dial->addChild(blip);
        ++turn;
    }
    return holder;
}

}  // namespace

GoldMineMainDialog::GoldMineMainDialog() : BaseDialog(uiPath("goldMine", "GoldMineMainDialog")) {
    FLEET_HANDLERS(GoldMineMainDialog, explainButtonClick, searchButtonClick, seeButtonClick,
                   buyRobButtonClick);
    // This handler is static because it is also run without this screen, so it is bound through a
    // lambda that captures nothing and not through the member list above.
    setHandler("resetRobButtonClick", [] { GoldMineMainDialog::resetRobButtonClick(); });
}

// Defined here and not in the header, where FrameAnimation is only declared: destroying the
// unique_ptr to it needs the complete type.
GoldMineMainDialog::~GoldMineMainDialog() = default;

void GoldMineMainDialog::bindLocalString() {
    setLocalStringForButton("explainButton", "longMarch_goldMineExplain");
    // Fits the width to the title, so it has to follow the line that sets the title.
    buttonAutoWidth(field<engine::Button>("explainButton"));
    setLocalStringForButton("searchButton", "longMarch_goldMineSearch");
    setLocalStringForButton("seeButton", "longMarch_goldMineSee");
    setLocalStringForButton("resetRobButton", "clean");
    // Empties the labels that fastTick fills, so that no layout text shows before the first tick.
    // The search button's title set above is likewise replaced by showSearchButton.
    for (const char* label :
         {"labelRobInfo1", "labelRobInfo2", "labelRobInfo3", "labelRobInfo4", "labelGold", "labelGem"})
        setStringForLabel(label, "");
}

// Builds all the slots before the first search is sent, since its reply looks them up by number.
void GoldMineMainDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("longMarch_goldMineTitle"));
    for (int number = 1; number <= kSlots; ++number) {
        auto slot = BaseUi::make<GoldMineBuildUi>(number == 1);
        // A layout without this panel leaves the slot unattached, but it is still stored below, so
        // the later slots keep their numbers.
        if (auto* panel = field(kPanels[number - 1])) {
            const engine::Size box = panel->contentSize();
            const engine::Size size = slot->getStaticSize();
            // Centres the slot: a slot 120 wide in a panel 200 wide sits at x = 40.
            slot->setPosition((box.width - size.width) / 2, (box.height - size.height) / 2);
            panel->addChild(slot);
        }
        // The opponents' slots stay hidden until a reply brings a record for them.
        if (number > 1) setShown(slot.get(), false);
        cells_[number] = slot;
        // The move empties the local pointer, so it must remain the last use of it in the loop.
        pBuildArr_.push_back(std::move(slot));
    }
    setUserField(kSlotsField, cells_);
    searchGoldUser(std::nullopt);
    after(kWeatherDelay, [this] { addBgWeather(); });
    setDelayEnabled(true);
}

// Takes numbers from 1 while the vector counts from 0. Any number outside the filled range gives
// null, which is also the answer before init has built the slots.
GoldMineBuildUi* GoldMineMainDialog::slot(int number) const {
    if (number < 1 || number > static_cast<int>(pBuildArr_.size())) return nullptr;
    return pBuildArr_[static_cast<std::size_t>(number - 1)].get();
}

void GoldMineMainDialog::searchGoldUser(std::optional<bool> refresh) {
    requests().reqGoldMineSearchGold(
        refresh.value_or(false), onSuccess([this, refresh](const nlohmann::json& data) {
            if (BaseDialog::getDialogForName("GoldMineMainDialog").get() != this) return;
            nlohmann::json list = engine::member(data, "minesTab");
            // Tests whether a value was given, not what it is: a refresh of false asks the server
            // for no refresh but still plays the overlay.
            if (!refresh) {
                updateGoldUser(list);
                return;
            }
            // The list is copied into the callback because it is applied two units later, long
            // after the reply handler has returned.
            addSearchLeadLayer(kSearchUnit, guarded([this, list] { updateGoldUser(list); }));
        }));
}

void GoldMineMainDialog::updateGoldUser(const nlohmann::json& list) {
    if (!list.is_array()) return;
    // Walks the four slots rather than the list, so a short list also clears what an earlier
    // search left. With two records, slots 2 and 3 are shown and 4 and 5 are hidden; entries after
    // the fourth are ignored.
    for (int opponent = 1; opponent <= kOpponents; ++opponent) {
        GoldMineBuildUi* shown = slot(opponent + 1);
        if (!shown) continue;
        const std::size_t index = static_cast<std::size_t>(opponent - 1);
        const nlohmann::json* record = index < list.size() ? &list[index] : nullptr;
        // A null, a value that is not an object and an empty object all count as no opponent.
        const bool filled = record && record->is_object() && !record->empty();
        setShown(shown, filled);
        if (filled) shown->updateShow(*record);
    }
}

void GoldMineMainDialog::addSearchLeadLayer(double seconds, std::function<void()> callback) {
    const engine::Size screen = engine::Director::instance().winSize();
    auto layer = engine::LayerColor::create({0, 0, 0, kTintStart}, screen);
    layer->setName(kOverlayName);
    auto listener = std::make_shared<engine::TouchListener>();
    // Swallowing together with a began handler that accepts every touch keeps taps from reaching
    // the buttons beneath while the search plays.
    listener->setSwallowTouches(true);
    listener->onBegan = [](const engine::Touch&) { return true; };
    engine::TouchDispatcher::instance().attach(*layer, listener, kOverlayPriority);
    // Both callbacks belong to actions run by this layer, so they hold it weakly and do nothing to
    // it if it has already gone.
    std::weak_ptr<engine::Node> weakLayer = layer;
    auto showRadar = std::make_shared<engine::CallFunc>([weakLayer, screen, seconds] {
        auto shown = weakLayer.lock();
        if (!shown) return;
        auto label =
            engine::Label::create(getlocal("goldMine_opponent_is_searching"), getFont(), kSearchingFontSize);
        label->setPosition(screen.width / 2, screen.height * 3 / 4);
        shown->addChild(label);
        shown->addChild(radar({screen.width / 2, screen.height / 2}, seconds));
    });
    // The overlay is taken away before the callback runs, so the slots change in plain view. An
    // empty callback is allowed.
    auto finish = std::make_shared<engine::CallFunc>([weakLayer, callback = std::move(callback)] {
        if (auto shown = weakLayer.lock()) shown->removeFromParent();
        if (callback) callback();
    });
    // With one second a unit, the layer darkens from 0 to 1, the label and radar appear at 1, and
    // the overlay is removed and the callback run at 2.
    layer->runAction(engine::sequence(std::make_shared<engine::FadeTo>(seconds, kTintEnd), showRadar,
                                      std::make_shared<engine::DelayTime>(seconds), finish));
    // Held weakly, so searchLayer() gives null by itself once the overlay has been destroyed.
    searchLayer_ = layer;
    addChild(layer, kOverlayOrder);
}

void GoldMineMainDialog::addBgWeather() {
    if (hasWeather_) return;
    // Set before the early returns below, so a second call does nothing even when the frame or its
    // picture was not found, and close() still knows to release the sheets.
    hasWeather_ = true;
    if (resCfg::isLoaded())
        for (const char* sheet : kWeatherSheets)
            resCfg::instance().addSpritesPlist(sheet);
    auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi());
    if (!frame) return;
    // The picture is changed before its size is read, as the scale below must fit the new one.
    frame->setBgImage(kWeatherPicture);
    auto* image = frame->field<engine::Sprite>("imgBg");
    if (!image) return;
    const engine::Size picture = image->contentSize();
    const engine::Size screen = engine::Director::instance().winSize();
    // The larger ratio makes the picture cover the screen, cropping rather than leaving bars: 1000
    // x 500 on a 1200 x 800 screen gives max(1.6, 1.2) = 1.6, so 1600 x 800. An empty size is
    // passed over to avoid dividing by zero.
    if (picture.width > 0 && picture.height > 0)
        image->setScale(std::max(screen.height / picture.height, screen.width / picture.width));
    // Kept in a member so that the animation outlives this call.
    weather_ =
        std::make_unique<FrameAnimation>(std::static_pointer_cast<engine::Sprite>(image->shared_from_this()));
    weather_->setImagePath(kWeatherFrames);
    weather_->setFrames(1, kWeatherFrameCount);
    weather_->setFps(kWeatherFrameSeconds);
    weather_->setRepeat(-1);
    weather_->play();
}

// For a search at 1000 with searchCd at 3, the result is 2 at 1001, 0 at 1003 and -1 at 1004.
// Fractions are cut off, so 0 still means waiting and -1 alone means that the wait is over.
long long GoldMineMainDialog::searchWaitLeft() {
    const double left = Misc::instance().getGoldMineSearchTime() + goldOreCfg::number("searchCd", 3) -
                        static_cast<double>(ModelServices::serverTime());
    return left < 0 ? -1 : static_cast<long long>(left);
}

// Each number has its own key in onValueChange, so its label is rebuilt when the number differs
// from the last one seen. Two branches reading different numbers must not share a key.
void GoldMineMainDialog::fastTick(double) {
    const long long gold = Player::instance().gold();
    onValueChange("save_OwnGold", gold,
                  [&] { setStringForLabel("labelGold", utilsNumTranslateThousand(gold)); });
    const long long gem = gems();
    onValueChange("save_OwnGem", gem, [&] { setStringForLabel("labelGem", std::to_string(gem)); });
    const long long tries = GoldMine::instance().triesLeft();
    onValueChange("save_CanRobNum", tries, [&] {
        setStringForLabel("labelRobInfo4",
                          getlocal("goldMineRobInfo4", {tries, goldOreCfg::number("dailyTimes", 10)}));
    });
    const long long cooldown = GoldMine::instance().checkRobTime();
    onValueChange("save_CountdownTime", cooldown, [&] { showCooldown(cooldown); });
    const long long wait = searchWaitLeft();
    // Despite its key, save_RobTime holds the search wait; the plunder cooldown is kept under
    // save_CountdownTime.
    onValueChange("save_RobTime", wait, [&] { showSearchButton(wait); });
    const bool news = Player::instance().flag("minegoldlogredtip") == 1;
    setShown(field("SeeRedPoint"), news);
}

// A negative value hides the panel, while 0 is still drawn as the last second.
void GoldMineMainDialog::showCooldown(long long left) {
    setShown(field("robInfoPanel"), left >= 0);
    if (left < 0) return;
    setStringForLabel("labelRobInfo1", getlocal("goldMineRobInfo1"));
    // 125 seconds gives 2 and 5; the parts are not padded with zeros.
    setStringForLabel("labelRobInfo2",
                      getlocal("goldMineRobInfo2", {clockPart(left % 3600 / 60), clockPart(left % 60)}));
    setStringForLabel("labelRobInfo3", getlocal("goldMineRobInfo3"));
    // With the anchor at the left edge, x plus width is where a label ends, which the chaining
    // below relies on.
    for (auto* label : {field("labelRobInfo1"), field("labelRobInfo2"), field("labelRobInfo3")})
        if (label) label->setAnchorPoint({0, label->anchorPoint().y});
    auto* first = field("labelRobInfo1");
    auto* second = field("labelRobInfo2");
    auto* third = field("labelRobInfo3");
    if (!first || !second || !third) return;
    // Runs after the texts are set, because the widths come from them. A first label at x = 10 and
    // 80 wide puts the second at 90; if that is 30 wide, the third starts at 120.
    second->setPosition(first->position().x + first->contentSize().width, first->position().y);
    third->setPosition(second->position().x + second->contentSize().width, first->position().y);
}

void GoldMineMainDialog::showSearchButton(long long left) {
    auto* button = field<engine::Button>("searchButton");
    if (!button) return;
    // Compares with -1 exactly, so the button stays disabled at 0 and shows "0S".
    setButtonDisable(button, left != -1);
    button->setTitleText(left == -1 ? getlocal("longMarch_goldMineSearch") : std::to_string(left) + "S");
}

// The wait is counted from the click and not from the reply, so it runs even if the request fails.
// The time is kept in Misc, outside this dialog, and the next fastTick turns the button into a
// countdown. The search sent by init does not start a wait.
void GoldMineMainDialog::searchButtonClick() {
    searchGoldUser(true);
    Misc::instance().setGoldMineSearchTime(static_cast<double>(ModelServices::serverTime()));
}

void GoldMineMainDialog::seeButtonClick() {
    // The log dialog is built when the reply arrives, and the handler uses nothing of this screen.
    requests().getminegoldlog(onSuccess([](const nlohmann::json& data) {
        BaseUi::make<GoldMineLogDialog>(engine::member(data, "log"))->show();
    }));
}

void GoldMineMainDialog::buyRobButtonClick() {
    const long long vip = Player::instance().vip();
    // A VIP row without the value gives a cap of 0, which is refused below.
    const long long cap = engine::wholeOr(engine::member(vipCfg::row(vip), "oreRob"), 0, "oreRob");
    const nlohmann::json& bought =
        engine::member(engine::member(GoldMine::instance().getGoldMineData(), "info"), "buyNum");
    // Without a record of the tries bought there is nothing to count against the cap: refused as at it.
    const std::optional<long long> already = engine::wholeOf(bought, "buyNum");
    if (cap <= 0 || !already || cap <= *already) {
        CommonDialogTool::tips(getlocal("limitMaxNum"));
        return;
    }
    const nlohmann::json params = {{"title", getlocal("goldMineBuyRobTitle")},
                                   {"desc", getlocal("goldMineBuyRobDesc")},
                                   {"price", goldOreCfg::number("timesPrice", 5)},
                                   {"priceType", kGemPrice},
                                   {"limit", cap - *already},
                                   {"limitText", getlocal("goldMineBuyRobDescNum")}};
    BaseUi::make<CommonNewDialog>(2, params, [](BaseDialog& dialog, long long count) {
        // The request goes out through the purchase dialog, which is also what the reply closes,
        // so this callback does not touch the main screen.
        dialog.requests().reqGoldMineBuyRob(count, onSuccess([open = &dialog](const nlohmann::json&) {
                                                CommonDialogTool::tips(getlocal("shop_buySuccess"));
                                                open->close();
                                            }));
    })->show();
}

void GoldMineMainDialog::resetRobButtonClick() {
    const long long price = goldOreCfg::number("robCdGem", 5);
    // Having exactly the price is enough. The gems are compared when the offer opens; the request
    // sent on confirming carries no price.
    if (gems() < price) {
        CommonDialogTool::tips(getlocal("notEnoughtGem"));
        return;
    }
    CommonDialogTool::dialog(
        getlocal("explainBuyTipTitle"), getlocal("goldMineResetRobCD", {price}), [](CommonDialog& box) {
            box.requests().reqGoldMineClearRobCD(onSuccess([open = &box](const nlohmann::json&) {
                open->close();
                CommonDialogTool::tips(getlocal("goldMineResetRobCDSuccess"));
            }));
        });
}

void GoldMineMainDialog::explainButtonClick() {
    const std::string title = getlocal("explainTitle_GoldMine");
    // The table holds seconds, while the text takes hours and minutes: with 14400, 1800, 10 and
    // 180 the figures passed are 4, 30, 10 and 3. Their order is that of the text's placeholders.
    const std::string body =
        getlocal("explainDesc_GoldMine",
                 {goldOreCfg::number("gatherCd", 14400) / 3600, goldOreCfg::number("protectCd", 1800) / 60,
                  goldOreCfg::number("dailyTimes", 10), goldOreCfg::number("robCd", 180) / 60});
    auto explanation = BaseUi::make<CommonExplainUi>(title, body);
    BaseUi::make<CommonMsgBoxDialog>(title, std::vector<CommonMsgBoxDialog::Button>{},
                                     CommonMsgBoxDialog::Content{std::shared_ptr<engine::Node>(explanation)})
        ->show();
}

void GoldMineMainDialog::close() {
    BaseDialog::close();
    // A screen closed before the delayed weather call has added no sheets, so there are none to
    // remove.
    if (hasWeather_ && resCfg::isLoaded())
        for (const char* sheet : kWeatherSheets)
            resCfg::instance().removeSpritesPlist(sheet);
}

/*
 * Runs the painting slot page. A single draw is animated: it starts `spin_` and a scheduled tick,
 * sends its request alongside, and gives the spin its target box when the reply is in; the tick
 * then reports the landing or a timeout. The draws of ten and fifty just send a request and show a
 * popup. `draw_` numbers the single draws and also goes up when the page is left, so that replies
 * and delayed steps of an earlier draw can be told apart. `tickHandlerIndex_` is 0 while no tick
 * is scheduled.
 */
#include "app/ui/active/spins/PaintingDrawUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/paintingCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/rankings/ActivityRankingDialog.h"
#include "app/ui/active/rankings/ActivityRewardDialog.h"
#include "app/ui/active/spins/PaintingDrawCellUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

static const engine::ClassRegistrar<BaseUi, PaintingDrawUi> registrar{
    "PaintingDrawUi",
    [](const nlohmann::json&) -> std::shared_ptr<BaseUi> { return BaseUi::make<PaintingDrawUi>(); }};

namespace {

const nlohmann::json& config() {
    return ActivityCfg::instance().getCfgByKey(PaintingDrawUi::kKey);
}

const nlohmann::json& state() {
    return Activity::instance().getActivityDataByKey(PaintingDrawUi::kKey);
}

double configNumber(const char* field) {
    return engine::numberOr(engine::member(config(), field), 0);
}

long long freeNumOf(const nlohmann::json& slot) {
    return engine::wholeOr(engine::member(slot, "freeNum"), 0, "freeNum");
}

// Tells whether the client's gems cover the price and shows a toast when they do not. A price
// equal to the gems passes: 100 gems pay for a draw at 100.
bool gemsCover(double price) {
    if (price <= Player::instance().gem()) return true;
    CommonDialogTool::tips(getlocal("error_gemNotEnough"));
    return false;
}

// Places count from 1, so the first entry of `rPreview` belongs to "drawCell1Panel".
std::string boxName(int place) {
    return "drawCell" + std::to_string(place) + "Panel";
}

// The normal, pressed and disabled pictures, in the order in which loadTextures takes them; both
// looks share the disabled one.
constexpr const char* kYellow[] = {"ccs/UiImages/image9/common_btn_yellow_0.png",
                                   "ccs/UiImages/image9/common_btn_yellow_1.png",
                                   "ccs/UiImages/image9/common_btn_2.png"};
constexpr const char* kBlue[] = {"ccs/UiImages/image9/common_btn_blue_0.png",
                                 "ccs/UiImages/image9/common_btn_blue_1.png",
                                 "ccs/UiImages/image9/common_btn_2.png"};

}  // namespace

PaintingDrawUi::PaintingDrawUi() : BaseUi(uiPath("active", "PaintingDrawUi")) {
    FLEET_HANDLERS(PaintingDrawUi, oneButtonClick, tenButtonClick, fiftyButtonClick, rewardInfoButtonClick,
                   rankingListButtonClick);
}

void PaintingDrawUi::bindLocalString() {
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("rankLable", "limtankrank");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForButton("oneButton", "paintingslotBtnState1");
    setLocalStringForButton("tenButton", "paintingslotBtnState2");
    setLocalStringForButton("fiftyButton", "paintingslotBtnState3");
    const nlohmann::json& points = engine::member(config(), "points");
    // The single draw shows the `free` figure whether the draw is free or paid for; it is set here
    // and not changed with the button's look.
    setStringForLabel("oneRankLanel", getlocal("paintingslotReward1", {engine::member(points, "free")}));
    setStringForLabel("tenRankLanel", getlocal("paintingslotReward1", {engine::member(points, "ten")}));
    setStringForLabel("fiftyRankLanel",
                      getlocal("paintingslotReward1", {engine::member(points, "fiftieth")}));
    setStringForLabel("oneNumLabel", engine::numberText(configNumber("oneGem")));
    setStringForLabel("tenNumLabel", engine::numberText(configNumber("tenGem")));
    setStringForLabel("fiftyNumLabel", engine::numberText(configNumber("fiftiethGem")));
    setStringForLabel("activityDescLabel",
                      getlocal("paintingslotDes", {engine::member(config(), "requirerank")}));
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
}

void PaintingDrawUi::bindUiNode() {
    initLoading();
    // The spin is reset before the light is placed, because updateRewardShow reads the box to
    // light from it.
    spin_.initResetValule();
    screenAdaptation();
    updateRewardShow(false, false);
}

void PaintingDrawUi::initLoading() {
    const std::string folder = "languageRes/" + getPlatLanguage() + "/newactivity/";
    for (const auto& [button, picture] : {std::pair{"rewardInfoButton", "newactivity_rewardbtn.webp"},
                                          std::pair{"rankingListButton", "newactivity_paihangbang.webp"}})
        if (auto* widget = field<engine::Button>(button))
            widget->loadTextures(folder + picture, folder + picture, folder + picture);
    activityPage::titleInPlaceOf(*this, "TitleLable", "limActivity_paintingslot");

    const std::vector<std::string> items = Split(engine::textOr(engine::member(config(), "rPreview")), "|");
    if (items.size() > HighlightSpin::kSlotPlaces)
        engine::log("PaintingDrawUi: ", items.size(), " prizes for ", HighlightSpin::kSlotPlaces,
                    " boxes; the rest are not shown");
    for (std::size_t i = 0; i < items.size() && i < HighlightSpin::kSlotPlaces; ++i) {
        auto* box = field(boxName(static_cast<int>(i) + 1));
        // An empty entry is passed over but still counts as a place, so the entries after it keep
        // the box of their own index.
        if (!box || items[i].empty()) continue;
        box->addChild(BaseUi::make<PaintingDrawCellUi>(items[i]));
    }

    const auto painting = idText(engine::member(config(), "paintingid"));
    // Stands in for the row when the configuration names no painting. It is static so that `row`
    // can refer to it like a table row; both picture names then come out empty.
    static const nlohmann::json kNone;
    const nlohmann::json& row = painting ? paintingCfg::get(*painting) : kNone;
    const std::string portrait = engine::textOr(engine::member(row, "piccorner"));
    const std::string ship = engine::textOr(engine::member(row, "pic_main"));
    // Without a picture name the sprite keeps what the layout gave it, as the folder alone would
    // be no picture.
    if (auto* sprite = field<engine::Sprite>("prostituteSprite"); sprite && !portrait.empty())
        PlatformManager::instance().loadTextureForSprite(*sprite, "ccs/BigImages/userHead/" + portrait);
    if (auto* sprite = field<engine::Sprite>("tankSprite"); sprite && !ship.empty())
        PlatformManager::instance().loadTextureForSprite(*sprite, "ccs/BigImages/ship_main/" + ship);
}

void PaintingDrawUi::screenAdaptation() {
    const double height = engine::Director::instance().winSize().height;
    if (height <= kDesignHeight) return;
    // The two panels share the surplus height differently: with 120 to spare, btnPanel goes down
    // by 60 and zhanJianPanel by 40.
    const double extra = height - kDesignHeight;
    if (auto* panel = findField("btnPanel"))
        panel->setPosition(panel->position().x, panel->position().y - extra / 2);
    if (auto* panel = findField("zhanJianPanel"))
        panel->setPosition(panel->position().x, panel->position().y - extra / 3);
}

// Switches the single-draw button between its two looks: yellow with the number of free draws, or
// blue with the gem icon and the price. The two sets of nodes exclude each other, so a change has
// to set all of them.
void PaintingDrawUi::showFreeLook(long long freeNum) {
    const bool free = freeNum > 0;
    if (auto* button = field<engine::Button>("oneButton")) {
        const auto& look = free ? kYellow : kBlue;
        button->loadTextures(look[0], look[1], look[2], engine::TextureType::Frame);
    }
    setStringForLabel("freeNumLabel", free ? getlocal("secretlablab3", {freeNum}) : "");
    setShown(findField("freeNumLabel"), free);
    setShown(findField("oneNumLabel"), !free);
    setShown(findField("oneIcon"), !free);
}

void PaintingDrawUi::fastTick(double) {
    const nlohmann::json& slot = state();
    if (!slot.is_object()) return;
    setStringForLabel("rankNumLable", " " + engine::valueText(engine::member(slot, "point")));
    activityPage::refreshHeader(*this, slot, true);
    const long long freeNum = freeNumOf(slot);
    // The look is renewed on a change of the count and not on every frame, which would load the
    // button's pictures each time. A step from 3 to 2 passes here too, since the number in the
    // label has to follow.
    if (onValueChange("paintingslotfreeNum", freeNum)) showFreeLook(freeNum);
}

// Lights the spin's current box and opens the prize popup when a new prize is in and no draw is
// running. The delayed step in land is the one caller that asks for the popup; the others use this
// to place the light.
void PaintingDrawUi::updateRewardShow(bool isNew, bool isLuckDrawing) {
    lightBox(spin_.selectIndex());
    if (isNew && !isLuckDrawing && !spin_.pRewards().empty())
        BaseUi::make<CommonRewardNewUi>(spin_.pRewards())->show();
}

void PaintingDrawUi::lightBox(int place) {
    auto* highlight = findField("spriteSelect");
    auto* box = findField(boxName(place));
    if (highlight && box) {
        const engine::Size size = box->contentSize();
        const engine::Vec2 anchor = box->anchorPoint();
        // (0.5 - anchor) * size leads from the box's anchor point to its middle: with an anchor of
        // 0 and a width of 100 it adds 50, with an anchor of 0.5 nothing. The result is a position
        // in the box's parent, so the highlight has to share that parent.
        highlight->setPosition(box->position().x + (0.5 - anchor.x) * size.width,
                               box->position().y + (0.5 - anchor.y) * size.height);
    }
}

void PaintingDrawUi::oneButtonClick() {
    const nlohmann::json& slot = state();
    if (!slot.is_object()) return;
    const bool free = freeNumOf(slot) > 0;
    if (!free && !gemsCover(configNumber("oneGem"))) return;
    // Besides the spin itself this covers whatever time `spin_` still counts as part of the draw,
    // so a second press cannot start another draw over it.
    if (spin_.pInLuckDraw()) return;
    if (tickHandlerIndex_ == 0) {
        // start comes before updateRewardShow, which reads the spin's box. The tick runs from the
        // press on, so the light moves while the reply is awaited.
        spin_.start();
        updateRewardShow(false, true);
        tickHandlerIndex_ = scheduleUpdate([this](double dt) { onLuckyDraw(dt); });
    }
    // The number is copied into the callback, and a reply counts for the spin as long as no later
    // draw or exit has raised `draw_`.
    const unsigned draw = ++draw_;
    // The callback takes the raw reply instead of going through onSuccess, because a failed draw
    // has to stop the running light as well.
    requests().getPaintingSlotReward(
        free ? kFree : kOnce, [this, draw](const engine::Reply& reply) { singleDrawAnswered(reply, draw); });
}

void PaintingDrawUi::singleDrawAnswered(const engine::Reply& reply, unsigned draw) {
    // The shared check runs before the draw numbers are compared, so an outdated reply passes
    // through it too; what is skipped afterwards is the page's part.
    auto [ok, envelope] = base().checkServerData(reply);
    // A reply of an earlier draw changes nothing of the spin.
    if (draw != draw_) return;
    // No prize will come after a failure, so the tick and the spin are ended here instead of
    // running on until the timeout.
    if (!ok) {
        stopTimer();
        spin_.abandon();
        return;
    }
    const std::string rewards =
        engine::valueText(engine::member(engine::member(envelope, "data"), "rewards"));
    const int place = HighlightSpin::placeOf(engine::textOr(engine::member(config(), "rPreview")), rewards,
                                             HighlightSpin::kSlotPlaces);
    // A prize that no box holds, or one granted after the spin gave up waiting, shows at once.
    if (place < 0 || !spin_.timerRunning()) {
        stopTimer();
        spin_.abandon();
        if (!rewards.empty()) BaseUi::make<CommonRewardNewUi>(rewards)->show();
        return;
    }
    // The prize is not shown yet. The ticks carry the light to this place, and the landing then
    // leads through land to the popup.
    spin_.setReward(place, rewards);
}

// Turns the outcome of each tick into changes on the page. The spin decides when to move, land or
// give up; this method moves the light and ends the tick on the last two.
void PaintingDrawUi::onLuckyDraw(double dt) {
    const HighlightSpin::Tick tick = spin_.onLuckyDraw(dt);
    switch (tick.outcome) {
        case HighlightSpin::Outcome::None:
            return;
        case HighlightSpin::Outcome::Step:
            lightBox(tick.lit);
            return;
        case HighlightSpin::Outcome::Landed:
            updateRewardShow(false, true);
            land();
            return;
        case HighlightSpin::Outcome::TimedOut:
            updateRewardShow(false, true);
            // `draw_` stays as it is, so a reply that arrives after the timeout still counts as
            // this draw's and singleDrawAnswered can show its prize.
            stopTimer();
            CommonDialogTool::tips(getlocal("paintingrequesttimeout"));
            return;
    }
}

// Ends the tick and plans two steps: the popup after kShowPrizeSeconds and the spin's reset
// kResetSeconds later. The popup reads its rewards from `spin_`, so the reset must come second.
void PaintingDrawUi::land() {
    stopTimer();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    const unsigned draw = draw_;
    // Gives the page if it still exists, is running and has begun no later draw, otherwise null.
    // The strong pointer it returns keeps the page alive for the length of the step.
    auto current = [weak, draw]() -> std::shared_ptr<PaintingDrawUi> {
        auto self = std::static_pointer_cast<PaintingDrawUi>(weak.lock());
        return self && self->isRunning() && self->draw_ == draw ? self : nullptr;
    };
    // These steps sit in the director's scheduler, not in the page's own, so they can run after
    // the page is gone. That is why they hold a weak pointer and not `this`.
    auto& scheduler = engine::Director::instance().scheduler();
    scheduler.scheduleOnce(
        [current](double) {
            // The toast needs nothing of the page, so it stands before the check.
            CommonDialogTool::tips(getlocal("paintingslotgetting"));
            if (auto self = current()) self->updateRewardShow(true, false);
        },
        kShowPrizeSeconds);
    scheduler.scheduleOnce(
        [current](double) {
            if (auto self = current()) self->spin_.initResetValule();
        },
        kShowPrizeSeconds + kResetSeconds);
}

// May be called with no tick scheduled, as 0 is skipped. Setting the index back to 0 is what lets
// oneButtonClick start the next spin.
void PaintingDrawUi::stopTimer() {
    if (tickHandlerIndex_ != 0) unschedule(tickHandlerIndex_);
    tickHandlerIndex_ = 0;
}

void PaintingDrawUi::tenButtonClick() {
    if (spin_.pInLuckDraw()) return;
    getRewardTouch(kTen);
}

void PaintingDrawUi::fiftyButtonClick() {
    if (spin_.pInLuckDraw()) return;
    getRewardTouch(kFifty);
}

// Expects kTen or kFifty, since a kind other than kTen is priced as fifty. The gems are checked on
// the client before anything is sent.
void PaintingDrawUi::getRewardTouch(int kind) {
    if (!state().is_object()) return;
    if (!gemsCover(configNumber(kind == kTen ? "tenGem" : "fiftiethGem"))) return;
    // The popup needs nothing of the page: a reply after the hub dropped it still shows what was won.
    GameRequests::unguarded().getPaintingSlotReward(
        kind, onSuccess([](const nlohmann::json& data) {
            BaseUi::make<CommonRewardNewUi>(engine::member(data, "rewards"))->show();
        }));
}

void PaintingDrawUi::rewardInfoButtonClick() {
    BaseUi::make<ActivityRewardDialog>(2, getlocal(ActivityRankingDialog::kRewardTitle))->show();
}

void PaintingDrawUi::rankingListButtonClick() {
    BaseUi::make<PaintingDrawRankingDialog>()->show();
}

void PaintingDrawUi::onExit() {
    // The tick's callback holds a bare `this`, so it is unscheduled before the page goes.
    stopTimer();
    // What the stopped draw still had to do is dropped; a landing under way keeps only its toast.
    ++draw_;
    spin_.abandon();
    BaseUi::onExit();
}

/*
 * Keeps one card's face in step with the activity data and runs its turn. While no turn is under
 * way, fastTick compares the current day with the last one read and reworks face and fire. A tap
 * sends the request and starts the turn together; actionTurnBrand leads to startRoll, whose timer
 * calls updateTextChange until the result can be shown. motion_ is non-zero for that whole stretch
 * and holds back fastTick and a second request, and abandonTurn takes everything back after a
 * refusal or silence.
 */
#include "app/ui/active/draws/GemTurnoverCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/FireSurround.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, GemTurnoverCellUi, int);
static const DevOpener devOpener{"GemTurnoverCellUi",
                                 {.arguments = {{"day", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

const nlohmann::json& state() {
    return Activity::instance().getActivityDataByKey(GemTurnoverCellUi::kKey);
}

const char* promptFor(int today) {
    return today == GemTurnoverCellUi::kLastDay ? "turnover_prompt_3tps" : "turnover_prompt_2tps";
}

}  // namespace

GemTurnoverCellUi::GemTurnoverCellUi(int day, Callback callback)
    : BaseUi(uiPath("active", "GemTurnoverCellUi")), day_(day), callback_(std::move(callback)) {
    FLEET_HANDLERS(GemTurnoverCellUi, cellButtonClick);
    setName("card " + std::to_string(day_));
}

GemTurnoverCellUi::~GemTurnoverCellUi() {
    // The timer lives in the Director's scheduler and not in the card, so it has to be cancelled
    // when the card goes.
    cancelRoll();
}

int GemTurnoverCellUi::currentDay() {
    // A missing mark gives day 0, which leaves all cards face down, as their days start at 1.
    return static_cast<int>(
        engine::wholeOrTextOf(engine::member(state(), "mark"), "turnover.mark").value_or(0));
}

long long GemTurnoverCellUi::dayNumber(int day) {
    return engine::wholeOrTextOf(engine::member(engine::member(state(), "dayNum"), std::to_string(day)),
                                 "turnover.dayNum")
        .value_or(0);
}

// The day caption is a language text: bound with the texts, after the nodes.
void GemTurnoverCellUi::bindLocalString() {
    setStringForLabel("infoLabel", getlocal("turnoverInfoDay", {day_}));
}

void GemTurnoverCellUi::bindUiNode() {
    initLoading();
}

void GemTurnoverCellUi::initLoading() {
    if (auto* panel = field("showPanel")) {
        const auto* face = field("bgFlipSprite");
        const engine::Vec2 at =
            face ? face->position()
                 : engine::Vec2{panel->contentSize().width / 2, panel->contentSize().height / 2};
        numberLabel_ = activityPage::addActivityFontLabel(*panel, at, "0", kNumberScale);
        numberLabel_->setName("numberLabel");
    }
    checkInfomation();
    // A last card that is already face up when the page opens will not be turned again, so it
    // reports here; otherwise the page's claim value would stay 0.
    if (faceUp_ && callback_) callback_();
}

void GemTurnoverCellUi::checkInfomation() {
    const int today = currentDay();
    // With today at 5, card 4 is up even without a number, card 5 is up only once its number is
    // above 0, and card 6 is down.
    faceUp_ = day_ < today || (day_ == today && dayNumber(day_) > 0);
    showFaces(faceUp_);
}

void GemTurnoverCellUi::showFaces(bool up) {
    for (const char* back : {"bgSprite", "infoLabel"})
        if (auto* node = field(back)) node->setVisible(!up);
    if (auto* face = field("bgFlipSprite")) face->setVisible(up);
    if (numberLabel_) numberLabel_->setVisible(up);
}

bool GemTurnoverCellUi::burning() const {
    auto* panel = field("effectPanel");
    return panel && panel->getChildByTag(kFireTags[0]) != nullptr;
}

void GemTurnoverCellUi::setFire(bool on) {
    if (auto* panel = field("effectPanel")) {
        if (on)
            setFireSurround(*panel);
        else
            for (int tag : kFireTags)
                panel->removeChildByTag(tag);
    }
    if (auto* glow = field("effectSprite")) glow->setVisible(on);
}

void GemTurnoverCellUi::fastTick(double) {
    if (motion_ != 0) return;
    if (faceUp_) {
        // The roll leaves a random digit on the label; the first frame after it writes the real
        // number over it, once.
        if (!numberShown_ && numberLabel_) {
            numberShown_ = true;
            const long long number = dayNumber(day_);
            numberLabel_->setString(std::to_string(number > 0 ? number : 0));
        }
        if (toastDue_) {
            toastDue_ = false;
            const double base =
                engine::numberOr(engine::member(ActivityCfg::instance().getCfgByKey(kKey), "gemBase"), 0);
            CommonDialogTool::tips(
                getlocal("turnoverGetDiamond", {static_cast<double>(dayNumber(day_)) * base}));
        }
        return;
    }
    const int today = currentDay();
    // An empty readDay_ differs from every day, so the block below runs on the first frame and
    // again after abandonTurn.
    if (readDay_ == today) return;
    readDay_ = today;
    checkInfomation();
    if (day_ < today)
        setFire(false);
    else if (day_ == today && !faceUp_)
        setFire(true);
}

void GemTurnoverCellUi::cellButtonClick() {
    // Judges the tap by the day the card was last drawn for, or by the live day if none has been
    // read yet.
    const int today = readDay_.value_or(currentDay());
    if (day_ == today && dayNumber(day_) > 0) {
        CommonDialogTool::tips(getlocal(promptFor(today)));
        return;
    }
    if (day_ != today) {
        // A tap on another day's card answers with a hint about today: whether today's card has
        // been turned already or still waits.
        CommonDialogTool::tips(getlocal(dayNumber(today) > 0 ? promptFor(today) : "turnover_prompt_1tps"));
        return;
    }
    if (motion_ != 0) return;
    setFire(false);
    // Cleared before the request goes out, because the time-out below tells an unanswered turn by
    // this flag.
    replied_ = false;
    requests().getTurnoverRewards(0, [this](const engine::Reply& reply) {
        const bool ok = base().checkServerData(reply).first;
        replied_ = true;
        if (!ok) abandonTurn();
    });
    // The queue gives a request up without calling back; the card must not roll for good then.
    after(SocketHelper::kTimeout, [this] {
        if (!replied_ && motion_ != 0) abandonTurn();
    });
    // Starts without waiting for the reply; the turn and the roll fill the time until the number
    // arrives.
    actionTurnBrand();
}

void GemTurnoverCellUi::actionTurnBrand() {
    motion_ = 1;
    auto* panel = field("showPanel");
    if (!panel) return;
    // The panel turns from 0 to 90 degrees, where it stands edge on and the swap of faces cannot
    // be seen, then from 90 back to 0. The roll starts after 0.6 s.
    panel->runAction(
        engine::sequence(std::make_shared<engine::OrbitCamera>(kQuarterTurnSeconds, 1, 0, 0, 90, 0, 0),
                         std::make_shared<engine::CallFunc>(guarded([this] {
                             auto* back = field("bgSprite");
                             // Flips whatever is showing: a visible back means the face comes up.
                             // faceUp_ itself changes only in checkInfomation, when the roll ends.
                             showFaces(back && back->isVisible());
                         })),
                         std::make_shared<engine::OrbitCamera>(kQuarterTurnSeconds, 1, 0, 90, -90, 0, 0),
                         std::make_shared<engine::CallFunc>(guarded([this] { startRoll(); }))));
}

void GemTurnoverCellUi::startRoll() {
    if (rollTimer_ != 0) return;
    rollTimer_ = engine::Director::instance().scheduler().schedule(
        guarded([this](double dt) { updateTextChange(dt); }), kRollStep);
}

void GemTurnoverCellUi::updateTextChange(double dt) {
    rollTime_ += dt;
    if (numberLabel_) numberLabel_->setString(engine::numberText(engine::Random::current().between(1, 9)));
    if (rollTime_ <= kRollAtLeast) return;
    // Past the minimum time the digits keep rolling while today's number is still missing; the
    // reply's refusal or the time-out ends a roll that gets none.
    if (dayNumber(day_) <= 0 && currentDay() == day_) return;
    toastDue_ = true;
    motion_ = 0;
    checkInfomation();
    cancelRoll();
    // Called last, when the day's data and the card's face are settled, because the page computes
    // its claim value from them.
    if (callback_) callback_();
}

void GemTurnoverCellUi::cancelRoll() {
    if (rollTimer_ != 0) engine::Director::instance().scheduler().unschedule(rollTimer_);
    rollTimer_ = 0;
    // Back to 0 so that the next roll lasts its full minimum time again.
    rollTime_ = 0;
}

void GemTurnoverCellUi::abandonTurn() {
    cancelRoll();
    if (auto* panel = field("showPanel")) {
        panel->stopAllActions();
        // Stopping the actions can leave the panel partway through its turn, so the angle is put
        // back to flat.
        panel->setOrbitAngleZ(0);
    }
    motion_ = 0;
    faceUp_ = false;
    showFaces(false);
    if (numberLabel_) numberLabel_->setString("0");
    // Read the day again on the next frame, which lights today's card anew.
    readDay_.reset();
}

void GemTurnoverCellUi::onExit() {
    cancelRoll();
    BaseUi::onExit();
}

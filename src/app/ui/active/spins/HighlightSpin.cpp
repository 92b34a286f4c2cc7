/*
 * Times a running highlight with three phases kept in `timeState_`: 1 speeds up, 2 holds top
 * speed, 3 slows down. The order is initResetValule, start, then onLuckyDraw each frame, with
 * setReward at some point after the reset, which would wipe it. The caller stops calling after
 * Landed or TimedOut, since further calls would go on stepping.
 */
#include "app/ui/active/spins/HighlightSpin.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "engine/core/Log.h"

namespace {
// The waits are sums of 0.02 steps; a step that ends a hair away from its bound still reaches it.
constexpr double kSlack = 1e-9;
}  // namespace

HighlightSpin::HighlightSpin(int places, double timeSpeedMin)
    : places_(std::max(1, places)), timeSpeedMin_(timeSpeedMin) {}

void HighlightSpin::initResetValule() {
    timerRunning_ = false;
    rewardIndex_ = -1;
    pInLuckDraw_ = false;
    pRewards_.clear();
    timeState_ = 1;
    timeSpeed_ = kStartWait;
    timeMaxLast_ = 0;
    time_ = 0;
    timeAll_ = 0;
}

void HighlightSpin::start() {
    pInLuckDraw_ = true;
    timerRunning_ = true;
}

void HighlightSpin::setReward(int place, std::string rewards) {
    // A place out of range becomes -1, which the lit place never equals, so such a spin can only
    // time out.
    rewardIndex_ = place >= 1 && place <= places_ ? place : -1;
    pRewards_ = std::move(rewards);
}

void HighlightSpin::abandon() {
    initResetValule();
}

bool HighlightSpin::stepDue() {
    if (time_ <= timeSpeed_) return false;
    // The excess is dropped rather than carried over, so a long frame makes one step at most.
    time_ = 0;
    switch (timeState_) {
        case 1:
            // From 0.22 the wait reaches 0.02 on the tenth step.
            timeSpeed_ -= timeAddValue;
            if (timeSpeed_ <= timeSpeedMax + kSlack) {
                timeSpeed_ = timeSpeedMax;
                timeState_ = 2;
                timeMaxLast_ = 0;
            }
            break;
        case 2:
            if (timeMaxLast_ >= timeMax - kSlack) {
                timeState_ = 3;
                timeMaxLast_ = 0;
            }
            break;
        default:
            // With a slowest wait of about 0.169, seven steps reach 0.16 and the eighth is capped.
            timeSpeed_ = std::min(timeSpeed_ + timeAddValue, timeSpeedMin_);
            break;
    }
    return true;
}

HighlightSpin::Tick HighlightSpin::onLuckyDraw(double dt) {
    timeAll_ += dt;
    time_ += dt;
    timeMaxLast_ += dt;
    if (!stepDue()) return {};
    const int lit = selectIndex_;
    // Tested before the time-out, so a step that meets the prize lands even after the limit.
    if (rewardIndex_ == selectIndex_ && timeState_ == 3 && timeSpeed_ >= timeSpeedMin_ - kSlack &&
        timerRunning_) {
        timerRunning_ = false;
        return {Outcome::Landed, lit};
    }
    if (timeAll_ > timeMaxDealy && timerRunning_) {
        initResetValule();
        return {Outcome::TimedOut, lit};
    }
    // With 14 places, 13 leads to 14 and 14 back to 1.
    selectIndex_ = selectIndex_ % places_ + 1;
    return {Outcome::Step, lit};
}

int HighlightSpin::placeOf(const std::string& preview, const std::string& reward, int places) {
    const std::vector<std::string> items = Split(preview, "|");
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] != reward) continue;
        if (static_cast<int>(i) < places) return static_cast<int>(i) + 1;
        engine::log("HighlightSpin: the prize ", reward, " stands beyond the ", places, " boxes");
        return -1;
    }
    return -1;
}

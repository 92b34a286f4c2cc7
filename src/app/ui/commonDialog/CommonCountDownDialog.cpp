/*
 * Builds a text bubble around its own origin and, for type 0, runs the countdown in it. The labels
 * are made and measured first, then placed from their sizes, and the background is sized to fit
 * them. Only then does the countdown start. Each firing lowers the remaining time, rewrites the
 * clock label and stops the timer once nothing is left.
 */
#include "app/ui/commonDialog/CommonCountDownDialog.h"

#include <algorithm>
#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/platform/PlatformManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

CommonCountDownDialog::CommonCountDownDialog(Params params)
    : showType_(params.type),
      time_(params.time),
      desc_(std::move(params.desc)),
      timeTitle_(params.title ? std::move(*params.title) : getlocal("countDownTitleDef")),
      delay_(params.delay),
      timeColor_(params.color),
      pWidth_(params.width),
      pHeight_(params.height) {
    setName("CommonCountDownDialog");
}

// The way to get a usable bubble: the constructor only stores the parameters, and the labels and
// background come from build.
std::shared_ptr<CommonCountDownDialog> CommonCountDownDialog::create(Params params) {
    auto bubble = std::make_shared<CommonCountDownDialog>(std::move(params));
    bubble->build();
    return bubble;
}

void CommonCountDownDialog::build() {
    auto label = [this](const std::string& text, engine::Size box = {}) {
        auto made = engine::Label::create(text, getFont(), kFontSize, box);
        // With the anchor in the lower left corner, each position below is a label's lower left
        // corner.
        made->setAnchorPoint({0, 0});
        addChild(made);
        return made.get();
    };
    engine::Size block;
    if (showType_ == 0) {
        textTimeTitle_ = label(timeTitle_);
        textTime_ = label(getFormatTime(time_));
        textTime_->setTextColor({timeColor_.r, timeColor_.g, timeColor_.b, 255});
        textDesc_ = label(desc_);
        const engine::Size caption = textTimeTitle_->contentSize();
        const engine::Size clock = textTime_->contentSize();
        const engine::Size text = textDesc_->contentSize();
        // Caption and clock share the lower line, with the text above. Say the caption is 100
        // wide, the clock 60, the text 200, and each is 24 high: the block is 200 by 48, its
        // corner at (-100, -24), the clock at (0, -24) and the text at (-100, 0).
        block = {std::max(caption.width + clock.width, text.width), clock.height + text.height};
        const engine::Vec2 corner{-block.width / 2, -block.height / 2};
        textTimeTitle_->setPosition(corner);
        textTime_->setPosition(corner.x + caption.width, corner.y);
        textDesc_->setPosition(corner.x, corner.y + clock.height);
    } else {
        // A type 2 bubble without a positive width falls back to an unwrapped text, as in type 1.
        const bool wraps = showType_ == 2 && pWidth_ > 0;
        textDesc_ = label(desc_, wraps ? engine::Size{pWidth_, pHeight_} : engine::Size{});
        block = textDesc_->contentSize();
        textDesc_->setPosition(-block.width / 2, -block.height / 2);
    }
    auto background = engine::NineSliceSprite::create();
    PlatformManager::instance().loadTextureForSprite(*background, kBackground);
    background->setContentSize({block.width + kPadding, block.height + kPadding});
    background->setPosition(0, 0);
    background->setName("bgSprite");
    addChild(background, -1);
    setContentSize(background->contentSize());
    if (showType_ == 0) setTimeState(0);
}

// Rounding up keeps the last fraction visible: 0.2 is shown as 1, and 0 appears only when the time
// is really over.
std::string CommonCountDownDialog::getFormatTime(double second) {
    return formatSecond(std::ceil(std::max(second, 0.0)));
}

void CommonCountDownDialog::setTimeState(int type) {
    if (type == 1) {
        if (schedulerIndex_ != kNoTimer) unschedule(schedulerIndex_);
        schedulerIndex_ = kNoTimer;
        return;
    }
    // A second start while the timer runs is ignored, so the bubble never holds two timers.
    if (type != 0 || showType_ != 0 || schedulerIndex_ != kNoTimer) return;
    lastFiring_ = getMS();
    schedulerIndex_ = schedule([this](double) { countDown(); }, delay_);
}

void CommonCountDownDialog::countDown() {
    const double now = getMS();
    // Subtracts the time that really passed instead of the nominal delay, so late firings do not
    // slow the countdown. The remainder may drop below 0, which is shown as 0.
    time_ -= now - lastFiring_;
    lastFiring_ = now;
    if (textTime_) textTime_->setString(getFormatTime(time_));
    if (time_ <= 0) setTimeState(1);
}

std::nullptr_t CommonCountDownDialog::close() {
    setTimeState(1);
    removeFromParent();
    return nullptr;
}

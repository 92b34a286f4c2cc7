/*
 * Builds a node of the window's size whose listener claims and swallows touches, and runs at most
 * one timer that removes it.
 */
#include "engine/ui/WaitLayer.h"

#include <limits>

#include "engine/scene/Director.h"
#include "engine/ui/TouchDispatcher.h"

namespace engine {

namespace {
// Before every other listener: the text box's outside-touch watch comes next.
constexpr int kWaitPriority = std::numeric_limits<int>::min();
}  // namespace

std::shared_ptr<WaitLayer> WaitLayer::create() {
    return std::make_shared<WaitLayer>();
}

WaitLayer::WaitLayer() : listener_(std::make_shared<TouchListener>()) {
    setContentSize(Director::instance().winSize());
    listener_->setSwallowTouches(true);
    // Swallowing takes effect only for a listener that claims the touch, hence the constant true.
    listener_->onBegan = [](const Touch&) { return true; };
    TouchDispatcher::instance().attach(*this, listener_, kWaitPriority);
}

void WaitLayer::setTimeLimit(double seconds) {
    clearTimeLimit();
    limit_ = scheduleOnce(
        [this](double) {
            // Cleared first: the timer has fired, and the removal may destroy the layer, after
            // which its fields must not be touched.
            limit_ = 0;
            removeFromParent();
        },
        seconds > 0 ? seconds : 0);
}

void WaitLayer::clearTimeLimit() {
    if (limit_) unschedule(limit_);
    limit_ = 0;
}

}  // namespace engine

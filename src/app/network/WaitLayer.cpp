/*
 * Counts its remaining seconds down on each update and leaves its parent when they run out;
 * `create` sets the first limit and `onEnter` starts the count.
 */
#include "app/network/WaitLayer.h"

#include <algorithm>

#include "engine/scene/Director.h"

std::shared_ptr<WaitLayer> WaitLayer::create(double seconds) {
    auto layer = std::make_shared<WaitLayer>();
    layer->setName("waitLayer");
    layer->setContentSize(engine::Director::instance().winSize());
    layer->limitTo(seconds);
    return layer;
}

void WaitLayer::limitTo(double seconds) {
    remaining_ = seconds;
}

void WaitLayer::keepAtLeast(double seconds) {
    remaining_ = std::max(remaining_, seconds);
}

void WaitLayer::onEnter() {
    // Entering a scene again must not schedule a second countdown, which would use up the limit
    // twice as fast.
    if (counting_) return;
    counting_ = true;
    scheduleUpdate([this](double dt) { countDown(dt); });
}

void WaitLayer::countDown(double dt) {
    remaining_ -= dt;
    if (remaining_ > 0) return;
    // Leaving may destroy this layer; nothing of it is touched afterwards.
    auto keep = shared_from_this();
    removeFromParent();
}

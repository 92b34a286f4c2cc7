/*
 * Turns raw touches into carousel turns and arrow presses, and leaves what a turn does to the
 * callbacks. A swipe is judged once, when the touch is lifted, by comparing that place with the
 * one remembered when it went down.
 */
#include "app/ui/login/CarouselTouches.h"

#include <memory>

#include "app/core/ui/SpriteEvent.h"
#include "app/managers/AudioManger.h"
#include "engine/ui/TouchDispatcher.h"

namespace CarouselTouches {

void listenForSwipes(engine::Node& node, std::function<bool()> locked, std::function<void(Turn)> turn) {
    struct Swipe {
        bool isMove = false;
        engine::Vec2 movePos;
    };
    // The three handlers share this one state, and their copies of the pointer keep it alive after
    // the function returns.
    auto swipe = std::make_shared<Swipe>();
    auto listener = std::make_shared<engine::TouchListener>();
    listener->setSwallowTouches(false);
    listener->onBegan = [swipe, locked = std::move(locked)](const engine::Touch& touch) {
        swipe->isMove = false;
        swipe->movePos = touch.location;
        return !locked();
    };
    listener->onMoved = [swipe](const engine::Touch&) { swipe->isMove = true; };
    listener->onEnded = [swipe, turn = std::move(turn)](const engine::Touch& touch) {
        if (!swipe->isMove) return;
        // Down at x 300 and up at 360 gives 60, a turn to the right; up at 350 gives exactly 50,
        // which is not enough.
        const double across = touch.location.x - swipe->movePos.x;
        if (across > kSwipeDistance)
            turn(Turn::Right);
        else if (across < -kSwipeDistance)
            turn(Turn::Left);
    };
    engine::TouchDispatcher::instance().attach(node, listener);
}

void setArrowEvent(engine::Node* arrow, std::function<void()> released) {
    if (!arrow) return;
    // The arrow is a child of the screen, as its tap area is: both go with it.
    setSpriteEvent(arrow,
                   [arrow, released = std::move(released)](engine::Widget&, engine::TouchEventType type) {
                       if (type == engine::TouchEventType::Began) {
                           AudioManger::instance().playSound("click");
                           arrow->setScale(kArrowPressedScale);
                           return;
                       }
                       // Any event but Began restores the size, so a touch that finishes without
                       // Ended leaves the arrow normal and calls nothing.
                       arrow->setScale(1);
                       if (type == engine::TouchEventType::Ended) released();
                   });
}

}  // namespace CarouselTouches

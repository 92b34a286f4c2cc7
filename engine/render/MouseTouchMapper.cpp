/*
 * Turns a mouse event into no touch event, one, or the three of a pinch, and hands touch events to
 * the dispatcher by phase. down_ holds the last design point of the finger the button makes and is
 * empty while none is down, so a drag comes out as one begin, its moves, and one end or cancel. A
 * pinch leaves down_ alone, since it begins and ends within a single call.
 */
#include "engine/render/MouseTouchMapper.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TouchDispatcher.h"

namespace engine {

void dispatchTouches(const TouchEvent& event, TouchDispatcher& dispatcher) {
    switch (event.phase) {
        case TouchPhase::Began:
            return dispatcher.touchesBegan(event.ids, event.points);
        case TouchPhase::Moved:
            return dispatcher.touchesMoved(event.ids, event.points);
        case TouchPhase::Ended:
            return dispatcher.touchesEnded(event.ids, event.points);
        case TouchPhase::Cancelled:
            return dispatcher.touchesCancelled(event.ids, event.points);
    }
}

std::vector<TouchEvent> MouseTouchMapper::map(const MouseEvent& event, const CanvasFit& fit) {
    const Vec2 at = fit.toDesign(event.window);
    switch (event.kind) {
        case MouseEvent::Kind::Press:
            // Only a new touch has to start on the canvas; moves and the release are taken outside
            // it too.
            if (event.button != 1 || down_ || !fit.showsCanvasAt(event.window)) return {};
            down_ = at;
            return {{TouchPhase::Began, {kFinger}, {at}}};
        case MouseEvent::Kind::Motion:
            // A motion that lands on the same design point gives no event.
            if (!down_ || *down_ == at) return {};
            down_ = at;
            return {{TouchPhase::Moved, {kFinger}, {at}}};
        case MouseEvent::Kind::Release:
            if (event.button != 1 || !down_) return {};
            down_.reset();
            return {{TouchPhase::Ended, {kFinger}, {at}}};
        case MouseEvent::Kind::Wheel:
            // A pinch while a finger is down would be a third finger no phone user has.
            if (!event.pinchModifier || down_ || event.wheel == 0 || !std::isfinite(event.wheel) ||
                !fit.showsCanvasAt(event.window))
                return {};
            return pinch(at, event.wheel);
    }
    return {};
}

std::vector<TouchEvent> MouseTouchMapper::cancel() {
    if (!down_) return {};
    Vec2 at = *down_;
    down_.reset();
    return {{TouchPhase::Cancelled, {kFinger}, {at}}};
}

// One step takes the fingers from 60 to 66 units either side of the centre; one step back brings
// them to about 54.5.
std::vector<TouchEvent> MouseTouchMapper::pinch(Vec2 centre, double steps) const {
    // A flung wheel reports many steps at once; a phone screen is only so wide.
    const double reach =
        kPinchReach * std::pow(kPinchStep, std::clamp(steps, -kMaxPinchSteps, kMaxPinchSteps));
    auto fingers = [&](TouchPhase phase, double r) {
        return TouchEvent{phase, {0, 1}, {{centre.x - r, centre.y}, {centre.x + r, centre.y}}};
    };
    return {fingers(TouchPhase::Began, kPinchReach), fingers(TouchPhase::Moved, reach),
            fingers(TouchPhase::Ended, reach)};
}

}  // namespace engine

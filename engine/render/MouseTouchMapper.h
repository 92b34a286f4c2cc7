#pragma once
// Turns a desktop mouse into the touches of a phone, in design coordinates. The left button is one
// finger: pressed on the canvas it begins a touch, dragging moves it, releasing ends it wherever the
// mouse is. The wheel with the pinch modifier held is a two-finger pinch about the mouse: each step of
// the wheel is a whole gesture (both fingers begin, move apart or together, and end), spreading when the
// wheel turns away from the user. Other buttons, and a plain wheel, are not touches.

#include <optional>
#include <vector>

#include "engine/render/CanvasFit.h"

namespace engine {

class TouchDispatcher;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One change of some fingers at once, as the touch dispatcher's entries take it: all of them began,
// moved, ended or were cancelled, at points in design coordinates (the canvas's lower-left corner is
// (0, 0), y up).
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    std::vector<int> ids;
    std::vector<Vec2> points;

    friend bool operator==(const TouchEvent& a, const TouchEvent& b) = default;
};

// Calls the dispatcher's entry for the event's phase.
void dispatchTouches(const TouchEvent& event, TouchDispatcher& dispatcher);

struct MouseEvent {
    enum class Kind { Press, Release, Motion, Wheel };
    Kind kind = Kind::Motion;
    // Window points, from the window's top-left corner, y down.
    Vec2 window;
    // For presses and releases: 1 is the left button.
    int button = 1;
    // Wheel steps, positive away from the user.
    double wheel = 0;
    bool pinchModifier = false;
};

class MouseTouchMapper {
  public:
    static constexpr int kFinger = 0;
    // Each finger of a pinch starts this far from the mouse, in design units.
    static constexpr double kPinchReach = 60;
    // How much one wheel step spreads the fingers.
    static constexpr double kPinchStep = 1.1;
    static constexpr double kMaxPinchSteps = 10;

    std::vector<TouchEvent> map(const MouseEvent& event, const CanvasFit& fit);
    // The window lost the mouse (focus gone, window hidden): a finger still down is cancelled.
    std::vector<TouchEvent> cancel();
    bool fingerDown() const { return down_.has_value(); }

  private:
    std::vector<TouchEvent> pinch(Vec2 centre, double steps) const;

    std::optional<Vec2> down_;
};

}  // namespace engine

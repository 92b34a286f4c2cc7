#pragma once
// Where a window's input goes: touches in design coordinates and the keys that matter to the game. The
// touch and key dispatchers of the widget toolkit implement it; the desktop window and the tests call it.

#include <vector>

#include "engine/scene/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct Touch {
    int id = 0;
    // Design coordinates: the canvas's lower-left corner is (0, 0), y up.
    Vec2 location;

    friend bool operator==(const Touch& a, const Touch& b) = default;
};

// One change of some fingers at once: all of them began, moved, ended or were cancelled.
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    std::vector<Touch> touches;

    friend bool operator==(const TouchEvent& a, const TouchEvent& b) = default;
};

enum class InputKey { Back };

class InputSink {
  public:
    virtual ~InputSink() = default;
    virtual void onTouches(const TouchEvent& event) = 0;
    virtual void onKey(InputKey key) = 0;
};

}  // namespace engine

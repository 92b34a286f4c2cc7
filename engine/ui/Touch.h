#pragma once
// Touches and the listeners that take them. Points are in design coordinates (the scene's space), y up.
//
// A single-touch listener takes one touch at a time: its began callback says whether it claims the touch,
// and only a claimed touch reaches its moved, ended and cancelled callbacks. A claiming listener that
// swallows keeps the touch from every listener after it. A multi-touch listener sees all the fingers of an
// event at once, except those that a swallowing single-touch listener took.
//
// Listeners are attached to a node (TouchDispatcher::attach) and live as long as it, or until detached.
// They hear touches only while their node is on the running scene and it and its ancestors are visible.

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

class TouchListener {
  public:
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool swallowTouches() const { return swallow_; }
    // A disabled listener claims nothing; a touch it claimed before ends for it as cancelled.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

  private:
    bool swallow_ = false;
    bool enabled_ = true;
};

class MultiTouchListener {
  public:
    using Callback = std::function<void(const std::vector<Touch>&)>;
    Callback onBegan;
    Callback onMoved;
    Callback onEnded;
    Callback onCancelled;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

  private:
    bool enabled_ = true;
};

}  // namespace engine

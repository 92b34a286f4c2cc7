#pragma once
// The modal wait layer: a transparent node over the whole design canvas that takes every touch before any
// other listener and keeps it, so nothing beneath can be tapped while the client waits for the server. With
// a time limit it removes itself once that much game time has passed while it is on the scene.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

class TouchListener;

class WaitLayer : public Node {
  public:
    static std::shared_ptr<WaitLayer> create();
    WaitLayer();

    std::string kind() const override { return "WaitLayer"; }

    // Removes the layer after `seconds` (counted from now); a new limit replaces the old one.
    void setTimeLimit(double seconds);
    void clearTimeLimit();
    bool hasTimeLimit() const { return limit_ != 0; }

  private:
    std::shared_ptr<TouchListener> listener_;
    Scheduler::TimerId limit_ = 0;
};

}  // namespace engine

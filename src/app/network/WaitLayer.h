#pragma once
// The modal layer that covers the running scene while the client waits for the server: it takes every
// touch, and it takes itself away when its time limit runs out, so no screen stays blocked for good.

#include <memory>
#include <string>

#include "engine/scene/Node.h"

class WaitLayer : public engine::Node {
  public:
    // Above dialogs, the tutorial overlay and the login dialogs.
    static constexpr int kZOrder = 1000;

    // A layer sized to the director's canvas, leaving after `seconds` unless told otherwise.
    static std::shared_ptr<WaitLayer> create(double seconds);

    std::string kind() const override { return "WaitLayer"; }

    // The layer leaves `seconds` from now.
    void limitTo(double seconds);
    // The layer stays at least `seconds` from now.
    void keepAtLeast(double seconds);
    double secondsLeft() const { return remaining_; }

    void onEnter() override;

  private:
    void countDown(double dt);

    double remaining_ = 0;
    bool counting_ = false;
};

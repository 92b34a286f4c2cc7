#pragma once
// Easing: runs an action with its time bent by a curve.

#include <memory>

#include "engine/scene/Action.h"

namespace engine {

enum class Easing {
    Linear,
    BackOut,         // overshoots the end a little and comes back
    BackInOut,       // pulls back a little before it starts and overshoots the end, symmetrically
    ExponentialOut,  // fast start, long soft landing
    In,              // t to the power of the rate
    Out,             // t to the power of 1 / rate
    InOut,           // In over the first half, Out over the second
};

// The curve's value at `t` (0 to 1); `rate` is read by In, Out and InOut.
double ease(Easing easing, double t, double rate = 2);

class EaseAction : public ActionInterval {
  public:
    EaseAction(std::shared_ptr<ActionInterval> action, Easing easing, double rate = 2);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

  private:
    std::shared_ptr<ActionInterval> inner_;
    Easing easing_;
    double rate_;
};

inline std::shared_ptr<EaseAction> eased(std::shared_ptr<ActionInterval> action, Easing easing,
                                         double rate = 2) {
    return std::make_shared<EaseAction>(std::move(action), easing, rate);
}

}  // namespace engine

/*
 * Runs an inner action with its progress bent by a curve. The wrapper takes over the inner
 * action's duration, starts and stops it on the same node, and passes it the curve's value instead
 * of the plain progress. Without an inner action the duration is zero and nothing happens.
 */
#include "engine/scene/EaseAction.h"

#include <cmath>

namespace engine {

double ease(Easing easing, double t, double rate) {
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::BackOut: {
            constexpr double overshoot = 1.70158;
            double u = t - 1;
            // Passes 1 on the way: t = 0.5 gives about 1.088.
            return u * u * ((overshoot + 1) * u + overshoot) + 1;
        }
        case Easing::BackInOut: {
            constexpr double overshoot = 1.70158 * 1.525;
            double u = t * 2;
            if (u < 1) return u * u * ((overshoot + 1) * u - overshoot) / 2;
            u -= 2;
            return u * u * ((overshoot + 1) * u + overshoot) / 2 + 1;
        }
        case Easing::ExponentialOut:
            // At t = 1 the formula gives only about 0.999, so the end is returned exactly.
            return t >= 1 ? 1 : 1 - std::pow(2.0, -10 * t);
        case Easing::In:
            return std::pow(t, rate);
        case Easing::Out:
            // A rate of 0 would divide by zero; it counts as linear.
            return rate == 0 ? t : std::pow(t, 1 / rate);
        case Easing::InOut: {
            double u = t * 2;
            return u < 1 ? 0.5 * std::pow(u, rate) : 1 - 0.5 * std::pow(2 - u, rate);
        }
    }
    return t;
}

EaseAction::EaseAction(std::shared_ptr<ActionInterval> action, Easing easing, double rate)
    : ActionInterval(action ? action->duration() : 0),
      inner_(std::move(action)),
      easing_(easing),
      rate_(rate) {}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void EaseAction::stop() {
    // An inner action without a target is not running, so it gets no stop.
    if (inner_ && inner_->target()) inner_->stop();
    ActionInterval::stop();
}

void EaseAction::update(double t) {
    if (inner_ && target_) inner_->update(ease(easing_, t, rate_));
}

}  // namespace engine

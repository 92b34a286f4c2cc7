/*
 * Runs timed actions by turning elapsed seconds into a fraction and passing it to update().
 * Sequence, Spawn and Repeat are intervals themselves: they turn their own fraction back into
 * child time and drive the children through update(), not step(). RepeatForever has no duration
 * and steps its child instead. A run goes from startWithTarget() through the updates to stop(). A
 * child's update may stop its parent, which is why target_ is tested again after such calls.
 */
#include "engine/scene/Action.h"

#include <algorithm>

namespace engine {
namespace {
// Frame times summed in floating point fall a hair short of a duration; an action this close to its end
// counts as finished, so twelve 1/60 s frames complete a 0.2 s action.
constexpr double kEpsilon = 1e-7;
}  // namespace

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(double dt) {
    elapsed_ += std::max(0.0, dt);
    double t = 1;
    // A zero duration goes straight to 1, which avoids dividing by it. isDone() uses the same
    // tolerance, so the step that puts the action at 1 also finishes it.
    if (duration_ > 0 && elapsed_ + kEpsilon < duration_) t = elapsed_ / duration_;
    update(t);
}

bool ActionInterval::isDone() const {
    return elapsed_ + kEpsilon >= duration_;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(double) {
    // Set before the effect, so that a restart from within update(), which clears the flag, is not
    // overwritten.
    done_ = true;
    update(1);
}

namespace {
double totalDuration(const FiniteActions& actions) {
    double sum = 0;
    for (const auto& a : actions)
        sum += a ? a->duration() : 0;
    return sum;
}

double longestDuration(const FiniteActions& actions) {
    double longest = 0;
    for (const auto& a : actions)
        longest = std::max(longest, a ? a->duration() : 0);
    return longest;
}

FiniteActions withoutNulls(FiniteActions actions) {
    std::erase(actions, nullptr);
    return actions;
}
}  // namespace

// The base is initialised first, so the durations are summed before the list is moved from.
// Durations 0.5, 0 and 1 give starts 0, 0.5 and 0.5.
Sequence::Sequence(FiniteActions actions)
    : ActionInterval(totalDuration(actions)), actions_(withoutNulls(std::move(actions))) {
    double at = 0;
    for (const auto& a : actions_) {
        starts_.push_back(at);
        at += a->duration();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// With children of 0.5 s and 1 s, t = 0.6 is 0.9 s: the first is put at 1 and stopped, then the
// second starts and is put at (0.9 - 0.5) / 1 = 0.4. A child of zero length is finished before the
// division is reached.
void Sequence::update(double t) {
    double time = t * duration_;
    while (current_ < actions_.size()) {
        FiniteTimeAction& action = *actions_[current_];
        double begin = starts_[current_];
        double end = begin + action.duration();
        if (!currentStarted_) {
            if (time + kEpsilon < begin) return;
            action.startWithTarget(target_);
            currentStarted_ = true;
        }
        if (time + kEpsilon >= end || t >= 1) {
            action.update(1);
            // The action may have removed the node, which stops this sequence.
            if (!target_) return;
            action.stop();
            currentStarted_ = false;
            ++current_;
            continue;
        }
        action.update((time - begin) / action.duration());
        return;
    }
}

Spawn::Spawn(FiniteActions actions)
    : ActionInterval(longestDuration(actions)), actions_(withoutNulls(std::move(actions))) {}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_)
        a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

void Spawn::update(double t) {
    double time = t * duration_;
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction& action = *actions_[i];
        // An easing can make the time negative, so zero length has its own test; without it the
        // next line could divide by zero.
        bool last = t >= 1 || action.duration() <= 0 || time + kEpsilon >= action.duration();
        action.update(last ? 1 : time / action.duration());
        if (last && target_) {
            finished_[i] = true;
            action.stop();
        }
    }
}

// Without an action times_ becomes 0, so the passesDone_ < times_ tests also keep a null inner_
// from being used.
Repeat::Repeat(std::shared_ptr<FiniteTimeAction> action, unsigned times)
    : ActionInterval(action ? action->duration() * times : 0),
      inner_(std::move(action)),
      times_(inner_ ? times : 0) {}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    passesDone_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (passesDone_ < times_) inner_->stop();
    passesDone_ = times_;
    ActionInterval::stop();
}

// With 3 times, t = 0.5 is 1.5 passes: the first pass is finished and stopped, the action starts
// anew, and the second pass is put at 0.5.
void Repeat::update(double t) {
    double passes = t * times_;
    while (passesDone_ < times_) {
        if (passes + kEpsilon >= passesDone_ + 1 || t >= 1) {
            inner_->update(1);
            if (!target_) return;
            inner_->stop();
            ++passesDone_;
            if (passesDone_ < times_) inner_->startWithTarget(target_);
            continue;
        }
        inner_->update(passes - passesDone_);
        return;
    }
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (inner_) inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_ && inner_->target()) inner_->stop();
    Action::stop();
}

void RepeatForever::step(double dt) {
    if (!inner_ || !target_) return;
    inner_->step(dt);
    // Bounded so that a pass of (almost) no length cannot hold the frame.
    for (int pass = 0; pass < 1000 && target_ && inner_->isDone(); ++pass) {
        // Read before the restart sets the elapsed time back to 0: a 0.5 s pass that reached 0.7 s
        // hands on 0.2 s. A pass that ended within the tolerance leaves a tiny negative rest, and
        // nothing is carried over.
        double leftover = inner_->elapsed() - inner_->duration();
        inner_->stop();
        inner_->startWithTarget(target_);
        if (inner_->duration() <= 0 || leftover <= 0) return;
        inner_->step(leftover);
    }
}

}  // namespace engine

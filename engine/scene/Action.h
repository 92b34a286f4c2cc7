#pragma once
// Actions change a node's properties over game time. A node runs an action (Node::runAction); the
// director's action manager steps it every frame with the scaled frame time until it is done or stopped.
//
// Finite actions have a duration and can be put at any fraction of it (update), which is what lets them be
// chained (Sequence), run side by side (Spawn), repeated and eased. One action object runs on one node at
// a time.

#include <memory>
#include <vector>

namespace engine {

class Node;

class Action {
  public:
    static constexpr int kNoTag = -1;

    virtual ~Action() = default;

    // Binds the action to its node and takes its starting values from it.
    virtual void startWithTarget(Node* target) { target_ = target; }
    // Ends the run; afterwards the action no longer refers to its node.
    virtual void stop() { target_ = nullptr; }
    // Advances the action by `dt` seconds of game time.
    virtual void step(double dt) = 0;
    virtual bool isDone() const = 0;

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;

  private:
    int tag_ = kNoTag;
};

class FiniteTimeAction : public Action {
  public:
    double duration() const { return duration_; }
    // Puts the action at `t`, the fraction of its duration that has passed (0 at the start, 1 at the end;
    // an easing may pass values a little outside).
    virtual void update(double t) = 0;

  protected:
    explicit FiniteTimeAction(double duration) : duration_(duration > 0 ? duration : 0) {}
    double duration_;
};

// An action that takes time; done once its duration has passed.
class ActionInterval : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override;
    double elapsed() const { return elapsed_; }

  protected:
    explicit ActionInterval(double duration) : FiniteTimeAction(duration) {}

  private:
    double elapsed_ = 0;
};

// An action that happens at once, on its first step.
class ActionInstant : public FiniteTimeAction {
  public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return done_; }

  protected:
    ActionInstant() : FiniteTimeAction(0) {}

  private:
    bool done_ = false;
};

using FiniteActions = std::vector<std::shared_ptr<FiniteTimeAction>>;

// Runs its actions one after another. A long step that covers several of them finishes each in order.
class Sequence : public ActionInterval {
  public:
    explicit Sequence(FiniteActions actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

  private:
    FiniteActions actions_;
    std::vector<double> starts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Runs its actions side by side; lasts as long as the longest.
class Spawn : public ActionInterval {
  public:
    explicit Spawn(FiniteActions actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

  private:
    FiniteActions actions_;
    std::vector<bool> finished_;
};

// Runs an action `times` times in a row.
class Repeat : public ActionInterval {
  public:
    Repeat(std::shared_ptr<FiniteTimeAction> action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

  private:
    std::shared_ptr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned passesDone_ = 0;
};

// Runs an action again and again until stopped; time left over at the end of a pass goes into the next.
class RepeatForever : public Action {
  public:
    explicit RepeatForever(std::shared_ptr<ActionInterval> action) : inner_(std::move(action)) {}
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    bool isDone() const override { return false; }

  private:
    std::shared_ptr<ActionInterval> inner_;
};

template <class... A>
std::shared_ptr<Sequence> sequence(std::shared_ptr<A>... actions) {
    return std::make_shared<Sequence>(FiniteActions{std::move(actions)...});
}

template <class... A>
std::shared_ptr<Spawn> spawn(std::shared_ptr<A>... actions) {
    return std::make_shared<Spawn>(FiniteActions{std::move(actions)...});
}

}  // namespace engine

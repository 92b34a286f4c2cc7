#pragma once
// Steps the running actions of all nodes, once a frame, in the order they were started. An action started
// during a step first moves in the next one; one stopped during a step does not move again. A node's
// actions can be paused as a whole (while it is off the scene).

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
  public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts `action` on `target`. An action that already runs somewhere is refused with a log line.
    void addAction(std::shared_ptr<Action> action, Node* target, bool paused);
    void removeAction(const Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    // Stops every action of every node.
    void removeAll();
    std::size_t size() const;

    void update(double dt);

  private:
    struct Slot {
        Node* target;
        std::shared_ptr<Action> action;
        bool dead = false;
    };
    struct TargetInfo {
        std::size_t count = 0;
        bool paused = false;
    };

    void kill(std::size_t index);
    void purge();

    std::vector<Slot> slots_;
    std::unordered_map<const Node*, TargetInfo> targets_;
    bool updating_ = false;
    bool anyDead_ = false;
};

}  // namespace engine

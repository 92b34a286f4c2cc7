/*
 * Keeps running actions in a slot list in start order, beside a table that holds each node's count
 * of live slots and its pause flag. Removal has two stages: kill() marks a slot dead, lowers the
 * count and stops the action, and purge() erases dead slots. During update() purging is put off to
 * the end, so the loop's indexes stay valid while actions start or stop others. The counts come
 * from the table, so they leave out dead slots still in the list.
 */
#include "engine/scene/ActionManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAll();
}

void ActionManager::addAction(std::shared_ptr<Action> action, Node* target, bool paused) {
    if (!action || !target) return;
    if (action->target()) {
        log("an action that already runs was started again; ignored");
        return;
    }
    TargetInfo& info = targets_[target];
    ++info.count;
    // The flag belongs to the node, so this also pauses or resumes the actions it already had.
    info.paused = paused;
    slots_.push_back({target, action, false});
    action->startWithTarget(target);
}

void ActionManager::kill(std::size_t index) {
    Slot& slot = slots_[index];
    if (slot.dead) return;
    slot.dead = true;
    anyDead_ = true;
    auto it = targets_.find(slot.target);
    // The last live action takes the node's entry with it, pause flag included, so a later
    // addAction() sets that afresh.
    if (it != targets_.end() && --it->second.count == 0) targets_.erase(it);
    // Stopping may run code that starts or stops other actions; the slot is already marked.
    std::shared_ptr<Action> action = slot.action;
    if (action->target()) action->stop();
}

void ActionManager::removeAction(const Action* action) {
    if (!action) return;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].dead && slots_[i].action.get() == action) {
            kill(i);
            break;
        }
    if (!updating_) purge();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    // A node without an entry has no live slots, so the scan can be skipped.
    if (!targets_.count(target)) return;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].dead && slots_[i].target == target) kill(i);
    if (!updating_) purge();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (!targets_.count(target)) return;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].dead && slots_[i].target == target && slots_[i].action->tag() == tag) {
            kill(i);
            break;
        }
    if (!updating_) purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (!targets_.count(target)) return nullptr;
    for (const Slot& slot : slots_)
        if (!slot.dead && slot.target == target && slot.action->tag() == tag) return slot.action.get();
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.count;
}

void ActionManager::pauseTarget(const Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

void ActionManager::removeAll() {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        kill(i);
    if (!updating_) purge();
}

std::size_t ActionManager::size() const {
    std::size_t n = 0;
    for (const auto& [target, info] : targets_)
        n += info.count;
    return n;
}

void ActionManager::update(double dt) {
    if (updating_) return;
    updating_ = true;
    std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A dead slot's node may be gone already, so this test comes before its pointer is used.
        if (slots_[i].dead) continue;
        Node* target = slots_[i].target;
        auto info = targets_.find(target);
        if (info == targets_.end() || info->second.paused) continue;
        // This is a copy because the step may add slots and so reallocate the list; for the same
        // reason slots_[i] is looked up again afterwards.
        std::shared_ptr<Action> action = slots_[i].action;
        // Keeps the node alive while its action runs, should the action remove it from the tree.
        std::shared_ptr<Node> keepAlive = target->weak_from_this().lock();
        action->step(dt);
        // An action stopped from within its own step has a dead slot by now and has already been
        // counted out.
        if (!slots_[i].dead && action->isDone()) kill(i);
    }
    updating_ = false;
    purge();
}

void ActionManager::purge() {
    if (!anyDead_) return;
    anyDead_ = false;
    std::erase_if(slots_, [](const Slot& s) { return s.dead; });
}

}  // namespace engine

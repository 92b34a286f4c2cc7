/*
 * Routes touch events to the listeners held on the running scene's nodes. A new touch is offered
 * to the single-touch listeners in order, and those that claim it are recorded in touches_; its
 * later events go to these claims alone. Touches that were not swallowed are gathered and handed
 * to the multi-touch listeners in one call at the end. Callbacks may change nodes, listeners and
 * touches_ while an event is under way, so the code works on copies, looks entries up again and
 * checks each node before a call.
 */
#include "engine/ui/TouchDispatcher.h"

#include <algorithm>

#include "engine/core/ExceptionBarrier.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputListeners.h"

namespace engine {
namespace {

// Negative fixed priorities, then the scene's order, then positive fixed priorities.
int group(int priority) {
    return priority < 0 ? 0 : priority == 0 ? 1 : 2;
}

template <class Entry>
void sortByPriority(std::vector<Entry>& entries) {
    // At equal priority the node drawn later, and so on top, comes first. The sort is stable, so
    // listeners of one node with the same priority keep the order in which they were attached.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
        if (group(x.priority) != group(y.priority)) return group(x.priority) < group(y.priority);
        if (x.priority != y.priority) return x.priority < y.priority;
        return x.drawIndex > y.drawIndex;
    });
}

// Ids or points without a partner are logged and left out: 3 ids with 2 points give 2 touches.
std::size_t pairedCount(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    if (ids.size() != points.size())
        log("touch input with ", ids.size(), " ids and ", points.size(), " points");
    return std::min(ids.size(), points.size());
}

}  // namespace

TouchDispatcher& TouchDispatcher::instance() {
    static TouchDispatcher dispatcher;
    return dispatcher;
}

// A listener already on this node is left as it is, with its first priority.
void TouchDispatcher::attach(Node& node, std::shared_ptr<TouchListener> listener, int priority) {
    if (!listener) return;
    auto& held = InputListeners::ensure(node).touch;
    for (const auto& entry : held)
        if (entry.listener == listener) return;
    held.push_back({std::move(listener), priority});
}

void TouchDispatcher::attach(Node& node, std::shared_ptr<MultiTouchListener> listener, int priority) {
    if (!listener) return;
    auto& held = InputListeners::ensure(node).multi;
    for (const auto& entry : held)
        if (entry.listener == listener) return;
    held.push_back({std::move(listener), priority});
    // Lets follow() skip collecting listeners on each move until a multi-touch listener has been
    // attached. Detaching does not clear it.
    multiSeen_ = true;
}

void TouchDispatcher::detach(Node& node, const TouchListener* listener) {
    if (InputListeners* held = InputListeners::of(node))
        std::erase_if(held->touch,
                      [listener](const auto& entry) { return entry.listener.get() == listener; });
}

void TouchDispatcher::detach(Node& node, const MultiTouchListener* listener) {
    if (InputListeners* held = InputListeners::of(node))
        std::erase_if(held->multi,
                      [listener](const auto& entry) { return entry.listener.get() == listener; });
}

// Takes a snapshot in calling order, empty when no scene is running. Nodes are held weakly, so one
// that dies during the event can be noticed and passed over. With multiOnly the single-touch
// listeners are left out, since after the start of a touch they are reached through its claims.
TouchDispatcher::Ordered TouchDispatcher::collectListeners(bool multiOnly) {
    Ordered out;
    auto scene = Director::instance().runningScene();
    if (!scene || !scene->isRunning()) return out;
    struct SingleEntry {
        int priority;
        std::size_t drawIndex;
        Claim claim;
    };
    struct MultiEntry {
        int priority;
        std::size_t drawIndex;
        std::weak_ptr<Node> node;
        std::shared_ptr<MultiTouchListener> listener;
    };
    std::vector<SingleEntry> singles;
    std::vector<MultiEntry> multis;
    const auto nodes = listeningNodesInDrawOrder(*scene);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const InputListeners& held = *InputListeners::of(*nodes[i]);
        std::weak_ptr<Node> weak = nodes[i]->weak_from_this();
        if (!multiOnly)
            for (const auto& entry : held.touch)
                singles.push_back({entry.priority, i, {weak, entry.listener}});
        for (const auto& entry : held.multi)
            multis.push_back({entry.priority, i, weak, entry.listener});
    }
    sortByPriority(singles);
    sortByPriority(multis);
    for (auto& entry : singles)
        out.single.push_back(std::move(entry.claim));
    for (auto& entry : multis)
        out.multi.emplace_back(std::move(entry.node), std::move(entry.listener));
    return out;
}

void TouchDispatcher::touchesBegan(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    ++serial_;
    const std::size_t count = pairedCount(ids, points);
    // An id that is still down gets a cancel at its last place first, so its old listeners see
    // their touch end before the id is used anew.
    for (std::size_t i = 0; i < count; ++i)
        if (auto it = touches_.find(ids[i]); it != touches_.end())
            follow(Phase::Cancelled, {ids[i]}, {it->second.touch.location});
    // Collected after the cancels above, whose callbacks may have changed the scene.
    const Ordered listeners = collectListeners(false);
    std::vector<Touch> forMulti;
    for (std::size_t i = 0; i < count; ++i) {
        Touch touch{ids[i], points[i], points[i], points[i]};
        // Ids come back with later touches, but a generation number is not handed out twice, so it
        // tells one use of an id from the next.
        const std::uint64_t generation = ++generations_;
        // Recorded before the listeners are asked, so a callback that cancels all touches finds
        // this one too.
        touches_[touch.id] = TouchState{touch, {}, false, generation};
        if (begin(touch, generation, listeners)) forMulti.push_back(touch);
    }
    deliverMulti(listeners, Phase::Began, forMulti);
}

// Returns whether the multi-touch listeners should hear of the touch: true if it was unclaimed or
// claimed without swallowing, false if it was swallowed or is no longer the same touch.
bool TouchDispatcher::begin(const Touch& touch, std::uint64_t generation, const Ordered& listeners) {
    for (const Claim& claim : listeners.single) {
        auto node = claim.node.lock();
        TouchListener& listener = *claim.listener;
        if (!node || !node->isRunning() || !listener.isEnabled() || !listener.onBegan) continue;
        // Stays false if the callback throws, so such a listener claims nothing.
        bool claimed = false;
        ExceptionBarrier::run("a touch listener", [&] { claimed = listener.onBegan(touch); });
        // The callback may have ended or restarted this touch.
        auto it = touches_.find(touch.id);
        // If the touch began as generation 7 and the callback led to the same id starting again as
        // 8, the entry found belongs to the new touch and must not receive this claim.
        if (it == touches_.end() || it->second.generation != generation) return false;
        if (!claimed) continue;
        it->second.claims.push_back(claim);
        if (listener.swallowTouches()) {
            it->second.swallowed = true;
            return false;
        }
    }
    return true;
}

void TouchDispatcher::touchesMoved(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    ++serial_;
    follow(Phase::Moved, ids, points);
}

void TouchDispatcher::touchesEnded(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    ++serial_;
    follow(Phase::Ended, ids, points);
}

void TouchDispatcher::touchesCancelled(const std::vector<int>& ids, const std::vector<Vec2>& points) {
    ++serial_;
    follow(Phase::Cancelled, ids, points);
}

// The ids are copied out first because follow() erases from touches_, which would break the loop
// over it. Later events for these fingers are ignored until they begin again.
void TouchDispatcher::cancelAll() {
    std::vector<int> ids;
    std::vector<Vec2> points;
    for (const auto& [id, state] : touches_) {
        ids.push_back(id);
        points.push_back(state.touch.location);
    }
    if (!ids.empty()) touchesCancelled(ids, points);
}

void TouchDispatcher::follow(Phase phase, const std::vector<int>& ids, const std::vector<Vec2>& points) {
    // Collected before any callback runs, so a multi-touch listener attached during this event
    // first hears of the next one.
    const Ordered multi = multiSeen_ ? collectListeners(true) : Ordered{};
    std::vector<Touch> forMulti;
    const std::size_t count = pairedCount(ids, points);
    for (std::size_t i = 0; i < count; ++i) {
        auto it = touches_.find(ids[i]);
        // Events for an id that is not down, such as one cancelled earlier, are dropped.
        if (it == touches_.end()) continue;
        TouchState& state = it->second;
        state.touch.previousLocation = state.touch.location;
        state.touch.location = points[i];
        // The touch, its claims and the swallowed flag are copied because the entry is erased
        // below, or may be changed by a callback.
        const Touch touch = state.touch;
        const std::vector<Claim> claims = state.claims;
        const bool swallowed = state.swallowed;
        // An ended touch is no longer down while its listeners hear of it.
        if (phase != Phase::Moved) touches_.erase(it);
        for (const Claim& claim : claims) {
            auto node = claim.node.lock();
            if (!node) continue;
            TouchListener& listener = *claim.listener;
            const bool active = node->isRunning() && listener.isEnabled();
            ExceptionBarrier::run("a touch listener", [&] {
                if (phase == Phase::Moved) {
                    if (active && listener.onMoved) listener.onMoved(touch);
                } else if (phase == Phase::Ended && active) {
                    if (listener.onEnded) listener.onEnded(touch);
                } else if (listener.onCancelled) {
                    listener.onCancelled(touch);
                }
            });
        }
        if (!swallowed) forMulti.push_back(touch);
    }
    deliverMulti(multi, phase, forMulti);
}

void TouchDispatcher::deliverMulti(const Ordered& listeners, Phase phase, const std::vector<Touch>& touches) {
    if (touches.empty()) return;
    for (const auto& [weak, listener] : listeners.multi) {
        auto node = weak.lock();
        // Checked just before each call, since an earlier callback may have disabled this listener
        // or taken its node off the scene.
        if (!node || !node->isRunning() || !listener->isEnabled()) continue;
        const MultiTouchListener::Callback* callback = nullptr;
        switch (phase) {
            case Phase::Began:
                callback = &listener->onBegan;
                break;
            case Phase::Moved:
                callback = &listener->onMoved;
                break;
            case Phase::Ended:
                callback = &listener->onEnded;
                break;
            case Phase::Cancelled:
                callback = &listener->onCancelled;
                break;
        }
        if (*callback) ExceptionBarrier::run("a touch listener", [&] { (*callback)(touches); });
    }
}

// Forgets the touches without telling their listeners; cancelAll() is the way to end them with a
// callback. The generation counter runs on.
void TouchDispatcher::reset() {
    touches_.clear();
    serial_ = 0;
    multiSeen_ = false;
}

namespace {
const ResetRegistry::Entry kReset{"TouchDispatcher", ResetRegistry::Layer::Engine,
                                  [] { TouchDispatcher::instance().reset(); }};
}  // namespace

}  // namespace engine

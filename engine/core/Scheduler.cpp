/*
 * Keeps timers in a map by id, and each update runs first the per-frame callbacks, then the
 * interval and one-shot timers. Both lists are made before any callback runs, and callbacks may
 * add, cancel or pause timers, or call update() again. For that reason a cancellation during an
 * update only marks the entry, and the outermost update erases the marked ones at its end.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <tuple>

#include "engine/core/ExceptionBarrier.h"

namespace engine {
namespace {
// Frame times summed in floating point fall a hair short of an interval; this keeps a 0.1 s timer on
// every sixth frame of a 60 Hz loop.
constexpr double kEpsilon = 1e-7;
}  // namespace

Scheduler::TimerId Scheduler::add(Entry entry) {
    // Ids only grow, so the map's order is the order of adding.
    TimerId id = nextId_++;
    entries_.emplace(id, std::move(entry));
    return id;
}

Scheduler::TimerId Scheduler::scheduleUpdate(Callback callback, const void* owner, int priority) {
    Entry e;
    e.callback = std::move(callback);
    e.owner = owner;
    e.perFrame = true;
    e.priority = priority;
    return add(std::move(e));
}

Scheduler::TimerId Scheduler::schedule(Callback callback, double interval, const void* owner, unsigned repeat,
                                       double delay) {
    Entry e;
    e.callback = std::move(callback);
    e.owner = owner;
    e.interval = std::max(0.0, interval);
    // The first wait is kept apart from the interval, so a timer can start at once (delay 0) and
    // then keep its usual pace.
    e.firstDelay = delay < 0 ? e.interval : delay;
    e.repeatsLeft = repeat;
    return add(std::move(e));
}

Scheduler::TimerId Scheduler::scheduleOnce(Callback callback, double delay, const void* owner) {
    return schedule(std::move(callback), 0, owner, 0, std::max(0.0, delay));
}

void Scheduler::unschedule(TimerId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    // The update under way may be using this entry, so it is marked here and erased by purge().
    if (updating_)
        it->second.cancelled = true;
    else
        entries_.erase(it);
}

void Scheduler::unscheduleAllFor(const void* owner) {
    if (!owner) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner == owner) {
            if (updating_) {
                it->second.cancelled = true;
                ++it;
            } else {
                it = entries_.erase(it);
            }
        } else {
            ++it;
        }
    }
    // The pause goes too: a new object allocated at the same address would otherwise start out
    // paused.
    resumeTarget(owner);
}

void Scheduler::unscheduleAll() {
    if (updating_) {
        for (auto& [id, e] : entries_)
            e.cancelled = true;
    } else {
        entries_.clear();
    }
    pausedOwners_.clear();
}

void Scheduler::pauseTarget(const void* owner) {
    // Pauses do not nest: one resumeTarget() ends them however often the owner was paused.
    if (owner && !paused(owner)) pausedOwners_.push_back(owner);
}

void Scheduler::resumeTarget(const void* owner) {
    std::erase(pausedOwners_, owner);
}

bool Scheduler::paused(const void* owner) const {
    return owner && std::find(pausedOwners_.begin(), pausedOwners_.end(), owner) != pausedOwners_.end();
}

bool Scheduler::isScheduled(TimerId id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && !it->second.cancelled;
}

void Scheduler::runTimer(TimerId id, double dt) {
    auto it = entries_.find(id);
    if (it == entries_.end() || it->second.cancelled || paused(it->second.owner)) return;
    // Reached only by timers that are not paused, so time spent paused is not caught up later.
    it->second.elapsed += dt;
    // A long frame catches up on the runs it spans; the bound only guards against a runaway interval.
    for (int runs = 0; runs < 1000; ++runs) {
        // Looked up anew for each run, since the callback before may have cancelled this timer.
        it = entries_.find(id);
        if (it == entries_.end() || it->second.cancelled) return;
        Entry& e = it->second;
        double due = e.firstDone ? e.interval : e.firstDelay;
        if (e.elapsed + kEpsilon < due) return;
        // The callback gets the time its run stands for, and the rest carries over. With an
        // interval of 0.1 and a frame of 0.25 it runs twice with 0.1 and leaves 0.05. When nothing
        // is to be waited for, it gets all the time gathered.
        double ran = due > 0 ? due : e.elapsed;
        e.elapsed = due > 0 ? std::max(0.0, e.elapsed - due) : 0;
        bool last;
        if (!e.firstDone) {
            e.firstDone = true;
            // The first run is not counted in repeatsLeft: a repeat of 2 makes three runs, and a
            // repeat of 0 ends here.
            last = e.repeatsLeft == 0;
        } else if (e.repeatsLeft == kForever) {
            last = false;
        } else {
            --e.repeatsLeft;
            last = e.repeatsLeft == 0;
        }
        // Marked before the call, so that isScheduled() is already false inside the last run.
        if (last) e.cancelled = true;
        // With an interval of 0 the timer stays due however little time is left, and the loop
        // would go on to its bound within one frame.
        bool oncePerUpdate = e.interval == 0;
        Callback callback = e.callback;
        ExceptionBarrier::run("a timer", [&] { callback(ran); });
        if (last || oncePerUpdate) return;
    }
}

void Scheduler::update(double frameDt) {
    double dt = frameDt * timeScale_;
    // An update called from a callback must neither clear the flag nor erase entries that the
    // outer one still works on.
    bool outer = !updating_;
    updating_ = true;
    TimerId lastExisting = nextId_ - 1;

    std::vector<std::tuple<int, TimerId>> perFrame;
    std::vector<TimerId> timers;
    for (auto& [id, e] : entries_) {
        if (id > lastExisting) break;
        if (e.perFrame)
            perFrame.emplace_back(e.priority, id);
        else
            timers.push_back(id);
    }
    // Tuples compare by priority first, then by id, which gives equal priorities their order of
    // adding.
    std::sort(perFrame.begin(), perFrame.end());

    for (auto& [priority, id] : perFrame) {
        auto it = entries_.find(id);
        if (it == entries_.end() || it->second.cancelled || paused(it->second.owner)) continue;
        Callback callback = it->second.callback;
        ExceptionBarrier::run("a per-frame callback", [&] { callback(dt); });
    }
    for (TimerId id : timers)
        runTimer(id, dt);

    if (outer) {
        updating_ = false;
        purge();
    }
}

void Scheduler::purge() {
    std::erase_if(entries_, [](const auto& kv) { return kv.second.cancelled; });
}

}  // namespace engine

#pragma once
// Runs callbacks on the frame loop: every frame, at an interval, or once after a delay.
//
// Order within one update: per-frame callbacks first, by priority (lower first) and then by the order in
// which they were added; then interval and one-shot timers in the order they were added. A callback added
// during an update first runs in the next update; one cancelled during an update does not run again, even
// later in the same update. A timer has an owner or none: a global timer (no owner) lives until it is
// cancelled, an owned one also ends when its owner is cleaned up or is paused with it. Game time follows
// the time scale. A callback that throws is logged and dropped; its timer goes on as if it had returned.

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class Scheduler {
  public:
    using TimerId = std::uint64_t;
    using Callback = std::function<void(double dt)>;
    static constexpr unsigned kForever = UINT_MAX;

    // Runs `callback` every update with the scaled frame time.
    TimerId scheduleUpdate(Callback callback, const void* owner = nullptr, int priority = 0);
    // Runs `callback` every `interval` seconds (0: every update), `repeat` times after the first run, or
    // for ever. The first run comes after `delay` seconds, or after one interval when `delay` is negative.
    TimerId schedule(Callback callback, double interval, const void* owner = nullptr,
                     unsigned repeat = kForever, double delay = -1);
    // Runs `callback` once after `delay` seconds; a delay of 0 runs it in the next update.
    TimerId scheduleOnce(Callback callback, double delay, const void* owner = nullptr);

    void unschedule(TimerId id);
    // Ends every timer of `owner`.
    void unscheduleAllFor(const void* owner);
    // A paused owner's timers keep their state but neither run nor advance.
    void pauseTarget(const void* owner);
    void resumeTarget(const void* owner);
    bool isScheduled(TimerId id) const;
    // Ends everything, global timers included.
    void unscheduleAll();

    void setTimeScale(double scale) { timeScale_ = scale; }
    double timeScale() const { return timeScale_; }

    // Advances game time by `dt` seconds of frame time (scaled by the time scale).
    void update(double dt);

  private:
    struct Entry {
        Callback callback;
        const void* owner = nullptr;
        bool perFrame = false;
        int priority = 0;
        double interval = 0;
        double firstDelay = 0;
        unsigned repeatsLeft = 0;  // runs left after the first; kForever for none counted
        bool firstDone = false;
        double elapsed = 0;
        bool cancelled = false;
    };

    TimerId add(Entry entry);
    bool paused(const void* owner) const;
    void runTimer(TimerId id, double dt);
    void purge();

    std::map<TimerId, Entry> entries_;
    std::vector<const void*> pausedOwners_;
    TimerId nextId_ = 1;
    double timeScale_ = 1.0;
    bool updating_ = false;
};

}  // namespace engine

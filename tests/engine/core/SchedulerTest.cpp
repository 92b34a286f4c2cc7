/*
 * Drives a Scheduler by hand, one update call for each frame, and checks which callbacks run, when
 * and how often. Within a frame the update callbacks go first, by priority, and the timers follow.
 * Time moves only through the seconds passed to update, so the tests need no real waiting.
 * Callbacks may add and cancel timers or throw while a frame is running, and several tests fix
 * what happens then.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using engine::Scheduler;

namespace {
// A double cannot hold 1/60 exactly, so the sum of many frames may fall a little short of the
// round figure.
constexpr double kFrame = 1.0 / 60;
}

// The two timers are added first but run after both update callbacks, and priority -1 goes ahead
// of the default whatever the order of adding.
TEST(Scheduler, OrderWithinAFrame) {
    Scheduler s;
    std::vector<std::string> seen;
    s.scheduleOnce([&](double) { seen.push_back("once"); }, 0);
    s.schedule([&](double) { seen.push_back("every"); }, 0);
    s.scheduleUpdate([&](double) { seen.push_back("update p0"); });
    s.scheduleUpdate([&](double) { seen.push_back("update p-1"); }, nullptr, -1);
    s.update(kFrame);
    EXPECT_EQ(seen, (std::vector<std::string>{"update p-1", "update p0", "once", "every"}));
}

TEST(Scheduler, IntervalsDelaysAndRepeats) {
    Scheduler s;
    int tenth = 0, second = 0, thrice = 0;
    s.schedule([&](double) { ++tenth; }, 0.1);
    s.schedule([&](double) { ++second; }, 1.0);
    // The last two arguments are the repeats and the delay. A delay of 0 brings the first run into
    // the first frame; without one, as in the timers above, a full interval passes first.
    s.schedule([&](double) { ++thrice; }, 0.1, nullptr, 2, 0);
    for (int i = 0; i < 60; ++i)
        s.update(kFrame);
    EXPECT_EQ(tenth, 10);  // summed frame times must not lose the tenth run
    EXPECT_EQ(second, 1);
    EXPECT_EQ(thrice, 3);  // once at once, then two repeats
}

TEST(Scheduler, ALongFrameCatchesUp) {
    Scheduler s;
    int runs = 0;
    // A frame of 0.35 covers three intervals and leaves 0.05 over, which the next 0.05 fills up to
    // the fourth run. Each run is told the interval, not the length of the frame.
    s.schedule(
        [&](double dt) {
            ++runs;
            EXPECT_DOUBLE_EQ(dt, 0.1);
        },
        0.1);
    s.update(0.35);
    EXPECT_EQ(runs, 3);
    s.update(0.05);
    EXPECT_EQ(runs, 4);
}

TEST(Scheduler, CancelAndAddFromInsideACallback) {
    Scheduler s;
    std::vector<std::string> seen;
    // Captured by reference, since the id is known only after the first callback has been added.
    Scheduler::TimerId second = 0;
    s.scheduleUpdate([&](double) {
        seen.push_back("first");
        s.unschedule(second);
        s.scheduleUpdate([&](double) { seen.push_back("added"); });
    });
    second = s.scheduleUpdate([&](double) { seen.push_back("second"); });
    s.update(kFrame);
    // A cancelled callback does not get its turn even in the frame under way, and one added during
    // a frame waits for the next.
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(s.isScheduled(second));
    seen.clear();
    s.update(kFrame);
    // the first callback adds another one every frame; only the one added a frame ago runs
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

TEST(Scheduler, ATimerCancellingItselfStopsCatchUp) {
    Scheduler s;
    int runs = 0;
    Scheduler::TimerId id = 0;
    id = s.schedule(
        [&](double) {
            ++runs;
            s.unschedule(id);
        },
        0.1);
    // Ten intervals are due here, but the timer is gone after its first run, so the other nine
    // must not follow.
    s.update(1.0);
    EXPECT_EQ(runs, 1);
}

TEST(Scheduler, OneShotZeroRunsInTheNextFrame) {
    Scheduler s;
    std::vector<int> frames;
    int frame = 0;
    // The one-shot is added during the updates of frame 1. Timers come after updates, so it could
    // have run in that same frame, yet it must wait for frame 2.
    s.scheduleUpdate([&](double) {
        if (frame == 1) s.scheduleOnce([&](double) { frames.push_back(frame); }, 0);
    });
    for (frame = 1; frame <= 4; ++frame)
        s.update(kFrame);
    EXPECT_EQ(frames, (std::vector<int>{2}));
}

TEST(Scheduler, OwnedTimersEndWithTheirOwnerGlobalOnesStay) {
    Scheduler s;
    int owner = 0;  // stands in for a node
    int owned = 0, global = 0;
    s.schedule([&](double) { ++owned; }, 0, &owner);
    s.scheduleOnce([&](double) { ++global; }, 0.5);
    s.update(kFrame);
    s.unscheduleAllFor(&owner);
    // These 40 frames last about 0.67 seconds, enough for the timer without an owner to reach its
    // 0.5. The owned one keeps the single run it had before.
    for (int i = 0; i < 40; ++i)
        s.update(kFrame);
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(global, 1);
}

TEST(Scheduler, PausedOwnerNeitherRunsNorAdvances) {
    Scheduler s;
    int owner = 0, runs = 0;
    s.schedule([&](double) { ++runs; }, 0.5, &owner);
    s.update(0.4);
    s.pauseTarget(&owner);
    // The 5 seconds of the pause are neither counted nor caught up on later. The 0.4 from before
    // is kept, so 0.1 more completes the interval.
    s.update(5.0);
    EXPECT_EQ(runs, 0);
    s.resumeTarget(&owner);
    s.update(0.1);
    EXPECT_EQ(runs, 1);
}

TEST(Scheduler, TimeScaleSpeedsGameTime) {
    Scheduler s;
    double seen = 0;
    int runs = 0;
    s.scheduleUpdate([&](double dt) { seen += dt; });
    s.schedule([&](double) { ++runs; }, 1.0);
    s.setTimeScale(1.4);
    // 60 frames make one real second and 1.4 seconds of game time. The timer runs at 1.0 and would
    // next be due at 2.0.
    for (int i = 0; i < 60; ++i)
        s.update(kFrame);
    EXPECT_NEAR(seen, 1.4, 1e-9);
    EXPECT_EQ(runs, 1);
}

TEST(Scheduler, ACallbackThatThrowsIsLoggedAndDroppedAndTheTimersGoOn) {
    std::vector<std::string> lines;
    engine::Log::setSink([&](const std::string& line) { lines.push_back(line); });
    Scheduler s;
    std::vector<std::string> seen;
    s.scheduleUpdate([&](double) {
        seen.push_back("frame");
        throw std::runtime_error("bad frame");
    });
    s.schedule(
        [&](double) {
            seen.push_back("every");
            // Not derived from std::exception, so there is no message to log, and the line speaks
            // of an unknown type instead.
            throw 42;
        },
        0);
    s.scheduleOnce(
        [&](double) {
            seen.push_back("once");
            throw std::logic_error("bad once");
        },
        0);
    s.scheduleOnce([&](double) { seen.push_back("after"); }, 0);
    s.update(kFrame);
    s.update(kFrame);
    engine::Log::setSink({});
    EXPECT_EQ(seen, (std::vector<std::string>{"frame", "every", "once", "after", "frame", "every"}));
    // Three lines come from the first frame and two from the second. Throwing does not cancel a
    // repeating callback, but a one-shot is spent even when it throws.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("bad frame"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("unknown type"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("bad once"), std::string::npos) << lines[2];
}

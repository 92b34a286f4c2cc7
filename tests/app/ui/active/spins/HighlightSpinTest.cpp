// The highlight spin of the painting slot and the lucky plate without a screen: its waits, where it may
// land, the time-out, the wrap and the place kept between spins.

#include "app/ui/active/spins/HighlightSpin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Outcome = HighlightSpin::Outcome;

struct SpinRun {
    std::vector<double> stepTimes;  // when each lit place was lit
    std::vector<int> lit;
    Outcome end = Outcome::None;
    double endTime = 0;
    int endPhase = 0;
    double endWait = 0;
};

// Runs a started spin in frames of `dt` for at most 12 s; the prize at `prize` is named after `replyAt`.
SpinRun spinUntilEnd(HighlightSpin& spin, double dt, int prize, double replyAt) {
    SpinRun run;
    spin.start();
    double now = 0;
    bool replied = false;
    for (int frame = 0; frame < static_cast<int>(12 / dt); ++frame) {
        now += dt;
        if (!replied && now >= replyAt) {
            spin.setReward(prize, "1_1_1012");
            replied = true;
        }
        const int phase = spin.timeState();
        const HighlightSpin::Tick tick = spin.onLuckyDraw(dt);
        if (tick.outcome == Outcome::None) continue;
        run.stepTimes.push_back(now);
        run.lit.push_back(tick.lit);
        if (tick.outcome == Outcome::Step) continue;
        run.end = tick.outcome;
        run.endTime = now;
        run.endPhase = tick.outcome == Outcome::Landed ? spin.timeState() : phase;
        run.endWait = spin.timeSpeed();
        break;
    }
    return run;
}

TEST(HighlightSpin, TheWaitsShortenToTopSpeedHoldAndLengthenToTheSlowestWait) {
    HighlightSpin spin(HighlightSpin::kSlotPlaces, HighlightSpin::kSlotSlowestWait);
    const SpinRun run = spinUntilEnd(spin, 0.001, -1, 0);
    ASSERT_EQ(run.end, Outcome::TimedOut);
    std::vector<double> waits;
    double before = 0;
    for (double at : run.stepTimes) {
        waits.push_back(at - before);
        before = at;
    }
    ASSERT_GT(waits.size(), 70u);
    // 0.22, 0.20, ... 0.04 (each a frame late: a step comes once the wait is passed).
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(waits[static_cast<std::size_t>(i)], 0.22 - 0.02 * i, 0.0021) << "step " << i;
    // Top speed for 1.2 s.
    double fast = 0;
    std::size_t i = 10;
    for (; i < waits.size() && waits[i] < 0.0215; ++i)
        fast += waits[i];
    EXPECT_NEAR(fast, HighlightSpin::timeMax, 0.05);
    // Then 0.04, 0.06, ... up to the slowest wait, which it keeps.
    EXPECT_NEAR(waits[i], 0.04, 0.0021);
    EXPECT_NEAR(waits.back(), HighlightSpin::kSlotSlowestWait, 0.0021);
    EXPECT_GT(run.endTime, HighlightSpin::timeMaxDealy);
    EXPECT_FALSE(spin.pInLuckDraw()) << "the time-out resets";
    EXPECT_EQ(spin.timeSpeed(), HighlightSpin::kStartWait);
}

TEST(HighlightSpin, LandsOnThePrizeOnlyWhileSlowingAtTheSlowestWait) {
    struct Case {
        const char* name;
        int places;
        double slowest;
        double fps;
        int prize;
        double replyAt;
    } cases[] = {
        {"slot, prize known at once, 60 fps", 14, HighlightSpin::kSlotSlowestWait, 60, 3, 0},
        {"slot at 30 fps", 14, HighlightSpin::kSlotSlowestWait, 30, 3, 0},
        {"slot, the first box", 14, HighlightSpin::kSlotSlowestWait, 60, 1, 0},
        {"slot, the last box", 14, HighlightSpin::kSlotSlowestWait, 60, 14, 0},
        {"plate at 60 fps", 10, HighlightSpin::kStartWait, 60, 4, 0},
        {"plate at 30 fps, prize 10", 10, HighlightSpin::kStartWait, 30, 10, 0},
        {"a late reply, met at the slowest wait", 14, HighlightSpin::kSlotSlowestWait, 60, 7, 6.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HighlightSpin spin(c.places, c.slowest);
        const SpinRun run = spinUntilEnd(spin, 1 / c.fps, c.prize, c.replyAt);
        ASSERT_EQ(run.end, Outcome::Landed);
        EXPECT_EQ(run.lit.back(), c.prize);
        EXPECT_EQ(spin.selectIndex(), c.prize);
        EXPECT_EQ(run.endPhase, 3);
        EXPECT_NEAR(run.endWait, c.slowest, 1e-9);
        EXPECT_FALSE(spin.timerRunning());
        EXPECT_TRUE(spin.pInLuckDraw()) << "drawing until the screen resets it";
        // Each lit place follows the one before, wrapping from the last place to the first.
        for (std::size_t i = 1; i < run.lit.size(); ++i)
            ASSERT_EQ(run.lit[i], run.lit[i - 1] % c.places + 1) << "step " << i;
        if (c.replyAt > 0) {
            // Already slowest when the reply came: within one lap of it.
            EXPECT_LE(run.endTime - c.replyAt, c.places * (c.slowest + 1 / c.fps) + 1e-9);
        }
    }
}

TEST(HighlightSpin, TheNextSpinStartsOnTheBoxWhereTheLastStopped) {
    HighlightSpin spin(HighlightSpin::kPlatePlaces, HighlightSpin::kStartWait);
    ASSERT_EQ(spinUntilEnd(spin, 1.0 / 60, 6, 0).end, Outcome::Landed);
    spin.initResetValule();
    EXPECT_EQ(spin.selectIndex(), 6);
    const SpinRun next = spinUntilEnd(spin, 1.0 / 60, 2, 0);
    ASSERT_FALSE(next.lit.empty());
    EXPECT_EQ(next.lit.front(), 6) << "its first step lights the same box again";
    EXPECT_EQ(next.lit.back(), 2);
}

TEST(HighlightSpin, APrizeIsThePlaceOfTheFirstEqualPreviewItemWithinThePlaces) {
    const std::string preview = "1_1_1012|1_2_1013|4_100|1_2_1013|3_500";
    EXPECT_EQ(HighlightSpin::placeOf(preview, "1_2_1013", 14), 2) << "the first of two equal items";
    EXPECT_EQ(HighlightSpin::placeOf(preview, "3_500", 14), 5);
    EXPECT_EQ(HighlightSpin::placeOf(preview, "3_500", 4), -1) << "beyond the boxes";
    EXPECT_EQ(HighlightSpin::placeOf(preview, "9_9_9", 14), -1);
    EXPECT_EQ(HighlightSpin::placeOf(preview, "", 14), -1);

    HighlightSpin spin(10, HighlightSpin::kStartWait);
    spin.setReward(11, "x");
    EXPECT_EQ(spin.rewardIndex(), -1) << "a place outside the places names none";
}

}  // namespace

/*
 * Checks the day boundary and the replaceable clock of Clock, and the whole-number draws of
 * Random. The installed clock and the log sink are shared by the whole process, so a test that
 * sets one puts the default back at its end. Random keeps its state in the object, started from a
 * seed, so two of them can be compared draw by draw.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/OutOfRange.h"
#include "support/TimeZone.h"

using namespace engine;

TEST(Clock, LocalDayStartAroundMidnight) {
    // The sign in a POSIX zone string counts westward, so -8 lies east of UTC. 1798214400 is 16:00
    // UTC, which is midnight there; one second less belongs to the day that began 86400 earlier.
    testing_support::TimeZone zone("XST-8");  // UTC+8 with no daylight saving, needing no zone database
    // 2026-12-26 00:00:00 +08:00
    const long long midnight = 1798214400;
    struct Case {
        double at;
        long long start;
    } cases[] = {
        {double(midnight), midnight},       {midnight + 0.5, midnight},
        {midnight + 86399.0, midnight},     {midnight + 86399.9, midnight},
        {midnight - 1.0, midnight - 86400}, {midnight + 86400.0, midnight + 86400},
    };
    for (const auto& c : cases)
        EXPECT_EQ(localDayStart(c.at), c.start) << c.at;
}

TEST(Clock, VirtualClockIsInstalledAndRemoved) {
    auto virtualClock = std::make_shared<VirtualClock>(100.25);
    Clock::install(virtualClock);
    virtualClock->advance(0.5);
    EXPECT_DOUBLE_EQ(Clock::current().now(), 100.75);
    Clock::install(nullptr);
    // Real time is far above 1.7e9 seconds since 1970, while the virtual clock would still say
    // 100.75.
    EXPECT_GT(Clock::current().now(), 1.7e9);
}

TEST(Random, WholeNumbersWithBothBoundsIncluded) {
    Random r(7);
    std::set<double> seen;
    for (int i = 0; i < 2000; ++i) {
        double v = r.between(-6, 6);
        ASSERT_GE(v, -6);
        ASSERT_LE(v, 6);
        ASSERT_EQ(v, static_cast<long long>(v));
        seen.insert(v);
    }
    // -6 to 6 makes 13 whole numbers; 2000 draws leave practically no chance of missing one.
    EXPECT_EQ(seen.size(), 13u);
    EXPECT_EQ(r.between(1, 1), 1);
    EXPECT_EQ(r.between(4, 1) >= 1, true);
    double f = r.between(0.25, 2.75);  // fractional bounds: a whole number between them
    EXPECT_TRUE(f == 1 || f == 2);
    EXPECT_EQ(r.between(0.2, 0.7), 0.2);  // no whole number between them
}

TEST(Random, ABoundBeyondTheWholeNumbersGivesTheLowBound) {
    std::vector<std::string> logged;
    Log::setSink([&](const std::string& line) { logged.push_back(line); });
    Random r(3);
    for (const auto& number : testing_support::outOfRangeNumbers()) {
        const double far = number.get<double>();
        SCOPED_TRACE(far);
        logged.clear();
        EXPECT_EQ(r.between(1, far), 1);
        EXPECT_EQ(r.between(far, 1), far);
        EXPECT_EQ(logged.size(), 2u);
    }
    // The sink refers to the local list, so it must be gone before the list is.
    Log::setSink(nullptr);
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(a.between(0, 1000), b.between(0, 1000));
}

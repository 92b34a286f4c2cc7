/*
 * Checks the global helpers for splitting text, drawing random whole numbers, reading the clock
 * and formatting times and numbers, mostly through tables of inputs and expected results. Tests
 * whose result depends on the surroundings set them first: a time zone through InZone, a virtual
 * clock for the device, or the server time in base(). Server time and device time are separate
 * sources, and several tests make them differ to show which one a function reads. The dump test
 * counts the lines that the fixture captures and ends by reloading the build settings it changed.
 */
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "ConfigFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/network/base.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

using nlohmann::json;

namespace {
class TextTime : public ConfigTest {};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// 2026-12-26 00:00:00 in the zone XST-8 (UTC+8, no daylight saving).
constexpr long long kMidnight = 1798214400;
}  // namespace

TEST_F(TextTime, SplitMatchesTheSeparatorAsPlainText) {
    using Pieces = std::vector<std::string>;
    // Separators such as ".", "%", "(" and "+" would have a special meaning in a pattern, so they
    // show that the match is literal. Empty pieces are kept, also at the end: "1||3|" gives "1",
    // "", "3" and "". An empty separator returns the text whole.
    struct Case {
        const char* text;
        const char* separator;
        Pieces pieces;
    } cases[] = {
        {"camp-CampTankListUi", "-", {"camp", "CampTankListUi"}},
        {"CampTankListUi", "-", {"CampTankListUi"}},
        {"1_100_1248", "_", {"1", "100", "1248"}},
        {"1_5|2_100_1248", "|", {"1_5", "2_100_1248"}},
        {"a.b.c", ".", {"a", "b", "c"}},
        {"50%off%", "%", {"50", "off", ""}},
        {"x(y)z", "(", {"x", "y)z"}},
        {"a+b*c", "+", {"a", "b*c"}},
        {"1||3|", "|", {"1", "", "3", ""}},
        {"a::b:c", "::", {"a", "b:c"}},
        {"", "|", {""}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.text, c.separator), c.pieces) << c.text << " on " << c.separator;
}

TEST_F(TextTime, RandomWholeNumbersIncludeBothBounds) {
    // A fixed seed makes the draws repeatable, so the count of distinct values below cannot vary
    // from run to run.
    engine::Random::install(std::make_shared<engine::Random>(7));
    std::set<long long> seen;
    for (int i = 0; i < 2000; ++i) {
        long long n = getRandomInt(-6, 6);
        ASSERT_GE(n, -6);
        ASSERT_LE(n, 6);
        seen.insert(n);
    }
    // From -6 to 6 there are 13 whole numbers. Together with the range checks, this count shows
    // that both bounds are drawn.
    EXPECT_EQ(seen.size(), 13u);

    // Bounds may come in either order, and fractions are cut toward zero: -2.5 to 2.5 allows -2 to
    // 2, and 0.2 to 0.7 allows only 0. A NaN bound must give 0.
    struct Case {
        double low, high;
        long long min, max;
    } cases[] = {
        {1, 1, 1, 1}, {4, 1, 1, 4}, {-2.5, 2.5, -2, 2}, {0.2, 0.7, 0, 0}, {-60, 60, -60, 60}, {kNaN, 3, 0, 0},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 200; ++i) {
            long long n = getRandomInt(c.low, c.high);
            ASSERT_GE(n, c.min) << c.low << " " << c.high;
            ASSERT_LE(n, c.max) << c.low << " " << c.high;
        }
    }
}

TEST_F(TextTime, TheClockIsTheDevicesWallClockWithItsFraction) {
    auto clock = std::make_shared<engine::VirtualClock>(1798214400.25);
    engine::Clock::install(clock);
    EXPECT_DOUBLE_EQ(getMS(), 1798214400.25);
    // Advancing the installed clock object is enough; it is not installed again.
    clock->advance(0.05);
    EXPECT_DOUBLE_EQ(getMS(), 1798214400.30);
}

TEST_F(TextTime, TheDayStartsAtLocalMidnight) {
    // NaN counts as time 0, which is 08:00 on 1970-01-01 in UTC+8, so its day starts at -28800.
    // The summer time rows rule out fixed steps of 86400: the short day lasts 1774821600 -
    // 1774738800 = 82800 seconds and the long one 90000.
    struct Case {
        const char* zone;
        double at;
        long long start;
    } cases[] = {
        {"XST-8", double(kMidnight), kMidnight},
        {"XST-8", kMidnight + 0.25, kMidnight},
        {"XST-8", kMidnight + 86399.0, kMidnight},
        {"XST-8", kMidnight + 86399.99, kMidnight},
        {"XST-8", kMidnight - 1.0, kMidnight - 86400},
        {"XST-8", kMidnight + 86400.0, kMidnight + 86400},
        {"XST-8", kNaN, -28800},
        // A day of 23 hours: clocks go forward at 02:00 on 2026-03-29.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1774778400, 1774738800},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1774821600 - 1, 1774738800},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1774821600, 1774821600},
        // A day of 25 hours: clocks go back at 03:00 on 2026-10-25.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1792969199, 1792879200},
        {"CET-1CEST,M3.5.0,M10.5.0/3", 1792969200, 1792969200},
    };
    for (const auto& c : cases) {
        InZone zone(c.zone);
        EXPECT_EQ(get0ClockTs(c.at), c.start) << c.zone << " " << c.at;
    }
}

TEST_F(TextTime, CountdownsAtTheirBoundaries) {
    // Fractions are dropped, and negative values and NaN show zero. Days appear from 86400 on:
    // 90061 is 86400 + 3600 + 60 + 1. Infinity is held at 1e12 seconds, which is 11574074 days and
    // 6400 seconds, or 01:46:40.
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},        {0.99, "00:00:00"},           {59.9, "00:00:59"},  {60, "00:01:00"},
        {3599, "00:59:59"},     {3600, "01:00:00"},           {86399, "23:59:59"}, {86400, "1d 00:00:00"},
        {90061, "1d 01:01:01"}, {8640000, "100d 00:00:00"},   {-1, "00:00:00"},    {-86400.5, "00:00:00"},
        {kNaN, "00:00:00"},     {kInf, "11574074d 01:46:40"},
    };
    for (const auto& c : cases) {
        std::string text = formatSecond(c.seconds);
        EXPECT_EQ(text, c.text) << c.seconds;
        // Guards the substr below, whose start would wrap around for a shorter text.
        ASSERT_GE(text.size(), 5u);
        std::string tail = text.substr(text.size() - 5);
        EXPECT_TRUE(std::isdigit(tail[0]) && std::isdigit(tail[1]) && tail[2] == ':' &&
                    std::isdigit(tail[3]) && std::isdigit(tail[4]))
            << text;
    }
}

TEST_F(TextTime, ChatTimesAndDatesInLocalTime) {
    InZone zone("XST-8");
    base().setServerTime(kMidnight + 13 * 3600);
    // With the server at 13:00 on the 26th, times of that day show only the clock and others get
    // month and day. The row 365 days back has the same month and day but still shows its date, so
    // the year is compared too.
    struct Case {
        double at;
        const char* time;
        const char* day;
    } cases[] = {
        {kMidnight + 9 * 3600 + 5 * 60 + 59, "09:05", "2026-12-26"},
        {double(kMidnight), "00:00", "2026-12-26"},
        {kMidnight - 60.0, "12-25 23:59", "2026-12-25"},
        {kMidnight + 86400 + 60.0, "12-27 00:01", "2026-12-27"},
        {kMidnight - 365 * 86400.0, "12-26 00:00", "2025-12-26"},
        {kNaN, "01-01 08:00", "1970-01-01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatTimeStamp(c.at), c.time) << c.at;
        EXPECT_EQ(formatDayStamp(c.at), c.day) << c.at;
    }

    // Before the server clock runs, "today" is the device's.
    base().reset();
    // The device now stands at 01:00 on the 27th, so the same moment that read "12-27 00:01" above
    // counts as today.
    engine::Clock::install(std::make_shared<engine::VirtualClock>(kMidnight + 86400 + 3600.0));
    EXPECT_EQ(formatTimeStamp(kMidnight + 86400 + 60.0), "00:01");
}

TEST_F(TextTime, ScheduleTextsNameTheLocalWeekdayAndTimeOfDay) {
    InZone zone("XST-8");
    // Seconds are dropped, not rounded, so 09:05:59.9 stays 09:05. The plain form has no leading
    // zeros: "9:5".
    struct Case {
        double at;
        const char* clock;
        const char* plainClock;
        int hour;
    } cases[] = {
        {kMidnight + 9 * 3600 + 5 * 60 + 59.9, "09:05", "9:5", 9},
        {double(kMidnight), "00:00", "0:0", 0},
        {kMidnight - 60.0, "23:59", "23:59", 23},
        {kNaN, "08:00", "8:0", 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clockText(c.at), c.clock) << c.at;
        EXPECT_EQ(plainClockText(c.at), c.plainClock) << c.at;
        EXPECT_EQ(localHour(c.at), c.hour) << c.at;
    }
    // 2026-12-26 is a Saturday; the day before midnight is Friday.
    EXPECT_EQ(weekdayText(kMidnight + 60.0), "Saturday");
    EXPECT_EQ(weekdayText(kMidnight - 60.0, "allianceAttack_Week"), "Friday");
}

TEST_F(TextTime, ElapsedTimesAreMeasuredAgainstTheServerClock) {
    const double now = kMidnight;
    base().setServerTime(static_cast<long long>(now));
    // The device runs 999999 seconds ahead of the server. If it were read by mistake, the first
    // row would come out as 11 days ago.
    engine::Clock::install(std::make_shared<engine::VirtualClock>(now + 999999));
    // The unit changes at 60, 3600 and 86400 seconds, and the remainder is dropped: 3599 seconds
    // are 59 minutes, not an hour.
    struct Case {
        double at;
        const char* text;
    } cases[] = {
        {now, "just now"},        {now - 59, "just now"},
        {now - 60, "1 min ago"},  {now - 3599, "59 min ago"},
        {now - 3600, "1 h ago"},  {now - 86399, "23 h ago"},
        {now - 86400, "1 d ago"}, {now - 30 * 86400, "30 d ago"},
        {now + 500, "just now"},  // a log entry stamped ahead of the local server clock
    };
    for (const auto& c : cases)
        EXPECT_EQ(getDifferenceTime(c.at), c.text) << c.at;
}

TEST_F(TextTime, LargeNumbersAreShortenedWithoutRoundingUp) {
    // Shortening starts at 100000 with K and at 1e8 with M, cutting toward zero, so 99999999 is
    // still "99999K". The sign does not move the limits, -0.5 gives "0" without a minus, and
    // values that are not finite give "0".
    struct Case {
        double number;
        const char* text;
    } cases[] = {
        {0, "0"},           {99999, "99999"},     {99999.9, "99999"}, {100000, "100K"}, {123456, "123K"},
        {199999, "199K"},   {99999999, "99999K"}, {1e8, "100M"},      {1.5e9, "1500M"}, {-150000, "-150K"},
        {-99999, "-99999"}, {-0.5, "0"},          {kNaN, "0"},        {kInf, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utilsNumTranslateThousand(c.number), c.text) << c.number;
}

TEST_F(TextTime, TheDumpMasksSecretsAndIsSilentInRelease) {
    json reply = {{"ret", 0},
                  {"access_token", "tok-123"},
                  {"data", {{"user", {{"uid", 1001}, {"passWord", "hunter2"}}}, {"list", {{{"pwd", "p"}}}}}}};
    ptb(reply);
    ASSERT_EQ(lines.size(), 1u);
    // The secrets sit at the top level, in a nested object and in a list. The last one is searched
    // with its quotes, because a bare p also occurs in key names that stay visible.
    for (const char* secret : {"tok-123", "hunter2", "\"p\""})
        EXPECT_EQ(lines[0].find(secret), std::string::npos) << secret;
    EXPECT_NE(lines[0].find("1001"), std::string::npos);
    EXPECT_NE(lines[0].find("access_token"), std::string::npos);

    // The JSON library's dump throws on invalid UTF-8 by default, so a broken text must not stop
    // the dump.
    ptb(json::parse("\"\\u00e9\"").get<std::string>().substr(0, 1));  // half a character: still printed
    EXPECT_EQ(lines.size(), 2u);

    DEBUG = 0;
    ptb(reply);
    EXPECT_EQ(lines.size(), 2u);
    // DEBUG is global, so the build settings are loaded again after the change above.
    loadBuildConfig();
}

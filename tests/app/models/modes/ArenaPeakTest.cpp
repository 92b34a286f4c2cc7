// The arena peak's model: its contest states over a week and the roll-over, the enrolment, the merge of
// the server's parts, its two badges and the logout; and the peak's settings table.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/gameConfig/personalStruggleCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/ArenaPeak.h"
#include "app/models/ModelCenter.h"
#include "support/ModelsFixture.h"

namespace {

using nlohmann::json;

constexpr long long kT1 = 2'000'000;
// Six times, 1000 s apart. The contest state changes at some of them, and the first also serves as
// the key of the week's enrolment record.
const std::vector<long long> kTimes = {kT1, kT1 + 1000, kT1 + 2000, kT1 + 3000, kT1 + 4000, kT1 + 5000};

class ArenaPeakTest : public ModelsTest {
  protected:
    // Sends the level, the switch and the peak's part in one reply. The defaults, level 60 and
    // switch 1, are just enough for the badges; level 59 is not.
    static void fill(const json& peak, long long level = 60, int peakSwitch = 1) {
        ModelCenter::instance().fill(
            {{"user", {{"level", level}}}, {"switch", {{"funArenaPeak", peakSwitch}}}, {"extrarena", peak}});
    }
    static bool badge(const char* key) { return RedPointCenter::instance().get(key); }
    static json times() { return json(kTimes); }
};

TEST_F(ArenaPeakTest, TheContestStateFollowsTheWeeksTimesAndRollsOverOnce) {
    const long long T2 = kTimes[1], T3 = kTimes[2], T4 = kTimes[3], T6 = kTimes[5], week = ArenaPeak::kWeek;
    // Each state runs up to and including its closing time: 1 to T2, 4 to T3, 2 to T4, 3 to T6.
    // One second past T6 the same table is read a week later, so state 1 begins again and lasts to
    // T2 + week. After the second T6 there is no further roll-over, and the state stays 0.
    const std::pair<long long, int> cases[] = {
        {kT1 - 50, 1},      {T2, 1},
        {T2 + 1, 4},        {T3, 4},
        {T3 + 1, 2},        {T4, 2},
        {T4 + 1, 3},        {T6, 3},
        {T6 + 1, 1},        {T2 + week, 1},
        {T2 + week + 1, 4}, {T6 + week, 3},
        {T6 + week + 1, 0}, {T6 + 3 * week, 0},
    };
    for (const auto& [time, state] : cases)
        EXPECT_EQ(ArenaPeak::showStateAt(kTimes, time), state) << time - kT1;

    fill({{"allTime", times()}});
    now = T2 + 1;
    EXPECT_EQ(ArenaPeak::instance().getShowState(), 4) << "at the model's server time";
}

// Broken times are treated as no times at all: state 0, an empty list, no enrolment and no badge.
TEST_F(ArenaPeakTest, TimesThatAreNotSixNumbersCloseTheContest) {
    // Too few entries, a text among the numbers, no list at all, and a number far beyond what a
    // long long holds, whose conversion would be undefined.
    const json broken[] = {json::array({kT1, kT1 + 1000}), json::array({kT1, "x", 3, 4, 5, 6}), json("soon"),
                           json::array({kT1, 1e300, 3, 4, 5, 6})};
    now = kT1;
    for (const json& allTime : broken) {
        // The record under T1 is sent along on purpose: the -1 below then comes from the unusable
        // times and not from a missing enrolment.
        fill({{"allTime", allTime}, {"info", {{std::to_string(kT1), {{"sReward", 0}}}}}});
        EXPECT_EQ(ArenaPeak::instance().getShowState(), 0) << allTime;
        EXPECT_TRUE(ArenaPeak::instance().getTimeData().empty()) << allTime;
        EXPECT_EQ(ArenaPeak::instance().getEnrollState(), -1) << allTime;
        EXPECT_FALSE(badge(ArenaPeak::kEnrolBadge)) << allTime;
    }
}

TEST_F(ArenaPeakTest, PartsMergeKeyByKeyAndTheEnrolmentIsThisWeeks) {
    fill({{"allTime", times()},
          {"worship", 0},
          {"rankList", {{"version", 4}, {"c", json::array({{{"name", "A"}}})}}}});
    EXPECT_EQ(ArenaPeak::instance().getEnrollState(), -1) << "no record for this week";
    // Keyed by the start of the week before. The enrolment is looked up under the current first
    // time, "2000000", so this record must not be found.
    fill({{"info", {{std::to_string(kT1 - ArenaPeak::kWeek), {{"sReward", 2}}}}}, {"worship", 1}});
    EXPECT_EQ(ArenaPeak::instance().getEnrollState(), -1) << "last week's enrolment does not count";
    EXPECT_EQ(ArenaPeak::instance().get("worship"), 1);
    EXPECT_EQ(ArenaPeak::instance().getTimeData(), kTimes) << "a part without allTime keeps it";
    EXPECT_EQ(ArenaPeak::instance().contestNumber(), 4);
    fill({{"info", {{std::to_string(kT1), {{"sReward", 0}}}}}});
    // 0 means enrolled, as it is the record's "sReward"; -1 means no record. The two must not be
    // mixed up in a test for zero.
    EXPECT_EQ(ArenaPeak::instance().getEnrollState(), 0);
    // The list came with the first part and has survived two parts without it.
    EXPECT_EQ(ArenaPeak::instance().topPlayers().size(), 1u);
}

// Both badges need level 60 and the switch. Beyond that they are independent: "redtip" decides the
// log badge alone, while the enrolment badge needs the open window and no record for this week.
TEST_F(ArenaPeakTest, TheBadgesNeedTheSwitchAndTheLevel) {
    struct Case {
        long long level;
        int peakSwitch;
        json part;
        bool log, enrol;
    };
    const json open = {{"allTime", times()}, {"redtip", 1}, {"info", json::object()}};
    json enrolled = open;
    enrolled["info"] = {{std::to_string(kT1), {{"sReward", 0}}}};
    json quiet = open;
    quiet["redtip"] = 0;
    const Case cases[] = {
        {60, 1, open, true, true},      {59, 1, open, false, false}, {60, 0, open, false, false},
        {60, 1, enrolled, true, false}, {60, 1, quiet, false, true},
    };
    for (const Case& c : cases) {
        // Parts are merged, so without the clear a key from the previous case could carry over
        // into this one.
        ArenaPeak::instance().clear();
        now = kT1;
        fill(c.part, c.level, c.peakSwitch);
        EXPECT_EQ(badge(ArenaPeak::kLogBadge), c.log) << c.level << " " << c.peakSwitch << " " << c.part;
        EXPECT_EQ(badge(ArenaPeak::kEnrolBadge), c.enrol) << c.level << " " << c.peakSwitch << " " << c.part;
    }
    // One second past T2 the state moves from 1 to 4. The part is the one that lit the badge at
    // T1, so only the clock makes the difference.
    now = kTimes[1] + 1;
    fill(open);
    EXPECT_FALSE(badge(ArenaPeak::kEnrolBadge)) << "past the enrolment window";
    EXPECT_EQ(RedPointCenter::parentOf(ArenaPeak::kEnrolBadge), "") << "plain flags outside the tree";
}

TEST_F(ArenaPeakTest, TheLogoutDropsTheLastAccountsPeak) {
    // Times and enrolment are both filled, so the -1 after the logout shows that they are gone.
    fill({{"allTime", times()}, {"info", {{std::to_string(kT1), {{"sReward", 0}}}}}});
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(ArenaPeak::instance().getArenaPeakData().empty());
    EXPECT_EQ(ArenaPeak::instance().getEnrollState(), -1);
}

TEST_F(ModelsTest, ThePeakSettingsGiveBandsInNumberOrderAndTheGemPriceOfEachChoice) {
    const auto bands = personalStruggleCfg::bands();
    // Guards the indexing below, as a failed expectation alone would let the test run on.
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].levelDown, 60);
    EXPECT_EQ(personalStruggleCfg::band(3)->levelUp, 100);
    // Bands are counted from 1, so 0 and 4 both fall outside the three.
    EXPECT_FALSE(personalStruggleCfg::band(0));
    EXPECT_FALSE(personalStruggleCfg::band(4));
    EXPECT_EQ(personalStruggleCfg::bandOf(75)->levelDown, 70);
    EXPECT_EQ(personalStruggleCfg::bandOf(12)->levelDown, 80) << "a level in no band takes the last band";
    EXPECT_EQ(personalStruggleCfg::worshipPrice(1), 20);
    EXPECT_EQ(personalStruggleCfg::worshipPrice(2), 100);
    EXPECT_FALSE(personalStruggleCfg::worshipPrice(3));

    // The object's keys are sorted as text, which puts "10" before "2". The bands must be ordered
    // by the number instead, and "x" and the band whose level is text must drop out.
    GameConfigStore::instance().set("personalStruggleCfg", "battlelevel",
                                    json::parse(R"({"10": {"levelDown": 1, "levelUp": 2},
                                                    "2": {"levelDown": 3, "levelUp": 4},
                                                    "x": {"levelDown": 5, "levelUp": 6},
                                                    "3": {"levelDown": "a"}})"));
    const auto odd = personalStruggleCfg::bands();
    ASSERT_EQ(odd.size(), 2u) << "a key that is no number and a band without levels are left out";
    EXPECT_EQ(odd[0].levelDown, 3) << "\"2\" before \"10\"";
}

}  // namespace

// The alliance contest's model: the phase and the active table, the next-time texts, the merge of its
// parts with the player's side put first, the badge of an update and the flags that a clear keeps.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/AllianceContest.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "support/ModelsFixture.h"
#include "support/TimeZone.h"

using nlohmann::json;

namespace {

// 2023-11-14 00:00 UTC; the bets last a day, each step's fights two hours.
constexpr long long kT1 = 1'699'920'000;
constexpr long long kWeek = 604800;

// Builds seven ascending times: the start, one day later, and then five more at two-hour steps,
// the last being 122400 s after the start. The shift moves the whole table, so cycle(kWeek) is the
// same cycle one week on.
json cycle(long long shift = 0) {
    json times = json::array({kT1 + shift, kT1 + 86400 + shift});
    for (int i = 1; i <= 5; ++i)
        times.push_back(kT1 + 86400 + 7200 * i + shift);
    return times;
}

// Puts the contest into a known state before each test: a player with an alliance, plus this
// week's and next week's time tables. Tests then move the inherited clock and read the phase, the
// texts or the badge that follow from it.
class AllianceContestTest : public ModelsTest {
  protected:
    void SetUp() override {
        ModelsTest::SetUp();
        // Badge reports end up in the map instead of a screen. This has to be in place before the
        // first contest update, because an update may already report.
        ModelServices::setRedPoint(
            [this](const std::string& key, bool on, std::optional<double>) { badges[key] = on; });
        // The player's ids go in before the contest's parts, since an update works out the badge
        // from the alliance id and the player's side from the uid.
        Player::instance().update({{"uid", 100001}, {"mygid", 7001}});
        contest.update({{"time", cycle()}, {"nexttime", cycle(kWeek)}});
    }
    // A key that was never reported counts as off, so a test needs no report to expect false.
    bool badge() const {
        auto it = badges.find(AllianceContest::kRedPointKey);
        return it != badges.end() && it->second;
    }

    // The expected dates are UTC days. As a member it is built before SetUp runs; in a zone west
    // of UTC, midnight of the 14th would read as the 13th.
    testing_support::TimeZone zone{"UTC"};
    AllianceContest& contest = AllianceContest::instance();
    std::map<std::string, bool> badges;
};

struct PhaseCase {
    const char* name;
    long long now;
    int phase;
    // Tells which of the two tables was returned, as they differ by a week in every time.
    long long activeT1;
    std::optional<std::string> nextTime;
};

class ContestPhaseTest : public AllianceContestTest, public testing::WithParamInterface<PhaseCase> {};

TEST_P(ContestPhaseTest, TakesThePhaseFromTheActiveTableAndNamesTheNextTime) {
    const PhaseCase& c = GetParam();
    now = c.now;
    const auto [phase, table] = contest.getActionTime();
    EXPECT_EQ(phase, c.phase);
    // Stops the test here on a wrong size, because the next line indexes the table.
    ASSERT_EQ(table.size(), 7u);
    EXPECT_EQ(table[0], c.activeT1);
    EXPECT_EQ(contest.getNextTime(), c.nextTime);
}

const long long kT7 = kT1 + 86400 + 5 * 7200;

// Each bound belongs to the phase before it: at T1 the phase is still -1, a second later 1, and at
// T7 still 6. A second past T7 the next table takes over with -1. Once that one is over too, the
// phase is 0 but its table is still returned. "23:59:59" is the 86399 s left until the second
// time.
INSTANTIATE_TEST_SUITE_P(Cycle, ContestPhaseTest,
                         testing::Values(PhaseCase{"AtT1", kT1, -1, kT1, "2023-11-14"},
                                         PhaseCase{"JustAfterT1", kT1 + 1, 1, kT1, "23:59:59"},
                                         PhaseCase{"StepOne", kT1 + 86400 + 1, 2, kT1, std::nullopt},
                                         PhaseCase{"AtT7", kT7, 6, kT1, std::nullopt},
                                         PhaseCase{"PastT7", kT7 + 1, -1, kT1 + kWeek, "2023-11-21"},
                                         PhaseCase{"PastTheNextT7", kT7 + kWeek + 1, 0, kT1 + kWeek,
                                                   "2023-11-21"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllianceContestTest, TheNextDayNamesTheNextCycleFromT1On) {
    now = kT1 - 1;
    EXPECT_EQ(contest.getNextTimeDay(), "2023-11-14");
    // At T1 exactly the two texts part: the day text already names the next cycle, while
    // getNextTime still names this one.
    now = kT1;
    EXPECT_EQ(contest.getNextTimeDay(), "2023-11-21");
    EXPECT_EQ(contest.getNextTime(), "2023-11-14");
}

TEST_F(AllianceContestTest, WithoutTimeTablesThereIsNoPhaseAndNoText) {
    contest.clear();
    EXPECT_EQ(contest.getActionTime(), std::make_pair(0, std::vector<long long>{}));
    // The two texts differ in how they say nothing: no value here, an empty string below.
    EXPECT_EQ(contest.getNextTime(), std::nullopt);
    EXPECT_EQ(contest.getNextTimeDay(), "");
}

TEST_F(AllianceContestTest, APartMergesKeyByKeyAndThePlayersSideComesFirst) {
    contest.update({{"join", false}, {"bet", 7}, {"ak", 2}, {"list", json::array({json::array({1, 9})})}});
    // The uid is text here and a number in the other record, while the player holds it as a
    // number. The own side must be found all the same.
    const json mine = {{"name", "Loopback Fleet"}, {"mem", json::array({json::array({"100001", "me"})})}};
    const json theirs = {{"name", "Harbour Watch"}, {"mem", json::array({json::array({200002, "them"})})}};
    contest.update({{"mainfo", theirs}, {"tainfo", mine}});
    // The own side was sent as "tainfo" and is expected under "mainfo", so the two records have
    // changed places.
    EXPECT_EQ(contest.get("mainfo")["name"], "Loopback Fleet");
    EXPECT_EQ(contest.get("tainfo")["name"], "Harbour Watch");
    EXPECT_TRUE(contest.getMyJoin());
    EXPECT_EQ(contest.get("bet"), 7);
    EXPECT_EQ(contest.get("ak"), 2);
    EXPECT_EQ(contest.get("list").size(), 1u);
    EXPECT_EQ(contest.get("time"), cycle());
    // The flag is not kept among the data; getMyJoin is the way to read it.
    EXPECT_TRUE(contest.get("join").is_null());

    contest.update({{"mainfo", theirs}, {"tainfo", json::object()}});
    // With the own side gone, neither record lists the player's uid, and the slot found before
    // must not linger.
    EXPECT_FALSE(contest.getMyJoin());
}

struct BadgeCase {
    const char* name;
    long long gid;
    json part;
    long long now;
    bool on;
};

class ContestBadgeTest : public AllianceContestTest, public testing::WithParamInterface<BadgeCase> {};

TEST_P(ContestBadgeTest, FollowsTheAllianceTheSlotAndTheBet) {
    const BadgeCase& c = GetParam();
    Player::instance().update({{"mygid", c.gid}});
    // Alliance and clock are set before the update, because the badge is judged when the part
    // arrives.
    now = c.now;
    contest.update(c.part);
    EXPECT_EQ(badge(), c.on);
}

// Without an alliance the badge stays off. With a slot it needs a running cycle, so T1 itself is
// too early. Without a slot it asks for a bet: a placed bet turns it off in phase 1, but in phase
// 2, at T1 + 86401, it is on despite the bet.
INSTANTIATE_TEST_SUITE_P(
    Rule, ContestBadgeTest,
    testing::Values(BadgeCase{"NoAlliance", 0, {{"join", true}}, kT1 + 1, false},
                    BadgeCase{"SlotInTheBets", 7001, {{"join", true}}, kT1 + 1, true},
                    BadgeCase{"SlotBeforeTheCycle", 7001, {{"join", true}}, kT1, false},
                    BadgeCase{"NoSlotNoBet", 7001, {{"join", false}}, kT1 + 1, true},
                    BadgeCase{"NoSlotBetPlaced", 7001, {{"join", false}, {"bet", 3}}, kT1 + 1, false},
                    BadgeCase{"NoSlotBetInTheFights", 7001, {{"bet", 3}}, kT1 + 86401, true},
                    BadgeCase{"PastTheNextCycle", 7001, {{"join", true}}, kT7 + kWeek + 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllianceContestTest, ClearEmptiesTheStateButKeepsTheFlags) {
    contest.setredVis(2);
    // Set to true so that its survival shows after the clear.
    contest.setbattleEnd(true);
    contest.clear();
    EXPECT_TRUE(contest.getData().empty());
    EXPECT_FALSE(contest.getredVis());
    EXPECT_TRUE(contest.getbattleEnd());
}

TEST_F(AllianceContestTest, BracketEntriesAreReadFromAListOrARecordWithinTheSlots) {
    // The entry's first element equals its slot and its place in the list counted from 1, so the
    // list and the record must give the same result for slot 2.
    const json entry = json::array({2, 501, 3, 1});
    const json list = json::array({json::array({1, 500}), entry});
    const json record = {{"2", entry}, {"33", entry}};
    EXPECT_EQ(AllianceContest::entryOf(list, 2), entry);
    EXPECT_EQ(AllianceContest::entryOf(record, 2), entry);
    // The record does have a key "33", so the null comes from the slot limit and not from a
    // missing key.
    EXPECT_TRUE(AllianceContest::entryOf(record, 33).is_null());
    EXPECT_TRUE(AllianceContest::entryOf(list, 0).is_null());
    EXPECT_TRUE(AllianceContest::element(entry, 10).is_null());
}

}  // namespace

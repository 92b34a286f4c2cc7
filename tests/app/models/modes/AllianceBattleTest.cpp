// The alliance battle's model: the merge of its parts, the phase and countdown of the windows, the badge
// phases and the badge that an update sets, the countdown text, and its tables.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/allianceBattleCfg.h"
#include "app/config/gameConfig/allianceBossCfg.h"
#include "app/models/AllianceBattle.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

// One window runs from sign-up over matching, one day later, and the fight, ten hours after that,
// to the end after twelve hours of fighting. The cases below are given relative to these four
// points.
constexpr long long kOpen = 2'000'000;
constexpr long long kMatching = kOpen + 86400;
constexpr long long kFight = kMatching + 36000;
constexpr long long kEnd = kFight + 43200;

json window(long long shift = 0) {
    return json::array({kOpen + shift, kMatching + shift, kFight + shift, kEnd + shift});
}

// Catches the badge calls of the model in a map, so the tests can read the last value of a key and
// count how often it was written.
class AllianceBattleTest : public ModelsTest {
  protected:
    void SetUp() override {
        ModelsTest::SetUp();
        // The handler writes into this fixture object, so it must not be called once the test is
        // over.
        ModelServices::setRedPoint([this](const std::string& key, bool on, std::optional<double>) {
            ++badgeSets;
            badges[key] = on;
        });
        // The uid is the one in the second member row of fighting, and level 40 is above the fight
        // level of 30, so neither holds back the badge unless a test changes it.
        Player::instance().update({{"uid", 100001}, {"level", 40}});
    }
    // A key that was never written reads as off, so tests that expect off should light the badge
    // first.
    bool badge() const {
        auto it = badges.find(AllianceBattle::kRedPointKey);
        return it != badges.end() && it->second;
    }

    AllianceBattle& battle = AllianceBattle::instance();
    std::map<std::string, bool> badges;
    // Tells a badge that was written again with the same value from one that was not touched.
    int badgeSets = 0;
};

TEST_F(AllianceBattleTest, MergesPartsKeyByKeyAndReadsFalseAsNone) {
    battle.update({{"ak", 1}, {"baoming", true}, {"lunkong", false}});
    // This part names only ak, so baoming must survive from the first one.
    battle.update({{"ak", 3}});
    EXPECT_EQ(battle.get("ak"), 3);
    EXPECT_EQ(battle.get("baoming"), true);
    // A stored false reads as null, just like a key that never came, so callers cannot tell the
    // two apart.
    EXPECT_TRUE(battle.get("lunkong").is_null());
    EXPECT_TRUE(battle.get("absent").is_null());
    EXPECT_FALSE(battle.getMyJoin());
    battle.clear();
    EXPECT_TRUE(battle.getData().empty());
}

// The countdown is the time to the start of the fight in seconds, negative once it has begun, also
// while sign-up or matching is still running. The name becomes part of the test name, so it must
// be unique and hold only letters, digits and underscores.
struct CountdownCase {
    const char* name;
    json extra;
    json time;
    long long now;
    long long countdown;
    int state;
};

class CountdownTest : public AllianceBattleTest, public testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, FollowsTheFirstWindowNotPastAndItsRefinements) {
    const CountdownCase& c = GetParam();
    json part = c.extra;
    // A case with a null time leaves the key out altogether and gets -1 for both values.
    if (!c.time.is_null()) part["time"] = c.time;
    battle.update(part);
    // The clock is set after the update, so the result has to come from the time of the call and
    // not from anything fixed at the update.
    now = c.now;
    EXPECT_EQ(battle.getCountdownTimes(), std::make_pair(c.countdown, c.state));
}

const json kWindows = json::array({window()});
const json kPaired = {{"tainfo", {{"name", "Rivals"}}}};

// The exact starts of matching and fight have their own states, 10 and 20. Ten seconds after the
// end, a second window 200000 s later gives 200000 - 43200 - 10 = 156790; without one, the first
// window is moved on by a week. State 23 in the fight needs a reported ak: with no ak the state is
// 30, and with ak 3 but no baoming it is 23. A bye shows as 21 during matching but no longer
// matters in the fight.
INSTANTIATE_TEST_SUITE_P(
    Windows, CountdownTest,
    testing::Values(
        CountdownCase{"NoTime", json::object(), nullptr, kOpen, -1, -1},
        CountdownCase{"AtSignUpOpening", json::object(), kWindows, kOpen, kFight - kOpen, 0},
        CountdownCase{"AtMatchingStart", json::object(), kWindows, kMatching, kFight - kMatching, 10},
        CountdownCase{"AtFightStart", json::object(), kWindows, kFight, 0, 20},
        CountdownCase{"InsideTheFight", json::object(), kWindows, kFight + 50, -50, 30},
        CountdownCase{"SecondWindowAfterTheFirst", json::object(), json::array({window(), window(200000)}),
                      kEnd + 10, kFight + 200000 - kEnd - 10, 0},
        CountdownCase{"AllPastTakesNextWeek", json::object(), kWindows, kEnd + 10,
                      kFight + AllianceBattle::kWeek - kEnd - 10, 0},
        CountdownCase{
            "ByeWhileMatching", {{"lunkong", true}}, kWindows, kMatching + 10, kFight - kMatching - 10, 21},
        CountdownCase{"PairedWhileMatching", kPaired, kWindows, kMatching + 10, kFight - kMatching - 10, 22},
        CountdownCase{"NotSignedUpWhileMatching",
                      {{"ak", 2}, {"baoming", false}},
                      kWindows,
                      kMatching + 10,
                      kFight - kMatching - 10,
                      23},
        CountdownCase{"NotSignedUpInTheFight", {{"ak", 3}}, kWindows, kFight + 5, -5, 23},
        CountdownCase{"ByeInTheFight",
                      {{"ak", 3}, {"baoming", true}, {"lunkong", true}},
                      kWindows,
                      kFight + 5,
                      -5,
                      30}),
    [](const testing::TestParamInfo<CountdownCase>& info) { return std::string(info.param.name); });

TEST_F(AllianceBattleTest, BadgePhasesStartFiveSecondsIn) {
    battle.update({{"time", kWindows}});
    // Every phase asks for 5 s after its start, so kOpen + 4 still gives -1 and kOpen + 5 gives 1.
    const std::pair<long long, int> cases[] = {
        {kOpen + 4, -1},
        {kOpen + 5, 1},
        {kMatching + 5, 2},
        {kFight + 5, 3},
        {kEnd + 10, -1},
        {kOpen + AllianceBattle::kWeek + 5, 1},
        {kMatching + AllianceBattle::kWeek + 5, -1},  // matching is not looked for in next week's window
        {kFight + AllianceBattle::kWeek + 5, 3}};
    for (const auto& [at, phase] : cases) {
        // Only the clock changes between the cases, as the phase is worked out anew on each call.
        now = at;
        EXPECT_EQ(battle.getRedPointState(), phase) << "at " << at - kOpen;
    }
}

struct BadgeCase {
    const char* name;
    long long now;
    json part;
    bool on;
};

// This officer just meets the table's minimums, alliance level 2 and 10 members, so a slightly
// stricter check would fail the first case.
const json kOfficer = {{"ak", 1}, {"myinfo", {{"po", 1}, {"alevel", 2}, {"mn", 10}}}};
// The last number in a row is the attacks left. The other member comes first and has 6, so the
// player's row must be found by uid, or a fighter with 0 would light the badge.
json fighting(long long attacks) {
    return {{"ak", 3},
            {"baoming", true},
            {"mainfo",
             {{"mem", json::array({json::array({100002, "Other", 20, 6}),
                                   json::array({100001, "Me", 20, attacks})})}}}};
}

class BadgeTest : public AllianceBattleTest, public testing::WithParamInterface<BadgeCase> {};

TEST_P(BadgeTest, IsSetOnlyWhenThePlayerCanActInThePhase) {
    const BadgeCase& c = GetParam();
    // Lights the badge beforehand, so the cases that expect off pass only if the update really
    // puts it out.
    ModelServices::redPoint(AllianceBattle::kRedPointKey, true);
    json part = c.part;
    part["time"] = kWindows;
    // Here the clock must be set before the update, because the badge is decided during it.
    now = c.now;
    battle.update(part);
    EXPECT_EQ(badge(), c.on);
}

// The ordinary member fails on po alone, since level 5 and 30 members are plenty. With
// allianceNumLimmit 12 the reply overrides the table's 10, so the same 10 members are too few.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadgeTest,
    testing::Values(
        BadgeCase{"OfficerCanSignUp", kOpen + 10, kOfficer, true},
        BadgeCase{"FirstFiveSecondsOfSignUp", kOpen + 3, kOfficer, false},
        BadgeCase{"SignUpWithoutMyinfo", kOpen + 10, {{"ak", 1}}, false},
        BadgeCase{"OrdinaryMember",
                  kOpen + 10,
                  {{"ak", 1}, {"myinfo", {{"po", 0}, {"alevel", 5}, {"mn", 30}}}},
                  false},
        BadgeCase{"TooFewForTheServersMinimum",
                  kOpen + 10,
                  {{"ak", 1}, {"allianceNumLimmit", 12}, {"myinfo", {{"po", 1}, {"alevel", 2}, {"mn", 10}}}},
                  false},
        BadgeCase{"AlreadySignedUp",
                  kOpen + 10,
                  {{"ak", 1}, {"baoming", true}, {"myinfo", kOfficer["myinfo"]}},
                  false},
        BadgeCase{"FighterWithAttacks", kFight + 10, fighting(2), true},
        BadgeCase{"FighterWithoutAttacks", kFight + 10, fighting(0), false},
        BadgeCase{"FirstFiveSecondsOfTheFight", kFight + 2, fighting(2), false}),
    [](const testing::TestParamInfo<BadgeCase>& info) { return std::string(info.param.name); });

TEST_F(AllianceBattleTest, BadgeNeedsTheFightLevelAndFollowsUpdatesNotTime) {
    now = kFight + 10;
    Player::instance().set("level", 29);
    battle.update([] {
        json p = fighting(2);
        p["time"] = kWindows;
        return p;
    }());
    EXPECT_FALSE(badge());
    Player::instance().set("level", 30);
    // An empty part is enough: the badge is worked out again from the kept data and the new level.
    // The player's level alone does not trigger that.
    battle.update(json::object());
    EXPECT_TRUE(badge());
    const int sets = badgeSets;
    // The fight is over and the phase is -1, but asking for the phase writes nothing, so the badge
    // stays lit until the next update.
    now = kEnd + 100;
    EXPECT_EQ(battle.getRedPointState(), -1);
    EXPECT_EQ(badgeSets, sets);
    EXPECT_TRUE(badge());
}

TEST_F(AllianceBattleTest, CountdownTextShowsDaysOnlyFromOneDay) {
    // The expected text is the text key followed by the day count 1 and the clock 01:01:01 without
    // a gap, hence 101:01:01.
    EXPECT_EQ(AllianceBattle::getShowFormatTime(86400 + 3600 + 60 + 1), "allianceAttack_FormatCD:101:01:01");
    EXPECT_EQ(AllianceBattle::getShowFormatTime(3 * 86400), "allianceAttack_FormatCD:300:00:00");
    EXPECT_EQ(AllianceBattle::getShowFormatTime(59), "00:00:59");
    EXPECT_EQ(AllianceBattle::getShowFormatTime(0), "00:00:00");
    // Only a negative time gives an empty text; 0 still shows a clock of zeros.
    EXPECT_EQ(AllianceBattle::getShowFormatTime(-1), "");
}

TEST_F(AllianceBattleTest, TablesHoldTheBattlesValuesAndOfferTheFirstTwoBosses) {
    // These three minimums are the ones that the officer and fight level cases above rely on, so a
    // change in the table means changing those cases too.
    EXPECT_EQ(allianceBattleCfg::number("allianceLevelLimmit", 0), 2);
    EXPECT_EQ(allianceBattleCfg::number("allianceNumLimmit", 0), 10);
    EXPECT_EQ(allianceBattleCfg::number("LevelLimmit", 0), 30);
    EXPECT_EQ(allianceBattleCfg::get("rankReward").size(), 8u);
    EXPECT_EQ(allianceBattleCfg::get("rankReward")["8"]["rankUp"], 31);
    EXPECT_EQ(allianceBattleCfg::get("allianceBye"), "3_1000000|19_800");
    EXPECT_TRUE(allianceBossCfg::offered(1));
    EXPECT_TRUE(allianceBossCfg::offered(2));
    EXPECT_FALSE(allianceBossCfg::offered(3));
    EXPECT_FALSE(allianceBossCfg::offered(4));
    EXPECT_FALSE(allianceBossCfg::offered(5));
}

}  // namespace

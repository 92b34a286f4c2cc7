// The two war map models: the merge of map parts, the red points against the signs in Misc, the start
// times written once a run, the cool-downs and positions on the server clock, live events, the last
// finished camp battle and the peak war's pending result and listener.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/models/CountryBattle.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/ServerBattle.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

// Feeds both war models with record parts and watches what they send out: red points into a map,
// start times into the storage of the base fixture and signs into Misc. Tests move the clock by
// setting now.
class CountryBattleTest : public ModelsTest {
  protected:
    void SetUp() override {
        ModelsTest::SetUp();
        // Installed anew for each test, so reports land in the map of the test that is running.
        // The optional number is not kept.
        ModelServices::setRedPoint(
            [this](const std::string& key, bool on, std::optional<double>) { redPoints[key] = on; });
    }
    // A key that was never reported counts as off, just like one that was turned off.
    bool lit(const char* key) const {
        auto found = redPoints.find(key);
        return found != redPoints.end() && found->second;
    }
    // Times left out are 0, which is long past. The position is a number here, while the models
    // answer it as text, "4".
    static json troopAt(double walkt, double deatht = 0, double attackt = 0) {
        return {{"position", 4}, {"walkt", walkt}, {"deatht", deatht}, {"attackt", attackt}};
    }

    // The last state reported for each key; earlier reports are overwritten.
    std::map<std::string, bool> redPoints;
};

// The camp battle, filled from the countrybattle part of a reply.
CountryBattle& camp() {
    return CountryBattle::instance();
}
// The peak war, filled from the gcountrybattle part. It has a record of its own beside the camp
// battle's.
ServerBattle& peak() {
    return ServerBattle::instance();
}

}  // namespace

// Merging works on the top keys of a part: a key that is sent replaces its old value, a key left
// out stays. The second map therefore drops node 1, while countrystart and the troops survive.
TEST_F(CountryBattleTest, AMapPartReplacesItsKeysWholeAndKeepsTheRestUntilTheLogout) {
    ModelCenter::instance().fill({{"countrybattle",
                                   {{"map", {{"1", {{"c", 1}}}}},
                                    {"myinfo", {{"troops", json::array({troopAt(1)})}}},
                                    {"countrystart", 500}}},
                                  {"gcountrybattle", {{"countryinfo", {{"glevel", 45}}}}}});
    camp().update({{"map", {{"2", {{"c", 3}}}}}});
    EXPECT_FALSE(camp().getMapInfo()["map"].contains("1")) << "a key's value is replaced whole";
    EXPECT_EQ(camp().getMapInfo()["countrystart"], 500);
    EXPECT_EQ(camp().getTroopPosition(1), "4") << "an update without myinfo keeps the old one";
    EXPECT_EQ(peak().getCountryInfo()["glevel"], 45);
    // The owner is written into c of the node, in the record itself.
    EXPECT_TRUE(camp().setNodeOwner("2", 1));
    EXPECT_EQ(camp().getMapInfo()["map"]["2"]["c"], 1);
    EXPECT_FALSE(camp().setNodeOwner("9", 1)) << "a node the map lacks is not made";
    camp().update(json::array({1, 2}));
    EXPECT_EQ(camp().getMapInfo()["countrystart"], 500) << "a part that is no record changes nothing";
    ModelCenter::instance().clearForLogout();
    EXPECT_EQ(camp().getMapInfo(), json::object());
    EXPECT_EQ(peak().getMapInfo(), json::object());
}

TEST_F(CountryBattleTest, TheFightLogAndEventRedPointsFollowTheSignsInMisc) {
    // The seventh place of a log entry is its time, the one place that varies here.
    const auto log = [](double time) {
        return json::array({json::array(), json::array(), 1, 0, 0, 1, time, 5});
    };
    // The sign is the time up to which entries count as seen. The first update sets it to now, so
    // an entry of now - 10 is old, while one of now + 1 lights the point.
    camp().update({{"myinfo", {{"logs", json::array({log(now - 10)})}}}});
    EXPECT_EQ(Misc::instance().getRedTipCountryBattleLogSign(), now) << "the first update sets the sign";
    EXPECT_FALSE(lit(CountryBattle::kBattleLogRedPoint))
        << "entries older than the first update light nothing";
    camp().update({{"myinfo", {{"logs", json::array({log(now + 1)})}}}});
    EXPECT_TRUE(lit(CountryBattle::kBattleLogRedPoint));
    camp().update({{"myinfo", {{"logs", json::array()}}}});
    EXPECT_FALSE(lit(CountryBattle::kBattleLogRedPoint)) << "no entries turn it off";

    // An event lists its start in the second place, its end in the third, the rewards left in the
    // fourth and the reward in the fifth.
    const json event = json::array({0, now - 5, now + 60, 2, "1_10_1231"});
    camp().update({{"event", {{"4", event}}}});
    EXPECT_TRUE(lit(CountryBattle::kEventRedPoint)) << "a first count lights it";
    // Forgets the earlier report, so the next check depends on what the following update sends.
    redPoints.clear();
    camp().update({{"map", json::object()}});
    EXPECT_FALSE(lit(CountryBattle::kEventRedPoint))
        << "an update without events re-applies the rule: count not up";
    // Compared is the number of events with the one kept in Misc: two are more than one, so the
    // point lights and the sign becomes 2.
    camp().update({{"event", {{"4", event}, {"7", event}}}});
    EXPECT_TRUE(lit(CountryBattle::kEventRedPoint)) << "a count up lights it";
    EXPECT_EQ(Misc::instance().getRedTipCountryEventSign(), 2);
    camp().update({{"event", json::object()}});
    EXPECT_FALSE(lit(CountryBattle::kEventRedPoint));
    peak().update({{"event", {{"4", event}}}, {"myinfo", {{"logs", json::array({log(now + 9)})}}}});
    EXPECT_FALSE(lit(CountryBattle::kEventRedPoint)) << "the peak war lights no red points";
}

TEST_F(CountryBattleTest, StartTimesAreWrittenOncePerRunUnderEachWarsKeys) {
    // Keys are numbered by the starts that are kept, not by their place in the list. The broken
    // one leaves no gap: now + 300 becomes number 2 and the count is 2. The whole list costs one
    // flush.
    camp().update({{"activest", {now + 100, "broken", now + 300}}});
    EXPECT_EQ(storage->getInteger("countryBattle_activest1"), now + 100);
    EXPECT_EQ(storage->getInteger("countryBattle_activest2"), now + 300)
        << "a start that is no number is skipped";
    EXPECT_EQ(storage->getInteger("countryBattle_activest_count"), 2);
    EXPECT_EQ(storage->flushes, 1);
    ModelCenter::instance().clearForLogout();
    // The mark that the times were written outlives the logout, so new starts in the same run
    // leave the stored ones as they are.
    camp().update({{"activest", {now + 900}}});
    EXPECT_EQ(storage->getInteger("countryBattle_activest1"), now + 100)
        << "not again after a logout in the run";
    // The peak war has its own mark and its own keys with _g_, so the camp battle's write does not
    // hold it back.
    peak().update({{"activest", {now + 50}}});
    EXPECT_EQ(storage->getInteger("countryBattle_g_activest1"), now + 50);
    EXPECT_EQ(storage->getInteger("countryBattle_g_activest_count"), 1);
    EXPECT_EQ(storage->flushes, 2);
}

// A way is a list of nodes and its start, and a leg takes 5 seconds. The position is the node the
// current leg leads to, the cool-down is what is left of that leg, and walking is true while
// another leg follows. With three nodes, second 4 gives "2" with 1 second left; second 5 begins
// the last leg, so "3" with 5 seconds and no longer walking.
TEST_F(CountryBattleTest, WaysGiveTheWalkCoolDownWalkingAndPositionOnTheClock) {
    const double t = now;
    // The troop's own walk time lies 100 seconds back, far beyond the 5 of a cool-down, so it
    // cannot hide what the way gives.
    const auto walk = [&](json nodes, double start) {
        camp().update({{"myinfo",
                        {{"troops", json::array({troopAt(t - 100)})},
                         {"way", json::array({json::array({nodes, start})})}}}});
    };
    struct Case {
        const char* what;
        json nodes;
        double at;
        double cooldown;
        bool walking;
        const char* position;
    } cases[] = {
        {"two nodes at the start", {"1", "2"}, t, 5, false, "2"},
        {"two nodes a second on", {"1", "2"}, t + 1, 4, false, "2"},
        {"two nodes, last second", {"1", "2"}, t + 4, 1, false, "2"},
        {"two nodes at their end", {"1", "2"}, t + 5, 0, false, "2"},
        {"three nodes at the start", {"1", "2", "3"}, t, 5, true, "2"},
        {"three nodes, second 4", {"1", "2", "3"}, t + 4, 1, true, "2"},
        {"three nodes, the last leg", {"1", "2", "3"}, t + 5, 5, false, "3"},
        {"three nodes after the end", {"1", "2", "3"}, t + 30, 0, false, "3"},
    };
    for (const auto& c : cases) {
        walk(c.nodes, t);
        now = static_cast<long long>(c.at);
        EXPECT_EQ(camp().getWalkCdTime(1), c.cooldown) << c.what;
        EXPECT_EQ(camp().isWalking(1), c.walking) << c.what;
        EXPECT_EQ(camp().getMyPosition(1), c.position) << c.what;
        // Back to the start, so that the next way is sent at its second 0.
        now = static_cast<long long>(t);
    }
    // A way needs two nodes to have a leg. With fewer, the position comes from the troop's record.
    walk(json::array({"1"}), t);
    EXPECT_EQ(camp().getMyPosition(1), "4") << "a way of one node counts as none";
    EXPECT_FALSE(camp().isWalking(1));
}

TEST_F(CountryBattleTest, CoolDownsWithoutAWayAndTimesAheadOfTheClock) {
    // Without a way each cool-down is its full length less the time passed: walking 5 - 2 = 3,
    // attack 8 - 3 = 5, death 60 - 10 = 50 in the camp battle and 45 - 10 = 35 in the peak war.
    const auto troop = json::array({troopAt(now - 2, now - 10, now - 3)});
    camp().update({{"myinfo", {{"troops", troop}}}});
    peak().update({{"myinfo", {{"troops", troop}}}});
    EXPECT_EQ(camp().getWalkCdTime(1), 3);
    EXPECT_EQ(camp().getDeathCdTime(1), 50) << "the camp battle's R is 60";
    EXPECT_EQ(peak().getDeathCdTime(1), 35) << "the peak war's R is 45";
    EXPECT_EQ(camp().getAttackCdTime(1), 5);

    // A time ahead of the clock would leave more than the full length. The camp battle then
    // answers 0, the peak war the full length: a walk at now + 30 would leave 35 seconds and is
    // held to 5.
    const auto ahead = json::array({troopAt(now + 30, now + 500, now + 40)});
    camp().update({{"myinfo", {{"troops", ahead}}}});
    peak().update({{"myinfo", {{"troops", ahead}}}});
    EXPECT_EQ(camp().getWalkCdTime(1), 0);
    EXPECT_EQ(camp().getDeathCdTime(1), 0);
    EXPECT_EQ(peak().getWalkCdTime(1), 5) << "at most the full length";
    EXPECT_EQ(peak().getDeathCdTime(1), 45);
    EXPECT_EQ(peak().getAttackCdTime(1), 8);

    ModelCenter::instance().clearForLogout();
    EXPECT_EQ(camp().getDeathCdTime(1), 0) << "no own record";
    EXPECT_EQ(camp().getMyPosition(1), std::nullopt);
}

// Both ends are excluded: the start must lie before now and the end after it. Rewards must be
// left, and the answer is the reward in the fifth place.
TEST_F(CountryBattleTest, AnEventIsLiveStrictlyInsideItsTimesWithRewardsLeft) {
    camp().update({{"event",
                    {{"1", json::array({0, now - 1, now + 9, 3, "1_10_1231"})},
                     {"2", json::array({0, now, now + 9, 3, "1_10_1231"})},
                     {"3", json::array({0, now - 1, now + 9, 0, "1_10_1231"})},
                     {"4", json::array({0, now - 9, now, 3, "1_10_1231"})},
                     {"5", json::array({0, now - 1, now + 9, 3})}}}});
    EXPECT_EQ(camp().getEventById("1"), "1_10_1231");
    EXPECT_EQ(camp().getEventById("2"), std::nullopt) << "starting now";
    EXPECT_EQ(camp().getEventById("3"), std::nullopt) << "no rewards left";
    EXPECT_EQ(camp().getEventById("4"), std::nullopt) << "ending now";
    EXPECT_EQ(camp().getEventById("5"), std::nullopt) << "a record of four places";
    // A record with fewer than five places is refused when it is looked up, so its missing reward
    // is never read.
    EXPECT_EQ(camp().eventRecord("5"), nullptr);
    EXPECT_EQ(camp().getEventById("9"), std::nullopt);
}

// A battle counts as finished 1800 seconds after its start, with that second included. Before the
// first one of the week has ended, the last finished is the third of the week before, hence s3 -
// 604800, seven days in seconds.
TEST_F(CountryBattleTest, TheLastFinishedCampBattleInItsFourRanges) {
    const double s1 = now, s2 = now + 10000, s3 = now + 20000, length = 1800;
    camp().update({{"activest", {s1, s2, s3}}});
    struct Case {
        double at, expected;
    } cases[] = {{s1 + length - 1, s3 - 604800},
                 {s1 + length, s1},
                 {s2 + length - 1, s1},
                 {s2 + length, s2},
                 {s3 + length, s3}};
    for (const auto& c : cases) {
        now = static_cast<long long>(c.at);
        EXPECT_EQ(camp().getLastActiveStartTime(), c.expected) << "at " << c.at - s1;
    }
    ModelCenter::instance().clearForLogout();
    EXPECT_EQ(camp().getLastActiveStartTime(), std::nullopt);
}

// The first place of activeReward is kept in Misc as the pending result. The listener runs once
// for an update, also for one without a result, so three updates make three calls.
TEST_F(CountryBattleTest, ThePeakWarsPendingResultAndItsOneListener) {
    int calls = 0;
    peak().setModelUpdateListener([&] { ++calls; });
    peak().update({{"activeReward", {"3", 4}}});
    EXPECT_EQ(Misc::instance().getSwitchPeakWarResult(), "3");
    EXPECT_EQ(calls, 1);
    peak().update({{"gmsg", json::array()}});
    EXPECT_EQ(Misc::instance().getSwitchPeakWarResult(), "3") << "a part without it keeps the result";
    peak().update({{"activeReward", json::array()}});
    EXPECT_TRUE(Misc::instance().getSwitchPeakWarResult().is_null()) << "an empty list leaves none";
    EXPECT_EQ(calls, 3);
    // The listener counts in a local variable, so it is removed before the test ends. Updates go
    // on filling the record without it.
    peak().setModelUpdateListener(nullptr);
    peak().update({{"lastrank", json::array({json::array({7, "Ann", 3, 0, 900})})}});
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(peak().getlastrank()[0][1], "Ann");
    peak().update({{"myinfo", {{"country", 2}}}});
    EXPECT_EQ(peak().getMyCountry(), 2);
}

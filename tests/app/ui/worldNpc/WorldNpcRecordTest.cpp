// What the world-boss screens read of the boss record and the rank-reward table: the window's phases at
// its edges, the purchases, the cool-down and its price, the skill, the hit points and the ranking rows
// clamped as they come, and the rank bands.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "WorldNpcFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/worldRewardCfg.h"
#include "app/ui/worldNpc/WorldNpcRecord.h"
#include "app/ui/worldNpc/WorldNpcRewardCellUi.h"

namespace world_npc_test {
namespace {

using nlohmann::json;
using Phase = WorldNpcRecord::Phase;

// Feeds hand-written boss records and ranks to the functions behind the world-boss screens and
// checks the plain values they return, without opening a screen. The record functions take the
// record, and where needed the time, as arguments, so a test can place them on either side of an
// edge. Odd input is expected to end in a usable value: counts are clamped, missing fields get a
// default, malformed ranking rows are dropped. The last test reads the rank-reward table itself
// and the titles built from its bands.
class WorldNpcRecordTest : public WorldNpcTest {};

TEST_F(WorldNpcRecordTest, TheWindowIncludesBothEndsAndCountsDownToItsStart) {
    const json record = {{"st", 1000}, {"et", 2800}};
    struct Case {
        long long now;
        Phase phase;
        std::optional<std::string> outside;
    };
    // Both st and et belong to the window, so 1000 and 2800 are open while 999 and 2801 are not.
    // Outside the window the result is a text key for the notice, and inside it there is none.
    for (const Case& c :
         {Case{999, Phase::Before, "worldNpc_notStart"}, Case{1000, Phase::Open, std::nullopt},
          Case{2800, Phase::Open, std::nullopt}, Case{2801, Phase::Ended, "worldNpc_ActivityEnd"}}) {
        EXPECT_EQ(WorldNpcRecord::phaseAt(record, c.now), c.phase) << c.now;
        EXPECT_EQ(WorldNpcRecord::outsideWindowKey(record, c.now), c.outside) << c.now;
    }
    EXPECT_EQ(WorldNpcRecord::hoursMinutesSeconds(WorldNpcRecord::secondsToStart(record, 999)), "00:00:01");
    // 3723 seconds are 1 hour (3600), 2 minutes (120) and 3 seconds.
    EXPECT_EQ(WorldNpcRecord::hoursMinutesSeconds(WorldNpcRecord::secondsToStart(record, 1000 - 3723)),
              "01:02:03");
    // The end passed 100 seconds ago, and the countdown stops at zero instead of going negative.
    EXPECT_EQ(WorldNpcRecord::hoursMinutesSeconds(WorldNpcRecord::secondsToEnd(record, 2900)), "00:00:00");
    EXPECT_EQ(WorldNpcRecord::phaseAt(json::object(), 5), Phase::Ended) << "no window to fight in";
}

TEST_F(WorldNpcRecordTest, CountsAndTimesOutsideTheirRangeAreClamped) {
    struct Case {
        json buybuff;
        long long slot1;
        long long slot2;
    };
    // Each slot is held between 0 and 10, so 12 becomes 10 and -3 becomes 0. A number written as a
    // string is read as that number, a missing second entry counts as 0, and a value that is no
    // array gives 0 for both slots.
    for (const Case& c : {Case{{10, 10}, 10, 10}, Case{{12, -3}, 10, 0}, Case{{"4"}, 4, 0},
                          Case{nullptr, 0, 0}, Case{"x", 0, 0}}) {
        const json record = {{"buybuff", c.buybuff}};
        EXPECT_EQ(WorldNpcRecord::bought(record, 1), c.slot1) << c.buybuff.dump();
        EXPECT_EQ(WorldNpcRecord::bought(record, 2), c.slot2) << c.buybuff.dump();
    }
    // cd is the moment the cool-down ends, not its length, so the rest is cd minus now.
    EXPECT_EQ(WorldNpcRecord::cooldownLeft({{"cd", kNow + 60}}, kNow), 60);
    EXPECT_EQ(WorldNpcRecord::cooldownLeft({{"cd", kNow - 5}}, kNow), 0) << "a past end is no cool-down";
    EXPECT_EQ(WorldNpcRecord::cooldownLeft({{"cd", 0}}, kNow), 0);
    // The price is half a gem for each second, rounded up: 60 seconds cost 30, and 29.5 give
    // 14.75, so 15.
    EXPECT_EQ(WorldNpcRecord::speedPrice(60), 30);
    EXPECT_EQ(WorldNpcRecord::speedPrice(29.5), 15) << "a part of a gem costs a whole one";
    EXPECT_EQ(WorldNpcRecord::speedPrice(0), 0);

    // 0 and 5 lie just outside the valid skills, whose highest is 4. Anything else that is no
    // skill number gives no skill and an empty text, not an error.
    for (const json& buff : {json(0), json(5), json("x"), json(nullptr)}) {
        EXPECT_EQ(WorldNpcRecord::skill({{"buff", buff}}), std::nullopt) << buff.dump();
        EXPECT_EQ(WorldNpcRecord::skillText({{"buff", buff}}), "") << buff.dump();
    }
    EXPECT_EQ(WorldNpcRecord::skillText({{"buff", 4}}), getlocal("worldNpc_skill_4"));

    // Both values are beyond 32 bits, so hit points must stay 64-bit all the way to the text.
    EXPECT_EQ(WorldNpcRecord::hitPointText({{"hp", 5'000'000'000LL}, {"maxhp", 9'000'000'000LL}}),
              "5000000000/9000000000");
    EXPECT_EQ(WorldNpcRecord::bossTitle({{"bossName", "Leviathan"}, {"bossLv", 31}}), "Leviathan Lv.31");
    EXPECT_EQ(WorldNpcRecord::bossTitle(json::object()), getlocal("worldboss_name") + " Lv.0");

    // A usable row has four entries. Bo's has three and "x" is no row at all, so Ada and Cy remain
    // and Cy moves up to index 1.
    const auto rows = WorldNpcRecord::rankRows(
        {{"ranklist", {{1, "Ada", 60, 90000}, {2, "Bo", 55}, "x", {3, "Cy", 50, 700}}}});
    ASSERT_EQ(rows.size(), 2u) << "short rows are skipped";
    EXPECT_EQ(rows[1].name, "Cy");
    // Rank 0 means that the player is not ranked.
    EXPECT_EQ(WorldNpcRecord::rank({{"rank", 0}}), std::nullopt);
}

TEST_F(WorldNpcRecordTest, TheAutomaticAttackNeedsAVipLevelThatGrantsIt) {
    EXPECT_FALSE(WorldNpcRecord::mayUseAuto(2));
    EXPECT_TRUE(WorldNpcRecord::mayUseAuto(3));
    EXPECT_EQ(WorldNpcRecord::autoVipLevel(), 3);
}

TEST_F(WorldNpcRecordTest, EveryRankHasOneBandAndTheBandsComeInNumericOrder) {
    struct Case {
        long long rank;
        std::optional<std::string> band;
    };
    // The ranks sit on the edges of the bands: 5 to 10 share band 5, 11 starts band 6, and 501 to
    // 9,999,999 fall into band 11. Rank 0 and 10,000,000 belong to no band.
    for (const Case& c : {Case{1, "1"}, Case{2, "2"}, Case{3, "3"}, Case{4, "4"}, Case{5, "5"}, Case{10, "5"},
                          Case{11, "6"}, Case{500, "10"}, Case{501, "11"}, Case{9'999'999, "11"},
                          Case{0, std::nullopt}, Case{10'000'000, std::nullopt}}) {
        const auto band = worldRewardCfg::bandOf(1, c.rank);
        EXPECT_EQ(band ? std::optional<std::string>(band->key) : std::nullopt, c.band) << c.rank;
    }
    const auto list1 = worldRewardCfg::bands(1);
    const auto list2 = worldRewardCfg::bands(2);
    // Both sizes are asserted first, because the loop runs over the first list and uses the same
    // index in the second.
    ASSERT_EQ(list1.size(), 11u);
    ASSERT_EQ(list2.size(), 11u);
    for (std::size_t i = 0; i < list1.size(); ++i) {
        // Sorted as text, the key "10" would come before "2", so this fails unless the keys are
        // ordered as numbers.
        EXPECT_EQ(list1[i].key, std::to_string(i + 1)) << "band 10 follows band 9";
        // Turning item 1005 into 1012 must make the first list's gift equal to the second's. A
        // gift without 1005, such as band 10's 1_2_1059, is left as it is and has to match
        // already.
        std::string swapped = list1[i].gift;
        if (auto at = swapped.find("_1005"); at != std::string::npos) swapped.replace(at, 5, "_1012");
        EXPECT_EQ(swapped, list2[i].gift) << "the lists differ only in the third item";
    }
    EXPECT_EQ(list1[0].gift, "4_150|1_6_1059|1_2_1005|14_1");
    EXPECT_EQ(list1[9].gift, "1_2_1059");
    // There are three title forms: a single rank, a range with both ends (5 to 10), and the last
    // band, which names just its first rank, 501.
    EXPECT_EQ(WorldNpcRewardCellUi::title(list1[0]), getlocal("limtankrankingnum", {1}));
    EXPECT_EQ(WorldNpcRewardCellUi::title(list1[4]), getlocal("limtankrankingnums", {5, 10}));
    EXPECT_EQ(WorldNpcRewardCellUi::title(list1[10]), getlocal("rankEndFont", {501}));
}

}  // namespace
}  // namespace world_npc_test

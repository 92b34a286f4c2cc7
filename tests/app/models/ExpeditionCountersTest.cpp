// The expedition tries left per mode, the own gold-mine record and the world boss by level.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/worldNpcCfg.h"
#include "app/config/gameConfig/worldRewardCfg.h"
#include "app/models/Expendition.h"
#include "app/models/GoldMine.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "support/ModelsFixture.h"

namespace {

using nlohmann::json;

TEST_F(ModelsTest, TheTriesLeftOfEachModeFollowTheirTableAndNeverGoBelowNothing) {
    // The boss countdown is measured against the server time, so it has to match the now from
    // which the cases build their windows.
    base().serverTime = now;
    // What left means depends on the mode. Modes 1 to 3 subtract the used tries from a daily
    // allowance: at level 60 mode 1 has three rows of 2, less 1 + 2 used, which leaves 3. Mode 5
    // passes on the num it was sent. Mode 7 gives seconds until the boss window opens, 90 for a
    // start at now + 90, and 0 once it has opened or passed. A mode it does not know gives 0.
    struct Case {
        const char* what;
        long long level;
        json info;
        int mode;
        long long left;
    };
    const json used = {{"pirate", {1, 0, 2, 0, 0, 0}}};
    const Case cases[] = {
        {"below row 1's level", 5, used, 1, 0},
        // Rows 1 and 2 (levels 6 and 24) at level 24, two a day each at VIP 0.
        {"level 24", 24, used, 1, 3},
        {"all rows", 60, used, 1, 3},
        // Row 1 overspent (6 of 2), row 2 untouched: bounded as a whole, -4 + 2 reads 0, not 0 + 2.
        {"a sum bounded whole", 30, {{"pirate", {6, 0, 0, 0, 0, 0}}}, 1, 0},
        {"thieves", 60, used, 2, 6},
        {"defence resets", 60, {{"defense", {{"reset", 1}}}}, 3, 1},
        {"arena", 60, {{"jingji", {{"num", 4}}}}, 5, 4},
        {"quiz", 60, json::object(), 6, 1},
        {"boss window open", 60, {{"worldnpc", {{"st", now - 10}, {"et", now + 10}}}}, 7, 0},
        {"boss window over", 60, {{"worldnpc", {{"st", now - 100}, {"et", now - 10}}}}, 7, 0},
        {"boss to come", 60, {{"worldnpc", {{"st", now + 90}, {"et", now + 200}}}}, 7, 90},
        {"unknown mode", 60, used, 13, 0},
    };
    for (const Case& c : cases) {
        // Level and VIP are set before the count is read, since they decide which rows are open
        // and how many tries each has.
        Player::instance().set("level", c.level);
        Player::instance().set("vip", 0);
        Expendition::instance().update(json{{"info", c.info}});
        EXPECT_EQ(Expendition::instance().getLeftNum(c.mode), c.left) << c.what;
    }
    // A fill without a field drops it: the arena count of before is gone.
    Expendition::instance().update(json{{"info", {{"pirate", {0, 0, 0, 0, 0, 0}}}}});
    EXPECT_EQ(Expendition::instance().getLeftNum(5), 0);
}

TEST_F(ModelsTest, TheExpeditionAndGoldMineRecordsBelongToTheAccountThatLogsOut) {
    // One message fills both models, and the single logout below must empty both, or the next
    // account would see the tries of the last one.
    ModelCenter::instance().fill(json{{"expedition", {{"info", {{"pirate", {2, 0, 0, 0, 0, 0}}}}}},
                                      {"minegold", {{"level", 2}, {"info", {{"num", 7}}}, {"uat", false}}}});
    EXPECT_EQ(Expendition::instance().pirateUsed(1), 2);
    EXPECT_EQ(GoldMine::instance().triesLeft(), 7);
    EXPECT_EQ(GoldMine::instance().get("level"), 2);
    EXPECT_TRUE(GoldMine::instance().get("uat").is_null()) << "a false field reads as nothing";
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(Expendition::instance().getExpenditionData().empty());
    EXPECT_TRUE(GoldMine::instance().getGoldMineData().empty());
    EXPECT_EQ(GoldMine::instance().triesLeft(), 0);
}

TEST_F(ModelsTest, TheWorldBossByLevelHoldsItsGrowingValueAsSixtyFourBitNumbers) {
    // From level 20 on the values exceed 2147483647, the largest signed 32-bit number, so a reader
    // that went through int would return wrong figures for the last three levels.
    const long long value[] = {4'000'000,     6'000'000,     9'000'000,     13'000'000,    20'000'000,
                               30'000'000,    44'000'000,    67'000'000,    100'000'000,   130'000'000,
                               180'000'000,   240'000'000,   320'000'000,   420'000'000,   560'000'000,
                               750'000'000,   1'000'000'000, 1'330'000'000, 1'780'000'000, 2'370'000'000,
                               3'160'000'000, 4'210'000'000};
    // The fields that are equal at every level, by position from 1. Positions 4 and 10 hold the
    // level and the growing value and are checked on their own, so the zeros there are only
    // placeholders, as are those at 1 and 2; the loop below skips all four.
    const long long same[] = {0, 0, 2, 0, 5, -1, 200000, 1, 1, 0, 100, 0, 0, 100, 0, 1, 461};
    for (int level = 1; level <= 22; ++level) {
        EXPECT_EQ(worldNpcCfg::ship(level), "90001") << level;
        EXPECT_EQ(worldNpcCfg::number(level, 4), level);
        EXPECT_EQ(worldNpcCfg::number(level, 10), value[level - 1]) << level;
        for (int position : {3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17})
            EXPECT_EQ(worldNpcCfg::number(level, position), same[position - 1]) << level << " " << position;
        // row() gives the raw fields as text, indexed from 0, unlike the positions that number()
        // takes.
        EXPECT_EQ(worldNpcCfg::row(worldNpcCfg::kFirstKey + level)[1], "6");
    }
    // A level past 22 or a position past 17 yields no value instead of reading beyond the table.
    EXPECT_EQ(worldNpcCfg::number(23, 10), std::nullopt);
    EXPECT_EQ(worldNpcCfg::number(1, 18), std::nullopt);
    // The second reward list is the first with item 1012 for 1005.
    const auto first = worldRewardCfg::bands(1);
    const auto second = worldRewardCfg::bands(2);
    ASSERT_EQ(first.size(), 11u);
    // Stops the test on unequal lengths, since the loop indexes both lists together.
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // A copy, changed to what the second list should hold. Gifts without item 1005 stay as
        // they are and must be identical in both lists.
        std::string gift = first[i].gift;
        if (auto at = gift.find("1005"); at != std::string::npos) gift.replace(at, 4, "1012");
        EXPECT_EQ(second[i].gift, gift) << first[i].key;
        EXPECT_EQ(second[i].rankDown, first[i].rankDown);
    }
}

}  // namespace

// The own gold mine's record: the three timers by their shared rule, the stored gold against the
// capacity, the field reader and the ore table's rows.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/goldOreCfg.h"
#include "app/models/GoldMine.h"
#include "app/models/ModelCenter.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

class GoldMineTest : public ModelsTest {
  protected:
    // The one shared model, so replies and the logout through ModelCenter change what is read
    // here.
    GoldMine& mine = GoldMine::instance();
};

// A record and the answers expected from the three timers: -1 when the time is over, the seconds
// left before that, and 0 when the record lacks the field.
struct TimerCase {
    const char* name;
    json record;
    long long collect;
    long long rob;
    long long aegis;
};

// Collecting ends 14400 seconds after gettime, while atime and uat are end times themselves. The
// end second already counts as over, and times may come as text: a gettime of t - 10675 leaves
// 14400 - 10675 = 3725 seconds.
TEST_F(GoldMineTest, TimersAnswerOverAtTheirEndSecondsLeftBeforeAndZeroWithoutASource) {
    const long long t = now;
    const TimerCase cases[] = {
        {"empty record", json::object(), 0, 0, 0},
        {"at the end", {{"uat", t}, {"info", {{"gettime", t - 14400}, {"atime", t}}}}, -1, -1, -1},
        {"after the end", {{"uat", t - 5}, {"info", {{"gettime", t - 20000}, {"atime", t - 1}}}}, -1, -1, -1},
        {"a second before", {{"uat", t + 1}, {"info", {{"gettime", t - 14399}, {"atime", t + 1}}}}, 1, 1, 1},
        {"numeric text",
         {{"uat", std::to_string(t + 1800)},
          {"info", {{"gettime", std::to_string(t - 10675)}, {"atime", std::to_string(t + 125)}}}},
         3725,
         125,
         1800},
        {"no info", {{"uat", t + 30}}, 0, 0, 30},
        {"no uat", {{"info", {{"gettime", t}, {"atime", t + 9}}}}, 14400, 9, 0},
    };
    for (const TimerCase& c : cases) {
        mine.update(c.record);
        EXPECT_EQ(mine.checkCollect(), c.collect) << c.name;
        EXPECT_EQ(mine.checkRobTime(), c.rob) << c.name;
        EXPECT_EQ(mine.checkAegisTime(), c.aegis) << c.name;
    }
}

// Level 1 adds 1000 gold for each full minute since st, so 59 seconds add nothing. The argument
// takes the place of the clock: second 150 with st at 0 is two full minutes, 2000 gold.
TEST_F(GoldMineTest, StoredGoldCountsWholeMinutesAndIsFullFromTheCapacityOn) {
    mine.update({{"level", 1}, {"info", {{"st", now - 59}, {"totalGoldNum", 500}}}});
    EXPECT_EQ(mine.storedGold(), 500);
    mine.update({{"level", 1}, {"info", {{"st", "0"}}}});
    EXPECT_EQ(mine.storedGold(150), 2000) << "no totalGoldNum counts as 0";

    // 10000000 is the capacity of every level: one minute of level 1 short of it, then exactly it.
    mine.update({{"level", 1}, {"info", {{"st", now - 60}, {"totalGoldNum", 10000000 - 1001}}}});
    // One minute brings 10000000 - 1001 to 9999999, one short of full. The next record starts one
    // gold higher and reaches the capacity exactly, which counts as full.
    EXPECT_FALSE(mine.isFull());
    mine.update({{"level", 1}, {"info", {{"st", now - 60}, {"totalGoldNum", 10000000 - 1000}}}});
    EXPECT_TRUE(mine.isFull());
    EXPECT_EQ(mine.storedGold(), 10000000);

    mine.update({{"level", 9}, {"info", {{"st", now - 600}, {"totalGoldNum", 42}}}});
    EXPECT_EQ(mine.storedGold(), 42) << "a level without a row produces nothing";
    EXPECT_FALSE(mine.isFull());
}

// A number is read as the key of the same text, so get(1) finds "1". A field that is false answers
// null, just like one that is missing.
TEST_F(GoldMineTest, GetReadsFieldsByNameAndFalseAsNothing) {
    mine.update({{"1", "one"}, {"level", 2}, {"uat", false}});
    EXPECT_EQ(mine.get(1), "one");
    EXPECT_EQ(mine.get("level"), 2);
    EXPECT_TRUE(mine.get("uat").is_null());
    EXPECT_TRUE(mine.get("info").is_null());
    mine.update({{"level", 3}});
    EXPECT_TRUE(mine.get(1).is_null()) << "an update replaces the record whole";
}

// The model takes the minegold part of a reply, and after the logout its record is an empty
// object, not null.
TEST_F(GoldMineTest, ReplyPartFillsTheRecordAndTheLogoutEmptiesIt) {
    ModelCenter::instance().fill({{"minegold", {{"level", 4}}}});
    EXPECT_EQ(mine.level(), 4);
    ModelCenter::instance().clearForLogout();
    EXPECT_EQ(mine.getGoldMineData(), json::object());
}

TEST_F(GoldMineTest, OreTableRowsByLevelAndTheTopLevelHasNoNext) {
    EXPECT_EQ(goldOreCfg::oreValue(1, "oreNeed"), 15000);
    EXPECT_EQ(goldOreCfg::oreValue(2, "gold"), 1200);
    EXPECT_EQ(goldOreCfg::oreValue(5, "content"), 10000000);
    // Level 5 is the top row, so asking for the level after it is how a caller learns that there
    // is no next one.
    EXPECT_FALSE(goldOreCfg::hasLevel(6));
    // The same 14400 seconds the collect timer counts from gettime.
    EXPECT_EQ(goldOreCfg::number("gatherCd"), 14400);
    EXPECT_EQ(goldOreCfg::number("robCdGem"), 5);
}

}  // namespace

// The arena, expedition and command-centre models as the exit summary reads them, and the pirate table
// with its tirava copy.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/pirateCfg.h"
#include "app/models/Arena.h"
#include "app/models/Buff.h"
#include "app/models/CommandCenter.h"
#include "app/models/Expendition.h"
#include "app/models/ModelCenter.h"
#include "support/ModelsFixture.h"

namespace {

using nlohmann::json;

TEST_F(ModelsTest, TheArenaTableCountsTheRanksGainedByEachFill) {
    // The difference is the previous rank less the new one, so climbing is positive: 120 to 95
    // gives 25, and slipping to 97 gives -2. The first table has nothing to compare with and gives
    // 0, not a jump from rank 0. Ranks may arrive as strings.
    Arena& arena = Arena::instance();
    EXPECT_EQ(arena.getMyRank(), 0);
    arena.updateArena(json{{"info", {{"rank", 120}, {"num", 5}}}});
    EXPECT_EQ(arena.getRankDiff(), 0);
    arena.updateArena(json{{"info", {{"rank", "95"}}}});
    EXPECT_EQ(arena.getRankDiff(), 25);
    arena.updateArena(json{{"info", {{"rank", 97}}}});
    EXPECT_EQ(arena.getRankDiff(), -2);
    EXPECT_EQ(arena.getMyRank(), 97);
    // Replaced whole: the fights left of the first table are gone.
    EXPECT_TRUE(arena.getArenaData()["info"].find("num") == arena.getArenaData()["info"].end());

    // This list is a top-level part of its own, outside the arena table, yet clear() must empty
    // both.
    ModelCenter::instance().fill(json{{"jinjilist", {{"freshNum", 2}}}});
    EXPECT_EQ(arena.getArenaJinjilist()["freshNum"], 2);
    arena.clear();
    EXPECT_EQ(arena.getMyRank(), 0);
    EXPECT_TRUE(arena.getArenaJinjilist().empty());
    // Tries both sides of the section edges: 20 is the last rank of section 1 and 200 the last of
    // section 2. Ranks outside the table, 0 and 100000, give section 0.
    for (auto [rank, section] :
         {std::pair{20, 1}, {21, 2}, {200, 2}, {201, 3}, {1001, 4}, {0, 0}, {100000, 0}})
        EXPECT_EQ(Arena::getSectionIndex(rank), section) << rank;
}

TEST_F(ModelsTest, TheArenaScoreIsThatOfTheRankOrTheNextRowRaisedByTheRunningBuff) {
    Arena& arena = Arena::instance();
    EXPECT_EQ(arena.getMyScore(), 0) << "no arena table";
    // The buff raises the score by v while st <= now <= et, both ends included: 64800 x 1.1 =
    // 71280 still holds when et equals now, but not when st is one second ahead. A buff without et
    // does not count. In the last case 45216 + 2260 = 47476.
    struct Case {
        json rank;
        json buff;
        long long score;
    };
    const Case cases[] = {
        {3, json::object(), 64800},
        {"25", json::object(), 45600},
        {26, json::object(), 45576},
        {39, json::object(), 45264},
        {41, json::object(), 45216},
        // A rank between two rows is paid by the nearer higher-numbered one; past the last row (99999)
        // the last row's score stands.
        {4000, json::object(), 26400},
        {100000, json::object(), 7200},
        // An unranked player is paid nothing, not rank 1's score.
        {0, json::object(), 0},
        {-3, {{"v", 0.1}, {"st", now - 100}, {"et", now + 100}}, 0},
        {3, {{"v", 0.1}, {"st", now - 100}, {"et", now + 100}}, 71280},
        {3, {{"v", 0.1}, {"st", now - 100}, {"et", now}}, 71280},
        {3, {{"v", 0.1}, {"st", now + 1}, {"et", now + 100}}, 64800},
        {3, {{"v", 0.1}, {"st", now - 100}}, 64800},
        // Rounded down: 45216 x 0.05 = 2260.8.
        {41, {{"v", 0.05}, {"st", now}, {"et", now}}, 47476},
    };
    for (const Case& c : cases) {
        // Set for each case, even when empty, so that the buff of the case before cannot leak into
        // this one.
        Buff::instance().update({{"countryBattle2", c.buff}});
        arena.updateArena(json{{"info", {{"rank", c.rank}}}});
        EXPECT_EQ(arena.getMyScore(), c.score) << c.rank << " " << c.buff;
    }
}

TEST_F(ModelsTest, TheExpeditionRecordIsTheInfoOfItsPartReplacedWhole) {
    Expendition& expedition = Expendition::instance();
    EXPECT_EQ(expedition.pirateUsed(1), 0);
    // fill() takes the whole message and finds the expedition part, while update() below takes the
    // contents of that part directly.
    ModelCenter::instance().fill(
        json{{"expedition",
              {{"info", {{"pirate", {1, 2, 3}}, {"defense", {{"reset", 1}, {"challengeNum", 3}}}}}}}});
    EXPECT_EQ(expedition.pirateUsed(3), 3);
    // A list shorter than six counts the rows it lacks as unused.
    EXPECT_EQ(expedition.pirateUsed(6), 0);
    EXPECT_EQ(expedition.getDefenseData()["reset"], 1);
    EXPECT_EQ(expedition.getDefenseCanChallengeNum(), -1);
    // This info has no defense, so the earlier one must vanish and not be merged in.
    expedition.update(json{{"info", {{"jingji", {{"num", 4}}}}}});
    EXPECT_TRUE(expedition.getDefenseData().is_null());
    EXPECT_EQ(expedition.getArenaData()["num"], 4);
    EXPECT_EQ(Expendition::getPirateCostOil(6), 20);
}

TEST_F(ModelsTest, TheCommandCentreRecordComesWithItsPartAndGoesAtLogout) {
    // The record kept is the inside of info, so sn is read without that wrapper.
    ModelCenter::instance().fill(json{{"commandcenter", {{"info", {{"sn", 4}, {"sdt", 100}}}}}});
    EXPECT_EQ(CommandCenter::instance().getCommandData()["sn"], 4);
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(CommandCenter::instance().getCommandData().empty());
}

TEST_F(ModelsTest, ThePirateRowsOpenAtTheirLevelsAndTheTiravaThievesAtTwelve) {
    // Indexed from 0 while the table's rows count from 1, hence the row - 1 below.
    const long long levels[] = {6, 24, 36, 14, 30, 40};
    const long long oil[] = {10, 15, 20, 10, 15, 20};
    for (int row = 1; row <= pirateCfg::kRows; ++row) {
        EXPECT_EQ(pirateCfg::level(row), levels[row - 1]) << row;
        EXPECT_EQ(pirateCfg::costOil(row), oil[row - 1]) << row;
        EXPECT_EQ(pirateCfg::row(row)["stageID"].size(), 3u);
    }
    EXPECT_EQ(pirateCfg::row(1)["stageID"][0], "200001");
    // Six rows of three stages each, so the third stage of row 6 is the eighteenth.
    EXPECT_EQ(pirateCfg::row(6)["stageID"][2], "200018");
    EXPECT_EQ(pirateCfg::level(7), std::nullopt);
    // Loaded last because it swaps the table the checks above read. Row 4 drops from level 14 to
    // 12, while row 5 keeps its 30.
    loadTables("tirava");
    EXPECT_EQ(pirateCfg::level(4), 12);
    EXPECT_EQ(pirateCfg::level(5), 30);
}

}  // namespace

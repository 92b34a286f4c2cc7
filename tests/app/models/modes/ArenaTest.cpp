// The arena ladder's entries as the screens read them, the logout of the arena, and the arena's tables:
// the price of a change of rivals, the score shop's waiting rewards and the computer fleets' ships.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/arenaExchangeCfg.h"
#include "app/config/gameConfig/arenaFreshCfg.h"
#include "app/config/gameConfig/npcCfg.h"
#include "app/models/Arena.h"
#include "app/models/ModelCenter.h"
#include "support/ModelsFixture.h"

namespace {

using nlohmann::json;

// A rival's entry is a list of four: who, kind, score and rank. Entries that can't be read are
// skipped one by one and do not spoil the rest of the list.
TEST_F(ModelsTest, TheRivalListKeepsOnlyTheEntriesThatCanBeRead) {
    // Of the five troops, two remain: "x" is no number, 9 is outside the slots, and the last one
    // names no ship. The two that share slot 3 both stay.
    const json player = json::parse(R"({"user": {"nickname": "Kestrel", "level": 31},
        "troops": [{"tank": {"id": "10100", "lv": 30, "clv": 2, "pos": 3}},
                   {"tank": {"id": "10200", "lv": 30, "clv": 0, "pos": "x"}},
                   {"tank": {"id": "30100", "lv": 30, "clv": 6, "pos": 9}},
                   {"tank": {"id": "10500", "lv": 28, "clv": 0, "pos": 3}},
                   {"tank": {"lv": 28, "pos": 5}}]})");
    ModelCenter::instance().fill(
        json{{"jinjilist",
              {{"freshNum", 1},
               {"list", json::array({json::array({player, 1, 45000, "41"}), json::array({12, 2, 45216}),
                                     json::array({12, 4, 45216, 40}), json::array({"7", 2, 45240, 40}),
                                     "not an entry", json::array({player, 1, 1, "first"})})}}}});
    const auto rivals = Arena::instance().getRivals();
    ASSERT_EQ(rivals.size(), 2u) << "short, unknown kind, not a list and a rank that is no number skipped";
    EXPECT_EQ(rivals[0].rank, 41) << "a rank in decimal text";
    EXPECT_EQ(rivals[0].nickname(), "Kestrel");
    EXPECT_EQ(rivals[0].level(), 31);
    const auto troops = rivals[0].troops();
    // Stays 2 despite the shared slot: the list keeps duplicates, and only the lookup by slot
    // settles on the first.
    ASSERT_EQ(troops.size(), 2u) << "slots that are no number or outside 1-8, and a troop without a ship";
    EXPECT_EQ(rivals[0].troopAt(3)->shipId, "10100") << "the first troop of a slot in list order";
    EXPECT_EQ(rivals[0].troopAt(3)->refit, 2);
    EXPECT_FALSE(rivals[0].troopAt(4));
    EXPECT_EQ(rivals[1].kind, ArenaRival::kNpc);
    EXPECT_EQ(rivals[1].npcNumber(), 7);
    EXPECT_EQ(rivals[1].score, 45240);
    EXPECT_FALSE(rivals[1].mine);
    // The number comes back as the text "7", just as it was received. The score compares equal as
    // 45240.0, since the json library compares whole and decimal numbers by value.
    EXPECT_EQ(rivals[1].toEntry(), json::parse(R"(["7", 2, 45240.0, 40])"));
}

TEST_F(ModelsTest, TheLogoutEmptiesTheArenaAndItsRankDifference) {
    Arena& arena = Arena::instance();
    ModelCenter::instance().fill(json::parse(R"({"arena": {"info": {"rank": 120, "num": 5}},
                                                 "jinjilist": {"freshNum": 3, "list": []}})"));
    // A better rank is a smaller number, so going from 120 to 95 is a climb of 25: old rank minus
    // new.
    ModelCenter::instance().fill(json::parse(R"({"arena": {"info": {"rank": 95}}})"));
    // Makes sure there is a difference to lose; a 0 after the logout would otherwise prove
    // nothing.
    ASSERT_EQ(arena.getRankDiff(), 25);
    ModelCenter::instance().clearForLogout();
    EXPECT_EQ(arena.getMyRank(), 0);
    EXPECT_EQ(arena.getRankDiff(), 0) << "the next account's first fight must not show this one's climb";
    EXPECT_TRUE(arena.getArenaJinjilist().empty());
}

TEST_F(ModelsTest, TheNextChangeOfRivalsCostsTheEntryAfterTheChangesMade) {
    // The price rises in steps: free at 0, then 1 up to 5 changes, 2 up to 10, 5 up to 15, and 10
    // from 16 on. Counts beyond the table, such as 35, keep the last price, and a negative count
    // is free. The first pair spells out its type because the bare braces after it take theirs
    // from it.
    for (auto [freshNum, price] : {std::pair{0LL, 0LL},
                                   {1, 1},
                                   {5, 1},
                                   {6, 2},
                                   {10, 2},
                                   {11, 5},
                                   {15, 5},
                                   {16, 10},
                                   {19, 10},
                                   {35, 10},
                                   {-4, 0}})
        EXPECT_EQ(arenaFreshCfg::priceAfter(freshNum), price) << freshNum;
}

TEST_F(ModelsTest, TheScoreShopWaitsWithARankRewardTheOwnRankMeetsAndHasNotTaken) {
    // The once-only rows whose rank bound 150 meets: ids 3, 4 and 5 (bounds 1000, 500 and 200).
    const json allTakenFrom150 = {{"3", 1}, {"4", 0}, {"5", 1}};
    struct Case {
        long long rank;
        json bought;
        bool waiting;
    };
    // A row counts as taken as soon as its id is present, even with the value 0, as "4" shows.
    // With "3" and "4" taken, row 5 still waits. Rank 10 meets tighter bounds than 150 does, so
    // the same purchases leave something open. A bound includes its own rank: 1000 qualifies, 1500
    // does not. Ranks 0 and -1 lie below every bound but mean no rank and get nothing, and a null
    // record means nothing taken.
    const Case cases[] = {
        {150, json::object(), true}, {150, allTakenFrom150, false}, {150, json{{"3", 1}, {"4", 1}}, true},
        {10, allTakenFrom150, true}, {1500, json::object(), false}, {1000, json::object(), true},
        {0, json::object(), false},  {-1, json::object(), false},   {150, nullptr, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(arenaExchangeCfg::hasRewardWaiting(c.rank, c.bought), c.waiting)
            << c.rank << " " << c.bought;
    EXPECT_EQ(arenaExchangeCfg::get("13")["drop"], "1_1_1246");
    EXPECT_EQ(arenaExchangeCfg::get("8")["buyRank"], 10);
}

TEST_F(ModelsTest, TheComputerShipsComeFromTheirTableAndTheJpCopy) {
    EXPECT_EQ(npcCfg::get("101101"),
              json::parse(R"(["75700", 7, 4, 1, 1, -1, 170, 50, 50, 900, 35, 0, 0, 100, 0, 81, 111])"));
    EXPECT_EQ(npcCfg::ship("101101")->shipId, "75700");
    EXPECT_EQ(npcCfg::ship("101101")->level, 1);
    // An empty or unknown key gives no ship, so callers must check the result before using it.
    EXPECT_FALSE(npcCfg::ship(""));
    EXPECT_FALSE(npcCfg::ship("999999"));
    // Every key that an arena rival's line-up names has a row.
    for (const char* key : {"500253", "500313", "500283", "500088", "500373", "500208", "500148", "500043"})
        EXPECT_TRUE(npcCfg::ship(key)) << key;

    // Switches to the other set of tables. The same key must now give another ship and another
    // third value, while the second and the last value stay as they were.
    loadTables("jp");
    const json& jp = npcCfg::get("101101");
    EXPECT_EQ(jp[0], "75100");
    EXPECT_EQ(jp[2], 3);
    EXPECT_EQ(jp[1], 7);
    EXPECT_EQ(jp[16], 111);
}

}  // namespace

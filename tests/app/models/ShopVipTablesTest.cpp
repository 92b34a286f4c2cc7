/*
 * Compares the shipped shop, oil, recharge, supply, VIP, result code, drop and recruit tables with
 * expected figures, mostly through their accessor functions. The accessors read the table bound in
 * the one GameConfigStore, so an answer depends on the channel and module bound last. A test that
 * rebinds the store halfway checks the new edition from that point on. Values written with set
 * come after the checks on the shipped figures they would disturb.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/buyOilCfg.h"
#include "app/config/gameConfig/centerCfg.h"
#include "app/config/gameConfig/gemCfg.h"
#include "app/config/gameConfig/officerSpyCfg.h"
#include "app/config/gameConfig/shopCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

// Binds the shipped tables with the recharge table read from `module`, as an edition naming it does.
void loadRecharge(const std::string& channel, const std::string& module) {
    // The reset has to come first, because a store that has bound its tables keeps its old channel
    // and does not read a table again.
    auto& store = GameConfigStore::instance();
    store.reset();
    store.setChannel(channel);
    // Only the file changes here: with gemCfg_tw the packs come from that module, yet the
    // accessors still find them under the name gemCfg.
    store.addTable("gemCfg", module);
    store.loadAll();
}

const GameTable& table(const char* name) {
    return GameConfigStore::instance().table(name);
}

}  // namespace

// Purchases are numbered from 1, so 0 and 101 both lie outside the table and give no price.
TEST_F(ModelsTest, OilPurchasesArePricedByTheirNumberUpToTheHundredth) {
    const std::vector<std::pair<long long, long long>> prices = {{1, 25},   {3, 35},   {4, 40},   {20, 200},
                                                                 {21, 200}, {30, 300}, {49, 400}, {100, 500}};
    for (const auto& [n, gem] : prices)
        EXPECT_EQ(buyOilCfg::gem(n), gem) << n;
    EXPECT_EQ(buyOilCfg::oil(7), 25);
    EXPECT_FALSE(buyOilCfg::gem(101));
    EXPECT_FALSE(buyOilCfg::gem(0));
}

TEST_F(ModelsTest, TheShopsLimitsAndItsShippedGoods) {
    EXPECT_EQ(table("shopCfg").data().size(), 29u);
    struct Case {
        const char* goods;
        long long bought;
        bool reached;
    };
    // Goods 1121 stay open after 4 purchases and close at the 5th, so the limit itself counts as
    // reached. Goods 1101 are still open after 999.
    const std::vector<Case> cases = {
        {"1022", 0, false}, {"1022", 1, true},    {"1121", 4, false},
        {"1121", 5, true},  {"1101", 999, false}, {"9999", 9, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shopCfg::limitReached(c.goods, c.bought), c.reached) << c.goods << " after " << c.bought;
    EXPECT_EQ(shopCfg::get("1035")["saleValue"], 28888);
    // The former price is five times the sale price: 5 x 28888 = 144440. Goods 1257 carry 0 here
    // instead.
    EXPECT_EQ(shopCfg::get("1035")["originalsale"], 144440);
    EXPECT_EQ(shopCfg::get("1257")["originalsale"], 0);
    EXPECT_EQ(shopCfg::get("1261")["reqLevel"], 30);
    EXPECT_EQ(shopCfg::get("1246")["saleValue"], 500);
}

TEST_F(ModelsTest, CommandCentreSuppliesRegenerateAndAdvancedOnesArePricedUpToTheHundredth) {
    struct Case {
        long long sn, elapsed, available, toNext;
    };
    // One supply returns every 7200 seconds up to 6. From 5, 90000 seconds would add 12, but the
    // result stops at 6; from 2, 100 seconds add none and leave 7200 - 100 = 7100 to wait. An
    // exact multiple reads 0 seconds to the next.
    const std::vector<Case> cases = {
        {0, 7199, 0, 1},   {0, 7200, 1, 0},  {0, 43200, 6, 0},
        {2, 100, 2, 7100}, {5, 90000, 6, 0}, {1, -50, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        // Starting at 1000 shows that only the difference of the two times counts. The case of -50
        // puts the present before the start, and the supply already there must survive it.
        auto supplies = centerCfg::baseSupplies(c.sn, 1000, 1000 + c.elapsed);
        EXPECT_EQ(supplies.available, c.available);
        EXPECT_EQ(supplies.capacity, 6);
        EXPECT_EQ(supplies.secondsToNext, c.toNext);
    }
    EXPECT_TRUE(centerCfg::baseSupplies(0, 0, 43200).full());
    // The argument counts purchases already made, so 99 prices the hundredth. Beyond that the last
    // price of 200 holds, unlike oil, which then has no price.
    EXPECT_EQ(centerCfg::advancedSupplyGem(0), 2);
    EXPECT_EQ(centerCfg::advancedSupplyGem(99), 200);
    EXPECT_EQ(centerCfg::advancedSupplyGem(149), 200);

    GameConfigStore::instance().set("centerCfg", "recovertime", 0);
    EXPECT_EQ(centerCfg::baseSupplies(2, 0, 99999).available, 2) << "no interval divides nothing";
}

TEST_F(ModelsTest, VipLevelsGrantTheirModesAndCounts) {
    const std::vector<std::pair<int, int>> autoShip = {{0, 0}, {2, 2}, {3, 1}};
    for (const auto& [level, value] : autoShip)
        EXPECT_EQ(vipCfg::row(level)["autoShipUp"], value) << level;
    EXPECT_EQ(vipCfg::row(3)["vipReward"], "1_1_1017|1_1_1021|3_20000");
    EXPECT_EQ(vipCfg::row(2)["upgradeRnd"], json::parse("[15, 15, 10, 8]"));
    EXPECT_EQ(vipCfg::highestLevel(), 15);
    // A level begins exactly at its cost: 999 is still level 2 and 1000 is level 3.
    EXPECT_EQ(vipCfg::levelOf(999), 2);
    EXPECT_EQ(vipCfg::levelOf(1000), 3);
    EXPECT_EQ(vipCfg::levelOf(0), 0);
    // What is used comes off the level's count and stops at zero: 3 used leaves 5 of 8, and 30
    // used leaves 0 rather than -22. An unknown count name also gives 0.
    EXPECT_EQ(vipCfg::countLeft("dayBuyOilCnt", 1, 3), 5);
    EXPECT_EQ(vipCfg::countLeft("dayBuyOilCnt", 1, 30), 0);
    EXPECT_EQ(vipCfg::countLeft("oreRob", 0, 0), 1);
    EXPECT_EQ(vipCfg::countLeft("noSuchCount", 0, 0), 0);

    // The whole row is copied before one field changes, so the loop below still finds the giftId
    // of level 1.
    json unlimited = vipCfg::row(1);
    unlimited["saodangcishu"] = -1;
    GameConfigStore::instance().set("vipCfg", "1", unlimited);
    EXPECT_EQ(vipCfg::countLeft("saodangcishu", 1, 12), -1) << "unlimited sweeps stay unlimited";
    for (long long level = 0; level <= vipCfg::highestLevel(); ++level)
        EXPECT_TRUE(vipCfg::row(level)["giftId"].is_string()) << level;

    loadTables("tirava");
    // The same 999 gave level 2 in the main table; this edition's copy asks less for level 3.
    EXPECT_EQ(vipCfg::levelOf(999), 3);
    EXPECT_EQ(vipCfg::row(3)["dayBuyOilCnt"], 13) << "the copy changes only the cost";
}

TEST_F(ModelsTest, RechargePacksListInTheirEditionsOrder) {
    using Keys = std::vector<std::string>;
    EXPECT_EQ(gemCfg::packsInOrder(false), (Keys{"g7", "g6", "g5", "g4", "g3", "g2", "g1"}));
    EXPECT_EQ(gemCfg::get("g1")["firstGet"], 120);
    EXPECT_EQ(gemCfg::get("g7")["dayLimit"], 180);
    EXPECT_EQ(gemCfg::get("g3")["productID"], "fleet_gold_3");

    loadRecharge("", "gemCfg_tw");
    // The order comes from the table and not from the pack names: here g3 stands before g5 and g2
    // before g4.
    EXPECT_EQ(gemCfg::packsInOrder(false), (Keys{"g7", "g6", "g3", "g5", "g2", "g4", "g1"}));
    EXPECT_EQ(gemCfg::get("g1")["sale"], 1.99);
    EXPECT_FALSE(gemCfg::get("g1").contains("productID"));

    const Keys tirava = {"g0", "g7", "g8", "g6", "g5", "g4", "g3", "g2", "g1"};
    for (const char* channel : {"tirava", "tirava_ios"}) {
        loadRecharge(channel, "gemCfg");
        EXPECT_EQ(gemCfg::packsInOrder(false), tirava) << channel;
    }
    // The store is still bound for tirava_ios, the loop's last channel. Passing true leaves out g8
    // and keeps the order of the rest.
    EXPECT_EQ(gemCfg::packsInOrder(true), (Keys{"g0", "g7", "g6", "g5", "g4", "g3", "g2", "g1"}));
    loadRecharge("tirava_test", "gemCfg");
    EXPECT_FALSE(gemCfg::has("g0"));
    EXPECT_EQ(gemCfg::get("g8")["dayCount"], -1);

    // A flat variant that the edition names wins over the channel's copy of gemCfg.
    loadRecharge("tirava", "gemCfg_hk");
    // The tirava copy of gemCfg does hold g8, so its absence shows that the copy was not merged
    // into the named module.
    EXPECT_FALSE(gemCfg::has("g8"));
    EXPECT_EQ(gemCfg::get("g2")["sale"], 38);
    loadRecharge("", "gemCfg_qziosyy");
    EXPECT_EQ(gemCfg::get("g8")["cash"], 880);
    EXPECT_FALSE(gemCfg::has("g0"));
    loadRecharge("", "gemCfg_jp");
    EXPECT_EQ(gemCfg::get("g6")["sale"], 11800);
}

TEST_F(ModelsTest, ResultCodesKeepTheirMessagesAsWritten) {
    const auto& codes = table("codeCfg");
    EXPECT_EQ(codes.data().size(), 88u);
    // An empty message and a missing code are different answers: -10 has a row with empty text,
    // while -48 has no message and reads null.
    for (const char* empty : {"-10", "-39", "-47"})
        EXPECT_EQ(codes.get(empty), "") << empty;
    EXPECT_EQ(codes.get("-38"), "Attack num has reached or Challenge cid is not  unlock");
    EXPECT_EQ(codes.get("-71"), "crew  skill is unlock");
    EXPECT_EQ(codes.get("0"), "Success");
    EXPECT_EQ(codes.get("-1001"), "the jingji data in redis is null");
    EXPECT_TRUE(codes.get("-48").is_null());
}

TEST_F(ModelsTest, DropGroupsAndRecruitModes) {
    const auto& drops = table("dropCfg");
    EXPECT_EQ(drops.get("10005").size(), 32u);
    // The size is no upper bound for the keys: this group has 27 entries and still uses key 59, so
    // counting from 1 to the size would miss drops.
    EXPECT_EQ(drops.get("10006").size(), 27u);
    EXPECT_EQ(drops.get("10005")["32"], json::parse(R"({"type": 7, "item": "83", "count": 1, "rnd": 100})"));
    EXPECT_EQ(drops.get("10006")["33"]["item"], "31");
    EXPECT_TRUE(is_valid_reward("7_1_" + drops.get("10006")["59"]["item"].get<std::string>()));

    // Modes 1 and 4 cost the same two items whose possession lights the recruit badges in the
    // storage tests.
    EXPECT_EQ(officerSpyCfg::itemId(1), "1267");
    EXPECT_EQ(officerSpyCfg::itemId(4), "1272");
    EXPECT_EQ(officerSpyCfg::row(3)["cd"], 259200);
    EXPECT_EQ(officerSpyCfg::row(5)["totleCount"], 10);
    EXPECT_FALSE(officerSpyCfg::itemId(8));
}

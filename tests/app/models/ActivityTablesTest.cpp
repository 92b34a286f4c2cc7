// The shipped tables of the timed activities as their readers see them, and the editions' copies of the
// activity and event tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/activeBuyBoxCfg.h"
#include "app/config/gameConfig/activeWarpointCfg.h"
#include "app/config/gameConfig/activityPrizeLists.h"
#include "app/config/gameConfig/configCfg.h"
#include "app/config/gameConfig/eventGrowCfg.h"
#include "app/config/gameConfig/eventLevelCfg.h"
#include "app/config/gameConfig/openServiceCfg.h"
#include "app/config/gameConfig/shopCfg.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

// Hands out a reference into the store. A value to be compared across a change of edition has to
// be copied first, as the edition test does with its base tables.
const json& table(const char* name) {
    return GameConfigStore::instance().table(name).data();
}

}  // namespace

// Prize lists are read in one of two ways, walked or sorted by number, and each table is checked
// with the order given here for it. Picking the wrong one can cut a list short without any error.
TEST_F(ModelsTest, PrizeListsAndPoolsComeInTheirReadersOrder) {
    using prizeLists::Order;
    // Because key 29 is missing, index 27 still holds key 28 but index 28 holds key 30. From there
    // on an index is no longer the key minus one.
    const auto wishwell = prizeLists::rewards(activeWishwellGiftCfg::row(1), Order::SortedByNumber);
    ASSERT_EQ(wishwell.size(), 70u) << "key 29 is absent and leaves no gap";
    EXPECT_EQ(wishwell[27], activeWishwellGiftCfg::row(1)["28"]["1"]);
    EXPECT_EQ(wishwell[28], activeWishwellGiftCfg::row(1)["30"]["1"]);
    EXPECT_EQ(wishwell[28], "19_100");

    // The egg set is chosen by the state's code. Code 1 gives the first set, as a number or as
    // text, and a state without a code gets the same set as code 2.
    struct Egg {
        json state;
        std::size_t prizes;
        const char* first;
    } eggs[] = {{{{"code", 1}}, 31, "1_1_1405"},
                {{{"code", "1"}}, 31, "1_1_1405"},
                {{{"code", 2}}, 29, "1_1_1410"},
                {json::object(), 29, "1_1_1410"}};
    for (const auto& egg : eggs) {
        const auto prizes = prizeLists::rewards(activeEggGiftCfg::setFor(egg.state), Order::Walked);
        ASSERT_EQ(prizes.size(), egg.prizes) << egg.state.dump();
        EXPECT_EQ(prizes.front(), egg.first) << egg.state.dump();
    }
    // A walked set stops at its first gap; a sorted one passes over it.
    const json gapped =
        json::parse(R"({"1": {"1": "4_1"}, "2": {"1": "4_2"}, "4": {"1": "4_4"}, "10": {"1": "4_10"}})");
    EXPECT_EQ(prizeLists::rewards(gapped, Order::Walked), (std::vector<std::string>{"4_1", "4_2"}));
    // Keys are ordered as numbers: 10 comes last, while as text it would stand before 2.
    EXPECT_EQ(prizeLists::rewards(gapped, Order::SortedByNumber),
              (std::vector<std::string>{"4_1", "4_2", "4_4", "4_10"}));

    EXPECT_EQ(prizeLists::rewards(activenewlimshipgiftcfg::row(1), Order::Walked).size(), 30u);
    EXPECT_EQ(prizeLists::rewards(activenewlimshipgiftcfg::row(2), Order::Walked).size(), 30u);
    EXPECT_EQ(prizeLists::rewards(activesecretlabgiftcfg::row(1), Order::SortedByNumber).size(), 84u);
    EXPECT_EQ(prizeLists::rewards(activeluckyturngiftcfg::row(2), Order::SortedByNumber).front(), "4_50");
    EXPECT_GE(prizeLists::rewards(activegunnergiftcfg::row(1), Order::SortedByNumber).size(), 56u);

    // The secret lab's pool without a code is pool "1": by quality, then "10" before "2".
    const json& pool = activesecretlabrandcfg::poolFor(json::object());
    // Compares addresses, so a state without a code must yield the very same pool as code 1 and
    // not merely an equal one.
    ASSERT_EQ(&pool, &activesecretlabrandcfg::poolFor({{"code", 1}}));
    const auto order = prizeLists::poolOrder(pool);
    ASSERT_EQ(order.size(), pool.size());
    // Starts above the qualities in the pool so that the first slot passes. After that quality may
    // stay level or fall, but never rise.
    int previous = 99;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const json& slot = pool[order[i]];
        // A slot has no quality of its own, so its type and item are put into the reward text form
        // with a count of 1 and parsed. Type 2 with item "6" becomes "2_1_6".
        const int quality =
            parseReward(std::to_string(slot["type"].get<int>()) + "_1_" + slot["item"].get<std::string>())
                .front()
                .quality;
        EXPECT_LE(quality, previous) << order[i];
        previous = quality;
    }
    // Both slots name the same item and so tie on quality. The tie is settled by comparing the
    // keys as text, which puts "10" before "2".
    const json pair = json::parse(
        R"({"2": {"type": 2, "item": "6", "count": 1}, "10": {"type": 2, "item": "6", "count": 1}})");
    EXPECT_EQ(prizeLists::poolOrder(pair), (std::vector<std::string>{"10", "2"}));

    // The three forms of a currency name one reward and show alike.
    const RewardRecord plain = parseReward("4_100").front();
    // The third part of a currency may be missing, zero or left empty after the underscore, and
    // none of these may change the parsed record.
    for (const char* gems : {"4_100_0", "4_100_"}) {
        const RewardRecord record = parseReward(gems).front();
        EXPECT_EQ(record.rewardType, plain.rewardType) << gems;
        EXPECT_EQ(record.count, plain.count) << gems;
        EXPECT_EQ(record.quality, plain.quality) << gems;
        EXPECT_EQ(record.icon, plain.icon) << gems;
        EXPECT_EQ(record.title, plain.title) << gems;
    }
}

// The sale figure is in tenths: goods worth 100 with a sale of 5 must cost 50 gems, since 50 times
// 10 equals 5 times 100. Multiplying both sides avoids a division and its rounding.
TEST_F(ModelsTest, EveryBoxIsSoldAtItsFigureInTenthsOfTheShopPrice) {
    ASSERT_EQ(activeBuyBoxCfg::rowCount(), 4);
    for (long long i = 1; i <= activeBuyBoxCfg::rowCount(); ++i) {
        const json& row = activeBuyBoxCfg::rows()[std::to_string(i)];
        const json& goods = shopCfg::get(row["item"].get<std::string>());
        // Stops the test if the shop does not know the item, because the lines below index into
        // it.
        ASSERT_TRUE(goods.is_object()) << row;
        EXPECT_EQ(row["gem"].get<double>() * 10, row["sale"].get<double>() * goods["saleValue"].get<double>())
            << row;
        EXPECT_EQ(goods["type"], 1);
    }
    EXPECT_EQ(activeWarpointCfg::row(1)["warPointRequire"], 40000);
    EXPECT_EQ(table("activeonermbgiftcfg")["1"]["rewards"], "4_66|2_1_15|3_88888");
    EXPECT_EQ(table("activepiecetopapercfg").size(), 206u);
    EXPECT_EQ(table("activepiecetopapercfg")["202"]["paperid"], 202);
}

// Loads one edition after another in the same process, so each step also shows that nothing of the
// edition before it remains.
TEST_F(ModelsTest, EachEditionReadsItsActivityCopiesWholeAndTheMainTablesForTheRest) {
    loadTables("");
    // Copied by value, because the later loads put other tables in their place.
    const json baseLevels = eventLevelCfg::table().data();
    const json baseDays = openServiceCfg::table().data();

    loadTables("jp");
    json levels = eventLevelCfg::table().data();
    EXPECT_EQ(levels["lv10"], "26_2_40800|4_10|1_1_1076|3_50000");
    // Puts the one level that differs back to the main value and then compares the whole table,
    // which proves that lv10 is the edition's only change. The opening days are checked the same
    // way with day 7.
    levels["lv10"] = baseLevels["lv10"];
    EXPECT_EQ(levels, baseLevels) << "every other level as the main table";
    json days = openServiceCfg::table().data();
    EXPECT_EQ(days["7"], "26_1_10500|2_1_35|1_2_1006");
    days["7"] = baseDays["7"];
    EXPECT_EQ(days, baseDays);
    EXPECT_EQ(table("activepaintexchangerndcfg")["1"]["5"]["type"], -1);

    loadTables("tirava");
    EXPECT_EQ(eventGrowCfg::get("need")["vip"], 2);
    // Adds up the first reward of every step and keeps the highest level required. The total paid
    // out has to equal gemtotal in the same table, so changing a step means changing that figure
    // too.
    long long paid = 0, top = 0;
    for (const auto& [step, row] : eventGrowCfg::get("rewards").items()) {
        paid += parseReward(row["r"].get<std::string>()).front().count.value_or(0);
        top = std::max<long long>(top, row["level"].get<long long>());
    }
    EXPECT_EQ(eventGrowCfg::get("rewards").size(), 8u);
    EXPECT_EQ(paid, 8888);
    EXPECT_EQ(eventGrowCfg::get("need")["gemtotal"], paid);
    EXPECT_EQ(top, 70);
    const json& offers = table("activepaintexchangecfg")["1"]["rewards"];
    EXPECT_EQ(offers.size(), 23u);
    EXPECT_FALSE(offers.contains("14")) << "the copy replaces the main table whole";
    EXPECT_EQ(offers["15"]["num"], -1);
    EXPECT_EQ(table("activeonermbgiftcfg")["1"]["rewards"], "4_36|2_1_15|3_88888");
    EXPECT_EQ(table("activepaintingslotcfg").size(), 2u);
    EXPECT_EQ(table("activenewlimshiprandcfg_1_2")["3"]["61"]["item"], "7_1_206");

    loadTables("tirava_ios");
    EXPECT_EQ(eventLevelCfg::get("lv95"), "4_100|1_2_1019|1_3_1076|3_1500000");
    EXPECT_EQ(openServiceCfg::table().data()["1"], "4_100");
    EXPECT_EQ(activeWarpointCfg::row(1)["rankRewards"]["8"]["gift"], "4_50|1_1_1014|1_1_1018|3_100000");
    EXPECT_EQ(table("activeaccchargecfg")["3"]["4"]["gem"], 3000);
    EXPECT_EQ(table("activemoneytreecfg")["1"]["pointsRewards"]["7"]["gift"], "2_1_40");

    // The same tables as for tirava_ios but with other figures, 5000 against 3000 gems in the same
    // row, so the two editions must not read each other's copies.
    loadTables("tirava_test");
    EXPECT_EQ(table("activeaccchargecfg")["3"]["4"]["gem"], 5000);
    EXPECT_EQ(table("activemoneytreecfg")["1"]["pointsRewards"]["6"]["gift"], "2_1_40");
    EXPECT_EQ(activeWarpointCfg::row(1)["rankRewards"]["8"]["gift"], "4_25|1_1_1014|1_1_1018")
        << "a copy the variant list names but nobody wrote: the main table";

    // Neither name has copies of these tables, so the main ones apply: 15 exchange offers where
    // tirava has 23, and an empty recharge table.
    for (const char* edition : {"nosuchchannel", "w7"}) {
        SCOPED_TRACE(edition);
        loadTables(edition);
        EXPECT_EQ(eventLevelCfg::table().data(), baseLevels);
        EXPECT_EQ(table("activepaintexchangecfg")["1"]["rewards"].size(), 15u);
        EXPECT_TRUE(table("activeaccchargecfg").empty());
    }
}

// Checks both directions: the list names exactly the channels expected for each module, and every
// activity or event file in a channel's directory is on the list. A listed copy without a file is
// allowed, and the main table is then used.
TEST_F(ModelsTest, TheVariantListNamesTheActivityCopiesAndEveryWrittenCopyIsOnIt) {
    const std::pair<const char*, std::set<std::string>> variants[] = {
        {"eventLevelCfg", {"jp", "tirava_test", "tirava_ios"}},
        {"eventOpenserviceCfg", {"jp", "tirava", "tirava_test", "tirava_ios"}},
        {"eventGrowCfg", {"tirava", "tirava_test", "tirava_ios"}},
        {"activeopenboxcfg", {"jp", "tirava", "tirava_test", "tirava_ios"}},
        {"activebuypapercfg", {"jp", "tirava", "tirava_test", "tirava_ios"}},
        {"activenewlimshipcfg", {"tirava", "tirava_test", "tirava_ios"}},
        {"activenewlimshiprandcfg_1_1", {"tirava", "tirava_test", "tirava_ios"}},
        {"activenewlimshiprandcfg_1_2", {"tirava", "tirava_test", "tirava_ios"}},
        {"activepaintexchangecfg", {"tirava", "tirava_test", "tirava_ios", "jp"}},
        {"activepaintexchangerndcfg", {"tirava", "tirava_test", "tirava_ios", "jp"}},
        {"activeonermbgiftcfg", {"tirava", "tirava_ios"}},
        {"activeaccchargecfg", {"tirava_test", "tirava_ios"}},
        {"activemoneytreecfg", {"tirava_test", "tirava_ios"}},
        {"activewarpointcfg", {"tirava_test", "tirava_ios"}},
        {"activepaintingslotcfg", {"jp", "tirava", "tirava_test", "tirava_ios"}},
        {"activepaintingslotrndcfg_1", {"jp", "tirava", "tirava_test", "tirava_ios"}},
    };
    for (const auto& [module, channels] : variants) {
        // Gathered into a set, so the order in which the list names the channels does not matter.
        std::set<std::string> listed;
        for (const auto& [channel, on] : configCfg::get(module).items())
            listed.insert(channel);
        EXPECT_EQ(listed, channels) << module;
    }
    namespace fs = std::filesystem;
    for (const char* channel : {"jp", "tirava", "tirava_ios", "tirava_test"})
        for (const auto& entry :
             fs::directory_iterator(fs::path(FLEET_SOURCE_DIR "/res/config/gameConfig") / channel)) {
            const std::string module = entry.path().stem().string();
            // A search for the prefix from position 0 backwards can only match at the start of the
            // name, so this passes over files that begin with neither word.
            if (module.rfind("active", 0) != 0 && module.rfind("event", 0) != 0) continue;
            EXPECT_TRUE(configCfg::get(module).contains(channel)) << channel << "/" << module;
            std::ifstream in(entry.path());
            // A copy without the marker reads as false and fails, so every written copy has to
            // state that it replaces the main table whole.
            EXPECT_EQ(json::parse(in).value("_replaceWhole", false), true) << channel << "/" << module;
        }
}

/*
 * Pins rows of the shipped part, paper, painting and spy tables, and of the weight tables the
 * client does not bind, for the main channel and for the tirava and jp copies. Each test loads a
 * channel first, since the rows the shared store returns for a table's name depend on it, and then
 * reads the tables by name. The last test goes a step further and checks the quality, icon and
 * title that reward texts get from such tables.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {
// The tables with channel copies of the server's weight tables, which the client does not bind itself.
const GameTable& bound(const std::string& name) {
    auto& store = GameConfigStore::instance();
    // The name has to be registered before loadAll, or its rows would not be read. The table
    // returned belongs to the store.
    store.addTable(name);
    store.loadAll();
    return store.table(name);
}

std::size_t rows(const GameTable& table) {
    return table.data().size();
}
}  // namespace

TEST_F(ModelsTest, TheShippedPartPaperPaintingAndSpyTablesHoldTheirGivenRows) {
    // pointer is a JSON Pointer into the table: the row's key, then a field, then perhaps an index
    // from 0, so /4/remouldCost/9 is the tenth cost of row 4. With a row's key alone the whole row
    // is compared.
    struct Case {
        std::string channel, table, pointer;
        json expected;
    } cases[] = {
        {"", "partsCfg", "/1/basicValue", 88},
        {"", "partsCfg", "/1/upgradeValue", 4.4},
        {"", "partsCfg", "/1/remouldValue", {100, 150, 225, 300, 375, 450, 525, 600, 675, 750}},
        {"", "partsCfg", "/1/remouldCost", {60, 120, 240, 480, 960, 1920, 3840, 7680, 15360, 30720}},
        {"", "partsCfg", "/1/icon", "gaobaoliudan_su.png"},
        {"", "partsCfg", "/2/equipfor", 2},
        {"", "partsCfg", "/3/upgradeValue", 1.76},
        {"", "partsCfg", "/5/basicValue", 264},
        {"", "partsCfg", "/5/remouldValue", {100, 150, 225, 300, 375, 450, 525, 600, 675, 750}},
        {"", "partsCfg", "/4/remouldCost/9", 30720},
        {"", "partsCfg", "/4/break", {120, 168, 264, 456, 840, 1608, 3144, 6216, 12360, 24648, 49224}},
        {"", "partsCfg", "/6/pieces", {"100601", "100602", "100603", "100604"}},
        {"", "partsPiecesCfg", "/100601/user_pos1_rate", 0},
        {"", "partsPiecesCfg", "/100901/user_pos1_rate", 40},
        {"", "partsPiecesCfg", "/101002/npc_rate", 3},
        {"", "partsPiecesCfg", "/101004/part_id", "10"},
        {"", "partUpgradeCfg", "/1/upGold4", {30, 14, 14, 22}},
        {"", "partUpgradeCfg", "/1/upGold6", {37, 15, 15, 26}},
        {"", "partUpgradeCfg", "/10/upGold5", {289, 65, 65, 177}},
        {"", "partUpgradeCfg", "/10/upGold6", {289, 65, 65, 177}},
        {"", "partUpgradeCfg", "/11/upGold2", {147, 37, 37, 92}},
        {"", "partUpgradeCfg", "/11/upGold6", {316, 71, 71, 194}},
        {"", "partUpgradeCriCfg", "/0/upgradeRnd", {13, 10}},
        {"", "partUpgradeCriCfg", "/4/upgradeRange", {2, 3, 4, 5}},
        {"", "partUpgradeCriCfg", "/13/upgradeRnd", {20, 15, 15, 10, 10}},
        {"", "paperChargeCfg", "/10100", {{"type", 2}, {"num", 80}, {"vipLevel", 11}}},
        {"", "paperChargeCfg", "/80500/vipLevel", 0},
        {"", "paperChargeCfg", "/40500", {{"type", 1}, {"num", 60}, {"vipLevel", 0}}},
        {"", "paperChargePriceCfg", "/1/per", 100},
        {"", "paperChargePriceCfg", "/3/per", 110},
        {"", "paperChargePriceCfg", "/21/per", 200},
        {"", "paperChargePriceCfg", "/22/per", 220},
        {"", "paperChargePriceCfg", "/25/per", 240},
        {"", "paintingCfg", "/1/pic_main", "4_rb_zl_fsec_zhu.png"},
        {"", "paintingCfg", "/1240001/equipfor", 12400},
        {"", "paintingCfg", "/2/break", 18},
        {"", "paintingCfg", "/3/pic", "5_rb_zl_hnec_ka.png"},
        {"", "paintingpiecesCfg", "/1020001/piecesNeedCount", 20},
        {"", "paintingpiecesCfg", "/20100010", {{"Paintingid", 20100010}, {"piecesNeedCount", 30}}},
        {"", "paintingchargeCfg", "/11100010/num", 100},
        {"tirava", "paintingchargeCfg", "/20100010/num", 144},
        {"jp", "paintingchargeCfg", "/2010001/num", 100},
        {"",
         "spyCfg",
         "/5",
         {{"itemId", "1008"},
          {"freeCount", -1},
          {"cd", -1},
          {"gem", -1},
          {"gold", -1},
          {"gift", "3_200000"}}},
        {"", "spyCfg", "/3/cd", 259200},
        {"", "spyCfg", "/7/gift", "3_50000"},
        {"", "spyItemCfg", "/3/gem_discount", 2268},
        {"", "officerItemCfg", "/3/gem_discount", 2520},
        {"", "officerItemCfg", "/1/gift", -1},
    };
    // Starts without a value, which differs from every channel name. A plain string would begin
    // equal to the first case's channel, and the first load would be skipped.
    std::optional<std::string> loaded;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel + " " + c.table + c.pointer);
        // Loads only on a change of channel. The cases run main, tirava, jp and main again, so
        // four loads serve them all; rows of one channel are best kept together.
        if (loaded != c.channel) loadTables(c.channel);
        loaded = c.channel;
        const auto& data = GameConfigStore::instance().table(c.table).data();
        json::json_pointer pointer(c.pointer);
        // at() throws on a path that is not there. A null in its place makes a missing row an
        // ordinary mismatch, and the other cases still run.
        EXPECT_EQ(data.contains(pointer) ? data.at(pointer) : json(), c.expected);
    }
    loadTables();
    EXPECT_EQ(rows(GameConfigStore::instance().table("partsPiecesCfg")), 56u);
    EXPECT_EQ(rows(GameConfigStore::instance().table("paperChargeCfg")), 59u);
    EXPECT_EQ(rows(GameConfigStore::instance().table("paintingpiecesCfg")), 40u);
    EXPECT_EQ(rows(GameConfigStore::instance().table("paintingchargeCfg")), 8u);
    loadTables("jp");
    const auto& jp = GameConfigStore::instance().table("paintingchargeCfg");
    EXPECT_EQ(rows(jp), 8u) << "the jp copy replaces the main rows";
    // Both channels have 8 rows, so the count rules out a merge but cannot tell the copy from the
    // main table. The ids do: 11100010 is a main row, 1110001 one of jp's.
    EXPECT_FALSE(jp.has("11100010"));
    EXPECT_TRUE(jp.has("1110001"));
}

TEST_F(ModelsTest, TheServersWeightTablesShipAsData) {
    loadTables();
    const auto& spy = bound("spyRndCfg");
    EXPECT_EQ(spy.get("6").value("freeRnd3", 0), 150);
    EXPECT_EQ(spy.get("11").value("firstGemRnd3", 0), 100);
    EXPECT_EQ(spy.get("1").value("tenRnd3", 0), 80);
    const auto& officers = bound("officerSpyRndCfg");
    EXPECT_EQ(officers.get("1009").value("itemRnd1", 0), 10000);
    EXPECT_EQ(officers.get("2002").value("firstFreeRnd2", 0), 4000);
    const auto& gold = bound("spyGoldRndCfg");
    EXPECT_EQ(rows(gold), 37u);
    EXPECT_EQ(gold.get("25"), json({{"type", 1}, {"item", 1128}, {"count", 1}, {"rnd", 960}}));
    EXPECT_EQ(gold.get("37"), json({{"type", 7}, {"item", 11}, {"count", 1}, {"rnd", 10}}));

    loadTables("tirava");
    // The table is fetched again after the new load; the channel's copy is read by ids such as
    // 10400, where the main one has 6 and 11.
    const auto& tirava = bound("spyRndCfg");
    EXPECT_EQ(tirava.get("10400").value("freeRnd3", 0), 20);
    EXPECT_EQ(tirava.get("10700").value("gemRnd3", 0), 110);
    EXPECT_EQ(tirava.get("10700").value("firstGemRnd3", 0), 100);
    // 0 is the expected value here, so the default has to differ: with -1 a missing field cannot
    // pass for a real 0. The checks above can use 0 because they expect other numbers.
    EXPECT_EQ(tirava.get("10100").value("tenRnd2", -1), 0);
}

TEST_F(ModelsTest, PartsPiecesAndPaintingsPresentTheirRewards) {
    loadTables();
    // A bar parts the records and each ends in an id. 100703 is presented as piece 3 of part 7, so
    // it shares icon and quality with the 2_1_7 before it.
    auto records = parseReward("2_1_7|10_2_100703|28_1_2|2_1_404");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].quality, 4);
    EXPECT_EQ(records[0].icon, "ccs/UiImages/icon/parts_icon_7.png");
    EXPECT_EQ(records[0].title, "Super-Heavy Shells");
    EXPECT_EQ(records[1].quality, 4) << "a piece takes its part's quality";
    EXPECT_EQ(records[1].icon, "ccs/UiImages/icon/parts_icon_7.png");
    EXPECT_EQ(records[1].title, "Super-Heavy Shells piece 3");
    EXPECT_EQ(records[2].quality, 3);
    EXPECT_EQ(records[2].icon, "ccs/BigImages/userIcon/userIcon_img_meizi02.png");
    EXPECT_EQ(records[2].title, "Harbour Night Scheme");
    // An unknown id is kept as a record with quality 1 and no icon, so it does not shorten the
    // list: the count above is still 4.
    EXPECT_EQ(records[3].quality, 1) << "an id without a row";
    EXPECT_EQ(records[3].icon, "");
}

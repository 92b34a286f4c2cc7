// The shipped tables of the permanent events and of the milestones that the activity badges read.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/activeTankCollectCfg.h"
#include "app/config/gameConfig/activelimlevelcfg.h"
#include "app/config/gameConfig/eventGrowCfg.h"
#include "app/config/gameConfig/eventLevelCfg.h"
#include "app/config/gameConfig/eventMonthSignCfg.h"
#include "app/config/gameConfig/eventNewCommentCfg.h"
#include "app/config/gameConfig/eventOilCfg.h"
#include "app/config/gameConfig/eventSevenCfg.h"
#include "app/config/gameConfig/eventSignCfg.h"
#include "app/config/gameConfig/openServiceCfg.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

// Pins the row counts so that a row lost while editing a table shows up by table name, then checks
// separately that the numbered tables run without holes.
TEST_F(ModelsTest, TheEventTablesShipEveryRowAndTheWalkedOnesHaveNoGaps) {
    struct Count {
        const char* table;
        const json& rows;
        std::size_t size;
    } counts[] = {
        {"eventLevelCfg", eventLevelCfg::table().data(), 22},
        {"openServiceCfg", openServiceCfg::table().data(), 30},
        {"eventSevenCfg", eventSevenCfg::get("rewards"), 7},
        {"eventGrowCfg", eventGrowCfg::get("rewards"), 8},
        {"activelimlevelcfg", activelimlevelcfg::packs(), 7},
        {"activeTankCollectCfg", activeTankCollectCfg::table().data(), 10},
        {"eventMonthSignCfg", eventMonthSignCfg::table().data(), 12},
        {"eventOilCfg", eventOilCfg::table().data(), 3},
        {"eventSignCfg", eventSignCfg::table().data(), 7},
        {"eventNewCommentCfg", eventNewCommentCfg::get("condition"), 4},
    };
    for (const auto& c : counts)
        EXPECT_EQ(c.rows.size(), c.size) << c.table;
    // Readers walk these from 1 to the first missing key: a gap would hide every row after it.
    EXPECT_EQ(openServiceCfg::dayCount(), 30);
    EXPECT_EQ(activelimlevelcfg::packCount(), 7);
    EXPECT_EQ(walkedCount(activeTankCollectCfg::table().data()), 10);
    // Key 3 is missing, so the walk stops at 2 and never reaches 4. A size check alone would
    // report 3 rows and miss this.
    EXPECT_EQ(walkedCount(json::parse(R"({"1": 0, "2": 0, "4": 0})")), 2);
}

TEST_F(ModelsTest, TheEventTablesRowsAsDesigned) {
    // Adds up the amounts of the growth rewards, which must equal the total the same table states
    // under need. substr(2) drops the two characters before the amount, as "4_50" would leave 50,
    // so it holds only while the prefix is one digit and an underscore.
    long long paidOut = 0;
    for (const auto& [step, row] : eventGrowCfg::get("rewards").items())
        paidOut += std::stoll(row["r"].get<std::string>().substr(2));
    EXPECT_EQ(eventGrowCfg::get("need")["gemtotal"], paidOut);
    EXPECT_EQ(paidOut, 5888);
    EXPECT_EQ(eventGrowCfg::get("rewards")["g8"]["level"], 50);

    // Ordered by the number in the key: as text, lv100 would come straight after lv10 instead of
    // last, behind lv95.
    const auto levels = eventLevelCfg::keysByLevel();
    ASSERT_EQ(levels.size(), 22u);
    EXPECT_EQ(levels.front(), "lv10");
    EXPECT_EQ(levels[20], "lv95");
    EXPECT_EQ(levels.back(), "lv100");
    EXPECT_EQ(eventLevelCfg::get("lv10"), "26_2_40700|4_10|1_1_1076|3_50000");
    // A key without a number after lv yields no level instead of throwing.
    EXPECT_EQ(eventLevelCfg::levelOf("lvx"), std::nullopt);

    EXPECT_EQ(openServiceCfg::row(7), "26_1_10400|2_1_35|1_2_1006");
    EXPECT_EQ(eventSevenCfg::get("rewards")["s4"]["cid"], "130213");
    EXPECT_EQ(activelimlevelcfg::packs()["7"]["discount"], 3288);
    EXPECT_EQ(activeTankCollectCfg::get("10")["gift"], "4_200|1_5_1014|1_5_1018");
    EXPECT_EQ(eventOilCfg::row(2)["st"], "18");
    EXPECT_EQ(eventNewCommentCfg::get("rewards"), "4_50");

    for (long long month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_EQ(eventMonthSignCfg::row(month).size(), 25u);
        // Odd days carry a VIP level that rises by one each time, day 1 giving 1, day 3 giving 2
        // and day 25 giving 13; even days carry 0.
        for (long long day = 1; day <= 25; ++day)
            EXPECT_EQ(eventMonthSignCfg::day(month, day)["vip"], day % 2 ? (day + 1) / 2 : 0) << day;
    }
    EXPECT_EQ(eventMonthSignCfg::day(3, 15)["r"], "1_1_1131");
    // Months have 25 rows, so a later day reads as null and callers must be ready for that.
    EXPECT_TRUE(eventMonthSignCfg::day(1, 26).is_null());
}

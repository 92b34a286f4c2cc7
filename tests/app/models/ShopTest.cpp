// The shop record: purchase limits, the VIP gift badges with a gap in the bought packs, and a record
// without its parts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/models/Shop.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

// A limit of -2 is reached with the first purchase, -1 never, not even at 900, and a positive
// limit once the count equals it: 4 of 5 is still open, 5 of 5 is reached. Purchases are stored
// under "item" followed by the goods' id. The second case has no purchases and must not see the
// one left by the first.
TEST_F(ModelsTest, TheShopCountsALimitAsReachedByItsKind) {
    auto& tables = GameConfigStore::instance();
    tables.set("shopCfg", "once", {{"countLimit", -2}});
    tables.set("shopCfg", "free", {{"countLimit", -1}});
    tables.set("shopCfg", "five", {{"countLimit", 5}});
    struct Case {
        const char* goods;
        json info;
        bool reached;
    } cases[] = {
        {"once", {{"itemonce", {{"num", 1}}}}, true},    {"once", json::object(), false},
        {"free", {{"itemfree", {{"num", 900}}}}, false}, {"five", {{"itemfive", {{"num", 4}}}}, false},
        {"five", {{"itemfive", {{"num", 5}}}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.info.dump());
        Shop::instance().update({{"info", c.info}});
        EXPECT_EQ(Shop::instance().getCountLimit(c.goods), c.reached);
    }
}

// At VIP level 3 the packs run from item1022 to item1025, and item1024 is the gap. Three packs are
// bought and the highest one is among them, so neither a count compared with the level nor a look
// at the last pack would notice the missing one.
TEST_F(ModelsTest, AGapInTheBoughtVipPacksKeepsBothBadgesLit) {
    Player::instance().update({{"vip", 3}});
    const json gapAtTwo = {
        {"item1022", {{"num", 1}}}, {"item1023", {{"num", 1}}}, {"item1025", {{"num", 1}}}};
    ModelCenter::instance().fill({{"shop", {{"info", gapAtTwo}}}});
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_VIP"));
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_ACTIVE_VIPPRIVAGE"));

    json full = gapAtTwo;
    // Filling the gap is the only difference from the first record, so both badges going dark can
    // be put down to it.
    full["item1024"] = {{"num", 1}};
    ModelCenter::instance().fill({{"shop", {{"info", full}}}});
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_VIP"));
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_ACTIVE_VIPPRIVAGE"));
}

// A part of the wrong type, such as a number for pay or an array for info, must read just like a
// missing one: empty, null, 0 or false, without an exception.
TEST_F(ModelsTest, AShopRecordWithoutItsPartsReadsAsNoPurchasesAndNoCard) {
    for (const json& part : {json::object(), json{{"pay", 5}, {"monthcard", "x"}, {"info", json::array()}}}) {
        SCOPED_TRACE(part.dump());
        Shop::instance().update(part);
        EXPECT_TRUE(Shop::instance().getPayData().empty());
        EXPECT_TRUE(Shop::instance().payEntry("g1").is_null());
        EXPECT_EQ(Shop::instance().monthCardEnd(), 0);
        EXPECT_FALSE(Shop::instance().ownsPermanentCard());
        EXPECT_EQ(Shop::instance().boughtCount("1022"), 0);
    }
    // The counterpart with well-formed parts shows that the empty answers above come from the
    // records and not from getters that return nothing in general.
    Shop::instance().update({{"pay", {{"g1", 1}}}, {"monthcard", {{"et", 500}, {"forever", 1}}}});
    EXPECT_FALSE(Shop::instance().payEntry("g1").is_null());
    EXPECT_EQ(Shop::instance().monthCardEnd(), 500);
    EXPECT_TRUE(Shop::instance().ownsPermanentCard());
}

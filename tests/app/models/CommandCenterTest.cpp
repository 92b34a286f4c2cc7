// The command centre's figures from the server's record: base supplies held and the countdown, the badge
// and its scheduled change, the VIP supplies left and their price, and the gold of one supply.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/CommandCenter.h"
#include "app/models/MilitaryRank.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "engine/scene/Director.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {

constexpr const char* kBadge = "REDPOINT_COMMANDCENTER_NORMAL";

bool badge() {
    return RedPointCenter::instance().get(kBadge);
}

// Runs the scheduler forward by this many seconds without waiting, which is how the delayed badge
// changes come due.
void step(double seconds) {
    engine::Director::instance().scheduler().update(seconds);
}

}  // namespace

TEST_F(ModelsTest, BaseSuppliesTheirCountdownAndTheBadgeFollowTheRecord) {
    // sn is the stored count and elapsed the seconds since sdt. From level 9 one supply returns
    // every 7200 s, up to 6 held: 3 stored after 100000 s gives 3 + 13, capped at 6. The countdown
    // runs to the next multiple, so 7201 s leaves 14400 - 7201 = 7199, but it reads 0 at exactly
    // 7200 and when full. Below level 9 the stored 4 stay, with no countdown and no badge.
    struct Case {
        const char* name;
        int level;
        long long sn, elapsed;
        long long held;
        bool full;
        long long toNext;
        bool litAtOnce;
    } cases[] = {
        {"one second short", 9, 0, 7199, 0, false, 1, false},
        {"the interval exactly", 9, 0, 7200, 1, false, 0, false},
        {"one second past", 9, 0, 7201, 1, false, 7199, true},
        {"five stored and one back", 9, 5, 7200, 6, true, 0, true},
        {"three stored, long away", 9, 3, 100000, 6, true, 0, true},
        {"more stored than the cap", 9, 8, 0, 6, true, 0, true},
        {"below the centre's level", 8, 4, 0, 4, false, 0, false},
        {"two stored, a little later", 9, 2, 100, 2, false, 7100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The level goes in before the fill, because the fill is what sets the badge and the badge
        // depends on the level.
        Player::instance().update({{"level", c.level}});
        ModelCenter::instance().fill(
            {{"commandcenter", {{"info", {{"sn", c.sn}, {"sdt", now - c.elapsed}}}}}});
        const auto supplies = CommandCenter::instance().baseSupplies();
        EXPECT_EQ(supplies.available, c.held);
        EXPECT_EQ(supplies.full(), c.full);
        EXPECT_EQ(supplies.secondsToNext, c.toNext);
        EXPECT_EQ(badge(), c.litAtOnce);
    }
}

TEST_F(ModelsTest, AnUnlitBadgeComesOnWhenTheFirstSupplyIsBackAndALaterFillCancelsThat) {
    Player::instance().update({{"level", 9}});
    // With 7199 of 7200 s gone the change is due in 1 s: the steps reach 0.5 s, then 1.1 s.
    ModelCenter::instance().fill({{"commandcenter", {{"info", {{"sn", 0}, {"sdt", now - 7199}}}}}});
    step(0.5);
    EXPECT_FALSE(badge());
    step(0.6);
    EXPECT_TRUE(badge()) << "on one second after the fill";

    ModelCenter::instance().fill({{"commandcenter", {{"info", {{"sn", 0}, {"sdt", now - 7200}}}}}});
    EXPECT_FALSE(badge()) << "the test is strictly above the interval";
    // A change due after 0 s still waits for the scheduler; the fill itself leaves the badge off.
    step(0);
    step(0.01);
    EXPECT_TRUE(badge()) << "on after 0 s";

    // The first fill would light the badge after 200 s, the second after 7200 s. Stepping 250 s
    // passes only the first deadline, and 7000 s more brings the total to 7250, past the second.
    ModelCenter::instance().fill({{"commandcenter", {{"info", {{"sn", 0}, {"sdt", now - 7000}}}}}});
    ModelCenter::instance().fill({{"commandcenter", {{"info", {{"sn", 0}, {"sdt", now}}}}}});
    step(250);
    EXPECT_FALSE(badge()) << "the second fill replaced the first's change";
    step(7000);
    EXPECT_TRUE(badge());

    CommandCenter::instance().clear();
    EXPECT_TRUE(badge()) << "the logout leaves the badge";
    EXPECT_EQ(CommandCenter::instance().baseSupplies().available, 0) << "no record holds no supplies";
    EXPECT_EQ(CommandCenter::instance().vipSupplies().left, 0);
}

TEST_F(ModelsTest, VipSuppliesNeverGoBelowNoneAndArePricedUpToTheHundredth) {
    struct Case {
        // The allowance here is 5 at VIP 0, 15 at VIP 2 and 20 at VIP 3, and left is the allowance
        // less those taken, floored at 0. The price is twice the number of the next supply: 3
        // taken gives 2 x 4 = 8. From the hundredth on it stays at 200, as with 150 taken.
        int vip;
        long long vipSn, left, allowance, price;
    } cases[] = {
        {0, 0, 5, 5, 2}, {0, 5, 0, 5, 12}, {0, 150, 0, 5, 200}, {3, 30, 0, 20, 62}, {2, 3, 12, 15, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "VIP " << c.vip << ", taken " << c.vipSn);
        Player::instance().update({{"vip", c.vip}});
        CommandCenter::instance().update({{"info", {{"vipSn", c.vipSn}}}});
        const auto supplies = CommandCenter::instance().vipSupplies();
        EXPECT_EQ(supplies.left, c.left);
        EXPECT_EQ(supplies.allowance, c.allowance);
        EXPECT_EQ(supplies.price, c.price);
    }
}

TEST_F(ModelsTest, OneSuppliesGoldIsTheBaseWithTheVipAndRankBonuses) {
    // Both bonuses are taken from the base and do not compound: 10800 at VIP 3 gives 15 %, 1620,
    // and at rank 10 four open skills of 3 % give 1296. Fractions are dropped: 7980 x 0.06 = 478.8
    // counts as 478.
    struct Case {
        int level, vip, rank;
        double base, vipBonus, military;
    } cases[] = {
        // The rank table opens skill k at rank k + 1: 2, 5, 7 and 9 by rank 10, 12 never.
        {9, 0, 1, 7980, 0, 0},       {15, 3, 10, 10800, 1620, 1296}, {15, 3, 9, 10800, 1620, 972},
        {15, 1, 3, 10800, 540, 324}, {9, 1, 6, 7980, 399, 478},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", VIP " << c.vip << ", rank " << c.rank);
        Player::instance().update({{"level", c.level}, {"vip", c.vip}});
        MilitaryRank::instance().update({{"level", c.rank}});
        const auto gold = CommandCenter::instance().supplyGold();
        EXPECT_EQ(gold.base, c.base);
        EXPECT_EQ(gold.vip, c.vipBonus);
        EXPECT_EQ(gold.military, c.military);
        EXPECT_EQ(gold.total(), c.base + c.vipBonus + c.military);
    }
}

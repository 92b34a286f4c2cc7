/*
 * Checks a player's military rank: the percentage bonuses it grants, the badges for pay and
 * promotion, and the rank's picture. A test feeds the single MilitaryRank instance a record
 * through update or ModelCenter::fill, then reads the result from its getters or from
 * RedPointCenter. Those singletons and the loaded tables are shared state, so level, switches and
 * configuration must be in place before the update whose badges are read. The larger rank table is
 * loaded inside the tests that need it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/militaryRankCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/MilitaryRank.h"
#include "app/models/ModelCenter.h"
#include "app/models/SwitchRecord.h"
#include "engine/scene/Node.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {
constexpr const char* kPay = "REDPOINT_COMMANDCENTER_MILITARYRANK_PAY";
constexpr const char* kPromotion = "REDPOINT_COMMANDCENTER_MILITARYRANK_ADVANCED";

MilitaryRank& rank() {
    return MilitaryRank::instance();
}
bool badge(const char* key) {
    return RedPointCenter::instance().get(key);
}
}  // namespace

using MilitaryRankTest = ModelsTest;

// The percentages of the listed privileges the rank has reached are added first, then applied once
// to the base and floored. For 999 at rank 10 that is 2 + 3 = 5 per cent, 1048.95, so 1048. With
// onlyIncrease the answer is the bonus alone: 50 instead of 1050.
TEST_F(MilitaryRankTest, APrivilegeCountsFromTheRankThatGrantsItInWholePercentages) {
    struct Case {
        int level;
        std::vector<int> list;
        double base;
        bool onlyIncrease;
        long long expected;
    };
    const std::vector<Case> cases = {
        {1, MilitaryRank::NormalChallengeGold, 1000, false, 1000},  // rank 1 grants nothing
        {2, MilitaryRank::NormalChallengeGold, 1000, false, 1050},
        {2, MilitaryRank::NormalChallengeGold, 1000, true, 50},
        {5, MilitaryRank::CommanderCenterGold, 10000, true, 300},  // m2 only: m5 comes with rank 6
        {6, MilitaryRank::CommanderCenterGold, 10000, true, 600},
        {3, MilitaryRank::NormalChallengeExp, 500, false, 500},
        {4, MilitaryRank::NormalChallengeExp, 500, false, 515},
        {10, MilitaryRank::EliteChallengeExp, 999, false, 1048},  // 2 + 3 per cent, floored
    };
    for (const auto& c : cases) {
        rank().update({{"level", c.level}});
        EXPECT_EQ(rank().getPrivilegeAddValue(c.list, c.base, c.onlyIncrease), c.expected)
            << "rank " << c.level;
    }
}

// Guards the sum in whole per cents. In binary floating point 100 * 1.15 is 114.99999999999999,
// which flooring would turn into 114. A privilege listed twice also counts twice here.
TEST_F(MilitaryRankTest, FifteenPerCentOfAHundredIsFifteen) {
    // At Tirava's rank 17 every privilege counts: m1 and m12 twice are three of 5 %.
    loadTables("tirava");
    ModelCenter::instance().fill({{"military", {{"level", 17}}}});
    EXPECT_DOUBLE_EQ(rank().getMiliSkillBuff({1, 12, 12}), 15);
    EXPECT_EQ(rank().getPrivilegeAddValue({1, 12, 12}, 100, false), 115);
}

// A closed privilege answers type 0 and value 0 but still level 1, and leaves the base at 1000.
// Once open, the level comes from linfo under the privilege's key.
TEST_F(MilitaryRankTest, ASinglePrivilegeOpensWithItsRankAndItsReportedLevel) {
    rank().update({{"level", 1}});
    auto none = rank().getKeyPrivilegeValue(MilitaryRank::NormalChallengeGoldUp);
    EXPECT_EQ(none.type, 0);
    EXPECT_EQ(none.value, 0);
    EXPECT_EQ(none.lv, 1);
    EXPECT_EQ(rank().getPrivilegeValueAdd(1, 1000, false), 1000);

    rank().update({{"level", 2}, {"linfo", {{"m1", 3}}}});
    auto open = rank().getKeyPrivilegeValue(1);
    EXPECT_EQ(open.type, 1);
    EXPECT_EQ(open.value, 5);
    EXPECT_EQ(open.lv, 3);
    EXPECT_EQ(rank().getPrivilegeValueAdd(1, 1000, false), 1050);
    EXPECT_EQ(rank().getPrivilegeValueAdd(1, 1000, true), 50);

    // A reported level of -1 closes the privilege even though rank 2 would grant it.
    rank().update({{"level", 2}, {"linfo", {{"m1", -1}}}});
    EXPECT_EQ(rank().getKeyPrivilegeValue(1).type, 0);
}

// The pay badge needs a rank that pays and rflag 0. The promotion badge needs enough tcredit for
// the next rank, with the limit included: at rank 1, 299 is too little and 300 is enough.
TEST_F(MilitaryRankTest, PayAndPromotionBadges) {
    rank().update({{"level", 1}, {"rflag", 0}, {"tcredit", 299}});
    EXPECT_FALSE(badge(kPay));  // rank 1 pays no gems
    EXPECT_FALSE(badge(kPromotion));
    rank().update({{"level", 1}, {"rflag", 0}, {"tcredit", 300}});
    EXPECT_TRUE(badge(kPromotion));
    rank().update({{"level", 2}, {"rflag", 0}, {"tcredit", 0}});
    EXPECT_TRUE(badge(kPay));
    EXPECT_TRUE(badge("REDPOINT_COMMANDCENTER_MILITARYRANK"));
    rank().update({{"level", 2}, {"rflag", 1}, {"tcredit", 0}});
    EXPECT_FALSE(badge(kPay));
    // The last rank is the table's last row.
    rank().update({{"level", 10}, {"rflag", 1}, {"tcredit", 1000000}});
    EXPECT_FALSE(badge(kPromotion));

    // A closed switch turns both off; an absent one counts as on.
    rank().update({{"level", 2}, {"rflag", 0}, {"tcredit", 800}});
    EXPECT_TRUE(badge(kPay) && badge(kPromotion));
    SwitchRecord::instance().update({{"funMili", 0}});
    // The same record is sent again, so the switch is the only input that differs from the update
    // that lit both badges.
    rank().update({{"level", 2}, {"rflag", 0}, {"tcredit", 800}});
    EXPECT_FALSE(badge(kPay) || badge(kPromotion));
}

// Zero does not mean open from the start. The first assertion proves that this record lights the
// pay badge before the configuration changes, so the later result comes from the zero.
TEST_F(MilitaryRankTest, AnUnlockLevelOfZeroTurnsBothBadgesOff) {
    rank().update({{"level", 2}, {"rflag", 0}, {"tcredit", 800}});
    ASSERT_TRUE(badge(kPay));
    GameConfigStore::instance().set("bigSwitchCfg", "militaryNeedLevel", 0);
    rank().update({{"level", 2}, {"rflag", 0}, {"tcredit", 800}});
    EXPECT_FALSE(badge(kPay) || badge(kPromotion));
}

// Whatever is not a whole number from 1 to the row count falls back to Rank1: null, 0, a fraction,
// a numeric string, a negative. 1e19 lies beyond a signed 64-bit integer, so the range has to be
// checked before any conversion. The upper limit follows the loaded table, which is why 17 is
// accepted only after the second table is loaded.
TEST_F(MilitaryRankTest, RankBadgesTakeOnlyARankOfTheTable) {
    EXPECT_EQ(militaryRankCfg::rowCount(), 10);
    const std::vector<std::pair<json, std::string>> cases = {
        {3, "3"},   {10, "10"}, {json(), "1"}, {0, "1"},    {11, "1"},
        {2.5, "1"}, {"3", "1"}, {-4, "1"},     {1e19, "1"},
    };
    for (const auto& [level, expected] : cases)
        EXPECT_EQ(getMilitaryRankIconByKey(level), "ccs/UiImages/militaryRank/Rank" + expected + ".png")
            << level;
    EXPECT_EQ(getMilitaryRankIconByKey(), "ccs/UiImages/militaryRank/Rank1.png");
    loadTables("tirava");
    EXPECT_EQ(militaryRankCfg::rowCount(), 17);
    EXPECT_EQ(getMilitaryRankIconByKey(json(17)), "ccs/UiImages/militaryRank/Rank17.png");
}

// The node comes back without a parent, so the caller has to attach it. The width check shows that
// a picture was really loaded.
TEST_F(MilitaryRankTest, APrivilegeBadgeIsANewNodeAtItsScale) {
    auto badgeNode = getMilitaryRankBuffByKey(6, 0.65);
    ASSERT_TRUE(badgeNode);
    EXPECT_EQ(badgeNode->parent(), nullptr);
    EXPECT_DOUBLE_EQ(badgeNode->scaleX(), 0.65);
    EXPECT_GT(badgeNode->contentSize().width, 0);
}

// After the logout the rank reads 1, not 0, so look-ups by rank still meet a valid row.
TEST_F(MilitaryRankTest, TheFillTakesTheRankPartAndTheLogoutEmptiesIt) {
    ModelCenter::instance().fill({{"military", {{"level", 4}, {"credit", 120}}}});
    EXPECT_EQ(rank().getMilitaryRankLV(), 4);
    EXPECT_EQ(rank().getMilitaryExploit(), 120);
    ModelCenter::instance().clearForLogout();
    EXPECT_EQ(rank().getMilitaryRankLV(), 1);
}

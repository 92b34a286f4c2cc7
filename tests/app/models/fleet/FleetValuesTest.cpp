/*
 * Checks the numbers and texts shown for ships: skill values, attributes, bonds, formation
 * bonuses, table rows and rewards. Plain lookups are called straight on the loaded tables. Tests
 * that depend on the account first fill the ships or update the TankPaper and SwitchRecord
 * singletons, and then read the derived results.
 */
#include <gtest/gtest.h>

#include "FleetFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/buffCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/config/gameConfig/tankUpgradeCfg.h"
#include "app/models/BondFunc.h"
#include "app/models/MatrixFunc.h"
#include "app/models/ShipSkill.h"
#include "app/models/SwitchRecord.h"
#include "app/models/Tank.h"
#include "app/models/TankAttrFunc.h"
#include "app/models/TankPaper.h"

using nlohmann::json;

TEST_F(FleetTest, SkillValuesShowTheDamageFactorAndTheBuffByTheAttributeRule) {
    // The test adds a skill of its own at level 1 whose nextSkill is -1, so the end of the chain
    // alone has to yield "Max" below, without level 10 being reached.
    GameConfigStore::instance().set(
        "skillCfg", "900",
        {{"quality", 3}, {"buff", 101}, {"level", 1}, {"nextSkill", -1}, {"upgradeCostItem", "1012"}});
    EXPECT_EQ(ShipSkill::combatValueText("2"), "110%");
    EXPECT_EQ(ShipSkill::nextCombatValueText("2"), "120%");
    EXPECT_EQ(ShipSkill::leaderValueText("240"), "20%") << "buff 10: type 10, 2000";
    EXPECT_EQ(ShipSkill::levelText("3"), "3/10");
    EXPECT_EQ(ShipSkill::nextLevelText("10"), "Max");
    EXPECT_EQ(ShipSkill::nextLeaderValueText("240"), "Max");
    EXPECT_EQ(ShipSkill::nextLevelText("900"), "Max");

    const auto lines = ShipSkill::leaderPanelLines("900");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].value, "+1.5%");
    EXPECT_EQ(lines[1].value, "+1.5%") << "evasion 15 x 0.001 x 100";
    EXPECT_EQ(lines[1].name, "tank_add_type_15");
    EXPECT_EQ(lines[1].quality, 3);
    EXPECT_TRUE(ShipSkill::leaderPanelLines("1").empty());

    struct Case {
        const char* skill;
        double items;
        std::optional<std::string> refusal;
    } cases[] = {{"900", 0, "camp_skill_cant_upgrade"},
                 {"10", 0, "camp_skill_already_max_level"},
                 {"4", 1, "item_1012not_enough"},
                 {"4", 2, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ShipSkill::upgradeRefusal(c.skill, c.items), c.refusal) << c.skill;
}

TEST_F(FleetTest, BaseAttributesReadTheRefitColumnAndAddItsGainPerLevel) {
    EXPECT_EQ(TankAttrFunc::getTankBaseAttr("10100", 1, 0),
              json::parse(R"({"hp": 2950, "dm1": 850, "dm2": -1, "df1": 330, "df2": 340, "spd": 106})"));
    // Level 3 adds two gains, as level 1 is the base itself: hp is 9930 + 2 x 358 = 10646. Speed
    // has no gain and stays 106.
    const auto evolved = TankAttrFunc::getTankBaseAttr("10100", 3, 6);
    EXPECT_EQ(evolved["hp"], 9930 + 2 * 358);
    EXPECT_EQ(evolved["df2"], 1150 + 2 * 46);
    EXPECT_EQ(evolved["spd"], 106);

    json trained = ship("10100", 3, 2);
    trained["train"] = json::array({100, 25, 10, 10});
    fill(lineup({}), {{"s", trained}});
    // Refit bonuses 1 and 2: gun defence +5 % (type 6, 500), gun attack +10 % (type 2, 1000), of the base.
    const auto total = *TankAttrFunc::getTankTotalAttrByTankId("s");
    EXPECT_EQ(total["hp"], 5590 + 2 * 223 + 100);
    // The percentage covers base and level gains but not training, which is added afterwards:
    // (1620 + 134) x 1.1 = 1929.4, then + 25 = 1954.4. EXPECT_EQ allows no tolerance, so the order
    // of the operations matters.
    EXPECT_EQ(total["dm1"], (1620 + 2 * 67) * 1.1 + 25);
    EXPECT_EQ(total["df1"], (630 + 2 * 27) * 1.05 + 10);
    EXPECT_EQ(total["df2"], 640 + 2 * 27 + 10);
    EXPECT_EQ(TankAttrFunc::getTankTotalAttrByTankId("absent"), std::nullopt);
}

TEST_F(FleetTest, TheCatalogueBonusCountsCollectedBlueprintsByQualityButNotHiddenOnes) {
    TankPaper::instance().update({{"handbook", {{"1", 1}, {"2", 1}, {"3", 1}, {"13", 1}, {"60", 1}}}});
    // Of the five collected blueprints 3 and 60 are hidden, one given as a number and one as a
    // string, and 13 counts under quality 4. That leaves 1 and 2 for quality 5.
    SwitchRecord::instance().update({{"hidepaper", json::array({3, "60"})}});
    EXPECT_EQ(TankAttrFunc::getHandbookAddAttr(5), (std::map<int, double>{{9, 200}, {1, 50}}));
    EXPECT_EQ(TankAttrFunc::getHandbookAddAttr(4).size(), 1u) << "blueprint 13 builds a quality-4 ship";
    const auto lines = TankAttrFunc::handbookLines(TankAttrFunc::getHandbookAddAttr(5));
    // A map of two entries still gives 14 lines: attributes without a bonus show as zero, and the
    // display order is not numeric, with type 22 first and type 9 last.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0], (std::pair<int, std::string>{22, "+ 0%"}));
    EXPECT_EQ(lines[9], (std::pair<int, std::string>{1, "+ 50"}));
    EXPECT_EQ(lines[13], (std::pair<int, std::string>{9, "+ 200"}));

    // Percent types are stored as whole numbers and divided for display: type 10 by 100, so 2000
    // reads 20%, and type 17 by 10, so 10 reads 1%.
    EXPECT_TRUE(getProperIsPercent(10).percent);
    EXPECT_EQ(getProperIsPercent(10).divisor, 100);
    EXPECT_EQ(getProperIsPercent(17).divisor, 10);
    EXPECT_FALSE(getProperIsPercent(9).percent);
}

TEST_F(FleetTest, ABondIsCompleteOnlyWithEveryTypeOwnedAndActiveBondsListLast) {
    fill(lineup({}), {{"a", ship("10100")}, {"b", ship("10200")}});
    const auto bonds = BondFunc::typeBonds("10100");
    ASSERT_EQ(bonds.size(), 2u);
    EXPECT_EQ(bonds[0].id, "6");
    EXPECT_EQ(bonds[0].members.size(), 3u);
    EXPECT_TRUE(bonds[0].members[0].owned && bonds[0].members[1].owned);
    EXPECT_FALSE(bonds[0].members[2].owned) << bonds[0].members[2].type;
    EXPECT_FALSE(bonds[0].complete);
    EXPECT_EQ(bonds[0].bonuses[0].text, "tank_add_type_9+680");
    EXPECT_TRUE(BondFunc::typeBonds("90001").empty());

    // Activity comes from this record, not from the ships owned: bond 6 was incomplete above and
    // still counts once its entry is 1, while the 0 of bond 2 leaves it inactive.
    TankPaper::instance().update({{"friendship", {{"6", 1}, {"1", 1}, {"2", 0}}}});
    const auto order = BondFunc::catalogueOrder();
    ASSERT_EQ(order.size(), 27u);
    // The 25 inactive bonds fill indices 0 to 24, and 2 leads them because 1 has moved to the
    // active pair at the end.
    EXPECT_EQ(order[0], "2");
    EXPECT_EQ(order[25], "1");
    EXPECT_EQ(order[26], "6");
    const auto totals = BondFunc::activeTotals();
    EXPECT_EQ(totals, (std::map<int, double>{{1, 405}, {9, 680}, {17, 10}}));
    EXPECT_EQ(BondFunc::totalText(17, 10), "+1%");
    EXPECT_EQ(BondFunc::totalText(9, 680), "+680");
}

TEST_F(FleetTest, MatrixBonusesCostsAndStarSteps) {
    EXPECT_EQ(MatrixFunc::formationBonus(4, 1, 1), 200);
    EXPECT_EQ(MatrixFunc::formationBonus(4, 2, 1), 50);
    EXPECT_EQ(MatrixFunc::formationBonus(4, 1, 3), 200 + 2 * 114);
    EXPECT_EQ(MatrixFunc::formationBonus(4, 2, 3), 50 + 2 * 23);
    EXPECT_EQ(MatrixFunc::formationBonus(4, 1, std::nullopt), 200) << "locked";
    EXPECT_EQ(MatrixFunc::formationBonus(1, 2, 5), std::nullopt) << "m1 has no second bonus";
    EXPECT_EQ(MatrixFunc::nextGainText(4, 1, 49), "+114");
    EXPECT_EQ(MatrixFunc::nextGainText(4, 1, 50), "Max");

    // The argument is the level being left. A locked formation pays 1250 gold, the same as level 1
    // in the cases below, and level 50 has no further cost.
    EXPECT_EQ(MatrixFunc::levelUpCost(std::nullopt)->gold, 1250);
    EXPECT_EQ(MatrixFunc::levelUpCost(9)->gold, 93410);
    EXPECT_EQ(MatrixFunc::levelUpCost(49)->count, 128);
    EXPECT_FALSE(MatrixFunc::levelUpCost(50));
    // The refusals have an order: player level, formation cap, manuals and last gold. The first
    // row breaks the first two rules and reports the player level; the third lacks gold as well
    // but names the manuals.
    struct Case {
        double playerLevel;
        long long level;
        double manuals;
        double gold;
        std::optional<std::string> refusal;
    } cases[] = {{29, 50, 0, 0, "maintask_upgrade_open"},
                 {30, 50, 0, 0, "maintask_achieve_maximum_level"},
                 {30, 1, 5, 0, "maintask_manual_insufficient"},
                 {30, 1, 6, 1249, "error_goldNotEnough"},
                 {30, 1, 6, 1250, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(MatrixFunc::levelUpRefusal(c.playerLevel, c.level, c.manuals, c.gold), c.refusal)
            << c.level;

    EXPECT_TRUE(MatrixFunc::starTotals(0).empty());
    EXPECT_EQ(MatrixFunc::starTotalText(0), "+0%");
    EXPECT_EQ(MatrixFunc::starTotals(10),
              (std::map<int, double>{{2, 500}, {4, 500}, {6, 500}, {8, 500}, {10, 700}}));
    EXPECT_EQ(MatrixFunc::starTotalText(700), "+7%");
    auto none = MatrixFunc::achievementList(0);
    ASSERT_EQ(none.size(), 11u);
    EXPECT_EQ(none[0].header, "maintask_achievement_no");
    EXPECT_EQ(none[1].step, 1);
    auto all = MatrixFunc::achievementList(10);
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all[0].header, "maintask_achievement_have");
    EXPECT_EQ(all[10].step, 10);
    // Steps not yet reached come first: after 3 steps a header and steps 4 to 10 take indices 0 to
    // 7, so the header of the reached steps stands at 8.
    EXPECT_EQ(MatrixFunc::achievementList(3)[8].header, "maintask_achievement_have");
}

TEST_F(FleetTest, TheShippedTablesHoldTheGivenRows) {
    struct Case {
        json value;
        json expected;
    } cases[] = {
        {tankUpgradeCfg::row(22)["quality5"], 51100},
        {tankUpgradeCfg::row(3)["quality2"], 165},
        {*tankUpgradeCfg::upgradeGold(1, 1), 25},
        {tankCfg::get("10200")["entanglement"], json::array({6, 21, 24})},
        {tankCfg::get("90005")["quality"], 5},
        {buffCfg::row(120), json::parse(R"([[2, 4, 13], [1500, 1500, 150], "attack and hit 10"])")},
        {buffCfg::row(141)[1], json::array({200})},
        {skillCfg::row(7)["profMax"], 1350},
        {paperCfg::get("12")["sortId"], 22},
        {paperCfg::get("5")["tankId"], "10300"},
        {paperCfg::get("301")["tankId"], "15000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected);

    // Reloading replaces the tables for the rest of the test, so it has to follow the reads above,
    // which include row 301 of the main table.
    loadTables("tirava");
    EXPECT_EQ(paperCfg::get("4")["effectValue"], 25);
    EXPECT_FALSE(paperCfg::has("301")) << "the tirava copy replaces the main table whole";
}

TEST_F(FleetTest, ShipsBlueprintsAndTheirPiecesShowAsRewardsOfTheirShip) {
    // Each record reads kind_count_id. Kinds 6 and 7 name a blueprint whose ship supplies the
    // title (blueprint 2 leads to ship 10200), whereas 26 names the ship type itself.
    const auto records = parseReward("6_1_1|7_30_2|26_1_10200|26_1_99999");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].title, getlocal("tank10100"));
    EXPECT_EQ(records[0].icon, "ccs/BigImages/ship_card/ship_card_10100.png");
    EXPECT_EQ(records[0].quality, 5);
    EXPECT_EQ(records[0].desc, getlocal("tips_Tank_Font1", {getlocal("tank10100")}));
    EXPECT_EQ(records[1].title, getlocal("tank10200") + getlocal("piece"));
    EXPECT_EQ(records[2].icon, Tank::getTankMImage("10200"));
    EXPECT_EQ(records[2].title, getlocal("tank10200"));
    // An unknown type still yields a record, so the count stays four; it falls back to quality 1
    // and no icon.
    EXPECT_EQ(records[3].quality, 1) << "a type without a row";
    EXPECT_TRUE(records[3].icon.empty());
}

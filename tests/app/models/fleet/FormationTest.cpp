/*
 * Checks the line-up model: what it derives from the slots of a reply, when positions open, and
 * the growth hints of its ships. The hints depend on several singletons, so Player, SwitchRecord,
 * TankPaper, Storage and the ships are filled first. Tank then works the hints out in
 * refreshCulturePrompts, and Formation holds them for reading.
 */
#include <gtest/gtest.h>

#include "FleetFixture.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/Formation.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/models/SwitchRecord.h"
#include "app/models/Tank.h"
#include "app/models/TankPaper.h"

using nlohmann::json;

TEST_F(FleetTest, TheLineUpHoldsPositionsLeaderPartsAndCrew) {
    json slots = lineup({"", "a", "", "", "b", "", "", "c"})["info"];
    // Empty string, 0 and false all stand for an unused place in parts or crew and must not turn
    // up in the results below.
    slots[1]["parts"] = json::array({"p1", "", 0, "p2"});
    slots[4]["crew"] = json::array({"c1", false, "", "c2"});
    slots[4]["officer"] = "o7";
    // A slot past the eighth has no position and its leader flag does not count, yet its parts,
    // crew and ship id are still registered.
    slots.push_back(
        {{"id", "ninth"}, {"leader", true}, {"parts", json::array({"p9"})}, {"crew", json::array({"c9"})}});
    auto& formation = Formation::instance();
    formation.update({{"info", slots}});
    // Occupied positions move to the front and zeros pad the list to eight, so an index into this
    // list is not a position.
    EXPECT_EQ(formation.getPositionList(), (std::vector<int>{2, 5, 8, 0, 0, 0, 0, 0}));
    EXPECT_EQ(formation.getPositionTankCount(), 3);
    EXPECT_EQ(formation.getPositionIndex("b"), 5);
    EXPECT_EQ(formation.getPositionIndex("ninth"), -1) << "a ninth slot is no position";
    EXPECT_EQ(formation.getLeaderIndex(), 0);
    EXPECT_EQ(formation.getLeaderTankId(), std::nullopt);
    EXPECT_EQ(formation.getUsedParts(),
              (std::map<std::string, std::string>{{"p1", "a"}, {"p2", "a"}, {"p9", "ninth"}}));
    EXPECT_EQ(formation.getCrewMemberData(), (std::set<std::string>{"c1", "c2", "c9"}));
    EXPECT_EQ(formation.getTankInstanseIdByOfficerId("o7"), "b");
    EXPECT_EQ(formation.getTankInstanseIdByOfficerId("o8"), std::nullopt);
    EXPECT_TRUE(formation.isFormation("ninth"));

    formation.update(lineup({"a", "b"}, 2));
    EXPECT_EQ(formation.getLeaderTankId(), "b");
    formation.clear();
    EXPECT_TRUE(formation.getFormationData().empty());
    EXPECT_EQ(formation.getLeaderIndex(), 2) << "what was derived stays until the next update";
}

TEST_F(FleetTest, PositionsOpenAtTheirLevelsAndSkillIconsFollowTheirRow) {
    auto& formation = Formation::instance();
    struct Case {
        int position;
        std::optional<long long> level;
    } cases[] = {{1, 1}, {2, 1}, {3, 3}, {4, 10}, {5, 15}, {9, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(formation.getUnlockLevel(c.position), c.level) << c.position;
    // Changed only after the loop has read the shipped rows; the lookup keeps its first answer.
    GameConfigStore::instance().set("levelCfg", "3", json::parse(R"({"pos": 2})"));
    EXPECT_EQ(formation.getUnlockLevel(3), 3) << "built once";
    EXPECT_EQ(Formation::getSkillIcon("1"), "ccs/UiImages/icon/skill_huopaogongji.jpg");
    EXPECT_EQ(Formation::getSkillIcon("231"), "ccs/UiImages/icon/skill_231.jpg");
}

TEST_F(FleetTest, GrowthHintsFollowGoldLevelsSwitchesFodderBlueprintsAndTraining) {
    // A ship at level 10, refit 0 of "10100" (quality 5): level 11 costs 7300 at quality 5 (row 11), the
    // refit 1000 gold and one fodder ship.
    struct Case {
        const char* what;
        json player;
        json ship;
        int fodder;
        json switches;
        json paper;
        Formation::Prompt expected;
        // The default covers the item prices exactly: training takes 5 of item 1013 and evolution
        // 150 of item 1246. Rows that list their own items fall one short.
        json items = {{"1013", 5}, {"1246", 150}};
    };
    json base = ship("10100", 10);
    json capped = base;
    // The training cap grows with the ship's level by 100, 25, 10 and 10 per level, so these are
    // the limits at level 10.
    capped["train"] = json::array({1000, 250, 100, 100});
    // Refit 5 is the last step before evolution, which also needs the funRedtank switch, an up2
    // count of 100 and 150 of item 1246; at refit 6 the change hint stays off.
    json atM = ship("10100", 10, 5);
    json pastM = ship("10100", 10, 6);
    json rich = {{"level", 20}, {"gold", 100000}, {"gem", 100}};
    // The expected triple reads upgrade, change, train. In the second row 500 gold is below both
    // the 7300 for the level and the 1000 for the refit, while training stays open. In the third
    // the player's level 10 equals the ship's, which turns off upgrade and training but not the
    // refit.
    const Case cases[] = {
        {"everything", rich, base, 1, json::object(), json::object(), {true, true, true}},
        {"no gold",
         {{"level", 20}, {"gold", 500}},
         base,
         1,
         json::object(),
         json::object(),
         {false, false, true}},
        {"ship level at tankLv",
         {{"level", 10}, {"gold", 100000}},
         base,
         1,
         json::object(),
         json::object(),
         {false, true, false}},
        {"no fodder", rich, base, 0, json::object(), json::object(), {true, false, true}},
        {"fully trained", rich, capped, 1, json::object(), json::object(), {true, true, false}},
        {"evolution closed", rich, atM, 5, json::object(), json::object(), {true, false, true}},
        {"evolution, few blueprints", rich, atM, 5, {{"funRedtank", 1}}, {{"up2", 99}}, {true, false, true}},
        {"evolution", rich, atM, 5, {{"funRedtank", 1}}, {{"up2", 100}}, {true, true, true}},
        {"evolution, few items",
         rich,
         atM,
         5,
         {{"funRedtank", 1}},
         {{"up2", 100}},
         {true, false, true},
         {{"1013", 5}, {"1246", 149}}},
        {"few training items",
         rich,
         base,
         1,
         json::object(),
         json::object(),
         {true, true, false},
         {{"1013", 4}}},
        {"evolved", rich, pastM, 5, {{"funRedtank", 1}}, {{"up2", 100}}, {true, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Player::instance().update(c.player);
        SwitchRecord::instance().update(c.switches);
        TankPaper::instance().update(c.paper);
        Storage::instance().update({{"info", c.items}});
        json ships = {{"s", c.ship}};
        // Fodder ships share the type of s and stay out of the line-up; with none of them, s does
        // not count as its own fodder.
        for (int n = 0; n < c.fodder; ++n)
            ships["fodder" + std::to_string(n)] = ship("10100");
        fill(lineup({"s"}), ships);
        Tank::instance().refreshCulturePrompts();
        EXPECT_EQ(Formation::instance().getCultureTankUpgradePrompt("s"), c.expected.upgrade);
        EXPECT_EQ(Formation::instance().getCultureTankChangePrompt("s"), c.expected.change);
        EXPECT_EQ(Formation::instance().getCultureTankTrainPrompt("s"), c.expected.train);
    }
}

TEST_F(FleetTest, HintsOfShipsThatLeftTheLineUpStayButDoNotLightTheCamp) {
    Player::instance().update({{"level", 20}, {"gold", 100000}});
    Storage::instance().update({{"info", {{"1013", 5}}}});
    fill(lineup({"s"}), {{"s", ship("10100", 5)}, {"t", ship("10100", 5)}});
    auto& formation = Formation::instance();
    Tank::instance().refreshCulturePrompts();
    EXPECT_TRUE(formation.getCultureCampMainUiPrompt());
    formation.setCultureTankUpgradePrompt("t", true);
    EXPECT_FALSE(formation.getCultureTankUpgradePrompt("t")) << "no entry, nothing set";
    // At level 100 t stands above the player's 20, and its training is at the cap, 100 x 100 for
    // the first value, so it earns neither hint.
    json trained = ship("10100", 100);
    trained["train"] = json::array({10000, 2500, 1000, 1000});
    fill(lineup({"t"}), {{"s", ship("10100", 5)}, {"t", trained}});
    Tank::instance().refreshCulturePrompts();
    EXPECT_TRUE(formation.getCultureTankUpgradePrompt("s")) << "the entry stays";
    EXPECT_FALSE(formation.getCultureTankUpgradePrompt("t"));
    // Ship s still has its hint set, but the camp light looks only at ships now in the line-up.
    EXPECT_FALSE(formation.getCultureCampMainUiPrompt());
}

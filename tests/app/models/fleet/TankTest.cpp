/*
 * Checks the ship model on fleets built with the fixture's fill, lineup and ship helpers: sort
 * order, refit fodder, retire and restore rewards, names and qualities, owned types, and sprite
 * placing. A fill replaces the ships held, and the lists, buckets and counts are worked out from
 * the new set. The ids of owned types are the exception, as they last until logout. The line-up
 * and the running offline tasks decide which ships are free to be used up.
 */
#include <gtest/gtest.h>

#include "FleetFixture.h"
#include "app/models/Formation.h"
#include "app/models/ModelCenter.h"
#include "app/models/OfflineTask.h"
#include "app/models/Tank.h"
#include "engine/scene/Node.h"

using nlohmann::json;

TEST_F(FleetTest, TheFleetOrderPutsLineUpPositionsDownwardThenQualityRefitAndType) {
    json ships = {{"p3", ship("10100")},      {"p7", ship("30600")},       {"q5", ship("10100")},
                  {"q4", ship("30600")},      {"r2", ship("10200", 1, 2)}, {"t2", ship("10200", 1, 0)},
                  {"t1", ship("10100", 1, 0)}};
    // The line-up positions are 3 and 7. The ship at 7 has only quality 4 and still leads, because
    // position is compared before quality.
    fill(lineup({"", "", "p3", "", "", "", "p7"}), ships);
    const auto& order = Tank::instance().getAllTankIdsForSort();
    // Off the line-up: quality 5 before 4; within quality 5 refit 2 first, then type 10200 before 10100
    // (q5 and t1 tie on every key and go by id).
    EXPECT_EQ(order, (std::vector<std::string>{"p7", "p3", "r2", "t2", "q5", "t1", "q4"}));
    EXPECT_EQ(Tank::instance().getNoFormationTanks().size(), 5u);
    // The buckets and counts include ships on the line-up: p7 and q4 make the two of quality 4,
    // and p3, q5 and t1 the three of type 10100.
    EXPECT_EQ(Tank::instance().getQualityTanks(4).size(), 2u);
    EXPECT_EQ(Tank::instance().getCountByTankInfoId("10100"), 3);
}

TEST_F(FleetTest, RefitFodderIsAnUntouchedShipOfTheSameTypeOffTheLineUp) {
    // The record is taken by value, so a case changes its own copy and leaves the others alone.
    auto with = [](json record, const json::json_pointer& at, json value) {
        record[at] = std::move(value);
        return record;
    };
    // The eight cases between the first and the last break one condition at a time, so a failure
    // names the condition. Training results that are not saved yet do not count as a change to the
    // ship.
    struct Case {
        const char* id;
        json record;
        bool fodder;
    } cases[] = {
        {"fresh", ship("10100"), true},
        {"onLineUp", ship("10100"), false},
        {"sailing", ship("10100"), false},
        {"otherType", ship("10200"), false},
        {"level2", ship("10100", 2), false},
        {"refit1", ship("10100", 1, 1), false},
        {"proficiency", with(ship("10100"), json::json_pointer("/skill/0/1"), 5), false},
        {"skillLevel2", with(ship("10100"), json::json_pointer("/skill/1/0"), 2), false},
        {"trained", with(ship("10100"), json::json_pointer("/train/3"), 1), false},
        {"unsavedTraining", with(ship("10100"), json::json_pointer("/trainadd"), json::array({5, 1, 0, -1})),
         true},
    };
    // The base ship is level 30 with refit 2, which shows that fodder must match its type but not
    // its level or refit.
    json ships = {{"base", ship("10100", 30, 2)}};
    for (const auto& c : cases)
        ships[c.id] = c.record;
    // The record of this ship equals that of fresh, so the offline task alone keeps it out of the
    // fodder and of the free ships.
    OfflineTask::instance().update({{"info", {{"1", {{"ships", json::array({"sailing"})}}}}}});
    fill(lineup({"onLineUp"}), ships);
    auto fodder = Tank::instance().getInitialShips("base");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(std::count(fodder.begin(), fodder.end(), c.id), c.fodder ? 1 : 0);
    }
    // What remains is unsavedTraining: the ship itself is left out, and base is already level 30.
    EXPECT_TRUE(Tank::instance().getInitialShips("fresh").size() == 1u) << "the ship itself is no fodder";
    EXPECT_TRUE(Tank::instance().getInitialShips("absent").empty());
    auto all = Tank::instance().getAllInitialShips();
    // This list has no base ship to match, so another type gets in as well.
    EXPECT_EQ(std::count(all.begin(), all.end(), "otherType"), 1);
    // Only type, level and refit count here, so onLineUp, sailing, proficiency, skillLevel2,
    // trained and unsavedTraining make six. The ship asked about is not counted.
    EXPECT_EQ(Tank::instance().initialTankSameType("fresh").size(), 6u);  // level 1, refit 0, type 10100
    EXPECT_FALSE(Tank::instance().getFreeTanks().contains("sailing"));
    EXPECT_TRUE(Tank::instance().getFreeTanks().contains("fresh"));
}

TEST_F(FleetTest, RetireAndReductionEstimatesAreRewardStrings) {
    json retired = ship("10100");
    // The first entry is the gold spent. An ordinary retirement returns 80 percent of it, 640 of
    // 800.
    retired["use"] = json::array({800, 1, 3, 0});
    json evolved = retired;
    evolved["change"] = 6;
    fill(lineup({}), {{"r0", retired}, {"r6", evolved}});
    auto& tank = Tank::instance();
    EXPECT_EQ(tank.getTankRetireItems("r0"), "14_16|3_640|1_3_1013");
    EXPECT_EQ(tank.getTankRetireItems("r6"), "14_96|3_640|1_3_1013");
    // The senior retirement pays in full where the ordinary one pays 80 percent: 120 against 96
    // and 800 against 640. The 3 of item 1013 are the same in both.
    EXPECT_EQ(tank.getTankSeniorRetireItems("r6"), "14_120|3_800|1_3_1013");
    // Restoring returns the full gold and also the ship itself, as the last entry.
    EXPECT_EQ(tank.getTankReductionItems("r0"), "3_800|1_3_1013|26_1_10100");
    EXPECT_EQ(tank.getTankRetireItems("absent"), "");
}

TEST_F(FleetTest, NameAndQualityFollowTheRefitLevel) {
    struct Case {
        int change;
        const char* name;
        int quality;
    } cases[] = {{0, "tank10100", 5}, {5, "tank10100+5", 5}, {6, "tank10100", 6}};
    // Refit 5 and 6 lie on either side of the step: 5 shows +5 and keeps quality 5, while 6 shows
    // no suffix and raises the quality to 6.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        fill(lineup({}), {{"s", ship("10100", 1, c.change)}});
        EXPECT_EQ(Tank::instance().getTankNameWithChange("s"), c.name);
        EXPECT_EQ(Tank::instance().getQualityByInstanceId("s"), c.quality);
    }
    EXPECT_EQ(Tank::instance().getQualityByInstanceId("absent"), std::nullopt);
}

TEST_F(FleetTest, ARetiredTypeStaysOwnedAtCountZeroUntilTheLogout) {
    fill(lineup({}), {{"a", ship("10400")}, {"b", ship("10100")}});
    // The second fill no longer has ship a, the only one of type 10400. The type stays in the
    // owned set while its count drops to 0.
    fill(lineup({}), {{"b", ship("10100")}});
    auto& tank = Tank::instance();
    EXPECT_EQ(tank.getAllTanksId(), (std::set<std::string>{"10100", "10400"}));
    EXPECT_EQ(tank.getCountByTankInfoId("10400"), 0);
    EXPECT_FALSE(tank.getQualityTanks(5).contains("a")) << "the buckets are rebuilt on every update";
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(tank.getAllTanksId().empty());
    EXPECT_TRUE(tank.getAllTanks().empty());
}

TEST_F(FleetTest, ASpriteKeepsItsHomeSoPlacingItTwiceEqualsOnce) {
    engine::Node sprite;
    sprite.setContentSize({200, 100});
    sprite.setPosition(500, 300);
    // The shift is half the size less the reference point: (100 - 88, 50 - 30) = (12, 20), added
    // to the home (500, 300).
    Tank::setTankFImagePos(sprite, "10100");  // reference point (88, 30)
    EXPECT_EQ(sprite.position().x, 512);
    EXPECT_EQ(sprite.position().y, 320);
    sprite.setScale(2);
    // Scale 2 doubles the shift to (24, 40), and it is added to the home again. Counted from the
    // current (512, 320) it would end at (536, 360).
    Tank::setTankFImagePos(sprite, "10100");
    EXPECT_EQ(sprite.position().x, 524);
    EXPECT_EQ(sprite.position().y, 340);
    Tank::setTankXImagePos(sprite, "10100");
    EXPECT_EQ(sprite.position().x, 524);
    EXPECT_EQ(Tank::getTankXFirePos("10100").x, 128 - 278);
    EXPECT_EQ(Tank::getTankFImage("10100"), "ccs/BigImages/ship_fight/ship_fight_10100.png");
    EXPECT_EQ(Tank::getFlagImage("10200"), "ccs/UiImages/banner/country_flag_4.png");
}

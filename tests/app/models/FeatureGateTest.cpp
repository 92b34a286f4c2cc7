#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "support/ModelsFixture.h"

using nlohmann::json;
using Outcome = GateResult::Outcome;

namespace {

// Entry points as the features gate them.
Gate countryBattle() {
    Gate g;
    g.levelKey = "countryBattleNeedLevel";
    g.zeroCloses = true;
    g.switchKey = "funCountry";
    g.absentSwitchIsOn = true;
    return g;
}

Gate officerRecruit() {
    Gate g;
    g.levelKey = "officerNeedLevel";
    g.switchKey = "funOfficer";
    g.switchRefusal = "unopened2";
    g.levelRefusal = "longMarch_unLockTick";
    g.levelFirst = true;
    return g;
}

Gate officerSlot() {
    Gate g = officerRecruit();
    g.levelRefusal = "buildingOpenlevelUnlock";
    g.levelFirst = false;
    return g;
}

Gate centerSupply() {
    Gate g;
    g.levelKey = "centerNeedLevel";
    g.levelRefusal = "buildingNotOpenTip1";
    return g;
}

Gate unknownLevel() {
    Gate g;
    g.levelKey = "noSuchNeedLevel";
    return g;
}

Gate allianceBoss() {
    Gate g;
    g.switchKey = "funABoss";
    g.switchRefusal = "notOpen";
    return g;
}

}  // namespace

TEST_F(ModelsTest, TheGateTestsLevelZeroThenTheSwitchThenTheLevel) {
    struct Case {
        const char* what;
        Gate gate;
        double level;
        json switches;
        json overrides;
        Outcome outcome;
        std::string toast;
        double needLevel;
    } cases[] = {
        {"country battle at its level", countryBattle(), 21, json::object(), {}, Outcome::Open, "", 21},
        {"country battle below", countryBattle(), 20, json::object(), {}, Outcome::BelowLevel, "", 21},
        {"country battle switched off",
         countryBattle(),
         30,
         {{"funCountry", 0}},
         {},
         Outcome::SwitchOff,
         "unopened",
         21},
        {"switch before level",
         countryBattle(),
         1,
         {{"funCountry", -1}},
         {},
         Outcome::SwitchOff,
         "unopened",
         21},
        {"country battle closed by 0",
         countryBattle(),
         99,
         {{"funCountry", 1}},
         {{"countryBattleNeedLevel", 0}},
         Outcome::Closed,
         "unopened",
         0},
        {"supply needs no level at 0",
         centerSupply(),
         1,
         json::object(),
         {{"centerNeedLevel", 0}},
         Outcome::Open,
         "",
         0},
        {"supply below",
         centerSupply(),
         8,
         json::object(),
         {},
         Outcome::BelowLevel,
         "buildingNotOpenTip1",
         9},
        {"recruit tests the level first",
         officerRecruit(),
         30,
         json::object(),
         {},
         Outcome::BelowLevel,
         "longMarch_unLockTick",
         50},
        {"recruit then the switch",
         officerRecruit(),
         50,
         json::object(),
         {},
         Outcome::SwitchOff,
         "unopened2",
         50},
        {"recruit open", officerRecruit(), 50, {{"funOfficer", 1}}, {}, Outcome::Open, "", 50},
        {"slot tests the switch first",
         officerSlot(),
         30,
         {{"funOfficer", 0}},
         {},
         Outcome::SwitchOff,
         "unopened2",
         50},
        {"boss absent reads off", allianceBoss(), 80, json::object(), {}, Outcome::SwitchOff, "notOpen", 0},
        {"boss on", allianceBoss(), 1, {{"funABoss", 1}}, {}, Outcome::Open, "", 0},
        {"level unknown to the table",
         unknownLevel(),
         99,
         json::object(),
         {},
         Outcome::Closed,
         "unopened",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loadTables();
        for (const auto& [key, value] : c.overrides.items())
            GameConfigStore::instance().set("bigSwitchCfg", key, value);
        Player::instance().update({{"level", c.level}});
        SwitchRecord::instance().update(c.switches);
        GateResult result = FeatureGate::check(c.gate);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.toast, c.toast);
        EXPECT_EQ(result.needLevel, c.needLevel);
    }
}

TEST_F(ModelsTest, ARefusedEntryRaisesItsToastNamingTheLevel) {
    Player::instance().update({{"level", 30}});
    SwitchRecord::instance().update({{"funOfficer", 1}});
    EXPECT_FALSE(FeatureGate::enter(officerSlot()));
    EXPECT_FALSE(FeatureGate::enter(allianceBoss()));
    Player::instance().update({{"level", 20}});
    EXPECT_FALSE(FeatureGate::enter(countryBattle()));  // below its level: the entry opens its own dialog
    Player::instance().update({{"level", 50}});
    EXPECT_TRUE(FeatureGate::enter(officerSlot()));
    EXPECT_EQ(toasts, (std::vector<std::string>{"buildingOpenlevelUnlock:50", "notOpen"}));
}

TEST_F(ModelsTest, EachEditionGatesByItsOwnLevels) {
    Gate alliance;
    alliance.levelKey = "allianceNeedLevel";
    Player::instance().update({{"level", 10}});
    EXPECT_FALSE(FeatureGate::check(alliance).open());
    loadTables("tw");
    EXPECT_TRUE(FeatureGate::check(alliance).open());
    Player::instance().update({{"level", 49}});
    EXPECT_EQ(FeatureGate::check(officerSlot()).needLevel, 50);
}

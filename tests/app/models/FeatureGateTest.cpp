/*
 * Checks FeatureGate with a table of gates, player levels, switches and config overrides. The
 * builders set the fields an entry needs and leave the rest at their defaults, so the cases also
 * pin down what those defaults mean. check() weighs the player's level, the needed level from the
 * config table and the switch from SwitchRecord, and returns an outcome, a toast key and the
 * needed level. refusal() turns that result into text, and enter() raises the toast and tells
 * whether the player may go in. Player, switches and tables are shared singletons, so a test sets
 * them before it asks.
 */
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
    // A 0 in the table shuts this entry even at level 99. Without this mark a 0 means that no
    // level is needed, as the centerSupply() case shows.
    g.zeroCloses = true;
    g.switchKey = "funCountry";
    // This has to be set because an absent switch counts as off by default: the recruit at level
    // 50 is refused when funOfficer is missing.
    g.absentSwitchIsOn = true;
    // levelRefusal is left empty, so a player below the level gets BelowLevel with an empty toast.
    return g;
}

Gate officerRecruit() {
    Gate g;
    g.levelKey = "officerNeedLevel";
    g.switchKey = "funOfficer";
    g.switchRefusal = "unopened2";
    g.levelRefusal = "longMarch_unLockTick";
    // Puts the level ahead of the switch: at level 30 with no funOfficer entry the answer is
    // BelowLevel, and the missing switch shows only once the level is met at 50.
    g.levelFirst = true;
    return g;
}

// Starts from the recruit gate, so a change to its level key or switch reaches this one too. Only
// the order and the level text differ: with funOfficer at 0 and level 30 this answers SwitchOff.
Gate officerSlot() {
    Gate g = officerRecruit();
    g.levelRefusal = "buildingOpenlevelUnlock";
    g.levelFirst = false;
    return g;
}

Gate centerSupply() {
    Gate g;
    // With no switchKey there is no switch to refuse the entry; it opens on an empty switch
    // record.
    g.levelKey = "centerNeedLevel";
    g.levelRefusal = "buildingNotOpenTip1";
    return g;
}

Gate unknownLevel() {
    Gate g;
    // The table has no such key and no absentLevel stands in for it, so the gate is Closed even at
    // level 99 and reports 0 as the needed level.
    g.levelKey = "noSuchNeedLevel";
    return g;
}

// A rank that 0 closes and that a table without the level leaves open.
Gate militaryRank() {
    // zeroCloses applies to a 0 found in the table, not to the 0 that absentLevel supplies, so
    // both fit in one gate: a null militaryNeedLevel opens at level 1, a configured 0 refuses at
    // 99.
    return Gate{.levelKey = "militaryNeedLevel",
                .absentLevel = 0,
                .zeroCloses = true,
                .switchKey = "funMili",
                .absentSwitchIsOn = true,
                .levelRefusal = "buildingOpenlevelUnlock"};
}

// A sweep whose level a table without it takes as 40.
Gate tenRaids() {
    // absentLevel only fills a gap: with tenRobNeedLevel at 30 a player of level 30 passes, with
    // the key null a player of level 39 is held against 40.
    return Gate{.levelKey = "tenRobNeedLevel", .absentLevel = 40, .levelRefusal = "longMarch_unLockTick"};
}

// A stage of its own table's level.
Gate pirateStage(double level) {
    // The given level takes the place of the table's, so the unknown key does not close this gate
    // as it does in unknownLevel(). A given 0 lets level 1 in.
    return Gate{.levelKey = "noSuchNeedLevel", .level = level, .levelRefusal = "levelUnlock"};
}

// Without a level key needLevel is 0 and the level plays no part: level 80 is refused while
// funABoss is absent, level 1 enters once it is 1.
Gate allianceBoss() {
    Gate g;
    g.switchKey = "funABoss";
    g.switchRefusal = "notOpen";
    return g;
}

}  // namespace

// The switch is tested before the player's level unless levelFirst is set, so country battle at
// level 1 with funCountry at -1 answers SwitchOff, not BelowLevel. needLevel is filled in for
// refusals too, 21 in that case.
TEST_F(ModelsTest, TheGateTestsLevelZeroThenTheSwitchThenTheLevel) {
    struct Case {
        const char* what;
        Gate gate;
        double level;
        json switches;
        // Written over bigSwitchCfg after the load. A null value makes the key count as missing,
        // and {} writes nothing.
        json overrides;
        Outcome outcome;
        // The bare key in the result; the level is joined to it later, by refusal().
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
        {"rank at its level", militaryRank(), 21, json::object(), {}, Outcome::Open, "", 21},
        {"rank below",
         militaryRank(),
         20,
         json::object(),
         {},
         Outcome::BelowLevel,
         "buildingOpenlevelUnlock",
         21},
        {"rank closed by 0",
         militaryRank(),
         99,
         json::object(),
         {{"militaryNeedLevel", 0}},
         Outcome::Closed,
         "unopened",
         0},
        {"rank off", militaryRank(), 99, {{"funMili", 0}}, {}, Outcome::SwitchOff, "unopened", 21},
        {"rank the table lacks is open",
         militaryRank(),
         1,
         json::object(),
         {{"militaryNeedLevel", nullptr}},
         Outcome::Open,
         "",
         0},
        {"raids the table lacks need 40",
         tenRaids(),
         39,
         json::object(),
         {{"tenRobNeedLevel", nullptr}},
         Outcome::BelowLevel,
         "longMarch_unLockTick",
         40},
        {"raids at the table's level",
         tenRaids(),
         30,
         json::object(),
         {{"tenRobNeedLevel", 30}},
         Outcome::Open,
         "",
         30},
        {"a level of its own below",
         pirateStage(12),
         11,
         json::object(),
         {},
         Outcome::BelowLevel,
         "levelUnlock",
         12},
        {"a level of its own over the table", pirateStage(12), 12, json::object(), {}, Outcome::Open, "", 12},
        {"a level of its own of 0", pirateStage(0), 1, json::object(), {}, Outcome::Open, "", 0},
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
        // Overrides stay in the shared store until a reload. Without this, the militaryNeedLevel
        // of 0 from "rank closed by 0" would still be in force for "rank off", which expects 21.
        loadTables();
        for (const auto& [key, value] : c.overrides.items())
            GameConfigStore::instance().set("bigSwitchCfg", key, value);
        Player::instance().update({{"level", c.level}});
        // The update has to replace the record, not merge into it: funMili at 0 from "rank off"
        // would otherwise refuse "rank the table lacks is open", which passes no switches.
        SwitchRecord::instance().update(c.switches);
        GateResult result = FeatureGate::check(c.gate);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.toast, c.toast);
        EXPECT_EQ(result.needLevel, c.needLevel);
    }
}

// The fixture's text service joins a key and its values with colons, so
// "buildingOpenlevelUnlock:50" proves that the needed level was passed along. The list of toasts
// also shows that neither the open entry nor the one without a level text raised anything.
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
    Player::instance().update({{"level", 20}});
    EXPECT_EQ(FeatureGate::refusal(FeatureGate::check(militaryRank())), "buildingOpenlevelUnlock:21");
    // An empty refusal comes from a BelowLevel without a text, as here, and from an open gate, as
    // below. It therefore cannot be used to tell whether the gate is open.
    EXPECT_EQ(FeatureGate::refusal(FeatureGate::check(countryBattle())), "");
    Player::instance().update({{"level", 21}});
    EXPECT_EQ(FeatureGate::refusal(FeatureGate::check(militaryRank())), "");
}

// The same Gate value answers differently after the reload, because the needed level is looked up
// at the check and not kept in the gate: level 10 is too low in the default tables and enough in
// the "tw" ones.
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

// Both sides of the limit of 21 are tried: a text read as 0 would fail the first check, and a text
// that skipped the comparison would fail the second.
TEST_F(ModelsTest, ALevelSentAsTextOpensAsTheNumber) {
    Player::instance().update({{"level", "21"}});
    EXPECT_TRUE(FeatureGate::check(militaryRank()).open());
    Player::instance().update({{"level", "20"}});
    EXPECT_EQ(FeatureGate::check(militaryRank()).outcome, Outcome::BelowLevel);
}

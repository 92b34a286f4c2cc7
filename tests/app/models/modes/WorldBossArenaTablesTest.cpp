/*
 * Checks the world boss and arena rival tables through their accessors. Most of it concerns how a
 * skill's numbered pairs of class and value are searched for a ship class; the rest pins single
 * constants and the range of rival ids.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/arenaNpcCfg.h"
#include "app/config/gameConfig/worldBaseCfg.h"
#include "app/config/gameConfig/worldSkillCfg.h"
#include "support/ModelsFixture.h"

TEST_F(ModelsTest, AWorldBossSkillStrengthensOrWeakensTheFirstOfItsClassesThatMatches) {
    struct Case {
        long long skill, shipClass;
        std::optional<double> effect;
    };
    // A class that a skill does not name answers no value, which differs from an effect of 0.
    const std::vector<Case> cases = {
        {1, 8, 450},  {1, 4, 450}, {1, 1, -450}, {1, 2, std::nullopt}, {2, 7, 450},
        {2, 2, -450}, {3, 6, 450}, {4, 4, -450}, {4, 5, 450},          {5, 1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(worldSkillCfg::effectOn(c.skill, c.shipClass), c.effect)
            << c.skill << " on " << c.shipClass;

    // Class 3 stands in both pairs, so the order decides and -450 wins. This replaces row 1 and
    // therefore comes after the cases that read it.
    GameConfigStore::instance().set(worldSkillCfg::tableName, "1",
                                    {{"spe_1", 3}, {"spevalue_1", -450}, {"spe_2", 3}, {"spevalue_2", 450}});
    EXPECT_EQ(worldSkillCfg::effectOn(1, 3), -450);
}

TEST_F(ModelsTest, TheWorldBossConstantsAndTheArenaRivalsLevels) {
    EXPECT_EQ(worldBaseCfg::killgift(), "4_150|1_5_1014|1_5_1018");
    EXPECT_EQ(worldBaseCfg::showadvance(), 600);
    EXPECT_EQ(arenaNpcCfg::level(1), 20);
    EXPECT_EQ(arenaNpcCfg::row(2)["pos"][7], "500044");
    EXPECT_TRUE(arenaNpcCfg::has("2000"));
    // Rival ids run from 1 to 2000, and an id outside has no level.
    EXPECT_FALSE(arenaNpcCfg::level(2001));
    EXPECT_FALSE(arenaNpcCfg::level(0));
}

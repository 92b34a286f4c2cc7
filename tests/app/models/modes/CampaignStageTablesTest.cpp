/*
 * Pins the campaign configuration as the typed accessors and the config store answer it: which
 * table a stage id is looked up in, where gates end, which ships the jp tables change and what
 * star rewards need. One test loads the jp tables midway and compares them with values of the main
 * ones. The expected values are literal table values, so a change to the tables has to be carried
 * over here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/challengeCfg.h"
#include "app/config/gameConfig/challengeRewardCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/spechallengeCfg.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

TEST_F(ModelsTest, ACampaignFightReadsTheNormalTableAboveStage100100AndTheEliteTableOtherwise) {
    struct Case {
        const char* stage;
        bool normal;
        json weather;
        long long land;
        long long attacks;
    };
    // The braces around the weather make a json list, so {1} is a list of one and not the number
    // 1.
    const std::vector<Case> cases = {
        {"100101", true, {1}, 1, 99},       {"100103", true, {3}, 5, 10},
        {"100001", false, {1, 2, 3}, 3, 3}, {"100003", false, {1, 2, 3, 5}, 5, 3},
        {"100005", false, {1, 2, 3}, 1, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(challengeCfg::isNormalStage(c.stage), c.normal) << c.stage;
        const json& row = challengeCfg::campaignStage(c.stage);
        EXPECT_EQ(row["weather"], c.weather) << c.stage;
        EXPECT_EQ(row["land"], c.land) << c.stage;
        EXPECT_EQ(c.normal ? challengeCfg::dayAtkCount(c.stage) : spechallengeCfg::dayAtkCount(c.stage),
                  c.attacks)
            << c.stage;
    }
    // The bound is strict, so 100100 itself is not normal, and text that is no whole number, such
    // as 100101x, is not cut down to its digits.
    for (const char* edge : {"100100", "abc", "", "100101x"})
        EXPECT_FALSE(challengeCfg::isNormalStage(edge)) << edge;
    // 100100 is not normal, so it is sought among the elite stages, and a stage without a row
    // answers null.
    EXPECT_TRUE(challengeCfg::campaignStage("100100").is_null());
    EXPECT_FALSE(challengeCfg::dayAtkCount("100107"));
}

TEST_F(ModelsTest, TheCampaignGatesEndWhereTheirLastStagesAreAndEliteStagesNeedThem) {
    for (const char* last : {"100106", "100210", "100310", "100410", "110513", "110613"}) {
        EXPECT_TRUE(challengeCfg::has(last)) << last;
        // Ids within a gate are consecutive numbers, so the last id plus one must be missing:
        // 100106 gives 100107.
        std::string next = std::to_string(std::stoll(last) + 1);
        EXPECT_FALSE(challengeCfg::has(next)) << next;
    }
    // Gate numbers run on through the chapters: chapter 2 begins with gate 5, so its ids start at
    // 1105 and not at 1101.
    EXPECT_FALSE(challengeCfg::has("110101"));
    EXPECT_EQ(challengeCfg::get("100102")["firstDrop"], "1_3_1012");
    EXPECT_EQ(challengeCfg::get("100101")["resetCost"], json({100, 150, 200, 250, 300}));
    // Elite stage n asks for the last stage of gate n, for example 100003 for 100310.
    const std::vector<std::pair<const char*, const char*>> needs = {
        {"100001", "100106"}, {"100002", "100210"}, {"100003", "100310"},
        {"100004", "100410"}, {"100005", "110513"}, {"100006", "110613"}};
    for (const auto& [elite, need] : needs)
        EXPECT_EQ(spechallengeCfg::get(elite)["reqStage"], need) << elite;
}

TEST_F(ModelsTest, TheJpEditionsEliteStagesShowOtherEnemyShipsOnly) {
    const std::vector<std::tuple<const char*, const char*, const char*>> ships = {
        {"100001", "10500", "13200"}, {"100002", "12400", "10700"}, {"100003", "11700", "10300"},
        {"100004", "31500", "30700"}, {"100005", "12900", "12900"}, {"100006", "10300", "10300"}};
    for (const auto& [stage, main, jp] : ships)
        EXPECT_EQ(spechallengeCfg::get(stage)["modelId"], main) << stage;
    // Taken by value, because the main tables are replaced by the next line.
    const json mainRow = spechallengeCfg::get("100001");
    loadTables("jp");
    for (const auto& [stage, main, jp] : ships)
        EXPECT_EQ(spechallengeCfg::get(stage)["modelId"], jp) << stage;
    // With the main ship put into a copy of the jp row the two must be equal, which shows that
    // modelId is the sole difference in this row.
    json jpRow = spechallengeCfg::get("100001");
    jpRow["modelId"] = mainRow["modelId"];
    EXPECT_EQ(jpRow, mainRow);
}

TEST_F(ModelsTest, StarRewardsAreReadByChapterThenRow) {
    EXPECT_EQ(challengeRewardCfg::at(3, 4)["r"], "10_1_101401");
    EXPECT_EQ(challengeRewardCfg::at(1, 1)["need"], 100106);
    EXPECT_EQ(challengeRewardCfg::at(2, 4)["need"], 110413);
    EXPECT_EQ(challengeRewardCfg::at(10, 1)["need"], 170113) << "chapters 9 and 10 repeat chapter 8";
    EXPECT_EQ(spechallengeRewardCfg::at(1, 2)["r"], "13_2|3_10000");
    EXPECT_EQ(spechallengeRewardCfg::at(10, 4)["need"], 12);
    // Chapters and rows both count from 1, and an index outside the table answers null.
    EXPECT_TRUE(challengeRewardCfg::at(11, 1).is_null());
    EXPECT_TRUE(spechallengeRewardCfg::at(1, 5).is_null());
    EXPECT_TRUE(spechallengeRewardCfg::at(0, 1).is_null());
}

TEST_F(ModelsTest, TheCampaignSpansFortyGatesWithTheirMapPointsAndEliteAndPirateStages) {
    EXPECT_TRUE(challengeCfg::has("194006")) << "gate 40, the last of chapter 10";
    EXPECT_TRUE(spechallengeCfg::has("100040"));
    EXPECT_FALSE(spechallengeCfg::has("100041"));
    for (const char* pirate : {"200001", "200018"})
        EXPECT_TRUE(spechallengeCfg::has(pirate)) << pirate;
    EXPECT_EQ(gameCfg::get("wavePosData").size(), 40u);
    // This list counts from 0, so lines[3] belongs to gate 4, the last on the first page of four.
    const json& lines = gameCfg::get("waveLinePosData");
    EXPECT_TRUE(lines[3].is_null()) << "no line from a page's last gate";
    EXPECT_TRUE(lines[0].contains("r"));
    EXPECT_EQ(GameConfigStore::instance().table("challengeCountryCfg").get("21"), 7);
    EXPECT_EQ(GameConfigStore::instance().table("newerAttackCfg").get("attSpd"), 996);
}

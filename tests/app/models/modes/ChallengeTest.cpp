// The campaign progress as far as the fleet screens ask: cleared stages, the stage after a stage, the
// current elite stage, today's attacks, a stage's chapter and the attacks it allows.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/Challenge.h"
#include "app/models/ModelCenter.h"
#include "engine/storage/FileUtils.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

// Runs the campaign model against the small tables of the fixtures folder, where gate 2 ends at
// 100202 and the last normal stage is 110501. Expected values here therefore differ from those of
// the full tables.
class ChallengeTest : public ModelsTest {
  protected:
    void SetUp() override {
        ModelsTest::SetUp();
        // The folder has to be known before the tables are loaded, or the two stage tables would
        // not be found in it.
        engine::FileUtils::instance().addSearchPath(FLEET_SOURCE_DIR "/tests/app/models/fixtures", true);
        loadTables();
        GameConfigStore::instance().addTable("challengeCfg");
        GameConfigStore::instance().addTable("spechallengeCfg");
        GameConfigStore::instance().loadAll();
    }
    // A reference to the one shared model, so a part filled in through ModelCenter shows here just
    // as a direct update does.
    Challenge& challenge = Challenge::instance();
};

// An empty record still answers ids: the normal campaign starts from its first stage, the elite
// one from 100000, a number below its first stage 100001, so that one step on gives gate 1.
TEST_F(ChallengeTest, WithNothingClearedTheFirstStagesAreCurrent) {
    EXPECT_EQ(challenge.getMaxId(), "100101");
    EXPECT_EQ(challenge.getMaxId(true), "100000");
    EXPECT_EQ(challenge.getCurIndex(false), 1);
    EXPECT_EQ(challenge.getCurIndex(true), 1);
    EXPECT_EQ(challenge.getAttackedNum("100101"), 0);
}

// Within a gate the last two digits go up. At its end the next gate's first stage follows, as
// 100202 leads to 100301, and a new chapter also raises the second digit, as 100402 leads to
// 110501. The last stage and an id that is no number answer themselves, so a caller gets an id
// back in these cases too.
TEST_F(ChallengeTest, TheNextStageRunsOnThroughGatesAndChapters) {
    for (const auto& [stage, next] : {std::pair{"100101", "100102"},
                                      {"100106", "100201"},
                                      {"100202", "100301"},
                                      {"100402", "110501"},
                                      {"110501", "110501"},
                                      {"abc", "abc"}}) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(challenge.getNextChallengeId(stage), next);
    }
}

// The normal gate is that of the stage after the highest cleared one: 100106 leads to 100201, so
// gate 2. The elite gate is the cleared number plus one, 100003 giving 4, but stops at 40.
TEST_F(ChallengeTest, TheCurrentGateAndEliteStageFollowTheRecordFromAReply) {
    struct Case {
        json record;
        long long gate, elite;
    } cases[] = {{{{"jmaxid", "100106"}, {"smaxid", "100003"}}, 2, 4},
                 {{{"jmaxid", "100402"}, {"smaxid", "100004"}}, 5, 5},
                 {{{"jmaxid", ""}, {"smaxid", "100040"}}, 1, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.dump());
        // Goes in under the key challenge, the way a reply's part reaches the model.
        ModelCenter::instance().fill({{"challenge", c.record}});
        EXPECT_EQ(challenge.getCurIndex(false), c.gate);
        EXPECT_EQ(challenge.getCurIndex(true), c.elite) << "at most max_chapter";
    }
}

TEST_F(ChallengeTest, TodaysAttacksAndTheDayAllowanceByKind) {
    // An entry lists the stars, the attacks made today and the rest times, in that order, so {3,
    // 2, 0} means two attacks. An entry that is no list, such as "x", counts as no attacks.
    challenge.update({{"jinfo", {{"100102", {3, 2, 0}}}}, {"sinfo", {{"100005", {1, 1}}, {"100001", "x"}}}});
    EXPECT_EQ(challenge.getAttackedNum("100102"), 2);
    EXPECT_EQ(challenge.getAttackedNum("100103"), 0);
    EXPECT_EQ(challenge.getAttackedNum("100005", true), 1);
    EXPECT_EQ(challenge.getAttackedNum("100001", true), 0);
    // The allowance comes from the stage tables and not from the record, and a stage without a row
    // allows 0.
    EXPECT_EQ(challenge.getDayAtkCount("100102", false), 5);
    EXPECT_EQ(challenge.getDayAtkCount("100005", true), 3);
    EXPECT_EQ(challenge.getDayAtkCount("100099", true), 0);
}

// The answer counts from 0, so a stage of chapter 1 gives 0, while getCurChapter counts from 1. An
// id too short to have a second digit gives 0 as well.
TEST_F(ChallengeTest, AStagesChapterIsItsSecondDigit) {
    EXPECT_EQ(Challenge::getGeneralBigChapter("100101"), 0);
    EXPECT_EQ(Challenge::getGeneralBigChapter("110501"), 1);
    EXPECT_EQ(Challenge::getGeneralBigChapter("1"), 0);
    EXPECT_EQ(Challenge::eliteStageId(7), "100007");
}

TEST_F(ChallengeTest, TheNextAccountNeverStartsFromThisOnesProgress) {
    challenge.update({{"jmaxid", "100106"}});
    ModelCenter::instance().clearForLogout();
    EXPECT_EQ(challenge.getMaxId(), "100101");
}

// Stars depend on both the entry and the highest cleared stage, here 100104. 100102 has an entry
// and answers its 2; 100103 has none but lies below the highest, so it counts as 3. 100104 is the
// highest and has no entry, so 0, and 100105 lies above it, so its entry of 3 is not used.
TEST_F(ChallengeTest, TheStarsOfAStageFollowItsEntryAndTheHighestClearedStage) {
    ModelCenter::instance().fill({{"challenge",
                                   {{"jmaxid", "100104"},
                                    {"smaxid", "100002"},
                                    {"jinfo", {{"100102", {2, 1, 0}}, {"100105", {3, 0, 0}}}},
                                    {"sinfo", {{"100001", {1, 0, 0}}}}}}});
    struct Case {
        const char* stage;
        bool elite;
        int stars;
    } cases[] = {{"100102", false, 2}, {"100103", false, 3}, {"100104", false, 0}, {"100105", false, 0},
                 {"100001", true, 1},  {"100002", true, 0},  {"abc", false, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(challenge.getStar(c.stage, c.elite), c.stars) << c.stage;
    ModelCenter::instance().fill({{"challenge", json::object()}});
    EXPECT_EQ(challenge.getStar("100101"), 0) << "nothing cleared";
}

// Four gates make a chapter: gate 4 is still in chapter 1, gate 5 opens chapter 2 and gate 40
// closes chapter 10. An update replaces the record, so no case sees the one before it.
TEST_F(ChallengeTest, CurrentGateAndChapterOfBothCampaigns) {
    struct Case {
        json record;
        bool elite;
        long long gate, chapter;
    } cases[] = {{json::object(), false, 1, 1},         {json::object(), true, 1, 1},
                 {{{"jmaxid", "100106"}}, false, 2, 1}, {{{"jmaxid", "100402"}}, false, 5, 2},
                 {{{"smaxid", "100003"}}, true, 4, 1},  {{{"smaxid", "100004"}}, true, 5, 2},
                 {{{"smaxid", "100040"}}, true, 40, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record.dump() + (c.elite ? " elite" : " normal"));
        challenge.update(c.record);
        EXPECT_EQ(challenge.getCurIndex(c.elite), c.gate);
        EXPECT_EQ(challenge.getCurChapter(c.elite), c.chapter)
            << "the last elite stage stays in the last chapter";
    }
}

// A gate's star level is the average of its stages in whole numbers: gate 3 has 3, 3 and 2 stars,
// and 8 over 3 stages gives 2. Stage ids are put together from the chapter counted from 0, the
// gate in two digits and the stage in two digits, so chapter 2 and gate 5 start at 110501.
TEST_F(ChallengeTest, AGatesStagesAndStarLevel) {
    challenge.update({{"jmaxid", "100401"},
                      {"jinfo", {{"100301", {3, 0, 0}}, {"100302", {3, 0, 0}}, {"100303", {2, 0, 0}}}}});
    EXPECT_EQ(challenge.getSmallChallengeNum(1, 3), 3);
    EXPECT_EQ(challenge.getMinChallengeIdByChapterAndIndex(2, 5), "110501");
    EXPECT_EQ(challenge.getMaxChallengeIdByChapterAndIndex(1, 1), "100106");
    EXPECT_EQ(challenge.getMaxChallengeStar(1, 3), 2);
    EXPECT_EQ(challenge.getMaxChallengeStar(1, 1), 3) << "listed nowhere, below the highest cleared";
    EXPECT_EQ(challenge.getSmallChallengeNum(2, 6), 0);
    EXPECT_EQ(challenge.getMaxChallengeStar(2, 6), 0) << "a gate without rows divides by nothing";
}

TEST_F(ChallengeTest, DropsChestsStarRewardsAndSweeps) {
    // "-1_1" is the answer for a stage without a drop, and a stage without a row gives the same.
    EXPECT_EQ(challenge.getDrop("100101"), std::vector<std::string>{"-1_1"});
    EXPECT_EQ(challenge.getDrop("100001", true), (std::vector<std::string>{"7_1_55", "2_1_2", "1_1_1017"}));
    EXPECT_EQ(challenge.getDrop("100099", true), std::vector<std::string>{"-1_1"});

    // Under rewardinfo, j is for the normal campaign and s for the elite one, each a list by
    // chapter and then by row. Chapter 1 is {2, 1, 0, 0}, so row 1 answers 2 and row 2 answers 1.
    challenge.update(
        {{"rewardinfo", {{"j", {{2, 1, 0, 0}}}, {"s", json::array()}}}, {"flags", {{"sdcount", 7}}}});
    EXPECT_FALSE(challenge.isChestCollected("100104")) << "no arrow map";
    EXPECT_EQ(challenge.getRewardButtonStatus(false, 1, 1), 2);
    EXPECT_EQ(challenge.getRewardButtonStatus(false, 1, 2), 1);
    EXPECT_EQ(challenge.getRewardButtonStatus(false, 2, 1), 0) << "a chapter the record lacks";
    EXPECT_EQ(challenge.getRewardButtonStatus(true, 1, 1), 0);
    EXPECT_EQ(challenge.getSweepCount(), 7);

    // The arrow map names the stages whose chest was taken. The third place of a jinfo entry holds
    // the rest times, here 4, and a stage without an entry has 0.
    challenge.update({{"rewardinfo", {{"arrow", {{"100104", 1}}}}}, {"jinfo", {{"100102", {3, 2, 4}}}}});
    EXPECT_TRUE(challenge.isChestCollected("100104"));
    EXPECT_FALSE(challenge.isChestCollected("100105"));
    EXPECT_EQ(challenge.getRestTimes("100102"), 4);
    EXPECT_EQ(challenge.getRestTimes("100103"), 0);
    EXPECT_EQ(challenge.getSweepCount(), 0) << "the record is replaced whole";
}

// The step needs a row for the next stage: the fixture table ends at 100005, so that stage answers
// itself. The gate from getCurIndex is capped by max_chapter instead and can go up to 40 here.
TEST_F(ChallengeTest, TheNextEliteStageWhenTheTableHasIt) {
    EXPECT_EQ(challenge.getNextEliteChallengeId("100003"), "100004");
    EXPECT_EQ(challenge.getNextEliteChallengeId("100005"), "100005");
}

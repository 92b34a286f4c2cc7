// The victory star banner, the victory flash, the empty second card layout and the one-line reward label.

#include <gtest/gtest.h>

#include <string>

#include "BattleResultsFixture.h"
#include "app/ui/battle/BattleRewardItemUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Panel.h"

namespace battle_results_test {
namespace {

// Checks battle layouts at chosen frames of their timelines, in two ways. Playback through
// playCCSAction with running frames lets listen() record the events passed, so the recorder must
// be attached before the play starts; gotoFrameAndPause jumps straight to a frame to check
// pictures, opacity and positions there. The last tests cover a layout with no content and a
// reward label that rewrites itself from its reward while frames run.
TEST_F(BattleResultsTest, BannerPlayedOnceReportsStarOneOnceAtFrame33AndEndsWithTheStarsOnTheirSlots) {
    useDisplay({640, 400});
    auto banner = showLayout("battle", "BattleResultStartUi");
    // No screen class is registered under this name, so what is tested is the layout by itself.
    EXPECT_FALSE(engine::ClassRegistry::instance().has<BaseUi>("BattleResultStartUi"));
    EXPECT_EQ(banner->contentSize(), (engine::Size{640, 400}));
    auto& heard = listen(*banner);
    // Plays from frame 0 without looping; a loop would raise the events again and spoil the counts
    // below.
    banner->playCCSAction(0, std::nullopt, false);
    runFrames(32);
    EXPECT_EQ(count(heard, "star1complete"), 0);
    // The counts after 32 and 34 frames enclose frame 33, where the first star reports.
    runFrames(2);
    EXPECT_EQ(count(heard, "star1complete"), 1);
    // With 154 frames run in all, the banner is past its end, so a late repeat of the first star
    // would be counted.
    runFrames(120);
    EXPECT_EQ(count(heard, "star1complete"), 1);
    EXPECT_EQ(count(heard, "star3complete"), 1);
    EXPECT_EQ(count(heard, "startEffOver"), 2);
    for (const char* star : {"WinStar1A", "WinStar2A", "WinStar3A", "WinStar1B", "WinStar2B", "WinStar3B"}) {
        EXPECT_EQ(banner->field(star)->opacity(), 255) << star;
        EXPECT_DOUBLE_EQ(banner->field(star)->scaleX(), 1) << star;
    }
    for (const char* light : {"imageLine1", "imageLight1", "imageLight2", "imageLight3"})
        EXPECT_EQ(banner->field(light)->opacity(), 0) << light;
    EXPECT_EQ(banner->field<engine::Sprite>("WinStar2A")->pictureName(),
              "ccs/UiImages/battle/winLose_img_star_1.webp");
    for (const char* emitter :
         {"Particle_1", "Particle_2", "Particle_3", "Particle_4", "Particle_5", "Particle_6"})
        EXPECT_NE(banner->findField(emitter), nullptr) << emitter;
}

TEST_F(BattleResultsTest, BannerStreaksSweepPastTheClippedEdges) {
    useDisplay({640, 400});
    auto banner = showLayout("battle", "BattleResultStartUi");
    // The streaks travel beyond the panel on both sides, and clipping keeps those parts from being
    // drawn.
    EXPECT_TRUE(banner->field<engine::Panel>("rootPanel")->isClippingEnabled());
    banner->animation()->gotoFrameAndPause(40);
    auto* left = banner->field("imageLight1");
    auto* right = banner->field("imageLight2");
    auto* root = banner->field("rootPanel");
    // The left streak is turned half round, so its far end is its own right edge.
    EXPECT_LT(root->convertToNodeSpace(left->convertToWorldSpace({256, 0})).x, 0);
    // The same local point on the right streak must lie beyond 640, the panel's width.
    EXPECT_GT(root->convertToNodeSpace(right->convertToWorldSpace({256, 0})).x, 640);
    EXPECT_GT(left->opacity(), 0);
}

TEST_F(BattleResultsTest, FlashRunsItsFivePicturesMirroredAndIsGoneAfterFrame35) {
    useDisplay({640, 400});
    auto flash = showLayout("battle", "BattleWinLightUi");
    auto* left = flash->field<engine::Sprite>("shengli01001");
    auto* right = flash->field<engine::Sprite>("shengli01002");
    struct Step {
        int frame;
        const char* picture;
    };
    // The frames sit on both sides of each change: 10 still shows picture 1 and 11 shows 2, then a
    // new picture follows every six frames, at 17, 23 and 29. The fifth stays to the end.
    for (Step step : {Step{10, "1"}, Step{11, "2"}, Step{16, "2"}, Step{17, "3"}, Step{22, "3"},
                      Step{23, "4"}, Step{28, "4"}, Step{29, "5"}, Step{140, "5"}}) {
        flash->animation()->gotoFrameAndPause(step.frame);
        const std::string picture = std::string("ccs/UiImages/battle/shengli0100") + step.picture + ".png";
        EXPECT_EQ(left->pictureName(), picture) << step.frame;
        EXPECT_EQ(right->pictureName(), picture) << step.frame;
        // Both halves use the same picture, and only the left one is flipped, so together they
        // form a symmetrical flash.
        EXPECT_TRUE(left->isFlippedX());
        EXPECT_FALSE(right->isFlippedX());
    }
    flash->animation()->gotoFrameAndPause(20);
    EXPECT_EQ(left->opacity(), 255);
    // The fifth picture is still set at these frames, so it is the opacity that hides the flash.
    for (int frame : {36, 100, 150}) {
        flash->animation()->gotoFrameAndPause(frame);
        EXPECT_EQ(left->opacity(), 0) << frame;
        EXPECT_EQ(right->opacity(), 0) << frame;
    }
    // The timeline runs on long after the flash has vanished, so its end is no sign of when the
    // flash is over.
    EXPECT_EQ(flash->animation()->duration(), 150);
}

// A layout without content must still yield a usable screen, with a null root node and no
// children.
TEST_F(BattleResultsTest, SecondCardLayoutBuildsAnEmptyRoot) {
    auto empty = showLayout("battle", "BattleRewardItemNode2");
    EXPECT_EQ(empty->uiRootNode(), nullptr);
    EXPECT_TRUE(empty->children().empty());
}

// The "|" separates rewards, and only the first, 3_100, reaches the label; 4_5 is ignored.
TEST_F(BattleResultsTest, RewardLabelWritesTheFirstRewardEachFrameAndNothingForNone) {
    useDisplay({300, 40});
    auto line = show<BattleRewardItemUi>("3_100|4_5");
    runFrames(1);
    EXPECT_EQ(text(*line, "nameLabel"), parseReward("3_100").front().title);
    EXPECT_EQ(text(*line, "countLabel"), "100");
    // Text set from outside lasts only until the next frame, when the label is written again from
    // the reward.
    line->field<engine::Label>("countLabel")->setString("x");
    runFrames(1);
    EXPECT_EQ(text(*line, "countLabel"), "100");

    auto none = show<BattleRewardItemUi>("");
    // With no reward in the table the label is still written, and its count reads 0.
    runFrames(1);
    EXPECT_TRUE(none->rewardTable().empty());
    EXPECT_EQ(text(*none, "countLabel"), "0");
}

}  // namespace
}  // namespace battle_results_test

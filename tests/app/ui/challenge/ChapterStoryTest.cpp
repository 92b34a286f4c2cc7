// The chapter story: its title, picture and text, the markers of the chapters passed and the blinking one,
// and the close that flies into the chapter map's story label or closes at once.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/WzCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/models/Challenge.h"
#include "app/ui/challenge/ChallengeJuniorUi.h"
#include "app/ui/challenge/ChallengeStoryDialog.h"
#include "app/ui/mainUi/MainUiFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

using nlohmann::json;

namespace {

// The tests set the campaign's progress through the Challenge singleton and then open the story of
// a chosen chapter, which need not be the chapter the player has reached. Progress must be set
// before the dialog is opened. A chapter map is added only by the test of the flying close, which
// looks for its label in the scene.
class ChapterStoryTest : public main_ui_test::MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        resCfg::load("en");
    }

    // The normal campaign cleared up to the gate before `gate`, which becomes the current one.
    static void currentGate(int gate) {
        auto& challenge = Challenge::instance();
        // Gate 1 has no gate before it, so an empty record stands for no progress.
        if (gate <= 1) {
            challenge.update(json::object());
        } else {
            // Chapters hold four gates, while the index counts through the whole campaign. For
            // gate 5 the last cleared gate is 4, in chapter (5 - 2) / 4 + 1 = 1; for gate 6 it is
            // 5, in chapter (6 - 2) / 4 + 1 = 2.
            challenge.update(
                {{"jmaxid", challenge.getMaxChallengeIdByChapterAndIndex((gate - 2) / 4 + 1, gate - 1)}});
        }
        // Checks the formula against the model. A failed ASSERT leaves only this helper, not the
        // test that called it.
        ASSERT_EQ(challenge.getCurIndex(false), gate);
    }

    std::shared_ptr<ChallengeStoryDialog> open(int chapter) {
        auto dialog = BaseUi::make<ChallengeStoryDialog>(chapter);
        dialog->show();
        runFrames(1);
        return dialog;
    }
};

TEST_F(ChapterStoryTest, MarkersShowTheChaptersPassedInRedAndThisChapterBlinking) {
    // A chapter counts as passed when its number is below gate / 4, taken as a fraction: gate 9
    // gives 2.25, so chapters 1 and 2 are red. shown is the red ones plus the dialog's own
    // chapter, if it has a marker.
    struct Case {
        const char* what;
        int gate;
        int chapter;
        std::vector<int> red;
        std::vector<int> shown;
    } cases[] = {
        {"gate 5, chapter 2: chapter 1 passed (1 < 1.25)", 5, 2, {1}, {1, 2}},
        {"gate 4: 4 / 4 is 1, nothing passed", 4, 3, {}, {3}},
        {"gate 9, chapter 1: chapters 1 and 2 passed, 1 also blinks", 9, 1, {1, 2}, {1, 2}},
        {"gate 1: nothing passed", 1, 1, {}, {1}},
        {"a chapter beyond the count: nothing blinks", 9, 11, {1, 2}, {1, 2}},
    };
    for (const auto& c : cases) {
        currentGate(c.gate);
        auto dialog = open(c.chapter);
        EXPECT_EQ(dialog->field<CommonDialogFrame1Ui>("commonDialogFrame1Ui")
                      ->field<engine::Label>("dialogTitleLabel")
                      ->string(),
                  getlocal("challenge_chapter" + std::to_string(c.chapter)))
            << c.what;
        ASSERT_NE(dialog->marker(10), nullptr) << "ten chapters, ten points";
        EXPECT_EQ(dialog->marker(11), nullptr);
        for (int i = 1; i <= 10; ++i) {
            engine::Node* marker = dialog->marker(i);
            const bool red = std::find(c.red.begin(), c.red.end(), i) != c.red.end();
            const bool shown = std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end();
            // Visibility and colour are checked apart, because the dialog's own chapter is shown
            // even when it is not passed, and is then not red.
            EXPECT_EQ(marker->isVisible(), shown) << c.what << ", marker " << i;
            EXPECT_EQ(marker->color() == (engine::Color3B{255, 0, 0}), red) << c.what << ", marker " << i;
            const auto point = commonCfg::instance().challengeMapPoint(i);
            EXPECT_EQ(marker->position(), (engine::Vec2{point->x, point->y})) << c.what << ", marker " << i;
        }
        // Chapter 11 has no marker, so this block is skipped and the loop below checks that all
        // ten stay steady.
        if (engine::Node* blinking = dialog->marker(c.chapter)) {
            EXPECT_LT(blinking->opacity(), 10) << c.what << ": starts transparent";
            // The blink is sampled at 0.8 s (in), 2.6 s (out) and 3.4 s (in again). The margins of
            // 10 and 245 leave room for the steps between frames.
            runFor(0.8);
            EXPECT_GT(blinking->opacity(), 245) << c.what << ": faded in";
            runFor(0.3 + 1.5);
            EXPECT_LT(blinking->opacity(), 10) << c.what << ": faded out again";
            runFor(0.8);
            EXPECT_GT(blinking->opacity(), 245) << c.what << ": and in again";
        }
        for (int i = 1; i <= 10; ++i) {
            if (i != c.chapter) {
                EXPECT_EQ(dialog->marker(i)->opacity(), 255) << c.what << ", marker " << i;
            }
        }
        dialog->closeNoLead();
    }
}

TEST_F(ChapterStoryTest, ThePictureAndTheStoryTextWhichBouncesOnlyWhenTallerThanItsView) {
    currentGate(5);
    auto dialog = open(2);
    EXPECT_EQ(dialog->currentDim(), 0) << "no dim";
    auto* picture =
        dynamic_cast<engine::Sprite*>(dialog->field("leftPanel")->getChildByName("chapterPicture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_DOUBLE_EQ(picture->scaleX(), 1.085);
    EXPECT_EQ(picture->position(), (engine::Vec2{128, 83}));

    engine::ScrollView* view = dialog->storyView();
    // The sizes are compared with a tolerance because they are fractions, such as the width of
    // 411.6.
    EXPECT_NEAR(view->contentSize().width, 411.6, 1e-9);
    EXPECT_NEAR(view->contentSize().height, 178, 1e-9);
    EXPECT_NEAR(view->position().y, 216.0 / 2 - 1, 1e-9);
    auto* text = view->innerContainer().getChildByName<engine::Label>("storyLabel");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->string(), getlocal("challenge_chapterStroy2"));
    EXPECT_FALSE(view->isBounceEnabled()) << "the short shipped text";
    // For a short text the content is exactly as tall as the view, 178, and the label hangs from
    // its top edge, so there is nothing to scroll.
    EXPECT_DOUBLE_EQ(view->innerContainerSize().height, 178);
    EXPECT_DOUBLE_EQ(text->position().y, 178) << "at the top of the view";
    dialog->closeNoLead();

    // Forty copies of a 38-character sentence make 1520 characters, far more than the view can
    // show at once.
    std::string longText;
    for (int i = 0; i < 40; ++i)
        longText += "The fleet sails on through the night. ";
    // Replaces the chapter's text for the current language before the second dialog is opened,
    // since the first one has already built its label.
    wzCfg().set(getPlatLanguage(), {{"challenge_chapterStroy2", longText}});
    auto tall = open(2);
    view = tall->storyView();
    text = view->innerContainer().getChildByName<engine::Label>("storyLabel");
    EXPECT_TRUE(view->isBounceEnabled());
    EXPECT_GT(view->innerContainerSize().height, 178);
    // The content now takes the height of the text, and the label must move up with it, or the
    // start of the story would lie outside the scrolled area.
    EXPECT_DOUBLE_EQ(view->innerContainerSize().height, text->contentSize().height);
    EXPECT_DOUBLE_EQ(text->position().y, view->innerContainerSize().height) << "at the top of the content";
    EXPECT_DOUBLE_EQ(text->position().x, 5);
    // The text is 10 narrower than the view, and with its x of 5 that leaves a margin of 5 on each
    // side.
    EXPECT_DOUBLE_EQ(text->dimensions().width, 411.6 - 10);
}

TEST_F(ChapterStoryTest, ClosingFliesIntoTheChapterMapsStoryLabelOnlyWhileTheMapIsInTheScene) {
    currentGate(5);
    auto alone = open(2);
    // No frame runs between the close and the check, so the dialog must leave the scene within the
    // call itself.
    alone->close();
    EXPECT_EQ(alone->parent(), nullptr) << "no chapter map: closed at once";

    auto map = show<ChallengeJuniorUi>(ChallengeJuniorUi::Callback{}, 0);
    runFrames(1);
    ASSERT_EQ(ChallengeJuniorUi::instance(), map.get());
    // The dialog's target is found by tag; the name shows that the tag sits on the chapter's
    // description label.
    engine::Node* label = map->getChildByTag(ChallengeJuniorUi::kStoryTargetTag);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->name(), "chapter_descLabel");
    // The label's middle in world coordinates is where the dialog's position must end up.
    const engine::Vec2 centre =
        label->convertToWorldSpace({label->contentSize().width / 2, label->contentSize().height / 2});

    auto dialog = open(2);
    dialog->close();
    EXPECT_TRUE(dialog->isFlying());
    // A second close during the flight must neither remove the dialog at once nor stop the flight.
    dialog->close();
    // At 0.15 s the dialog is part of the way, at a scale between 0.2 and 0.8; at 0.35 s in all
    // the flight is over and it has left the scene.
    runFor(0.15);
    ASSERT_NE(dialog->parent(), nullptr) << "still flying";
    EXPECT_GT(dialog->scaleX(), 0.2);
    EXPECT_LT(dialog->scaleX(), 0.8);
    runFor(0.2);
    EXPECT_EQ(dialog->parent(), nullptr);
    // The test's own pointer keeps the dialog alive, so its final scale and position can still be
    // read after it has left the scene.
    EXPECT_NEAR(dialog->scaleX(), 0, 1e-9);
    EXPECT_NEAR(dialog->position().x, centre.x, 1e-6);
    EXPECT_NEAR(dialog->position().y, centre.y, 1e-6);
    EXPECT_EQ(ChallengeJuniorUi::instance(), map.get()) << "the map is left as it was";

    // Removing the map clears its static instance, although the test still holds the object, so
    // the next dialog has no target and closes at once.
    map->removeFromParent();
    auto afterMap = open(2);
    afterMap->close();
    EXPECT_EQ(afterMap->parent(), nullptr) << "the map left the scene: at once";
}

}  // namespace

// The main scene with the real tutorial overlay: which guide and row it starts on each entry, which open
// dialogs it closes first, and a player past the tutorial, whose touches all reach the game.

#include <gtest/gtest.h>

#include "LeadTestSupport.h"
#include "app/app/MyApp.h"
#include "app/config/resCfg.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"

namespace {

using lead_test::LeadTest;

// Each test sets the player's tutorial number, enters the real main scene and reads from its
// overlay which guide and row were started. The choice is made again whenever the scene is
// entered, so leaving and re-entering the same scene object is enough to test a later entry. The
// player and Misc values must therefore be set before the entry that is to use them.
class MainSceneLeadTest : public LeadTest {
  protected:
    void SetUp() override {
        LeadTest::SetUp();
        resCfg::load("cn");
        Player::instance().set("regdt", 1500000000);
    }

    std::shared_ptr<MainScene> enter() {
        app().enterScene("MainScene");
        auto main = std::dynamic_pointer_cast<MainScene>(engine::Director::instance().runningScene());
        EXPECT_NE(main, nullptr);
        return main;
    }

    // Gives null when no node has the tag or the node is of another type.
    static UserLeadLayer* overlayOf(MainScene& main) {
        return dynamic_cast<UserLeadLayer*>(main.getChildByTag(MainScene::kLeadTag));
    }

    // A battle shown over the scene and back.
    static void returnFromBattle(MainScene& main) {
        main.onExit();
        main.onEnter();
    }
};

TEST_F(MainSceneLeadTest, ResumingGuideOneStartsAtItsFifthRowOnce) {
    Player::instance().set("tutorial", 2);
    // With this flag set, tutorial number 2 leads back into guide 1 at row 5. The entry uses the
    // flag up, so the second entry follows the number alone and starts guide 2 at row 1.
    Misc::instance().setleapfrog(true);
    auto main = enter();
    auto* lead = overlayOf(*main);
    ASSERT_NE(lead, nullptr);
    EXPECT_EQ(lead->localZOrder(), MainScene::kLeadOrder);
    EXPECT_EQ(lead->LeadId, 1);
    EXPECT_EQ(lead->Index, 5);
    EXPECT_FALSE(Misc::instance().getleapfrog());
    returnFromBattle(*main);
    EXPECT_EQ(lead->LeadId, 2);
    EXPECT_EQ(lead->Index, 1);
}

TEST_F(MainSceneLeadTest, SomeGuidesStartWithEveryDialogClosed) {
    struct Case {
        int tutorial;
        int pending;
        bool closes;
    } cases[] = {{4, 100, true}, {7, 100, true}, {5, 100, false}, {12, 20, true}, {12, 27, false}};
    Player::instance().set("tutorial", 3);
    auto main = enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tutorial) + " pending " + std::to_string(c.pending));
        Player::instance().set("tutorial", c.tutorial);
        Misc::instance().setLeadNextTo(c.pending);
        // Opened after the previous entry and before the next, so it is the coming entry that
        // closes it or leaves it.
        auto dialog = showDialog("GuideDialog");
        returnFromBattle(*main);
        EXPECT_EQ(dialog->isRunning(), !c.closes);
        // Up to 9 the tutorial number is itself the guide. Above that the pending guide is
        // started: tutorial 12 with 27 pending gives guide 27.
        EXPECT_EQ(overlayOf(*main)->LeadId, c.tutorial <= 9 ? c.tutorial : c.pending);
        // Clears the dialog that some cases leave open, so the next case starts with its own
        // dialog alone.
        BaseDialog::closeAllDialog();
    }
}

TEST_F(MainSceneLeadTest, PastTheTutorialTheOverlayStartsNothingAndEveryTouchPasses) {
    Player::instance().set("tutorial", 10);
    auto main = enter();
    auto* lead = overlayOf(*main);
    ASSERT_NE(lead, nullptr);
    EXPECT_FALSE(lead->isTouchEnabled());
    EXPECT_EQ(lead->LeadId, 0);
    auto dialog = showDialog("GuideDialog");
    runFrames(2);
    touch.tapField("okButton", dialog.get());
    EXPECT_EQ(dialog->taps["okButton"], 1);
    dialog->close();
    EXPECT_EQ(lead->LeadId, 0);
    EXPECT_EQ(lead->Index, 0);
}

TEST_F(MainSceneLeadTest, ARefusedEndOfTheTutorialRunsGuideNineAgainOnTheNextEntry) {
    Player::instance().set("tutorial", 9);
    auto main = enter();
    auto* lead = overlayOf(*main);
    runFrames(1);
    touch.tapAt({320, 480});
    // A non-zero result is a refusal, so guide 9 stays current. The second tap below must send the
    // request again, which makes two.
    answer(1);
    EXPECT_EQ(lead->LeadId, 9);
    returnFromBattle(*main);
    runFrames(1);
    EXPECT_EQ(lead->Index, 1);
    EXPECT_TRUE(lead->ColorLayer->isVisible());
    touch.tapAt({320, 480});
    EXPECT_EQ(sent("user.newbieguide").size(), 2u);
}

}  // namespace

// The tutorial's step machine: which row a guide starts at, how guides chain and end, what the server and
// the statistics are told, and when `setNextUserLead` moves a step on.

#include <gtest/gtest.h>

#include "LeadTestSupport.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/LayerColor.h"

namespace {

using lead_test::GuideDialog;
using lead_test::LeadTest;
using nlohmann::json;

// Drives a UserLeadLayer through guide tables and reads back its public state, along with the
// requests and reports it caused. A guide starts with setLeadId, a step must then be presented by
// running frames, and only after that can a tap or setNextUserLead move it on. The overlay shares
// the Misc singleton with the tests, which set its marks beforehand and check what the overlay
// left there. A guide's last row either chains to another guide, waits for a server reply, or
// leaves the overlay quiet under LeadId 101.
class UserLeadStepsTest : public LeadTest {
  protected:
    // A talk step's touch: the step moves on when the finger lifts.
    void tapTalk() { touch.tapAt({320, 480}); }
};

TEST_F(UserLeadStepsTest, TheShippedGuidesStartWhereTheyShouldAndReportTheirRunningRow) {
    struct Case {
        long long guide;
        long long row;
        int type;
        long long report;
    } cases[] = {{1, 2, 3, 12}, {2, 1, 3, 16}, {3, 1, 1, 20}};
    auto lead = addOverlay();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guide);
        // One overlay serves all three guides, so each call must also replace the row and type
        // left by the guide before it. Guide 1 starts at row 2, not at row 1.
        lead->setLeadId(c.guide);
        EXPECT_EQ(lead->Index, c.row);
        EXPECT_EQ(lead->LeadType, c.type);
        EXPECT_EQ(reports(c.report), 1);
    }
    // Going back from guide 3 to guide 1 must load the texts of row 2 again.
    lead->setLeadId(1);
    EXPECT_EQ(lead->connt, "LeadTank_1");
    EXPECT_EQ(lead->buttonName, "shopButton");
}

// The skip depends on the edition: pLead skips only for ChallengeBigChallengeDialog, while
// pLeadNew skips for both names. With a fight marked, row 1 stays, and pLeadNew swaps the old
// dialog name for ChallengeNewBigChallengeDialog.
TEST_F(UserLeadStepsTest, AFirstRowOnTheChapterDialogWithoutAFightToReturnToStartsAtRowThree) {
    struct Case {
        const char* edition;
        const char* rowDialog;
        bool fought;
        long long row;
        const char* dialog;
    } cases[] = {
        {"pLead", "ChallengeBigChallengeDialog", false, 3, ""},
        {"pLeadNew", "ChallengeBigChallengeDialog", false, 3, ""},
        {"pLeadNew", "ChallengeNewBigChallengeDialog", false, 3, ""},
        {"pLead", "ChallengeNewBigChallengeDialog", false, 1, "ChallengeNewBigChallengeDialog"},
        {"pLead", "ChallengeBigChallengeDialog", true, 1, "ChallengeBigChallengeDialog"},
        {"pLeadNew", "ChallengeBigChallengeDialog", true, 1, "ChallengeNewBigChallengeDialog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + c.rowDialog + (c.fought ? " after a fight" : ""));
        useEdition(c.edition);
        // Two chapter rows stand before the talk row, so landing on row 3 with an empty dialogName
        // shows that both were passed over, not just the first.
        useGuides({{"40",
                    {row(4, c.rowDialog, {"stageList"}, "okButton"), row(4, c.rowDialog, {}, "okButton"),
                     talk()}}});
        // Misc outlives each case, so a mark left by an earlier one would count as a fight here.
        Misc::instance().clearAllAutoOpen();
        if (c.fought) Misc::instance().setAutoOpen(1, "100101");
        auto lead = addOverlay();
        lead->setLeadId(40);
        EXPECT_EQ(lead->Index, c.row);
        EXPECT_EQ(lead->dialogName, c.dialog);
        // Only the last case gets here: with the dialog swapped, the row's "stageList" path must
        // be dropped as well.
        if (c.row == 1 && std::string(c.edition) == "pLeadNew") {
            EXPECT_TRUE(lead->ChildUi.empty());
        }
        lead->removeFromParent();
    }
}

// Guide 8 has a single row, so one tap ends it and the same touch brings up row 1 of guide 9, with
// no server reply in between.
TEST_F(UserLeadStepsTest, GuideEightGoesStraightOnToGuideNineWhoseRowsClearTheCampaignMarks) {
    useGuides({{"8", {talk()}}, {"9", {talk(), talk()}}});
    auto lead = addOverlay();
    lead->setLeadId(8);
    runFrames(1);
    // The marks are set after guide 8 is already showing, so only the move to guide 9 can have
    // cleared them.
    Misc::instance().setAutoOpen(1, "100101");
    Misc::instance().setAutoOpen(2, "1");
    tapTalk();
    EXPECT_EQ(lead->LeadId, 9);
    EXPECT_EQ(lead->Index, 1);
    EXPECT_TRUE(Misc::instance().getAutoOpen(1).is_null());
    EXPECT_TRUE(Misc::instance().getAutoOpen(2).is_null());
    runFrames(1);
    // Setting a mark again within guide 9 shows that its second row clears too, not just the entry
    // to the guide.
    Misc::instance().setAutoOpen(1, "100102");
    tapTalk();
    EXPECT_EQ(lead->Index, 2);
    EXPECT_TRUE(Misc::instance().getAutoOpen(1).is_null());
}

class UserLeadEndTest : public UserLeadStepsTest {
  protected:
    // Leaves each test at the moment after the last tap of guide 9, with the end request sent and
    // not yet answered.
    void SetUp() override {
        UserLeadStepsTest::SetUp();
        Player::instance().set("tutorial", 9);
        engine::ClassRegistry::instance().add<BaseUi>(
            "CommonGetRewardDialog", [this](const json& args) -> std::shared_ptr<BaseUi> {
                rewardArgs.push_back(args);
                return BaseUi::make<GuideDialog>("CommonGetRewardDialog");
            });
        lead = addOverlay();
        lead->setLeadId(9);
        runFrames(1);
        // A tap on a step that does not yet wait would be lost, and the tests would then fail for
        // the wrong reason.
        ASSERT_TRUE(lead->ClickOrNo);
        tapTalk();
    }

    std::shared_ptr<UserLeadLayer> lead;
    std::vector<json> rewardArgs;
};

TEST_F(UserLeadEndTest, TheEndOfGuideNineIsToldToTheServerAndItsRewardShownOnce) {
    // The step sent is one past the guide that ended: 9 gives 10. The reward must hold back until
    // the reply arrives.
    const auto ends = sent("user.newbieguide");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["params"], json({{"step", 10}}));
    EXPECT_TRUE(rewardArgs.empty());

    // The reply carries tutorial 10, and only then does the overlay go quiet and the reward open.
    answer(0, {{"user", {{"tutorial", 10}}}});
    EXPECT_EQ(lead->LeadId, 101);
    EXPECT_FALSE(lead->isTouchEnabled());
    EXPECT_FALSE(lead->touchnode->isVisible());
    EXPECT_FALSE(lead->ColorLayer->isVisible());
    EXPECT_TRUE(Misc::instance().getLeadOver());
    ASSERT_EQ(rewardArgs.size(), 1u);
    EXPECT_EQ(rewardArgs[0], json::array({getlocal("lead_use_again"), "4_20|1_1_1145|3_20000", 1}));
    EXPECT_EQ(reports(58), 1);

    auto reward = BaseDialog::getDialogForName("CommonGetRewardDialog");
    ASSERT_NE(reward, nullptr);
    reward->close();
    // Closing the reward must not start a guide again, show a second reward or send another
    // request, so a second of game time is given for any of these to happen.
    runFor(1);
    EXPECT_EQ(lead->LeadId, 101);
    EXPECT_EQ(lead->Index, 1);
    EXPECT_EQ(rewardArgs.size(), 1u);
    EXPECT_EQ(sent("user.newbieguide").size(), 1u);
}

TEST_F(UserLeadEndTest, ARefusedEndLeavesTheOverlayCoveringTheScreenWithoutSendingAgain) {
    // A non-zero code refuses the request: guide 9 stays current and the overlay keeps its colour
    // layer and touches.
    answer(1);
    bool toasted = false;
    for (const auto& toast : CommonDialogTool::tipsList())
        toasted = toasted || toast->tipsContent() == getlocal("network_error_text");
    EXPECT_TRUE(toasted);
    EXPECT_TRUE(rewardArgs.empty());
    EXPECT_FALSE(Misc::instance().getLeadOver());
    EXPECT_EQ(lead->LeadId, 9);
    EXPECT_TRUE(lead->ColorLayer->isVisible());
    EXPECT_TRUE(lead->isTouchEnabled());

    // The dialog's zero tap count shows that the overlay still swallows touches, and the request
    // count that such a tap does not resend the end.
    auto below = showDialog("GuideDialog");
    touch.tapField("bottomButton", below.get());
    EXPECT_EQ(below->taps["bottomButton"], 0);
    EXPECT_EQ(sent("user.newbieguide").size(), 1u);

    // Starting guide 9 again is the way out: it returns to row 1, and its tap sends the second
    // request, the first being the one from SetUp.
    lead->setLeadId(9);
    EXPECT_EQ(lead->Index, 1);
    runFrames(1);
    tapTalk();
    EXPECT_EQ(sent("user.newbieguide").size(), 2u);
}

TEST_F(UserLeadStepsTest, AnOptionalGuideEndsQuietAndLeavesTheFollowUpOfGuideTwentySixPending) {
    struct Case {
        long long guide;
        int pending;
    } cases[] = {{26, 27}, {20, 100}, {31, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guide);
        useGuides({{std::to_string(c.guide), {talk()}}});
        // The guide is made the pending one first, so the value read after the tap was written by
        // its end: 26 leaves 27, while 20 and 31 leave 100.
        Misc::instance().setLeadNextTo(static_cast<int>(c.guide));
        auto lead = addOverlay();
        lead->setLeadId(c.guide);
        runFrames(1);
        tapTalk();
        EXPECT_EQ(Misc::instance().getLeadData(), c.pending);
        EXPECT_EQ(lead->LeadId, 101);
        EXPECT_FALSE(lead->isTouchEnabled());
        EXPECT_FALSE(lead->ColorLayer->isVisible());
        lead->removeFromParent();
    }
}

TEST_F(UserLeadStepsTest, AGuideWithoutRowsIsQuietWithTouchesOff) {
    auto lead = addOverlay();
    auto dialog = showDialog("GuideDialog");
    lead->setLeadId(55);
    runFrames(2);
    EXPECT_FALSE(lead->NexLead);
    EXPECT_FALSE(lead->isTouchEnabled());
    EXPECT_FALSE(lead->touchnode->isVisible());
    // The tap must reach the dialog beneath, which proves that the overlay really lets touches
    // through.
    touch.tapField("okButton", dialog.get());
    EXPECT_EQ(dialog->taps["okButton"], 1);
}

TEST_F(UserLeadStepsTest, TheSecondGuideTableServesWhenTheStartUpSettingAsksForIt) {
    // The same guide in both tables, its fixed rectangle in different places.
    auto fixed = [](double x) {
        json step = row(6, "GuideDialog");
        step.update({{"x", x}, {"y", 400}, {"width", 100}, {"height", 50}});
        return json{{"40", {step}}};
    };
    useGuides(fixed(100));
    useGuides(fixed(300), "lead2");
    auto dialog = showDialog("GuideDialog");
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        // Both tables are loaded before the loop, so this flag alone decides whether x is 100 or
        // 300.
        G_UI_B = second;
        auto lead = addOverlay();
        lead->setLeadId(40);
        ASSERT_GT(presentWithin(*lead), 0);
        EXPECT_EQ(lead->touchRect, (engine::Rect{{second ? 300.0 : 100.0, 400}, {100, 50}}));
        lead->removeFromParent();
    }
}

TEST_F(UserLeadStepsTest, SetNextUserLeadMovesOnlyAStepThatIsShownAndWaits) {
    useGuides(
        {{"40", {row(4, "GuideDialog", {}, "okButton"), row(4, "GuideDialog", {}, "bottomButton"), talk()}}});
    auto lead = addOverlay();
    lead->setLeadId(40);
    // GuideDialog is not open yet, so row 1 has not been presented and the call must do nothing.
    setNextUserLead();
    EXPECT_EQ(lead->Index, 1);

    auto dialog = showDialog("GuideDialog");
    ASSERT_GT(presentWithin(*lead), 0);
    // The first call moves row 1 to row 2. The second finds row 2 not yet shown, with ClickOrNo
    // false, and is ignored, so a doubled call cannot skip a step.
    setNextUserLead();
    setNextUserLead();
    EXPECT_EQ(lead->Index, 2);
    EXPECT_FALSE(lead->ClickOrNo);

    ASSERT_GT(presentWithin(*lead), 0);
    // Closing the dialog that the waiting step points at also moves it on, from row 2 to row 3,
    // without an explicit call.
    dialog->close();
    EXPECT_EQ(lead->Index, 3);
}

}  // namespace

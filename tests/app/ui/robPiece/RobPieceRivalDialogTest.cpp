/*
 * Plays the list of rivals from whom a missing piece can be robbed, from its opening to the fight
 * or the ten-times result. The tests open the dialog for piece 100704, act as the server through
 * answer() and compare the commands sent. answer() replies to the last request, so the list
 * request has to be answered before a row is tapped. Later tests follow the reward dialog, its
 * repeat and the closing of the list. Misc holds the state shared between screens here: the guide
 * step and the close flag.
 */
#include <gtest/gtest.h>

#include "RobPieceFixture.h"
#include "app/models/Misc.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/robPiece/RobPieceRivalCellUi.h"
#include "app/ui/robPiece/RobPieceRivalDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace rob_piece_test {
namespace {

using nlohmann::json;

// The second record has no uid and gets no row. Row 1 is therefore the player with uid 901, and
// row 2 the computer rival with uid 3.
const json kRivals = {
    {{"uid", 901}, {"name", "Kestrel"}, {"level", 44}, {"pic", 3}, {"tankId", "10100"}, {"npc", 0}},
    {{"name", "No id"}, {"level", 30}, {"npc", 0}},
    {{"uid", 3}, {"level", 40}, {"npc", 1}},
};

class RobPieceRivalDialogTest : public RobPieceTest {
  protected:
    // Returns with the list request sent but not answered, so a test can check it or choose the
    // reply. 100704 is the piece of part 7 that the fixture's player lacks.
    std::shared_ptr<RobPieceRivalDialog> open() {
        auto dialog = show<RobPieceRivalDialog>(std::string("100704"));
        runFrames(2);
        return dialog;
    }
    std::shared_ptr<RobPieceRivalDialog> openWithRivals() {
        auto dialog = open();
        answer({{"list", kRivals}});
        runFrames(2);
        return dialog;
    }
    // n is the place in the list counted from 1, not the place in kRivals. Gives nullptr for a row
    // that was not built or whose cell has gone.
    static RobPieceRivalCellUi* row(RobPieceRivalDialog& dialog, int n) {
        const auto found = dialog.itemCells().find(n);
        if (found == dialog.itemCells().end()) return nullptr;
        return dynamic_cast<RobPieceRivalCellUi*>(found->second.lock().get());
    }
    // A missing label reads as an empty text, so a match with a non-empty text also proves that
    // the label exists.
    static std::string text(BaseUi& screen, const char* name) {
        auto* label = screen.field<engine::Label>(name);
        return label ? label->string() : "";
    }
    static bool shown(BaseUi& screen, const char* name) {
        auto* node = screen.findField(name);
        return node && node->isVisible();
    }
};

TEST_F(RobPieceRivalDialogTest, TheListShowsPlayersAndComputerRivalsAndSkipsARivalWithoutId) {
    auto dialog = open();
    // The whole history is compared, so opening must send this one command and no other.
    ASSERT_EQ(commands(), (std::vector<std::string>{"expedition.getroblist"}));
    EXPECT_EQ(sent().back()["params"], json({{"partspiecesId", "100704"}, {"guild", false}}));
    answer({{"list", kRivals}});
    runFrames(2);
    ASSERT_EQ(dialog->itemCells().size(), 2u);
    EXPECT_TRUE(loggedLineWith("without uid"));
    auto* player = row(*dialog, 1);
    auto* npc = row(*dialog, 2);
    ASSERT_TRUE(player && npc);
    EXPECT_EQ(text(*player, "userNameLabel"), "Kestrel");
    EXPECT_EQ(text(*player, "probabilityLabel"), "Chance 60%");
    EXPECT_TRUE(shown(*player, "rob1Button"));
    EXPECT_FALSE(shown(*player, "robTenButton"));
    // The reply has no name for this rival, so the client supplies it.
    EXPECT_EQ(text(*npc, "userNameLabel"), "Commodore Strand");
    EXPECT_EQ(text(*npc, "probabilityLabel"), "Chance 15%");
    EXPECT_FALSE(shown(*npc, "rob1Button"));
    EXPECT_TRUE(shown(*npc, "robTenButton"));
    EXPECT_TRUE(shown(*npc, "rob2Button"));
    EXPECT_EQ(text(*dialog, "countLabel"), "12/20");

    // The new reply replaces the rows instead of adding to them: two become one.
    ASSERT_TRUE(tap(*dialog, "changeRivalButton"));
    answer({{"list", json::array({kRivals[0]})}});
    runFrames(2);
    EXPECT_EQ(dialog->itemCells().size(), 1u);
}

TEST_F(RobPieceRivalDialogTest, TheTenTimesRobIsGreyBelowItsLevel) {
    for (const int level : {39, 40}) {
        SCOPED_TRACE(level);
        // The level has to be in the model before the list opens, as the button is read right
        // after the rows are built. 39 gives a grey button, 40 an enabled one.
        user({{"level", level}, {"rob", 12}, {"robst", kNow}});
        auto dialog = openWithRivals();
        auto* button = row(*dialog, 2)->field<engine::Button>("robTenButton");
        EXPECT_EQ(button->isEnabled(), level >= 40);
        dialog->close();
        runFrames(30);
    }
}

// The target's uid comes from the row and robtype from the button: rob2Button sends 2, rob1Button
// sends 1 in the guide test below.
TEST_F(RobPieceRivalDialogTest, ASingleRobStoresItsTargetAndSendsTheFight) {
    auto dialog = openWithRivals();
    ASSERT_TRUE(tap(*dialog, "itemcells.2.rob2Button"));
    EXPECT_EQ(commands().back(), "expedition.robpieces");
    EXPECT_EQ(sent().back()["params"],
              json({{"auid", 3}, {"robtype", 2}, {"partspiecesId", "100704"}, {"guild", false}}));
}

TEST_F(RobPieceRivalDialogTest, WithoutRobTokensARowOpensTheTokenDialogAndSendsNothing) {
    user({{"level", 40}, {"rob", 0}, {"robst", kNow}});
    auto dialog = openWithRivals();
    // Counted after opening, since the list request is a command too.
    const std::size_t before = commands().size();
    ASSERT_TRUE(tap(*dialog, "itemcells.1.rob1Button"));
    ASSERT_TRUE(tap(*dialog, "itemcells.2.robTenButton"));
    runFrames(2);
    EXPECT_EQ(commands().size(), before);
    EXPECT_TRUE(isOpen("RobPieceUseItemDialog"));
}

TEST_F(RobPieceRivalDialogTest, TheTenTimesRobShowsItsResultAndItsRepeatRobsTheSameRival) {
    auto dialog = openWithRivals();
    ASSERT_TRUE(tap(*dialog, "itemcells.2.robTenButton"));
    EXPECT_EQ(commands().back(), "expedition.tenrobpieces");
    EXPECT_EQ(sent().back()["params"], json({{"auid", 3}, {"partspiecesId", "100704"}}));
    // The piece was not won, yet the rewards are shown, and their string reaches the dialog
    // unchanged.
    answer({{"robrewards", "1_1_1101|1_1_1101"}, {"robId", "10_1_100704"}, {"success", false}});
    runFrames(2);
    auto reward = std::dynamic_pointer_cast<CommonGetRewardDialog>(
        BaseDialog::getDialogForName("CommonGetRewardDialog"));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->type(), 2);
    EXPECT_EQ(reward->rewards(), "1_1_1101|1_1_1101");
    const std::size_t before = commands().size();
    // The left button repeats the rob with one more command, for the same rival and piece.
    ASSERT_TRUE(tap(*reward, "leftButton"));
    ASSERT_EQ(commands().size(), before + 1);
    EXPECT_EQ(sent().back()["params"], json({{"auid", 3}, {"partspiecesId", "100704"}}));
}

TEST_F(RobPieceRivalDialogTest, OnlyTheRobbingGuideMarksTheListAndTheSingleRobAndNeverTheTenTimesRob) {
    for (const int guide : {25, 26, 100}) {
        SCOPED_TRACE(guide);
        // Set before opening because the list request already carries the mark: step 26 gives
        // guild true, 25 and 100 give false.
        Misc::instance().setLeadNextTo(guide);
        const bool inGuide = guide == 26;
        auto dialog = open();
        EXPECT_EQ(sent().back()["params"], json({{"partspiecesId", "100704"}, {"guild", inGuide}}));
        answer({{"list", kRivals}});
        runFrames(2);
        ASSERT_TRUE(tap(*dialog, "itemcells.1.rob1Button"));
        EXPECT_EQ(sent().back()["params"],
                  json({{"auid", 901}, {"robtype", 1}, {"partspiecesId", "100704"}, {"guild", inGuide}}));
        // A non-zero ret refuses the fight and leaves the list open for the next tap.
        answer({}, 5);
        ASSERT_TRUE(tap(*dialog, "itemcells.2.robTenButton"));
        EXPECT_EQ(sent().back()["params"], json({{"auid", 3}, {"partspiecesId", "100704"}}));
        answer({}, 5);
        dialog->close();
        runFrames(30);
    }
}

// The reward dialog of a ten-times rob closes the rival list beneath it one frame after it has gone, and
// only when the piece was won; a list closed while the rob was under way leaves nothing else to close.
TEST_F(RobPieceRivalDialogTest, AWonTenTimesRobClosesTheListAFrameAfterItsResult) {
    struct Case {
        const char* name;
        bool won;
        bool listClosedFirst;
    };
    for (const Case c :
         {Case{"won", true, false}, Case{"not won", false, false}, Case{"list gone", true, true}}) {
        SCOPED_TRACE(c.name);
        // Lies beneath the list and must stay open in each case, even when the list has already
        // gone and the won result might close the next dialog instead.
        auto composition = show<testing_support::NamedDialog>(std::string("RaidersOfArkDialog"));
        auto list = openWithRivals();
        ASSERT_TRUE(tap(*list, "itemcells.2.robTenButton"));
        // The pointer keeps the closed list alive, so isRunning() can still be asked of it below.
        if (c.listClosedFirst) {
            list->close();
            runFrames(30);
        }
        answer({{"robrewards", "1_1_1101|10_1_100704"}, {"robId", "10_1_100704"}, {"success", c.won}});
        runFrames(2);
        auto reward = BaseDialog::getDialogForName("CommonGetRewardDialog");
        ASSERT_NE(reward, nullptr);
        ASSERT_TRUE(tap(*reward, c.won ? "okButton" : "rightButton"));
        EXPECT_FALSE(reward->isRunning());
        EXPECT_EQ(list->isRunning(), !c.listClosedFirst) << "not in the frame the result leaves";
        runFrames(1);
        EXPECT_FALSE(isOpen("CommonGetRewardDialog"));
        EXPECT_EQ(list->isRunning(), !c.won);
        EXPECT_TRUE(composition->isRunning());
        // Which dialogs are left depends on the case, so only those still running are closed.
        for (const std::shared_ptr<BaseDialog>& dialog :
             {std::static_pointer_cast<BaseDialog>(list), std::static_pointer_cast<BaseDialog>(composition)})
            if (dialog->isRunning()) dialog->close();
        runFrames(30);
    }
}

TEST_F(RobPieceRivalDialogTest, BackFromAWonFightTheListClearsTheCloseFlagOnceAndCloses) {
    auto first = openWithRivals();
    // The open list finds the flag in its own frames, resets it and closes. Were it left set, the
    // second list would close as well.
    Misc::instance().setIsNeedCloseRobRival(true);
    runFrames(2);
    EXPECT_FALSE(first->isRunning());
    EXPECT_FALSE(Misc::instance().getIsNeedCloseRobRival());
    auto second = openWithRivals();
    runFrames(5);
    EXPECT_TRUE(second->isRunning()) << "a later list is not closed by the old flag";
}

}  // namespace
}  // namespace rob_piece_test

/*
 * Tests the tabbed piece dialog, where the held pieces decide what each tab offers. A whole set
 * shows the compose button and sends a compose request; an incomplete one shows the jump button,
 * which opens the rivals for the first missing piece. Tab badges follow the same counts, and a
 * kind without pieces shows a separate panel.
 */
#include <gtest/gtest.h>

#include "RobPieceFixture.h"
#include "app/ui/robPiece/RobPieceDialog.h"

namespace rob_piece_test {
namespace {

using nlohmann::json;

class RobPieceDialogTest : public RobPieceTest {
  protected:
    std::shared_ptr<RobPieceDialog> open() {
        auto dialog = show<RobPieceDialog>();
        runFrames(20);
        return dialog;
    }
    static bool shown(BaseUi& screen, const char* name) {
        auto* node = screen.findField(name);
        return node && node->isVisible();
    }
};

TEST_F(RobPieceDialogTest, EachTabsBadgeIsLitWhileAPartOfItsKindCanBeComposed) {
    // Part 7 has all four pieces and lights tab 1; part 9 has just one, so tab 3 stays dark.
    pieces({{"7", {{"num", 1}, {"c", {{"100701", 1}, {"100702", 1}, {"100703", 1}, {"100704", 1}}}}},
            {"9", {{"num", 1}, {"c", {{"100901", 1}}}}}});
    auto dialog = open();
    EXPECT_TRUE(shown(*dialog, "REDPOINT_ROBPIECE_TAB1"));
    EXPECT_FALSE(shown(*dialog, "REDPOINT_ROBPIECE_TAB3"));
    // Changed while the dialog is open: the badge must go out by itself, without reopening or
    // changing tabs.
    pieces({{"7", {{"num", 1}, {"c", {{"100701", 1}}}}}, {"9", {{"num", 1}, {"c", {{"100901", 1}}}}}});
    runFrames(2);
    EXPECT_FALSE(shown(*dialog, "REDPOINT_ROBPIECE_TAB1"));
}

TEST_F(RobPieceDialogTest, AWholeSetComposesAndAMissingPieceJumpsToItsRivals) {
    pieces({{"7", {{"num", 1}, {"c", {{"100701", 2}, {"100702", 3}, {"100703", 2}, {"100704", 2}}}}},
            {"9", {{"num", 1}, {"c", {{"100901", 1}, {"100903", 2}}}}}});
    auto dialog = open();
    EXPECT_EQ(dialog->currentPart(), "7");
    // The scarcest piece sets the number: the smallest of 2, 3, 2 and 2 is 2, and the third 100702
    // is left over.
    EXPECT_EQ(dialog->composeNum(), 2);
    EXPECT_TRUE(shown(*dialog, "composeButton"));
    EXPECT_FALSE(shown(*dialog, "jumpButton"));
    ASSERT_TRUE(tap(*dialog, "composeButton"));
    EXPECT_EQ(commands(), (std::vector<std::string>{"parts.compose"}));
    EXPECT_EQ(sent().back()["params"], json({{"partType", "7"}}));
    answer();
    // Gives the reply's animation time to end before the tab changes.
    runFrames(60);

    ASSERT_TRUE(tap(*dialog, "tab3Button"));
    runFrames(2);
    EXPECT_EQ(dialog->currentPart(), "9");
    // 100901 and 100903 are held, so the gap between them is the first missing piece, and the same
    // id must go out in the rival request.
    EXPECT_EQ(dialog->firstMissingPiece(), "100902");
    EXPECT_FALSE(shown(*dialog, "composeButton"));
    ASSERT_TRUE(tap(*dialog, "jumpButton"));
    runFrames(2);
    auto rivals = BaseDialog::getDialogForName("RobPieceRivalDialog");
    ASSERT_NE(rivals, nullptr);
    EXPECT_EQ(commands().back(), "expedition.getroblist");
    EXPECT_EQ(sent().back()["params"]["partspiecesId"], "100902");
}

TEST_F(RobPieceDialogTest, AKindWithoutPiecesShowsTheNoPiecePanelToTheBlocksWidth) {
    auto dialog = open();
    ASSERT_TRUE(tap(*dialog, "tab2Button"));
    runFrames(2);
    EXPECT_TRUE(shown(*dialog, "robNoPieceUi"));
    EXPECT_FALSE(shown(*dialog, "pieceContent"));
    auto* none = dialog->findField("robNoPieceUi");
    // The width is measured after scaling, since the panel is fitted by its scale and its content
    // size alone could be wider. The small margin absorbs rounding.
    EXPECT_LE(none->contentSize().width * none->scaleX(), RobPieceDialog::kBlockWidth + 0.01);
}

}  // namespace
}  // namespace rob_piece_test

/*
 * Drives the raid dialog through its kind boxes, part list, compose buttons and token counter. A
 * kind selects the parts listed, the current part decides the assembly panel, and a compose passes
 * its guards before a request goes out. The reply starts the panel's animation, and until that
 * ends the dialog holds back further composes and the redraw of list and counter. Held pieces and
 * player values must be set before opening unless the test is about a live change.
 */
#include <gtest/gtest.h>

#include "RobPieceFixture.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Misc.h"
#include "app/ui/longMarch/RaidersOfArkDialog.h"
#include "app/ui/robPiece/RobNoPieceUi.h"
#include "app/ui/robPiece/RobPieceAssemblyUi.h"
#include "app/ui/robPiece/RobPieceSelectCellUi.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

namespace rob_piece_test {
namespace {

using nlohmann::json;

class RaidersOfArkDialogTest : public RobPieceTest {
  protected:
    // Without a tab the dialog picks its own kind, which the first test pins to 1. The twenty
    // frames let it finish opening before a test taps or reads it.
    std::shared_ptr<RaidersOfArkDialog> open(std::optional<int> tab = std::nullopt) {
        auto dialog = show<RaidersOfArkDialog>(tab);
        runFrames(20);
        return dialog;
    }
    static bool shown(BaseUi& screen, const char* name) {
        auto* node = screen.findField(name);
        return node && node->isVisible();
    }
    // The boxes sit inside a nested screen and are numbered from 1 like the kinds. Gives null when
    // the strip is not there.
    static engine::CheckBox* box(RaidersOfArkDialog& dialog, int n) {
        auto* strip = dynamic_cast<BaseUi*>(dialog.findField("RaidersOfArkCheckBox"));
        return strip ? strip->field<engine::CheckBox>("CheckBox" + std::to_string(n)) : nullptr;
    }
    static std::string label(BaseUi& screen, const char* name) {
        auto* text = screen.field<engine::Label>(name);
        return text ? text->string() : "";
    }
};

TEST_F(RaidersOfArkDialogTest, OpensOnKindOneWithItsFirstPartOnTheAssemblyPanel) {
    auto dialog = open();
    EXPECT_EQ(dialog->selectedType(), 1);
    EXPECT_EQ(dialog->currentPart(), "7");
    ASSERT_NE(dialog->panel(), nullptr);
    // Finds the panel by its tag in the holder, proving that the one the dialog reports is the one
    // on screen.
    EXPECT_EQ(dialog->findField("pieceListViewPanel")->getChildByTag(RobPieceAssemblyUi::kPanelTag),
              dialog->panel());
    EXPECT_EQ(dialog->listView()->itemCount(), 1u);
    EXPECT_TRUE(shown(*dialog, "CenterPanel"));
    EXPECT_FALSE(shown(*dialog, "RobNoPieceUi"));
    EXPECT_FALSE(shown(*dialog, "noHaveParts"));
    EXPECT_TRUE(box(*dialog, 1)->isSelected());
    EXPECT_FALSE(box(*dialog, 1)->isTouchEnabled()) << "the current kind's box cannot be tapped";
    EXPECT_TRUE(box(*dialog, 2)->isTouchEnabled());
}

// A kind with nothing to list swaps the centre for the no-piece screen and hides both arrows. That
// screen is told the kind on each change, so after the tap it reports 3 even though kind 3 has
// pieces.
TEST_F(RaidersOfArkDialogTest, AKindWithoutPiecesShowsTheNoPiecePanelAndTellsItTheKind) {
    auto dialog = open(2);
    EXPECT_TRUE(shown(*dialog, "RobNoPieceUi"));
    EXPECT_TRUE(shown(*dialog, "noHaveParts"));
    EXPECT_FALSE(shown(*dialog, "CenterPanel"));
    EXPECT_FALSE(shown(*dialog, "LeftButton"));
    EXPECT_FALSE(shown(*dialog, "RightButton"));
    EXPECT_EQ(dialog->panel(), nullptr);
    EXPECT_EQ(dynamic_cast<RobNoPieceUi*>(dialog->findField("RobNoPieceUi"))->showType(), 2);
    ASSERT_TRUE(tap(*dialog, "RaidersOfArkCheckBox.CheckBox3"));
    EXPECT_EQ(dynamic_cast<RobNoPieceUi*>(dialog->findField("RobNoPieceUi"))->showType(), 3)
        << "told also of a kind that holds pieces";
    EXPECT_EQ(dialog->currentPart(), "9");
}

// The border lies between 39 and 40. Below it the tap on box 5 toasts and the selection falls back
// to box 1; at 40 the kind changes without a toast.
TEST_F(RaidersOfArkDialogTest, TheMedalKindOpensAtItsLevel) {
    struct Case {
        int level;
        int kindAfter;
        bool toast;
    };
    for (const Case c : {Case{39, 1, true}, Case{40, 5, false}}) {
        SCOPED_TRACE(c.level);
        user({{"level", c.level}, {"rob", 12}, {"robst", kNow}});
        auto dialog = open();
        // Toasts pile up over both cases, so the last one alone proves nothing: at level 40 it
        // could still be the message left from level 39. Only a grown count makes it new.
        const std::size_t before = toasts().size();
        ASSERT_TRUE(tap(*dialog, "RaidersOfArkCheckBox.CheckBox5"));
        EXPECT_EQ(dialog->selectedType(), c.kindAfter);
        EXPECT_EQ(box(*dialog, 5)->isSelected(), !c.toast);
        EXPECT_EQ(box(*dialog, 1)->isSelected(), c.toast);
        const auto said = toasts();
        EXPECT_EQ(said.size() > before && said.back() == "Opens at level 40.", c.toast);
        dialog->close();
        runFrames(30);
    }
}

// Two refusals are covered: a missing piece, which stops both compose buttons, and a full medal
// store, which stops a medal part although its pieces are complete.
TEST_F(RaidersOfArkDialogTest, ComposeGuardsRefuseBeforeAnythingIsSent) {
    // Part 7 lacks piece 100704; part 6 of kind 1 is whole; medal part 50 is whole.
    part("50", 5, {"105001", "105002", "105003"}, 5);
    pieces({{"7", {{"num", 1}, {"c", {{"100701", 1}}}}},
            {"50", {{"num", 1}, {"c", {{"105001", 1}, {"105002", 1}, {"105003", 1}}}}}});
    json medals = json::object();
    // Fills the store with 300 medals, keyed 1000 to 1299, so that the limit is what refuses the
    // compose.
    for (int i = 0; i < 300; ++i)
        medals[std::to_string(1000 + i)] = {{"medalId", "1"}, {"lv", 1}};
    fill({{"medal", {{"info", medals}}}});
    {
        auto dialog = open();
        ASSERT_TRUE(tap(*dialog, "ComposeButton"));
        ASSERT_TRUE(tap(*dialog, "ComposeAllButton"));
        dialog->close();
        runFrames(30);
    }
    {
        auto dialog = open(5);
        EXPECT_EQ(dialog->currentPart(), "50");
        ASSERT_TRUE(tap(*dialog, "ComposeButton"));
        dialog->close();
        runFrames(30);
    }
    EXPECT_TRUE(commands().empty());
    // Three taps give three toasts in tap order; the equal first two come from the single compose
    // and the compose-all button.
    EXPECT_EQ(toasts(), (std::vector<std::string>{"Some pieces of this part are still missing.",
                                                  "Some pieces of this part are still missing.",
                                                  "You hold the most medals you may."}));
}

// Follows one compose from tap to end: request, reply, animation, then the updates that waited for
// it.
TEST_F(RaidersOfArkDialogTest, ACompletedComposePlaysTheNewPanelAndHoldsTapsAndRefreshUntilItEnds) {
    // Part 7 is whole, with two spare pieces, so one compose leaves it in the list.
    pieces({{"7", {{"num", 1}, {"c", {{"100701", 2}, {"100702", 2}, {"100703", 1}, {"100704", 1}}}}},
            {"6", {{"num", 1}, {"c", {{"100601", 1}}}}}});
    auto dialog = open();
    ASSERT_TRUE(tap(*dialog, "ComposeButton"));
    ASSERT_EQ(commands(), (std::vector<std::string>{"parts.compose"}));
    EXPECT_EQ(sent().back()["params"], json({{"partType", "7"}}));
    // The counts after one piece of each is used: 2 - 1 leaves one of 100701 and 100702, while 1 -
    // 1 uses up 100703 and 100704, which drop out. The reply carries the same numbers.
    pieces({{"7", {{"num", 1}, {"c", {{"100701", 1}, {"100702", 1}}}}},
            {"6", {{"num", 1}, {"c", {{"100601", 1}}}}}});
    answer({{"partspieces",
             {{"protect", 0},
              {"info",
               {{"7", {{"num", 1}, {"c", {{"100701", 1}, {"100702", 1}}}}},
                {"6", {{"num", 1}, {"c", {{"100601", 1}}}}}}}}}});
    EXPECT_EQ(toasts().back(), "Part composed.");
    ASSERT_NE(dialog->panel(), nullptr);
    EXPECT_TRUE(dialog->panel()->isplaying);
    EXPECT_EQ(dialog->currentPart(), "7");

    // Takes part 7 away and raises the tokens to 15 in mid-animation. Neither may show yet, so the
    // dialog must still read part 7 and 12/20.
    pieces({{"6", {{"num", 1}, {"c", {{"100601", 1}}}}}});
    user({{"level", 40}, {"rob", 15}, {"robst", kNow}});
    ASSERT_TRUE(tap(*dialog, "ComposeAllButton"));
    EXPECT_EQ(commands().size(), 1u) << "compose waits for the animation";
    EXPECT_EQ(dialog->currentPart(), "7") << "the list waits too";
    EXPECT_EQ(label(*dialog, "ItemLabel"), "12/20");

    // Long enough for the animation to end, after which the delayed list and counter are drawn
    // together.
    runFrames(60);
    EXPECT_EQ(dialog->currentPart(), "6") << "the used-up part left the list; the first remaining part shows";
    EXPECT_EQ(label(*dialog, "ItemLabel"), "15/20");
}

// The hold during an animation covers composing, not the list: a tap on another part swaps in a
// new panel that is at rest.
TEST_F(RaidersOfArkDialogTest, AListTapReplacesThePanelEvenWhileItPlays) {
    pieces({{"7", {{"num", 1}, {"c", {{"100701", 1}}}}}, {"6", {{"num", 1}, {"c", {{"100601", 1}}}}}});
    auto dialog = open();
    ASSERT_EQ(dialog->listView()->itemCount(), 2u);
    // The order of the list is not assumed; the test only needs the second entry to be a different
    // part.
    const std::string first = dialog->currentPart();
    dialog->panel()->play();
    ASSERT_TRUE(dialog->panel()->isplaying);
    auto* second =
        dynamic_cast<RobPieceSelectCellUi*>(dialog->listView()->items()[1]->children().front().get());
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(tap(*second, "infoButton"));
    EXPECT_NE(dialog->currentPart(), first);
    EXPECT_FALSE(dialog->panel()->isplaying);
    EXPECT_TRUE(second->isSelected());
}

TEST_F(RaidersOfArkDialogTest, TheTokenCounterRegeneratesAndShowsACountAboveTheCap) {
    auto dialog = open();
    EXPECT_EQ(label(*dialog, "ItemLabel"), "12/20");
    // One more token after 1200 seconds, 12 to 13, from the clock alone and without a reply.
    base().setServerTime(kNow + 1200);
    runFrames(2);
    EXPECT_EQ(label(*dialog, "ItemLabel"), "13/20");
    // Above the cap of 20 the count is neither cut down nor raised, though 5000 seconds have
    // passed since the stored time.
    user({{"level", 40}, {"rob", 25}, {"robst", kNow - 5000}});
    runFrames(2);
    EXPECT_EQ(label(*dialog, "ItemLabel"), "25/20");
}

// The part stays selected but gets no panel, so code that uses panel() must allow for null. Two
// pieces are too few and seven too many.
TEST_F(RaidersOfArkDialogTest, APartOfTooFewOrTooManyPiecesGetsNoPanel) {
    for (const json& list : {json{"100701", "100702"}, json{"1", "2", "3", "4", "5", "6", "7"}}) {
        SCOPED_TRACE(list.dump());
        part("7", 1, list);
        auto dialog = open();
        EXPECT_EQ(dialog->currentPart(), "7");
        EXPECT_EQ(dialog->panel(), nullptr);
        EXPECT_EQ(dialog->findField("pieceListViewPanel")->getChildByTag(RobPieceAssemblyUi::kPanelTag),
                  nullptr);
        dialog->close();
        runFrames(30);
    }
}

}  // namespace
}  // namespace rob_piece_test

// The section promotion: the emblems and number forms of each kind of climb, and the close refused while
// the emblems change.

#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "app/ui/arena/ArenaSectionUpDialog.h"
#include "engine/ui/Label.h"

namespace arena_test {
namespace {

// Opens the promotion dialog for a climb and checks it before, during and after the change, which
// moves on only as runFor passes time. The helper open already runs 0.1 seconds, so the tests' own
// waits add to that. The rank appears either as a figure placed beside numberLabel4 or in that
// label itself, and figure and number read the one or the other.
class ArenaSectionUpTest : public ArenaTest {
  protected:
    std::shared_ptr<ArenaSectionUpDialog> open(long long newRank, long long oldRank) {
        auto dialog = BaseUi::make<ArenaSectionUpDialog>(newRank, oldRank);
        dialog->show();
        runFor(0.1);
        return dialog;
    }
    static engine::Node* figure(ArenaSectionUpDialog& dialog, const char* name) {
        return dialog.findField("numberLabel4")->parent()->getChildByName(name);
    }
    static std::string number(ArenaSectionUpDialog& dialog) {
        return dialog.field<engine::Label>("numberLabel4")->string();
    }
};

TEST_F(ArenaSectionUpTest, EachClimbShowsItsEmblemsAndNumberForm) {
    // The new rank comes first: this is a climb from 250, section 3, to 50, section 2.
    auto silverToGold = open(50, 250);
    EXPECT_EQ(silverToGold->oldSection(), 3);
    EXPECT_EQ(silverToGold->newSection(), 2);
    for (int section = 1; section <= 4; ++section)
        EXPECT_EQ(silverToGold->findField("sectionPanel" + std::to_string(section))->isVisible(),
                  section == 2 || section == 3)
            << section;
    EXPECT_EQ(silverToGold->field<engine::Label>("labelTitle2")->string(), getlocal("arena_section_rank_2"));
    EXPECT_EQ(number(*silverToGold), "");
    auto* font = dynamic_cast<engine::Label*>(figure(*silverToGold, ArenaSectionUpDialog::kOldFigure));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->string(), "250");
    runFor(2.1);
    // The pointer was taken before the change, so this form keeps one label and rewrites its text
    // from 250 to 50.
    EXPECT_EQ(font->string(), "50");
    EXPECT_EQ(silverToGold->findField("sectionPanel2")->opacity(), 255);
    silverToGold->closeButtonClick();

    auto goldToDiamond = open(3, 25);
    EXPECT_EQ(goldToDiamond->newSection(), 1);
    // A climb into section 1 uses two figures: the new one waits at opacity 0, and the old one is
    // removed by the end.
    ASSERT_NE(figure(*goldToDiamond, ArenaSectionUpDialog::kNewFigure), nullptr);
    EXPECT_EQ(figure(*goldToDiamond, ArenaSectionUpDialog::kNewFigure)->opacity(), 0);
    runFor(2.1);
    EXPECT_EQ(figure(*goldToDiamond, ArenaSectionUpDialog::kOldFigure), nullptr);
    EXPECT_EQ(figure(*goldToDiamond, ArenaSectionUpDialog::kNewFigure)->opacity(), 255);
    goldToDiamond->closeButtonClick();

    auto bronzeToSilver = open(999, 1500);
    EXPECT_EQ(bronzeToSilver->oldSection(), 4);
    EXPECT_EQ(bronzeToSilver->newSection(), 3);
    EXPECT_EQ(number(*bronzeToSilver), "1500");
    runFor(2.1);
    EXPECT_EQ(number(*bronzeToSilver), "999");
}

TEST_F(ArenaSectionUpTest, TheCloseIsRefusedWhileTheEmblemsChange) {
    auto dialog = open(50, 250);
    EXPECT_TRUE(dialog->isPlaying());
    // With the 0.1 seconds from open this makes 1.6, still within the change; the later 0.6 makes
    // 2.2, when the close is accepted.
    runFor(1.5);
    dialog->closeButtonClick();
    EXPECT_EQ(BaseDialog::getDialogForName("ArenaSectionUpDialog"), dialog);
    runFor(0.6);
    EXPECT_FALSE(dialog->isPlaying());
    dialog->closeButtonClick();
    runFor(0.5);
    EXPECT_EQ(BaseDialog::getDialogForName("ArenaSectionUpDialog"), nullptr);
}

}  // namespace
}  // namespace arena_test

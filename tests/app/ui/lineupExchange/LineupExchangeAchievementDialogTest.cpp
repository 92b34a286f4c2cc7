// The formation achievements: the sums of the steps reached, the list with the steps still to reach
// first, and one step's row.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/resCfg.h"
#include "app/core/ui/lists/CustomListView.h"
#include "app/ui/lineupExchange/AchievementLeftCellUi.h"
#include "app/ui/lineupExchange/LineupExchangeAchievementDialog.h"
#include "app/ui/lineupExchange/LineupExchangeFixture.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace lineup_test {
namespace {

// Opens the achievement dialog over a line-up matrix with a chosen star and compares what it shows
// with the steps that star reaches. The matrix has to be in place before the dialog is made and
// shown, and the checks read its labels and list cells after a second of game time. A star of n
// reaches steps 1 to n of the ten.
class LineupExchangeAchievementDialogTest : public LineupExchangeTest {
  protected:
    std::shared_ptr<LineupExchangeAchievementDialog> open(int star) {
        matrix("m1", {{"m1", 1}}, star);
        auto dialog = BaseUi::make<LineupExchangeAchievementDialog>();
        dialog->show();
        runFor(1);
        return dialog;
    }
    static std::string text(BaseUi& screen, const std::string& name) {
        return screen.field<engine::Label>(name)->string();
    }
    // Each row as "h:<heading>", "+<step>" (reached) or "-<step>".
    static std::vector<std::string> rows(const LineupExchangeAchievementDialog& dialog) {
        std::vector<std::string> shown;
        for (const auto& cell : dialog.listView()->cells()) {
            // The cast is not checked, so the list may hold only AchievementLeftCellUi cells. The
            // step number is read only for rows that are not headings.
            auto* row = dynamic_cast<AchievementLeftCellUi*>(cell.get());
            if (row->cellType() == AchievementLeftCellUi::kHeading)
                shown.push_back("h:" + row->getTheTitle().value_or(""));
            else
                shown.push_back((row->cellType() == AchievementLeftCellUi::kReached ? "+" : "-") +
                                std::to_string(*row->achievementType()));
        }
        return shown;
    }
};

// A heading appears only when it has rows below it: star 0 has no "have" heading and star 10 no
// "no" heading. At star 3, steps 4 to 10 come first, then 1 to 3.
TEST_F(LineupExchangeAchievementDialogTest, SumsAndRowsFollowTheStepsReached) {
    const std::string no = "h:" + getlocal("maintask_achievement_no");
    const std::string have = "h:" + getlocal("maintask_achievement_have");
    struct Case {
        int star;
        std::vector<std::string> sums;
        std::vector<std::string> rows;
    } cases[] = {
        {0,
         {"+0%", "+0%", "+0%", "+0%", "+0%"},
         {no, "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10"}},
        {3,
         {"+2%", "+0%", "+2%", "+2%", "+0%"},
         {no, "-4", "-5", "-6", "-7", "-8", "-9", "-10", have, "+1", "+2", "+3"}},
        {10,
         {"+5%", "+5%", "+5%", "+5%", "+7%"},
         {have, "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        auto dialog = open(c.star);
        // Labels count from 1 and the sums from 0, so attributeNumb5Label is checked against
        // sums[4].
        for (int line = 1; line <= 5; ++line)
            EXPECT_EQ(text(*dialog, "attributeNumb" + std::to_string(line) + "Label"), c.sums[line - 1])
                << line;
        EXPECT_EQ(rows(*dialog), c.rows);
        // The dialog is closed and given time to go before the next case changes the star and
        // opens a new one.
        dialog->closeNoLead();
        runFor(1);
    }
}

TEST_F(LineupExchangeAchievementDialogTest, AStepRowShowsItsBonusQualityAndPlate) {
    // Star 5 makes the fifth step the last one reached, so its row must carry the reached plate.
    auto dialog = open(5);
    const auto& cells = dialog->listView()->cells();
    AchievementLeftCellUi* fifth = nullptr;
    AchievementLeftCellUi* heading = nullptr;
    for (const auto& cell : cells) {
        auto* row = dynamic_cast<AchievementLeftCellUi*>(cell.get());
        // achievementType is an optional, and comparing an empty one with 5 is simply false, so
        // rows without a step need no check of their own.
        if (row->achievementType() == 5) fifth = row;
        if (!heading && row->cellType() == AchievementLeftCellUi::kHeading) heading = row;
    }
    ASSERT_NE(fifth, nullptr);
    const std::string bonus = text(*fifth, "acctitle3");
    EXPECT_EQ(bonus.substr(bonus.size() - 3), "+3%");
    // Finding the text at position 0 means that the bonus line begins with it; the check above
    // covers its end.
    EXPECT_EQ(bonus.find(getlocal("maintask_AddRange1") + getlocal("maintask_battleTank")), 0U);
    const engine::Color3B quality = getQualityColor(3);
    // The quality colour has no alpha, so it is widened with 255 to compare with the label's
    // four-part colour.
    EXPECT_EQ(fifth->field<engine::Label>("acctitle1")->textColor(),
              (engine::Color4B{quality.r, quality.g, quality.b, 255}));
    EXPECT_EQ(fifth->field<engine::ImageView>("achievementBg")->pictureName(),
              resCfg::pngOrJpg2Webp(AchievementLeftCellUi::kReachedPlate));
    // Step and heading rows share one layout, and each kind hides the other's panel.
    EXPECT_FALSE(fifth->field("getTheTitlePanel")->isVisible());
    ASSERT_NE(heading, nullptr);
    EXPECT_FALSE(heading->field("achievementPanel")->isVisible());
    // The heading's height is a fraction, so it is compared within a small tolerance.
    EXPECT_NEAR(heading->field("rootPanel")->contentSize().height, 57.8, 0.01);
}

}  // namespace
}  // namespace lineup_test

// The large reward dialog: up to three rewards placed in one centred row, more in scrolling rows of three,
// and the plunder result's token count.

#include <gtest/gtest.h>

#include "RewardDialogsFixture.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonGetRewardBigDialog.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

using nlohmann::json;

// Tells the dialog's two ways of showing rewards apart. Up to three cells are children of the
// reward area itself, and from four on they sit in the list view.
class CommonGetRewardBigDialogTest : public RewardDialogsTest {
  protected:
    // The centres of the cells placed straight in the reward area, left to right.
    static std::vector<double> placed(BaseUi& dialog) {
        // Checks each cell while collecting it: it must stand at half the panel's height with its
        // own button hidden. An empty result means that no cell was placed directly.
        std::vector<double> xs;
        for (const auto& child : dialog.field("rewardPanel")->children())
            if (auto* cell = dynamic_cast<CommonItemCellUi*>(child.get())) {
                EXPECT_EQ(cell->position().y, dialog.field("rewardPanel")->contentSize().height / 2);
                EXPECT_FALSE(cell->field("mainButton")->isVisible());
                xs.push_back(cell->position().x);
            }
        return xs;
    }
};

TEST_F(CommonGetRewardBigDialogTest, UpToThreeRewardsStandInACentredRowMoreScrollInRowsOfThree) {
    // The reward area's width and the distance of the outer cells' centres from its edges when
    // three stand in it.
    const double width = 450, half = 75;
    struct Case {
        const char* rewards;
        std::vector<double> xs;
    };
    // The centres work out as 225 for one reward, 135 and 315 for two, and 75, 225 and 375 for
    // three. The fourth case expects none, as its cells go to the list.
    const Case cases[] = {
        {"3_1", {width / 2}},
        {"3_1|4_2", {width / 2 - 90, width / 2 + 90}},
        {"3_1|4_2|1_3_1013", {half, width / 2, width - half}},
        {"3_1|4_2|1_3_1013|1_4_1014", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        auto dialog = open<CommonGetRewardBigDialog>("Rewards", c.rewards, 1);
        EXPECT_EQ(placed(*dialog), c.xs);
        // The list shows exactly when no cell was placed directly, so the two ways never appear
        // together.
        EXPECT_EQ(dialog->listView()->isVisible(), c.xs.empty());
        dialog->close();
    }
    auto four = open<CommonGetRewardBigDialog>("Rewards", "3_1|4_2|1_3_1013|1_4_1014", 1);
    EXPECT_EQ(four->listView()->cells().size(), 4u);
    EXPECT_EQ(four->listView()->rowOrCol(), 3);
    // Four cells in rows of three make two rows, the second holding a single cell.
    EXPECT_EQ(four->listView()->itemCount(), 2u);
    EXPECT_TRUE(four->listView()->isTouchEnabled());
}

TEST_F(CommonGetRewardBigDialogTest, PlunderResultShowsTokensLeftOfTheMostAndThePieceInItsColour) {
    // The token time equals the server time, so no time has passed in which tokens could come back
    // and the 7 stands.
    base().setServerTime(5000);
    Player::instance().update({{"rob", 7}, {"robst", 5000}});
    auto dialog = open<CommonGetRewardBigDialog>(
        "Rewards", "10_1_100601", 2, CommonGetRewardDialog::CallBack{},
        json{{"data", {{"success", true}, {"robrewards", json::array({"x"})}, {"robId", "10_1_100601"}}}});
    EXPECT_EQ(dialog->field<engine::Label>("numLabel")->string(), "7/20");
    // The expected colour comes from the piece's own quality, with full opacity added for the
    // label.
    const auto colour = getQualityColor(parseReward("10_1_100601").front().quality);
    EXPECT_EQ(dialog->field<engine::Label>("topEndLabel")->textColor(),
              (engine::Color4B{colour.r, colour.g, colour.b, 255}));
}

TEST_F(CommonGetRewardBigDialogTest, ARepetitionOpensTheLargeDialogAgain) {
    auto dialog = open<CommonGetRewardBigDialog>("Rewards", "3_1", 8);
    ASSERT_TRUE(tap(*dialog, "leftButton"));
    answer({{"rewards", "3_5|4_5"}});
    // The dialog opened by the reply must again be the large one, not the ordinary reward dialog
    // whose repetition logic it shares.
    auto top = BaseDialog::topDialog();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->className(), "CommonGetRewardBigDialog");
    EXPECT_FALSE(dialog->isRunning());
}

}  // namespace
}  // namespace shared_layouts_test

// The choose-one package's cell: the reward it shows, the highlight and tick that its tap and its owner
// set, and the owner's callback.

#include <gtest/gtest.h>

#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/ui/camp/CampSuperTankRetiredCellUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/ui/CheckBox.h"
#include "support/ScreenTest.h"

namespace {

// Loads the game config and the English texts before each test, since the cell is built from a
// reward id that is looked up there. The test then drives one cell by its own tap and by the two
// setters its owner uses, counting callbacks.
class CampSuperTankRetiredCellUiTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
    }
    static bool ticked(BaseUi& cell) { return cell.field<engine::CheckBox>("selectCheckBox")->isSelected(); }
};

TEST_F(CampSuperTankRetiredCellUiTest, ATapChoosesTheCellAndItsOwnerClearsIt) {
    int calls = 0;
    auto cell = show<CampSuperTankRetiredCellUi>("6_1_46", [&calls] { ++calls; });
    EXPECT_EQ(cell->contentSize(), (engine::Size{124, 237}));
    auto* holder = cell->field("commonitemPabel");
    ASSERT_EQ(holder->childCount(), 1u);
    auto* reward = dynamic_cast<CommonItemCellUi*>(holder->children().front().get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardId(), "6_1_46");
    EXPECT_TRUE(reward->field("des2Label")->isVisible());
    EXPECT_TRUE(reward->field("mainButton")->isVisible());
    EXPECT_FALSE(cell->isChosen());
    // The tick box takes no touches itself; the button over the cell sets it, so the tick and the
    // chosen state change together.
    EXPECT_FALSE(cell->field<engine::CheckBox>("selectCheckBox")->isTouchEnabled());

    ASSERT_TRUE(tap(*cell, "selectedButton"));
    EXPECT_TRUE(cell->isChosen());
    EXPECT_TRUE(ticked(*cell));
    EXPECT_EQ(calls, 1);
    // Clears the highlight and the tick without calling the owner back.
    cell->setVisibleBoxImagefalse();
    EXPECT_FALSE(cell->isChosen());
    EXPECT_FALSE(ticked(*cell));
    EXPECT_EQ(calls, 1);
    // This setter reports to the owner even when it clears, unlike the one above.
    cell->setVisibleBoxImage(false);
    EXPECT_EQ(calls, 2) << "the owner is told in both cases";
}

}  // namespace

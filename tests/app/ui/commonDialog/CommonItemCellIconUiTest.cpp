// The layout icon cell: the count rule, the empty part slot, the frame redrawn on a change of quality,
// the level and refit badges.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CommonDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

// Each test builds the cell with show, drives its setters and reads the result back from child
// nodes by layout name, so renaming a node in the layout breaks these tests. A reward string goes
// through first, which takes the front record and therefore needs a string that parses to at least
// one. Later steps reuse the same cell, so they also check that a setter clears what the previous
// one drew.
class CommonItemCellIconUiTest : public CommonDialogsTest {
  protected:
    static RewardRecord first(const std::string& reward) { return parseReward(reward).front(); }
    static std::string text(BaseUi& cell, const char* name) {
        return cell.field<engine::Label>(name)->string();
    }
};

TEST_F(CommonItemCellIconUiTest, CountShowsAboveOneExceptForGoldAndGems) {
    auto cell = show<CommonItemCellIconUi>();
    // One cell serves all the rewards, so the empty text expected for 1_0_1201 also proves that
    // the 5 drawn just before it is cleared. For 4_300 the count of 300 is above one and still
    // stays blank.
    for (const auto& [reward, count] :
         {std::pair{"1_1_1201", ""}, {"1_5_1201", "5"}, {"1_0_1201", ""}, {"3_15000", ""}, {"4_300", ""}}) {
        SCOPED_TRACE(reward);
        cell->setFromRewardData(first(reward));
        EXPECT_EQ(text(*cell, "lbNumber"), count);
    }
}

TEST_F(CommonItemCellIconUiTest, EmptyPartSlotShowsItsPlaceholderAndName) {
    auto cell = show<CommonItemCellIconUi>();
    auto name = engine::Label::create();
    cell->setNameLabel(name.get());
    // The 3 given here picks the name text parts_type_3, and it must be set before setInfo draws
    // the slot with an empty icon.
    cell->setSpecialType(CommonItemCellIconUi::E_CampParts, 3);
    cell->setInfo("", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "");
    EXPECT_TRUE(cell->field<engine::Sprite>("itemSprite")
                    ->pictureName()
                    .starts_with("ccs/UiImages/common/camp_img_zhaungjia."));
    EXPECT_EQ(name->string(), getlocal("parts_type_3"));
    const auto white = getQualityColor(1);
    // The quality colour supplies only red, green and blue here, so the opaque alpha is added for
    // the comparison.
    EXPECT_EQ(name->textColor(), (engine::Color4B{white.r, white.g, white.b, 255}));
    EXPECT_EQ(cell->field("itembg")->displayedColor(), getQualityBgColor(1));
    EXPECT_FALSE(cell->field("jiaoBiao")->isVisible());
}

TEST_F(CommonItemCellIconUiTest, FrameFollowsTheQualityAcrossAnIconWithoutOne) {
    auto cell = show<CommonItemCellIconUi>();
    RewardRecord purple = first("1_2_1014");
    ASSERT_FALSE(purple.icon.empty());
    // The quality is forced to 4, so the expected frame does not depend on what the item's
    // configuration holds.
    purple.quality = 4;
    cell->setFromRewardData(purple);
    EXPECT_EQ(cell->field("itembg")->displayedColor(), getQualityBgColor(4));
    cell->setIcon("ccs/UiImages/icon/item_1201.png", std::nullopt, std::nullopt);
    EXPECT_EQ(cell->field("itembg")->displayedColor(), getQualityBgColor(1));
    // The very same record is applied again: a cell that skipped drawing for an unchanged record
    // would stay in the frame of quality 1.
    cell->setFromRewardData(purple);
    EXPECT_EQ(cell->field("itembg")->displayedColor(), getQualityBgColor(4));
}

TEST_F(CommonItemCellIconUiTest, LevelAndRefitBadges) {
    auto cell = show<CommonItemCellIconUi>();
    cell->setLevel(7);
    EXPECT_TRUE(cell->field("jiaoBiao")->isVisible());
    EXPECT_EQ(text(*cell, "lbLevel"), "7");
    cell->setLevel(std::nullopt);
    EXPECT_FALSE(cell->field("jiaoBiao")->isVisible());
    // A refit level of 0 leaves the text empty instead of showing +0.
    cell->setChangeLevel(0);
    EXPECT_EQ(text(*cell, "lbChange"), "");
    cell->setChangeLevel(2);
    EXPECT_EQ(text(*cell, "lbChange"), "+2");
    int taps = 0;
    cell->setItemClick([&taps] { ++taps; });
    EXPECT_TRUE(tap(*cell, "ItemButton"));
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace shared_layouts_test

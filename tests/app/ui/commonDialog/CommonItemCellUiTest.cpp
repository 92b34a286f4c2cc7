// The layout reward cell: the ship clip, gold and gems, the name choice, redrawing for another reward, and
// the detail box of a tap.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CommonDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonRandomItemCellUi.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

// Cells are shown from a reward string and optional flags, and their labels, frame and button are
// read back by layout name. A new reward redraws the existing nodes in place, while a tap leads
// out of the cell into a separate dialog found by its class name. The helper descendant searches
// that dialog depth first and returns a pointer owned by the node tree, or null, so it is valid
// only while the dialog lives.
class CommonItemCellUiTest : public CommonDialogsTest {
  protected:
    static std::string text(BaseUi& cell, const char* name) {
        return cell.field<engine::Label>(name)->string();
    }
    static bool shown(BaseUi& cell, const char* name) { return cell.field(name)->isVisible(); }
    static engine::Node* descendant(engine::Node& node, const std::string& name) {
        for (const auto& child : node.children()) {
            if (child->name() == name) return child.get();
            if (auto* found = descendant(*child, name)) return found;
        }
        return nullptr;
    }
};

TEST_F(CommonItemCellUiTest, ShipIsClippedWithItsClassLabelAndCount) {
    auto cell = show<CommonItemCellUi>("26_3_10100");
    auto* picture = cell->field("itemImage");
    EXPECT_EQ(picture->anchorPoint(), (engine::Vec2{0, 0}));
    // With the anchor in the corner, the picture is shifted to (-78, 5), so that the clip shows
    // the wanted part of the ship.
    EXPECT_EQ(picture->position(), (engine::Vec2{10 - 88, 35 - 30}));
    EXPECT_TRUE(shown(*cell, "tankTypeSprite"));
    EXPECT_EQ(text(*cell, "numLabel"), "3");
    EXPECT_TRUE(shown(*cell, "desLabel"));
    EXPECT_FALSE(shown(*cell, "des2Label"));

    // The picture node is reused, so the redraw must undo the ship's anchor and offset and hide
    // the class label; otherwise an ordinary item would appear shifted.
    cell->setRewardId("1_2_1014");
    EXPECT_EQ(picture->anchorPoint(), (engine::Vec2{0.5, 0.5}));
    EXPECT_EQ(picture->position(), (engine::Vec2{45, 45}));
    EXPECT_FALSE(shown(*cell, "tankTypeSprite"));
    EXPECT_EQ(text(*cell, "numLabel"), "2");
}

TEST_F(CommonItemCellUiTest, GemsShowNoCountInFrameFiveAndTheNameInItsQualityColour) {
    // The second argument moves the name from desLabel to des2Label.
    auto cell = show<CommonItemCellUi>("4_300", true);
    EXPECT_FALSE(shown(*cell, "numLabel"));
    // Gems get frame 5 regardless of their record, while the name takes its colour from the
    // record's own quality, so the two are checked separately.
    EXPECT_EQ(cell->field("qualityImage")->displayedColor(), getQualityBgColor(5));
    EXPECT_TRUE(shown(*cell, "des2Label"));
    const auto colour = getQualityColor(parseReward("4_300").front().quality);
    EXPECT_EQ(cell->field<engine::Label>("des2Label")->textColor(),
              (engine::Color4B{colour.r, colour.g, colour.b, 255}));
    EXPECT_FALSE(shown(*cell, "mainButton"));
}

TEST_F(CommonItemCellUiTest, TapOpensTheDetailBoxOnlyWithTips) {
    // The third argument hides the name. Without the fourth, the button stays hidden and there is
    // nothing to tap.
    auto plain = show<CommonItemCellUi>("1_2_1014", false, true);
    EXPECT_FALSE(shown(*plain, "desLabel"));
    EXPECT_FALSE(shown(*plain, "mainButton"));
    // No box may exist yet, so the one found further down must come from the tap.
    EXPECT_EQ(BaseDialog::getDialogForName("CommonMsgBoxDialog"), nullptr);

    auto cell = show<CommonItemCellUi>("1_2_1014", false, false, true);
    ASSERT_TRUE(tap(*cell, "mainButton"));
    auto box = BaseDialog::getDialogForName("CommonMsgBoxDialog");
    ASSERT_NE(box, nullptr);
    auto* itemNode = descendant(*box, "itemNode");
    ASSERT_NE(itemNode, nullptr);
    // Exactly one child shows that the box received the item's icon once.
    EXPECT_EQ(itemNode->childCount(), 1u);
}

TEST_F(CommonItemCellUiTest, SparkleEndsAtTwoAndAHalfSecondsAndPlaysAgain) {
    auto cell = show<CommonItemCellUi>("1_2_1014");
    auto* panel = cell->field("particlePanel");
    // The second pass proves that the sparkle can restart: anything left from the first would make
    // the count exceed 4.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        cell->createOneAnimate();
        EXPECT_EQ(panel->childCount(), 4u);
        // The two waits bracket the end: at 2.4 seconds all four nodes remain, and at 2.6 they are
        // gone.
        runFor(2.4);
        EXPECT_EQ(panel->childCount(), 4u);
        runFor(0.2);
        EXPECT_EQ(panel->childCount(), 0u);
    }
}

TEST_F(CommonItemCellUiTest, RandomPlaceholderHasTheRewardCellsFootprint) {
    auto cell = show<CommonRandomItemCellUi>();
    // The reward cell's size is read from its layout without building one, so the placeholder can
    // stand in for it in a list without moving its neighbours.
    EXPECT_EQ(cell->getStaticSize(),
              BaseUi::getStaticSize("CommonItemCellUi", BaseUi::uiPath("commonDialog", "CommonItemCellUi")));
    EXPECT_EQ(text(*cell, "txtName"), getlocal("random_reward"));
    EXPECT_EQ(cell->field("spItem")->position(), cell->field("spQuality")->position());
    // The button accepts a tap even though no handler was given.
    EXPECT_TRUE(tap(*cell, "btnMain"));
}

}  // namespace
}  // namespace shared_layouts_test

// The item cells: the reward cell in a reward list's slot, the bare icon nested small and taking taps
// anywhere on it, and the sizes the design gives their pictures.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SharedLayoutsTestSupport.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "engine/ui/Panel.h"

namespace shared_layouts_test {
namespace {

// Measures the cells as they stand on the scene, with the real layouts and no game data. Boxes are
// converted to scene coordinates before they are compared, so nesting, scale and position are all
// part of the result. The list test places a cell in a slot, the icon tests nest and tap it, and
// the last one goes through picture sizes by layout and field name. Each field must exist under
// its name in the layout, or the lookup has nothing to measure.
TEST_F(SharedLayoutsTest, ARewardCellSitsCentredInItsSlotWithItsTwoLineNameReachingBelow) {
    auto host = std::make_shared<engine::Panel>();
    host->setContentSize({450, 150});
    scene->addChild(host);
    auto list = ListView::create(*host, 150, 150, 2);
    // The list takes a function that makes the cell, not a finished cell. Time has to run before
    // the slot can be asked for its content.
    list->addCell([] { return BaseUi::make<CellOwner>("CommonItemCellUi", std::vector<std::string>{}); });
    runFor(1);
    ASSERT_EQ(list->cells().size(), 1u);
    // The list hands out its holders under a more general type; this cast relies on their being
    // ListViewCell objects.
    auto* slot = static_cast<ListViewCell*>(list->cells().front().get());
    auto* cell = dynamic_cast<BaseUi*>(slot->ui());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->contentSize(), (engine::Size{150, 130}));

    const engine::Rect slotBox = boxOnScene(*slot);
    const engine::Rect cellBox = boxOnScene(*cell);
    EXPECT_DOUBLE_EQ(cellBox.minX(), slotBox.minX());
    // The cell is 130 high in a slot of 150, and the 20 left over are split evenly into 10 below
    // and 10 above.
    EXPECT_DOUBLE_EQ(cellBox.minY() - slotBox.minY(), 10);
    EXPECT_DOUBLE_EQ(slotBox.maxY() - cellBox.maxY(), 10);
    // The frame's 100 x 100 over x 25 to 125 and y 28 to 128 of the cell.
    const engine::Rect frame = boxOnScene(*cell->findField("qualityImage"));
    EXPECT_DOUBLE_EQ(frame.minX() - cellBox.minX(), 25);
    EXPECT_DOUBLE_EQ(frame.minY() - cellBox.minY(), 28);
    EXPECT_EQ(frame.size, (engine::Size{100, 100}));
    const engine::Rect twoLines = boxOnScene(*cell->findField("des2Label"));
    // The name reaches 25 below the slot, which is 35 below the cell itself, as the cell starts 10
    // above the slot's lower edge. A list must leave room for that under its last row.
    EXPECT_NEAR(slotBox.minY() - twoLines.minY(), 25, 0.5);
}

TEST_F(SharedLayoutsTest, TheIconNestedAtFourFifthsIsEightyWideWithItsNameTwelveBelow) {
    auto host = showLayout("test", "IconHostUi");
    auto* icon = dynamic_cast<BaseUi*>(host->findField("commonItemCellIconUi"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->filePath(), BaseUi::uiPath("commonDialog", "CommonItemCellIconUi"));
    const engine::Rect box = boxOnScene(*icon);
    // The icon's 100 at a scale of four fifths gives 80 on the scene.
    EXPECT_NEAR(box.size.width, 80, 1e-9);
    EXPECT_NEAR(box.size.height, 80, 1e-9);
    const engine::Rect name = boxOnScene(*icon->findField("nameLabel"));
    // Measured from the icon's lower edge to the middle of the name. The 12 on the scene are 15 in
    // the icon's own units, since 15 * 0.8 = 12.
    EXPECT_NEAR(box.minY() - (name.minY() + name.size.height / 2), 12, 1e-9);
}

TEST_F(SharedLayoutsTest, ATapAnywhereOnTheIconReachesItsLowestButton) {
    auto cell = show<CellOwner>("CommonItemCellIconUi", std::vector<std::string>{"ItemButtonClick"});
    // The cell is moved off the origin, so the points below, given in its own coordinates, have to
    // be converted before they are tapped.
    cell->setPosition(200, 300);
    // The centre, over the icon in its clipping panel, and the corners under the marks, count, badge and
    // level plate.
    const engine::Vec2 points[] = {{50, 50}, {94, 93}, {90, 6}, {8, 94}, {20, 12}, {78, 84}};
    for (const engine::Vec2 point : points) {
        SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.y));
        // Clearing first lets every point be judged alone: a tap that is swallowed leaves the list
        // empty, and one reported twice leaves two entries.
        cell->taps.clear();
        touch.tapAt(onScene(*cell, point));
        EXPECT_EQ(cell->taps, (std::vector<std::string>{"ItemButtonClick"}));
    }
    // The button lies under every other node of the cell.
    EXPECT_EQ(cell->findField("rootPanel")->children().front().get(), cell->findField("ItemButton"));
}

TEST_F(SharedLayoutsTest, CellPicturesTakeTheSizesTheDesignGives) {
    struct Case {
        const char* layout;
        const char* field;
        engine::Size size;
    };
    // The sizes are those of the nodes in the layouts before any game picture is put in.
    const Case cases[] = {
        {"CommonItemCellUi", "qualityImage", {100, 100}},
        {"CommonItemCellUi", "partsprite", {100, 100}},
        {"CommonItemCellUi", "nationalFlag", {70, 42}},
        {"CommonItemCellUi", "tankTypeSprite", {46, 46}},
        {"CommonItemCellIconUi", "itembg", {100, 100}},
        {"CommonItemCellIconUi", "itemSprite", {100, 100}},
        {"CommonItemCellIconUi", "jiaoBiao10", {100, 100}},
        {"CommonItemCellIconUi", "jiaoBiaoBg", {38, 20}},
        {"CommonItemCellIconUi", "redPoint", {24, 24}},
        {"CommonItemCell", "itembg", {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + "." + c.field);
        auto cell = showLayout("commonDialog", c.layout);
        engine::Node* node = cell->findField(c.field);
        // A missing field ends the whole test here, before the pointer is used, whereas a wrong
        // size lets the remaining cases run on.
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->contentSize(), c.size);
    }
}

}  // namespace
}  // namespace shared_layouts_test

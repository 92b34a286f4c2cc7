/*
 * Exercises the two list views on panels of known size: CustomListView, which stacks ready-made
 * cell screens and resizes its inner container around them, and ExListView, which asks a factory
 * for its cells. Positions are worked out from cell heights and widths, so the cell helper fixes
 * both. The drag test also checks the global touch flags that buttons and lists share.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ListsTestSupport.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/CustomListView.h"
#include "app/core/ui/lists/ExListView.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

using lists_test::ListsTest;

namespace {

// A cell screen whose canvas is `height` high.
std::shared_ptr<BaseUi> cellOf(double height) {
    auto cell = BaseUi::make<BaseUi>(BaseUi::uiPath("test", "TallCellUi"));
    // The width stays 300 whatever the height, and the horizontal test relies on it as the step
    // between cells.
    cell->findField("rootPanel")->setContentSize({300, height});
    return cell;
}

class CustomListViewTest : public ListsTest {};

TEST_F(CustomListViewTest, CellsStackFromTheTopDownInTheOrderAdded) {
    auto view = CustomListView::create(panel({300, 300}), 1);
    std::vector<std::shared_ptr<BaseUi>> cells{cellOf(100), cellOf(50), cellOf(200)};
    view->addCell(cells[0]);
    view->addCell(cells[1]);
    EXPECT_EQ(view->innerContainerSize().height, 300) << "a low stack keeps the view's size";
    EXPECT_EQ(cells[0]->position().y, 50);
    EXPECT_EQ(cells[1]->position().y, 0);
    // A cell's y is the total height of the cells after it. With 100 and 50 that gave 50 and 0;
    // another 200 lifts them to 250 and 200. The stack of 350 now exceeds the view's 300, so the
    // container grows and moves by 300 - 350 = -50.
    view->addCell(cells[2]);
    EXPECT_EQ(view->innerContainerSize().height, 350);
    EXPECT_EQ(cells[0]->position().y, 250);
    EXPECT_EQ(cells[1]->position().y, 200);
    EXPECT_EQ(cells[2]->position().y, 0);
    EXPECT_EQ(view->innerContainerPosition().y, -50) << "the view shows the first cell";

    // A screen without a canvas changes nothing.
    view->addCell(BaseUi::make<BaseUi>());
    EXPECT_EQ(view->cells().size(), 3u);
    EXPECT_EQ(view->innerContainerSize().height, 350);

    // After clear, cells stack as in a new view.
    view->clear();
    EXPECT_TRUE(view->cells().empty());
    EXPECT_EQ(view->innerContainerSize().height, 300);
    auto again = cellOf(100);
    view->addCell(again);
    EXPECT_EQ(again->position().y, 0);
    // The offset holds only the new cell's height; a leftover from before clear would make it
    // larger than 100.
    EXPECT_EQ(view->cellInnerOffset().height, 100);
}

TEST_F(CustomListViewTest, AHorizontalViewPutsEachCellRightOfTheOnesBefore) {
    auto view = CustomListView::create(panel({500, 300}), 2);
    auto first = cellOf(100), second = cellOf(100);
    view->addCell(first);
    view->addCell(second);
    EXPECT_EQ(first->position().x, 0);
    EXPECT_EQ(second->position().x, 300);
    // Two cells of 300 pass the view's 500, so the container takes their full width.
    EXPECT_EQ(view->innerContainerSize().width, 600);
}

TEST_F(CustomListViewTest, TheLoadingImageSitsBelowThePanelAndGoesWithTheFirstCell) {
    auto view = CustomListView::create(panel({300, 300}), 1);
    view->setEmptyMessage(std::string("none"));
    ASSERT_NE(view->loadingSprite(), nullptr);
    EXPECT_EQ(view->loadingSprite()->localZOrder(), -1);
    ASSERT_NE(view->emptyMessageUi(), nullptr);
    // The message is set but stays hidden, although there are no cells yet, while the loading
    // image is up.
    EXPECT_FALSE(view->emptyMessageUi()->isVisible());
    view->addCell(cellOf(100));
    EXPECT_FALSE(view->loadingSprite()->isVisible());
}

TEST_F(CustomListViewTest, ADragOfMoreThanTenPixelsOnTheViewIsNoTap) {
    auto view = CustomListView::create(panel({640, 300}), 1);
    // Without inertia the view does not drift on after the finger lifts, which could carry over
    // into the next case.
    view->setInertiaScrollEnabled(false);
    std::vector<std::shared_ptr<lists_test::ListCellUi>> cells;
    for (int i = 0; i < 6; ++i) {
        cells.push_back(BaseUi::make<lists_test::ListCellUi>());
        view->addCell(cells.back());
    }
    struct Case {
        double travel;
        // The limit is exclusive: 10 pixels still buys once, 11 does not.
        int bought;
    } cases[] = {{10, 1}, {11, 0}};
    for (const auto& c : cases) {
        auto& cell = *cells[1];
        cell.bought = 0;
        const engine::Vec2 at = touch.centreOf(cell);
        touch.drag(at, at + engine::Vec2{0, c.travel}, 5);
        EXPECT_EQ(cell.bought, c.bought) << c.travel;
        // Both flags must be down whether the touch ended as a tap or a drag, or later taps would
        // be judged by this one.
        EXPECT_FALSE(buttonGlobalDisable);
        EXPECT_FALSE(listViewGlobalTouchBegin);
        // Puts the cell back where it was, since the drag may have scrolled the view.
        view->jumpToTop();
    }
}

TEST_F(CustomListViewTest, AnExListViewRefillsWithTheCellsOfTheFirstTenIndexes) {
    auto list = ExListView::create(panel({300, 500}), 1);
    list->refreshList();
    EXPECT_EQ(list->itemCount(), 0u) << "no factory, no cells";
    std::vector<int> asked;
    list->registerCreateItem([&asked](int index) {
        asked.push_back(index);
        auto node = std::make_shared<engine::Node>();
        node->setContentSize({300, 40});
        return node;
    });
    list->setListCount(30);
    list->setCellSize(3, 300, 40);
    list->createCell(7);
    list->refreshList();
    EXPECT_EQ(list->itemCount(), 10u);
    // The first 7 is from the direct createCell call. The refill then asks for 1 to 10, starting
    // at one and stopping at ten despite a count of 30. Having 10 items, not 11, shows that it
    // dropped the earlier cell.
    EXPECT_EQ(asked, (std::vector<int>{7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(list->getItem(0)->contentSize(), (engine::Size{300, 40}));
}

}  // namespace

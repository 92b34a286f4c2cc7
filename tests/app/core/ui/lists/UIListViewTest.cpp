/*
 * Checks UIListView, the list that builds a row beyond the view and lets a cell grow in place.
 * Nothing is built until the list has joined the refresh loop, so tests about building first run
 * frames until `builds` moves. Tests about geometry compare distances from the top of the content,
 * because a change in content height shifts every position counted from the bottom.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ListsTestSupport.h"
#include "app/core/ui/lists/UIListView.h"
#include "engine/ui/Label.h"

using lists_test::kMostFrames;
using lists_test::ListsTest;

namespace {

class UIListViewTest : public ListsTest {
  protected:
    // A vertical list of 640 x 500, five cells of 100 a screen, with `count` counted cells.
    std::shared_ptr<UIListView> list(int count) {
        auto l = UIListView::create(panel({640, 500}), 640, 100, 1);
        for (int i = 0; i < count; ++i)
            l->addCell(counted());
        return l;
    }

    // Runs frames until the list has built its first cells.
    void untilFirstBuild() {
        // The frame limit makes a list that never builds fail the test's next check and not hang
        // it.
        for (int i = 0; i < kMostFrames && builds == 0; ++i)
            runFrames(1);
    }

    static ListViewCell& holder(const UIListView& l, std::size_t index) {
        return static_cast<ListViewCell&>(*l.cells()[index]);
    }

    // How far the holder's top edge lies below the top of the content.
    static double fromTop(const UIListView& l, std::size_t index) {
        // Positions count upwards from the bottom left corner, so the top edge is y plus height.
        // For a first cell at y 900 in content of 1000 the result is 1000 - (900 + 100) = 0.
        const engine::Node& h = *l.cells()[index];
        return l.innerContainerSize().height - (h.position().y + h.contentSize().height);
    }
};

TEST_F(UIListViewTest, ItBuildsOneRowBeyondTheViewAfterTheCapOfOneScreen) {
    auto l = list(20);
    runFrames(6);
    EXPECT_EQ(builds, 0) << "the list joins the refresh loop 0.2 s after entering the scene";
    untilFirstBuild();
    // One screen is the cap for a frame, so the sixth row, the one beyond the view, has to wait
    // for the next frame. After that the count stands still although 14 cells are unbuilt.
    EXPECT_EQ(builds, 5);
    runFrames(1);
    EXPECT_EQ(builds, 6);
    runFrames(2);
    EXPECT_EQ(builds, 6);
}

TEST_F(UIListViewTest, QuickReleaseKeepsOneRowAboveAndOneBelowTheViewBuilt) {
    auto l = list(100);
    l->setQuickRelease(true);
    l->setInnerContainerPosition({0, -5000});
    untilFirstBuild();
    // Holders 46 to 50 (from 1) are in view.
    EXPECT_EQ(l->startShowIndex(), 44u);
    // The end is one past the last cell, so indexes 44 to 50 are built: the five in view and one
    // at either side, seven in all.
    EXPECT_EQ(l->endShowIndex(), 51u);
    EXPECT_EQ(builds, 7);
}

TEST_F(UIListViewTest, OneEnlargedCellAtATime) {
    auto l = list(10);
    untilFirstBuild();
    const double content = l->innerContainerSize().height;
    ASSERT_EQ(content, 1000);
    // Taken before any resize, one from below both enlarged cells and one from between them, since
    // the two react differently to the second change.
    const double below = fromTop(*l, 6), between = fromTop(*l, 3);
    engine::Node* ui = holder(*l, 1).ui();
    ASSERT_NE(ui, nullptr);
    const engine::Vec2 uiOnScreen = ui->convertToWorldSpace({0, 0});

    holder(*l, 1).setItemSize(640, 200, false);
    // The cell grows from 100 to 200 and the content by the same 100. Its top edge holds, so
    // everything below it moves down by 100.
    EXPECT_EQ(l->innerContainerSize().height, content + 100);
    EXPECT_EQ(fromTop(*l, 1), 100) << "the enlarged cell's top edge stays";
    EXPECT_EQ(fromTop(*l, 3), between + 100);
    EXPECT_EQ(fromTop(*l, 6), below + 100);
    EXPECT_EQ(ui->convertToWorldSpace({0, 0}), uiOnScreen) << "the cell's screen stays where it was";
    EXPECT_EQ(l->listItem(), &holder(*l, 1));

    // Enlarging another shrinks the first back to that one's earlier size.
    holder(*l, 4).setItemSize(640, 150, false);
    EXPECT_EQ(holder(*l, 1).contentSize(), (engine::Size{640, 100}));
    // The first cell gives back its 100 and the second adds 50, which leaves 1000 + 50.
    EXPECT_EQ(l->innerContainerSize().height, content + 50);
    EXPECT_EQ(fromTop(*l, 3), between) << "cells between the two are back in place";
    EXPECT_EQ(fromTop(*l, 6), below + 50) << "cells below move by the sum of the changes";
    EXPECT_EQ(l->listItem(), &holder(*l, 4));

    l->clear();
    // Clearing destroys the cells, so the pointer to the enlarged one must be dropped with them.
    EXPECT_EQ(l->listItem(), nullptr);
}

TEST_F(UIListViewTest, TheBlankHolderIsNoCell) {
    auto l = list(10);
    l->addBlankCell(640, 80);
    EXPECT_EQ(l->cells().size(), 10u);
    // The blank holder is an item of the toolkit list but not one of the cells, so the counts
    // differ by one and the content grows by its 80.
    EXPECT_EQ(l->itemCount(), 11u);
    EXPECT_EQ(l->innerContainerSize().height, 1080);
    l->blankCell()->setItemSize(640, 300, false);
    EXPECT_EQ(l->innerContainerSize().height, 1080) << "resizing the blank holder leaves the content";
    runFor(0.5);
    EXPECT_EQ(l->blankCell()->ui(), nullptr) << "it is never built";
    l->removeBlankCell();
    EXPECT_EQ(l->blankCell(), nullptr);
    EXPECT_EQ(l->itemCount(), 10u);
    EXPECT_EQ(l->innerContainerSize().height, 1000);
    // Removing it a second time must do nothing; taking off another 80 would leave 920.
    l->removeBlankCell();
    EXPECT_EQ(l->innerContainerSize().height, 1000);
}

TEST_F(UIListViewTest, MovingItemsAtOnceOrOverAFifthOfASecond) {
    auto l = list(5);
    const engine::Vec2 first = l->cells()[0]->position(), second = l->cells()[1]->position();
    // The range counts from 1 and includes both ends, so 1, 1 moves just the first item.
    l->moveItems(1, 1, 0, 40, false);
    EXPECT_EQ(l->cells()[0]->position(), (first + engine::Vec2{0, 40}));
    // The end lies past the five items and is accepted. An animated move changes nothing until
    // frames run.
    l->moveItems(2, 9, 0, -30, true);
    EXPECT_EQ(l->cells()[1]->position(), second);
    runFor(0.25);
    EXPECT_NEAR(l->cells()[1]->position().y, second.y - 30, 1e-9);
    EXPECT_EQ(l->getItemPos(*l->cells()[4]), 5u);
    // The content node holds the items but is not one itself, so it has no place.
    EXPECT_EQ(l->getItemPos(*l->cells()[0]->parent()), std::nullopt);
}

}  // namespace

namespace {

TEST_F(UIListViewTest, ItsEmptyMessageIsNotWrapped) {
    auto l = list(0);
    l->setEmptyMessage(std::string("nothing to show"));
    ASSERT_NE(l->emptyMessageUi(), nullptr);
    // An empty size means no wrap width, unlike ListView, which wraps its message at 576.
    EXPECT_EQ(l->emptyMessageUi()->dimensions(), (engine::Size{}));
    EXPECT_EQ(l->emptyMessageUi()->position(), (engine::Vec2{320, 250}));
}

}  // namespace

/*
 * Checks the app's PageView, which shows one page at a time and gets each page from a bound
 * factory. A swipe or an arrow call asks the factory for the neighbour, both pages slide, and the
 * index changes with the turn; the page that slid out is then offered for reuse. The fixture
 * records every factory request in `calls`, so tests can compare both where the pager ended and
 * what it asked for on the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "ListsTestSupport.h"
#include "app/core/ui/lists/BasePageViewCellUi.h"
#include "app/core/ui/lists/PageView.h"
#include "app/core/ui/lists/PageViewCell.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageView.h"

using lists_test::ListsTest;

namespace {

class PageViewTest : public ListsTest {
  protected:
    // One request to the factory. `index` is empty for the first page, which reloadData asks for,
    // and `reused` tells whether dequeueCell had a page to offer.
    struct Call {
        int increment;
        std::optional<int> index;
        bool reused;
        friend bool operator==(const Call&, const Call&) = default;
    };

    // A full-screen pager whose factory reuses the page dequeueCell offers, as the screens' factories do.
    std::shared_ptr<PageView> pager() {
        auto p = PageView::create(panel({640, 960}));
        p->bindScriptHandler([this](PageView& view, int increment, std::optional<int> index) {
            // Gives null until some page has slid out of view, so the factory needs its own way to
            // make one.
            std::shared_ptr<engine::Node> page = view.dequeueCell();
            calls.push_back({increment, index, page != nullptr});
            if (!page) page = PageViewCell::create();
            return page;
        });
        // The factory must be bound before this, because reloading asks it for the first page
        // straight away.
        p->reloadData();
        return p;
    }

    // The finger also drifts 5 pixels upwards, so a swipe need not be perfectly level to count.
    void swipe(double fromY, double dx) { touch.drag({320, fromY}, {320 + dx, fromY + 5}, 4); }
    // Long enough for a page turn to end; 0.1 s, used further down, is still in the middle of one.
    void settle() { runFor(0.3); }

    std::vector<Call> calls;
};

TEST_F(PageViewTest, ASwipeOfMoreThanTwentyPixelsTurnsAPage) {
    struct Case {
        const char* what;
        double fromY, dx;
        int index;
    } cases[] = {
        {"21 to the left: the next page", 480, -21, 1},
        {"20 to the left: nothing", 480, -20, 0},
        {"21 to the right: the previous page", 480, 21, -1},
        {"20 to the right: nothing", 480, 20, 0},
        {"begun 100 up, in the bottom strip: declined", 100, -300, 0},
        {"begun 121 up: taken", 121, -300, 1},
    };
    for (const auto& c : cases) {
        auto p = pager();
        swipe(c.fromY, c.dx);
        settle();
        EXPECT_EQ(p->index(), c.index) << c.what;
        // Without this the old pager would stay on the scene and could receive the next case's
        // swipe.
        p->parent()->removeFromParent();
    }
}

TEST_F(PageViewTest, NextNextPreviousReusesTheOutOfViewPage) {
    auto p = pager();
    EXPECT_EQ(calls, (std::vector<Call>{{0, std::nullopt, false}}));
    ASSERT_EQ(p->pageCells().size(), 1u);
    EXPECT_EQ(p->pageCells()[0]->position(), (engine::Vec2{320, 480}));
    EXPECT_EQ(p->getCurPage(), nullptr) << "no current page before the first turn ends";

    std::vector<int> indexes;
    p->scrollToNextPage();
    EXPECT_TRUE(p->isMoveing());
    // The new page starts one screen width to the right of the centre, 320 + 640 = 960, and slides
    // in from there.
    EXPECT_EQ(p->pageCells()[1]->position(), (engine::Vec2{960, 480}));
    settle();
    indexes.push_back(p->index());
    EXPECT_EQ(p->getCurPage(), p->pageCells()[1].get());
    // The first page is now out of view and free, so the next request can reuse it.
    EXPECT_EQ(p->freePageCells().size(), 1u);
    p->scrollToNextPage();
    settle();
    indexes.push_back(p->index());
    p->scrollToLastPage();
    settle();
    indexes.push_back(p->index());
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 1}));
    // Only the first two requests find nothing to reuse. From then on the two pages take turns,
    // and the index passed is that of the page wanted, so going back from 2 asks for 1.
    EXPECT_EQ(calls,
              (std::vector<Call>{{0, std::nullopt, false}, {1, 1, false}, {1, 2, true}, {-1, 1, true}}));
    EXPECT_EQ(p->pageCells().size(), 2u) << "two pages at most";
    EXPECT_EQ(p->getCurPage()->position(), (engine::Vec2{320, 480}));
}

TEST_F(PageViewTest, TurnsAreIgnoredWhilePagesMove) {
    auto p = pager();
    p->scrollToNextPage();
    runFor(0.1);
    p->scrollToNextPage();
    swipe(480, -200);
    settle();
    EXPECT_EQ(p->index(), 1);
    // One request for the first page and one for the turn. A moving pager drops further turns
    // before they reach the factory and does not queue them.
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_FALSE(p->isMoveing());
}

TEST_F(PageViewTest, WithSwipesOffOnlyTheArrowsTurn) {
    auto p = pager();
    p->setTouchScrollEnabled(false);
    swipe(480, -200);
    settle();
    EXPECT_EQ(p->index(), 0);
    // The arrows call the same scrolling directly, and the index may go below zero.
    p->scrollToLastPage();
    settle();
    EXPECT_EQ(p->index(), -1);
}

TEST_F(PageViewTest, AFactoryThatMakesNoPageTurnsNothing) {
    auto p = PageView::create(panel({640, 960}));
    p->bindScriptHandler([](PageView&, int, std::optional<int>) { return std::shared_ptr<engine::Node>(); });
    p->reloadData();
    p->scrollToNextPage();
    settle();
    EXPECT_EQ(p->index(), 0);
    // The moving state must not stay set when no page comes, or later turns would all be ignored.
    EXPECT_FALSE(p->isMoveing());
    EXPECT_TRUE(p->pageCells().empty());
}

TEST_F(PageViewTest, PageCellsAndTheSamplePage) {
    auto p = PageView::create(panel({640, 960}));
    auto page = BaseUi::make<BasePageViewCellUi>(BaseUi::uiPath("test", "TallCellUi"));
    EXPECT_EQ(page->addToPageView(*p), page);
    ASSERT_EQ(p->pageCells().size(), 1u);
    // The holder takes the size of the page's layout, not that of the 640 x 960 pager.
    EXPECT_EQ(p->pageCells()[0]->contentSize(), (engine::Size{300, 200}));
    EXPECT_EQ(page->parent(), p->pageCells()[0].get());

    auto toolkit = engine::PageView::create({640, 960});
    auto other = BaseUi::make<BasePageViewCellUi>(BaseUi::uiPath("test", "TallCellUi"));
    other->addToPageView(*toolkit);
    EXPECT_EQ(toolkit->pageCount(), 1u);

    auto sample = PageViewCell::create();
    EXPECT_EQ(sample->contentSize(), (engine::Size{400, 400}));
    EXPECT_EQ(sample->label().string(), "cell");
    sample->updateView(7);
    EXPECT_EQ(sample->label().string(), "cell:7");
}

}  // namespace

/*
 * Drives the app's ListView frame by frame on a running scene and checks which cells get built,
 * kept, released or tapped. Tests hand the list builders through addCell; a builder runs only once
 * frames run, and the counting ones bump the fixture's `builds`, so the usual order is add cells,
 * run frames, then assert. Most expected numbers come from a view 500 high over rows of 100, five
 * to a screen. The touch tests also watch two global flags that are not tied to one list, so they
 * must be down again when a touch or a list ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ListsTestSupport.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/BasePageViewCellUi.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using lists_test::ListsTest;

namespace {

class ListViewTest : public ListsTest {
  protected:
    // A vertical list of 640 x 500 (five cells of 100 a screen) with `count` counted cells.
    std::shared_ptr<ListView> list(int count, int rowOrCol = 1, double cellWidth = 640) {
        // The panel is a child of the scene and becomes the list's parent, which is why tests take
        // a list off the scene with parent()->removeFromParent().
        auto l = ListView::create(panel({640, 500}), cellWidth, 100, 1, rowOrCol);
        for (int i = 0; i < count; ++i)
            l->addCell(counted());
        return l;
    }

    // Counts the screens that exist at this moment. It differs from `builds`, which only grows:
    // once cells are released, `builds` still includes them and this count does not.
    static int builtCount(const ListView& l) {
        int built = 0;
        for (const auto& holder : l.cells())
            if (auto* cell = dynamic_cast<ListViewCell*>(holder.get()); cell && cell->ui()) ++built;
        return built;
    }

    // Gives null while the cell is only a placeholder or after its release. The cast is unchecked,
    // so the index must exist and hold a ListViewCell.
    static engine::Node* uiOf(const ListView& l, std::size_t index) {
        return static_cast<ListViewCell&>(*l.cells()[index]).ui();
    }
};

TEST_F(ListViewTest, ALazyListBuildsAtMostOneScreenOfCellsAFrame) {
    auto l = list(100);
    EXPECT_EQ(l->aScreenCellCount(), 5u);
    EXPECT_EQ(builds, 0) << "placeholders only until the first frame";
    EXPECT_EQ(l->innerContainerSize().height, 10000) << "placeholders carry the final size";
    l->jumpToBottom();
    // The view stands at the bottom, yet cells load at the same pace: 5 after frame 1, 50 after
    // frame 10 and all 100 after frame 20. That last step is what gives cell 99 its screen.
    for (int frame = 1; frame <= 20; ++frame) {
        runFrames(1);
        ASSERT_EQ(l->loadedCount(), 5u * frame) << "frame " << frame;
        ASSERT_EQ(builds, 5 * frame);
    }
    EXPECT_NE(uiOf(*l, 99), nullptr);
    // Once everything is loaded, further frames must not build a cell a second time.
    runFrames(3);
    EXPECT_EQ(builds, 100);

    struct Case {
        const char* what;
        int cells;
    } small[] = {{"one cell", 1}, {"fewer than the view holds", 3}};
    for (const auto& c : small) {
        // The earlier lists are still on the scene, but they are fully built, so after this reset
        // the counter holds the new list's builds alone.
        builds = 0;
        auto s = list(c.cells);
        runFrames(1);
        EXPECT_EQ(builds, c.cells) << c.what;
        EXPECT_EQ(s->loadedCount(), static_cast<std::size_t>(c.cells)) << c.what;
    }
}

TEST_F(ListViewTest, AGridFillsRowsFromTheLeftAndOpensANewRowWhenFull) {
    // Four cells of 125 fill a row, so ten cells make rows of 4, 4 and 2: three items. A screen
    // counts cells and not rows, 5 x 4 = 20.
    auto l = list(10, 4, 125);
    ASSERT_EQ(l->itemCount(), 3u);
    EXPECT_EQ(l->aScreenCellCount(), 20u);
    auto* lastRow = l->getItem(2);
    ASSERT_NE(lastRow, nullptr);
    EXPECT_EQ(lastRow->contentSize(), (engine::Size{640, 100}));
    // A cell is not a direct child of its row. The row item spans the full 640, and a group of 4 x
    // 125 = 500 inside it holds the cells.
    const engine::Node* group = l->cells()[8]->parent();
    ASSERT_EQ(group->parent(), lastRow);
    EXPECT_EQ(group->contentSize(), (engine::Size{500, 100}));
    EXPECT_EQ(group->childCount(), 2u);
    EXPECT_EQ(l->cells()[8]->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(l->cells()[9]->position(), (engine::Vec2{125, 0}));
    // The last row has two free places, so the eleventh cell joins it at x = 2 x 125 = 250 and no
    // item is added.
    l->addCell(counted());
    EXPECT_EQ(l->itemCount(), 3u);
    EXPECT_EQ(l->cells()[10]->parent(), group);
    EXPECT_EQ(l->cells()[10]->position(), (engine::Vec2{250, 0}));
    // Eleven cells are below the cap of 20, so one frame builds them all.
    runFrames(1);
    EXPECT_EQ(builds, 11);
}

TEST_F(ListViewTest, AGridOfNoCellsARowTakesOneAndStaysQuiet) {
    // A row size of 0 is raised to 1, so the grid behaves as a plain list: frames over no cells
    // build nothing, and the first cell makes one item.
    auto l = list(0, 0, 125);
    EXPECT_EQ(l->rowOrCol(), 1);
    runFrames(2);
    EXPECT_EQ(builds, 0);
    l->addCell(counted());
    runFrames(1);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(l->itemCount(), 1u);
}

TEST_F(ListViewTest, QuickReleaseKeepsExactlyTheVisibleRowsBuilt) {
    auto l = list(100);
    l->setQuickRelease(true);
    runFrames(1);
    // The end index is one past the last visible cell: 0 and 5 stand for cells 0 to 4.
    EXPECT_EQ(l->startShowIndex(), 0u);
    EXPECT_EQ(l->endShowIndex(), 5u);
    EXPECT_EQ(builtCount(*l), 5);
    // Kept to compare identity later: cell 3 is in both windows, so it must survive the scroll and
    // not be rebuilt.
    engine::Node* kept = uiOf(*l, 3);

    // Windows that meet: two rows further down.
    l->setInnerContainerPosition(l->innerContainerPosition() + engine::Vec2{0, 200});
    // Raising the content by 200 moves rows 0 and 1 out and rows 5 and 6 in. Two cells are
    // released and two built, so five exist while the total goes from 5 to 7.
    runFrames(1);
    EXPECT_EQ(l->startShowIndex(), 2u);
    EXPECT_EQ(l->endShowIndex(), 7u);
    EXPECT_EQ(uiOf(*l, 0), nullptr);
    EXPECT_EQ(uiOf(*l, 1), nullptr);
    EXPECT_EQ(uiOf(*l, 3), kept) << "a cell that stayed in view is the same screen";
    EXPECT_NE(uiOf(*l, 6), nullptr);
    EXPECT_EQ(builtCount(*l), 5);
    EXPECT_EQ(builds, 7);

    // Windows that do not meet: every old cell goes, the whole new window comes in one frame.
    l->jumpToBottom();
    runFrames(1);
    EXPECT_EQ(l->startShowIndex(), 95u);
    EXPECT_EQ(l->endShowIndex(), 100u);
    EXPECT_EQ(builtCount(*l), 5);
    // None of cells 95 to 99 existed, so the total rises by a full window, 7 + 5 = 12.
    EXPECT_EQ(builds, 12);

    // Back at the top the cells are built anew.
    l->jumpToTop();
    runFrames(1);
    EXPECT_NE(uiOf(*l, 3), nullptr);
    // Released screens are not kept for reuse: coming back costs five fresh builds, 12 + 5 = 17.
    EXPECT_EQ(builds, 17);
    EXPECT_EQ(builtCount(*l), 5);
}

TEST_F(ListViewTest, AHorizontalQuickReleaseListKeepsEveryCellLeftOfTheView) {
    auto l = ListView::create(panel({500, 200}), 100, 200, 2);
    for (int i = 0; i < 30; ++i)
        l->addCell(counted());
    l->setQuickRelease(true);
    runFrames(1);
    EXPECT_EQ(builtCount(*l), 5);
    // Shifting the content by 1000 puts cells 10 to 14 in view. The window still starts at 0 and
    // only its end moves, to 15, and the ten added cells are all built in one frame.
    l->setInnerContainerPosition({-1000, 0});
    runFrames(1);
    EXPECT_EQ(l->startShowIndex(), 0u);
    EXPECT_EQ(l->endShowIndex(), 15u);
    EXPECT_EQ(builtCount(*l), 15);
    l->jumpToLeft();
    runFrames(1);
    EXPECT_EQ(builtCount(*l), 5) << "cells right of the view are released";
}

TEST_F(ListViewTest, TenPixelsOfTravelIsStillATapElevenIsADrag) {
    struct Case {
        double travel;
        bool tapped;
    } cases[] = {{0, true}, {10, true}, {11, false}, {30, false}};
    // Each case gets its own list, so neither the scroll position nor the count of taps carries
    // over.
    for (const auto& c : cases) {
        auto l = ListView::create(panel({640, 500}), 640, 100, 1);
        l->setInertiaScrollEnabled(false);
        std::vector<std::shared_ptr<lists_test::ListCellUi>> shown;
        for (int i = 0; i < 20; ++i)
            l->addCell([&shown] {
                shown.push_back(BaseUi::make<lists_test::ListCellUi>());
                return shown.back();
            });
        runFrames(1);
        // Only the first screen is built, so `shown` has exactly the five visible cells and index
        // 2 is the middle one.
        ASSERT_EQ(shown.size(), 5u);
        const engine::Vec2 at = touch.centreOf(*shown[2]);
        touch.down(0, at);
        EXPECT_TRUE(listViewGlobalTouchBegin);
        // The finger moves in five equal steps. For 11 pixels a step is just 2.2, so the drag
        // shows only in the total travel, not in a single move.
        for (int step = 1; step <= 5; ++step) {
            touch.move(0, at + engine::Vec2{0, c.travel * step / 5});
            runFrames(1);
        }
        // The flag is read while the finger is still down. A drag raises it so that the button
        // under the finger does not take the release as a tap.
        EXPECT_EQ(buttonGlobalDisable, !c.tapped) << c.travel;
        touch.up(0, at + engine::Vec2{0, c.travel});
        EXPECT_EQ(shown[2]->bought, c.tapped ? 1 : 0) << c.travel;
        // Both flags have to be down once the finger lifts, otherwise the next tap or list would
        // start from the state of this one.
        EXPECT_FALSE(buttonGlobalDisable);
        EXPECT_FALSE(listViewGlobalTouchBegin);
        // Fifteen cells are still unbuilt, and their builders refer to `shown`, which dies with
        // this pass of the loop. The list must leave the scene before the next case runs frames.
        l->parent()->removeFromParent();
    }
}

TEST_F(ListViewTest, AFingerThatLeavesTheContentStillNeverDisablesTaps) {
    auto l = ListView::create(panel({640, 500}), 640, 100, 1);
    // One cell of 100 in a view of 500 leaves nothing to scroll, and without bounce the content
    // cannot be pulled either. The finger travels 30 pixels, well past the limit of 10, and the
    // touch still counts as a tap because the content stayed still.
    l->setBounceEnabled(false);
    std::shared_ptr<lists_test::ListCellUi> cell = BaseUi::make<lists_test::ListCellUi>();
    // A finished screen is added here in place of a builder, so it can be touched before a frame
    // has run.
    l->addCell(cell);
    const engine::Vec2 at = touch.centreOf(*cell);
    touch.down(0, at);
    for (int step = 1; step <= 5; ++step) {
        touch.move(0, at + engine::Vec2{0, 6.0 * step});
        runFrames(1);
    }
    EXPECT_FALSE(buttonGlobalDisable);
    touch.up(0, at + engine::Vec2{0, 30});
    EXPECT_EQ(cell->bought, 1);
}

TEST_F(ListViewTest, TheLoadingImageTurnsUntilTheFirstFrameThenTheMessageShowsWhileEmpty) {
    auto l = list(0);
    l->setEmptyMessage(std::string("nothing here"));
    engine::Label* message = l->emptyMessageUi();
    ASSERT_NE(message, nullptr);
    ASSERT_NE(l->loadingSprite(), nullptr);
    // Both the loading image and the message are siblings of the list inside the panel, not
    // content of it, so scrolling does not carry them along.
    EXPECT_EQ(l->loadingSprite()->parent(), l->parent());
    EXPECT_EQ(message->parent(), l->parent());
    EXPECT_FALSE(message->isVisible());
    // The message sits at the centre of the 640 x 500 panel and wraps at nine tenths of its width,
    // 640 x 0.9 = 576.
    EXPECT_EQ(message->position(), (engine::Vec2{320, 250}));
    EXPECT_EQ(message->dimensions().width, 576);
    // A weak pointer watches the image without keeping it alive; a shared one would prevent the
    // very release that is checked below.
    std::weak_ptr<engine::Node> spinner = l->loadingSprite()->shared_from_this();

    runFrames(1);
    EXPECT_TRUE(spinner.expired()) << "the loading image lasts until the list's first frame";
    EXPECT_EQ(l->loadingSprite(), nullptr);
    EXPECT_TRUE(message->isVisible());

    l->addCell(counted());
    // Adding or clearing cells does not touch the message at once. Its visibility follows the cell
    // count on the next frame.
    EXPECT_TRUE(message->isVisible());
    runFrames(1);
    EXPECT_FALSE(message->isVisible());
    l->clear();
    runFrames(1);
    EXPECT_TRUE(message->isVisible());

    // A second message replaces the first and brings a loading image again.
    std::weak_ptr<engine::Node> first = message->shared_from_this();
    l->setEmptyMessage(std::string("again"));
    // The old label is destroyed during the call, so `message` must not be used from here on.
    EXPECT_TRUE(first.expired());
    EXPECT_NE(l->loadingSprite(), nullptr);
}

TEST_F(ListViewTest, ItemsRemovedThroughTheToolkitLeaveTheCellsAndCountersInStep) {
    auto l = list(20);
    runFrames(1);
    ASSERT_EQ(l->loadedCount(), 5u);
    // Removal through the app's own class adjusts the counters at once. Cell 0 was built, so the
    // loaded count drops with the cell count.
    l->removeItem(0);
    EXPECT_EQ(l->cells().size(), 19u);
    EXPECT_EQ(l->loadedCount(), 4u);

    // Through the toolkit class itself: noticed on the next frame, before any cell is addressed.
    engine::ListView& plain = *l;
    plain.removeItem(0);
    plain.removeLastItem();
    runFrames(1);
    // One row went from the front and one from the end: 19 - 2 = 17.
    EXPECT_EQ(l->cells().size(), 17u);
    for (const auto& holder : l->cells())
        EXPECT_EQ(holder->parent(), &l->innerContainer());
    // Only an upper bound is checked, since the frame that notices the removals may also load more
    // cells.
    EXPECT_LE(l->loadedCount(), 17u);

    plain.removeAllItems();
    runFrames(1);
    EXPECT_TRUE(l->cells().empty());
    EXPECT_EQ(l->loadedCount(), 0u);

    // Quick release: the window shifts over the removed row.
    auto q = list(30);
    q->setQuickRelease(true);
    runFrames(1);
    // Row 1 lies inside the window 0 to 5, so the end drops to 4 at once. The next frame takes in
    // one more row and the view is back to five built cells.
    q->removeItem(1);
    EXPECT_EQ(q->startShowIndex(), 0u);
    EXPECT_EQ(q->endShowIndex(), 4u);
    runFrames(1);
    EXPECT_EQ(builtCount(*q), 5);

    // A grid row removed while open: the next cell opens a new row.
    auto g = list(6, 4, 125);
    // Six cells make rows of 4 and 2. Removing the second leaves four cells and no open row, so
    // the next cell must start at x = 0 and not at 250 in a row that is gone.
    g->removeItem(1);
    EXPECT_EQ(g->cells().size(), 4u);
    g->addCell(counted());
    EXPECT_EQ(g->itemCount(), 2u);
    EXPECT_EQ(g->cells()[4]->position(), (engine::Vec2{0, 0}));
}

TEST_F(ListViewTest, PastTheGuideAListJoinsTheRefreshLoopAfterAFifthOfASecond) {
    auto& store = GameConfigStore::instance();
    store.reset();
    store.loadAll();
    // This pair of values puts the player past the guide, where joining is delayed; a tutorial
    // value of 3 below puts them inside it.
    Player::instance().set("tutorial", 20);
    Misc::instance().setLeadNextTo(100);
    auto l = list(3);
    // Six frames are about 0.1 s, half the delay, so nothing may be built yet.
    runFrames(6);
    EXPECT_EQ(builds, 0);
    runFor(0.2);
    EXPECT_EQ(builds, 3);

    // Destroyed before joining: it never joins and builds nothing.
    builds = 0;
    {
        auto gone = list(3);
        runFrames(3);
        // This drops the scene's hold on the list, and the end of the block drops the test's, so
        // the list is gone while its delay would still be running.
        gone->parent()->removeFromParent();
    }
    runFor(0.5);
    EXPECT_EQ(builds, 0);

    // Inside the guide it joins at once.
    Player::instance().set("tutorial", 3);
    auto now = list(2);
    runFrames(1);
    EXPECT_EQ(builds, 2);
    // The store is shared by the whole process, so the loaded configuration is dropped again
    // before other tests run.
    store.reset();
}

TEST_F(ListViewTest, EnteringAndLeavingTheSceneClearsTheTouchBeganFlag) {
    // Stands for a touch left over from elsewhere. The panel is already on the running scene, so
    // creating the list also makes it enter, and that alone must lower the flag.
    listViewGlobalTouchBegin = true;
    auto l = list(1);
    EXPECT_FALSE(listViewGlobalTouchBegin);
    listViewGlobalTouchBegin = true;
    l->parent()->removeFromParent();
    EXPECT_FALSE(listViewGlobalTouchBegin);
}

}  // namespace

namespace {

TEST_F(ListViewTest, ACellPutsItselfIntoAPlainToolkitList) {
    auto plain = BaseUi::createListView(panel({640, 500}), 1);
    auto cell = BaseUi::make<lists_test::ListCellUi>();
    EXPECT_EQ(cell->addToListView(*plain), cell);
    ASSERT_EQ(plain->itemCount(), 1u);
    // The item takes the size of the cell's own layout, 640 x 100.
    EXPECT_EQ(plain->getItem(0)->contentSize(), (engine::Size{640, 100}));

    // Grid items of 2 x 2: rows fill from the bottom, cells from the left.
    auto grid = BaseUi::createListView(panel({640, 500}), 1);
    std::vector<std::shared_ptr<lists_test::ListCellUi>> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(BaseUi::make<lists_test::ListCellUi>());
        cells.back()->addToListViewForMulti(*grid, 2, 2);
    }
    ASSERT_EQ(grid->itemCount(), 2u);
    // An item is sized for its full grid even when only partly filled: 2 x 640 wide and 2 x 100
    // high.
    EXPECT_EQ(grid->getItem(0)->contentSize(), (engine::Size{1280, 200}));
    // The fifth cell no longer fits the first item, so it opens a second one and starts again at
    // its origin.
    const engine::Vec2 places[] = {{0, 0}, {640, 0}, {0, 100}, {640, 100}, {0, 0}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cells[i]->position(), places[i]) << i;
    // A holder stands between the cell and the item, hence two steps up.
    EXPECT_EQ(cells[4]->parent()->parent(), grid->getItem(1));
}

}  // namespace

namespace {

TEST_F(ListViewTest, TheCellBasesAreFrameworkClasses) {
    auto& registry = engine::ClassRegistry::instance();
    // The arguments travel as a JSON array, one element for each constructor parameter; here that
    // is the layout path.
    const nlohmann::json args = nlohmann::json::array({"ccs/ui/test/ListCellUi.json"});
    auto cell = registry.create<BaseUi>("BaseListViewCellUi", args);
    auto page = registry.create<BaseUi>("BasePageViewCellUi", args);
    EXPECT_NE(std::dynamic_pointer_cast<BaseListViewCellUi>(cell), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BasePageViewCellUi>(page), nullptr);
    for (const auto& screen : {cell, page}) {
        ASSERT_NE(screen, nullptr);
        // If a button swallowed its touches, a drag begun on it would never reach the list and
        // could not scroll it.
        EXPECT_FALSE(screen->field<engine::Button>("buyButton")->isSwallowTouches())
            << "a cell's buttons let touches pass to the list";
    }
}

}  // namespace

/*
 * Checks scroll, list and page views by dragging or jumping and then reading the position of the
 * inner container. Y points up and the position is that of the container's lower left corner, so a
 * content of 1000 in a view of 400 ranges from -600, showing its top, to 0, showing its bottom. A
 * released view may go on moving, so tests call settle before reading where it rests. Lists and
 * pages place their items themselves and build on the same container.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// An upper limit of ten seconds at 60 frames a second: a view that never comes to rest fails a
// check instead of hanging the run.
constexpr int kMostFrames = 600;

class ScrollViewTest : public ui_test::UiTest {
  protected:
    // A 300 x 400 view at (100, 100) over a 300 x 1000 content, without inertia unless asked.
    ScrollView* view(bool bounce = false, bool inertia = false) {
        auto v = ScrollView::create({300, 400});
        v->setPosition(100, 100);
        v->setInnerContainerSize({300, 1000});
        v->setBounceEnabled(bounce);
        v->setInertiaScrollEnabled(inertia);
        return add(std::move(v));
    }

    // Runs frames until the view rests.
    static void settle(const ScrollView& v) {
        // Stops at the first frame on which the view no longer scrolls, and costs no frame if it
        // is already at rest.
        for (int i = 0; i < kMostFrames && v.isScrolling(); ++i)
            touchDriverFrame();
    }
    static void touchDriverFrame() { testing_support::TouchDriver::runFrames(1); }

    static std::shared_ptr<Panel> item(double w, double h) { return Panel::create({w, h}); }
};

TEST_F(ScrollViewTest, ANewViewShowsTheStartOfItsContent) {
    ScrollView* v = view();
    // 400 - 1000 = -600 brings the top of the content level with the top of the view.
    EXPECT_EQ(v->innerContainerPosition(), (Vec2{0, -600}));
    EXPECT_EQ(v->minContainerPosition(), (Vec2{0, -600}));
    // The container is never smaller than the view.
    v->setInnerContainerSize({100, 100});
    // Each side is raised to the view's own size, 100 to 300 and 100 to 400. That leaves no range
    // to scroll, so the position can only be 0.
    EXPECT_EQ(v->innerContainerSize(), (Size{300, 400}));
    EXPECT_EQ(v->innerContainerPosition(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, ContainerFollowsADrag) {
    // `fingerUp` is the upward travel from a start at -600. While held, 100 gives -500, and
    // without bounce the result is clamped to -600..0. With bounce, 700 reaches 0 after 600 and
    // the remaining 100 counts half, giving 50.
    struct Case {
        const char* what;
        bool bounce;
        double fingerUp;
        double whileHeld, afterRelease;
    } cases[] = {
        {"within the range", false, 100, -500, -500},
        {"down past the start stops there", false, -200, -600, -600},
        {"up past the end stops there", false, 800, 0, 0},
        {"bouncing: half the travel past the end, then back", true, 700, 50, 0},
        {"bouncing past the start", true, -100, -650, -600},
    };
    for (const auto& c : cases) {
        ScrollView* v = view(c.bounce);
        touch.down(0, {250, 200});
        // The travel is split into ten moves, so one of them can cross the edge of the range. At
        // 70 a move the container stands at -40 after eight; the ninth must halve only the 30
        // beyond 0 for the total to come to 50.
        for (int i = 1; i <= 10; ++i) {
            touch.move(0, {250, 200 + c.fingerUp * i / 10});
            touch.runFrames(1);
        }
        EXPECT_NEAR(v->innerContainerPosition().y, c.whileHeld, 1e-9) << c.what;
        EXPECT_EQ(v->innerContainerPosition().x, 0) << c.what;
        touch.up(0, {250, 200 + c.fingerUp});
        // With bounce the container needs some frames to return to the range after the finger has
        // gone.
        settle(*v);
        EXPECT_NEAR(v->innerContainerPosition().y, c.afterRelease, 1e-9) << c.what;
        // Every case starts with a fresh view at the same place, so the old one must not stay to
        // take the touches.
        v->removeFromParent();
    }
}

TEST_F(ScrollViewTest, JumpsToPercentsAndEnds) {
    ScrollView* v = view();
    // Vertical percents run from the top: y = -600 + 6 * percent, so 50 gives -300. Values outside
    // 0..100 are held to the nearer end.
    struct Case {
        double percent, y;
    } cases[] = {{0, -600}, {50, -300}, {100, 0}, {150, 0}, {-10, -600}};
    for (const auto& c : cases) {
        v->jumpToPercentVertical(c.percent);
        EXPECT_DOUBLE_EQ(v->innerContainerPosition().y, c.y) << c.percent;
    }
    v->jumpToTop();
    EXPECT_EQ(v->innerContainerPosition().y, -600);
    v->jumpToBottom();
    EXPECT_EQ(v->innerContainerPosition().y, 0);

    v->setDirection(ScrollView::Direction::Both);
    v->setInnerContainerSize({1300, 1000});
    v->jumpToPercentBothDirection({50, 25});
    // Horizontally the range is 300 - 1300 = -1000 to 0 and starts at 0, so 50 percent is -500.
    // Vertically 25 percent is -600 + 150 = -450.
    EXPECT_EQ(v->innerContainerPosition(), (Vec2{-500, -450}));
    v->jumpToPercentHorizontal(100);
    EXPECT_EQ(v->innerContainerPosition().x, -1000);
    v->jumpToLeft();
    EXPECT_EQ(v->innerContainerPosition().x, 0);
    v->jumpToTopRight();
    EXPECT_EQ(v->innerContainerPosition(), (Vec2{-1000, -600}));
}

TEST_F(ScrollViewTest, GrowingTheContentKeepsItsTopInPlace) {
    ScrollView* v = view();
    // The top of the content is now at -500 + 1000 = 500. Each resize keeps it there: 500 - 1200 =
    // -700 and 500 - 800 = -300. A height of 450 would need 50, outside the range, so the position
    // is held at 0.
    v->setInnerContainerPosition({0, -500});
    v->setInnerContainerSize({300, 1200});
    EXPECT_EQ(v->innerContainerPosition().y, -700);
    v->setInnerContainerSize({300, 800});
    EXPECT_EQ(v->innerContainerPosition().y, -300);
    // Shrunk below where the view looks, the content comes back into the range.
    v->setInnerContainerSize({300, 450});
    EXPECT_EQ(v->innerContainerPosition().y, 0);
}

TEST_F(ScrollViewTest, AQuickReleaseGlidesOnAndStopsInRange) {
    ScrollView* v = view(false, true);
    // Sixty units in two steps leave the container at -540 and still in motion at the release,
    // which inertia then carries on. Bounce is off, so the glide has to end at 0 or before.
    touch.drag({250, 200}, {250, 260}, 2);
    const double released = v->innerContainerPosition().y;
    EXPECT_NEAR(released, -540, 1e-9);
    EXPECT_TRUE(v->isScrolling());
    settle(*v);
    EXPECT_FALSE(v->isScrolling());
    EXPECT_GT(v->innerContainerPosition().y, released);
    EXPECT_LE(v->innerContainerPosition().y, 0);
}

TEST_F(ScrollViewTest, ADragThatStartsOnASwallowingButtonScrollsAndIsNoTap) {
    // The distance that turns a press into a scroll lies between the two travels: 10 still counts
    // as a tap, 30 does not. The container follows the finger by the full travel either way.
    struct Case {
        double travel;
        int taps;
    } cases[] = {{30, 0}, {10, 1}};
    for (const auto& c : cases) {
        ScrollView* v = view();
        int taps = 0;
        auto b = Button::create();
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize({300, 100});
        // Placed near the top of the content. With the container at -600 and the view at (100,
        // 100), the centre of the button appears at (250, 400), inside the visible part.
        b->setPosition(150, 900);
        b->addClickEventListener([&taps](Widget&) { ++taps; });
        v->innerContainer().addChild(b);
        const Vec2 on = testing_support::TouchDriver::centreOf(*b);
        touch.drag(on, on + Vec2{0, c.travel}, 3);
        EXPECT_EQ(taps, c.taps) << c.travel;
        EXPECT_NEAR(v->innerContainerPosition().y, -600 + c.travel, 1e-9) << c.travel;
        v->removeFromParent();
    }
}

TEST_F(ScrollViewTest, TheViewsListenerSeesTheContainerAlreadyMoved) {
    auto list = ListView::create({300, 400});
    list->setInertiaScrollEnabled(false);
    for (int i = 0; i < 10; ++i)
        list->pushBackCustomItem(item(300, 100));
    std::vector<double> seen;
    ListView* l = add(std::move(list));
    l->addTouchEventListener([&seen, l](Widget&, TouchEventType t) {
        if (t == TouchEventType::Moved) seen.push_back(l->innerContainerPosition().y);
    });
    touch.down(0, {150, 200});
    touch.move(0, {150, 211});
    touch.up(0, {150, 211});
    // Ten items of 100 start the list at 400 - 1000 = -600, and a move of 11 leads to -589. Seeing
    // -600 here would mean that the listener was told before the container moved.
    EXPECT_EQ(seen, (std::vector<double>{-589}));
}

TEST_F(ScrollViewTest, ListStacksItsItemsFromTheTop) {
    auto list = ListView::create({300, 300});
    // The test keeps its own references to the items, so it can read their positions after the
    // list has placed them.
    auto a = item(300, 100), b = item(300, 50), c = item(200, 200);
    list->pushBackCustomItem(a);
    list->pushBackCustomItem(b);
    list->pushBackCustomItem(c);
    // The heights add up to 100 + 50 + 200 = 350. Item positions are lower left corners, so the
    // first item sits at 350 - 100 = 250 and the last at 0.
    EXPECT_EQ(list->innerContainerSize(), (Size{300, 350}));
    EXPECT_EQ(a->position(), (Vec2{0, 250}));
    EXPECT_EQ(b->position(), (Vec2{0, 200}));
    EXPECT_EQ(c->position(), (Vec2{50, 0}));  // narrower items are centred across the list
    // The list shows its top, and a jump to a percent covers the range.
    EXPECT_EQ(list->innerContainerPosition().y, -50);
    list->jumpToPercentVertical(100);
    EXPECT_EQ(list->innerContainerPosition().y, 0);
    // An item that changed its size takes its room at the next layout.
    b->setContentSize({300, 150});
    // The new size does not move the neighbours until the layout runs. Then 100 + 150 + 200 = 450,
    // and the first item moves up to 350.
    list->doLayout();
    EXPECT_EQ(list->innerContainerSize().height, 450);
    EXPECT_EQ(a->position().y, 350);

    auto row = ListView::create({300, 100}, ScrollView::Direction::Horizontal);
    auto x = item(120, 100), y = item(120, 60);
    row->pushBackCustomItem(x);
    row->pushBackCustomItem(y);
    // Two items of 120 need only 240, so the container is kept at the width of the list. The lower
    // item is centred across the row at (100 - 60) / 2 = 20.
    EXPECT_EQ(row->innerContainerSize(), (Size{300, 100}));
    EXPECT_EQ(y->position(), (Vec2{120, 20}));
}

TEST_F(ScrollViewTest, RemovingByIndexKeepsTheOrderOfTheRest) {
    auto list = ListView::create({300, 300});
    std::vector<Node*> made;
    for (int i = 0; i < 5; ++i) {
        auto p = item(300, 100);
        p->setTag(i);
        // The raw pointer is noted before the item is moved into the list. It does not keep the
        // item alive, so only pointers to items still in the list may be used later.
        made.push_back(p.get());
        list->pushBackCustomItem(std::move(p));
    }
    // Reads the tags in list order, which shows at a glance which items remain and where.
    auto tags = [&list] {
        std::vector<int> out;
        for (const auto& it : list->items())
            out.push_back(it->tag());
        return out;
    };
    list->removeItem(1);
    EXPECT_EQ(tags(), (std::vector<int>{0, 2, 3, 4}));
    list->removeItem(9);  // past the end: nothing
    list->insertCustomItem(item(300, 100), 0);
    // The inserted item gets a tag that no other item has, so its place at the front can be told
    // apart.
    list->items()[0]->setTag(9);
    EXPECT_EQ(tags(), (std::vector<int>{9, 0, 2, 3, 4}));
    list->removeLastItem();
    EXPECT_EQ(tags(), (std::vector<int>{9, 0, 2, 3}));
    EXPECT_EQ(list->itemCount(), 4u);
    EXPECT_EQ(list->getIndex(made[2]), 2u);
    // The list's own sequence and the children of the container have to shrink together.
    EXPECT_EQ(list->innerContainer().childCount(), 4u);
    // Positions follow the order: each item one height below the one before.
    for (std::size_t i = 1; i < list->itemCount(); ++i)
        EXPECT_EQ(list->getItem(i - 1)->position().y - list->getItem(i)->position().y, 100);
    list->removeAllItems();
    EXPECT_EQ(list->itemCount(), 0u);
    EXPECT_EQ(list->innerContainer().childCount(), 0u);
}

TEST_F(ScrollViewTest, PageViewTurnsOnAFarEnoughSwipe) {
    auto pages = PageView::create({300, 400});
    for (int i = 0; i < 3; ++i)
        pages->addPage(item(300, 400));
    int turns = 0;
    pages->addEventListener([&turns](PageView&, PageView::EventType) { ++turns; });
    PageView* p = add(std::move(pages));
    EXPECT_EQ(p->pages()[2]->position(), (Vec2{600, 0}));
    // The cases build on each other: every swipe starts from the page the last one reached, and
    // `turns` is the running total. A fifth of the 300 width is 60, so 50 falls back and 100
    // turns. A swipe past the last page changes nothing and reports nothing.
    struct Case {
        const char* what;
        double fingerX;  // travel
        std::size_t page;
        int turns;
    } cases[] = {
        {"a short swipe settles back", -50, 0, 0}, {"a fifth of the width and more turns", -100, 1, 1},
        {"on to the last page", -100, 2, 2},       {"nothing after the last", -200, 2, 2},
        {"back to the previous", 150, 1, 3},
    };
    for (const auto& c : cases) {
        touch.drag({200, 200}, {200 + c.fingerX, 200}, 4);
        settle(*p);
        EXPECT_EQ(p->currentPageIndex(), c.page) << c.what;
        EXPECT_EQ(turns, c.turns) << c.what;
        // Page n rests with the container at -300 * n.
        EXPECT_DOUBLE_EQ(p->innerContainerPosition().x, -300.0 * static_cast<double>(c.page)) << c.what;
    }
    p->setCustomScrollThreshold(150);
    touch.drag({200, 200}, {100, 200}, 4);
    settle(*p);
    EXPECT_EQ(p->currentPageIndex(), 1u) << "a fifth of the width no longer turns past the threshold";
    // Moving right by 160 exceeds the threshold of 150 and leads back from page 1 to page 0.
    touch.drag({200, 200}, {360, 200}, 4);
    settle(*p);
    EXPECT_EQ(p->currentPageIndex(), 0u) << "past the threshold";
    EXPECT_EQ(p->innerContainerPosition().x, 0);
    // The page on show is the one removed. The page after it takes its index, so the current index
    // stays 0.
    p->removePageAtIndex(0);
    EXPECT_EQ(p->pageCount(), 2u);
    EXPECT_EQ(p->currentPageIndex(), 0u);
}

}  // namespace

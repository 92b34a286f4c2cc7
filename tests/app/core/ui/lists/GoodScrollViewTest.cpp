/*
 * Tests GoodScrollView, which takes over the touches of a plain scroll view to drag, glide and
 * pinch-zoom a map inside it. Touches are fed in by finger number, and frames are then run so that
 * motion can settle before positions are read. Results are seen through the container's position,
 * the map's scale and the isScaling, isScrolling and isMulti states. Loops reuse one view, so each
 * case must let its motion end before the next starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ListsTestSupport.h"
#include "app/core/ui/lists/GoodScrollView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchDispatcher.h"

using lists_test::ListsTest;

namespace {

class GoodScrollViewTest : public ListsTest {
  protected:
    // A full-screen view over a 4000 x 4000 map at scale 1, its middle in view.
    void SetUp() override {
        ListsTest::SetUp();
        view = engine::ScrollView::create({640, 960}, engine::ScrollView::Direction::Both);
        map = std::make_shared<engine::Node>();
        map->setContentSize({4000, 4000});
        view->innerContainer().addChild(map);
        view->setInnerContainerSize({4000, 4000});
        // The view now shows x from 1500 to 2140 and y from 1500 to 2460, far from every edge, so
        // drags and glides are not cut short by the map's bounds.
        view->setInnerContainerPosition({-1500, -1500});
        scene->addChild(view);
        // Created last, since it wraps a view that already holds the map and is on the scene.
        zoom = GoodScrollView::create(view, {map});
    }

    engine::Vec2 mapAt() const { return view->innerContainerPosition(); }
    static void moveBoth(engine::Vec2 a, engine::Vec2 b) {
        // Both fingers go in one call; two separate moves would pass through a distance that no
        // case intends.
        engine::TouchDispatcher::instance().touchesMoved({0, 1}, {a, b});
    }
    // Two fingers either side of the screen's centre, `apart` pixels apart.
    static void pinchTo(double apart) { moveBoth({320 - apart / 2, 480}, {320 + apart / 2, 480}); }

    std::shared_ptr<engine::ScrollView> view;
    std::shared_ptr<engine::Node> map;
    std::shared_ptr<GoodScrollView> zoom;
};

TEST_F(GoodScrollViewTest, MoreThanFourPixelsStartADrag) {
    EXPECT_FALSE(view->isTouchEnabled()) << "the view's own touch handling is off";
    struct Case {
        engine::Vec2 moved;
        bool drags;
    } cases[] = {{{3, 1}, false}, {{-2, 2}, false}, {{3, 2}, true}, {{0, -5}, true}};
    // The two axes are added, not measured as a straight line: {3, 1} and {-2, 2} make 4 and stay
    // a press, while {3, 2} makes 5 and drags, although its length is only about 3.6.
    for (const auto& c : cases) {
        view->setInnerContainerPosition({-1500, -1500});
        const engine::Vec2 at{300, 400};
        touch.down(0, at);
        touch.move(0, at + c.moved);
        runFrames(10);
        EXPECT_EQ(zoom->isScaling(), c.drags) << c.moved.x << "," << c.moved.y;
        // A drag moves the map by the whole distance, with the starting threshold not taken off.
        const engine::Vec2 expected =
            c.drags ? engine::Vec2{-1500, -1500} + c.moved : engine::Vec2{-1500, -1500};
        EXPECT_EQ(mapAt(), expected) << "the map follows a drag and stays for a press";
        touch.up(0, at + c.moved);
        runFrames(30);
        EXPECT_FALSE(zoom->isScaling());
    }
}

TEST_F(GoodScrollViewTest, TheGlideSlowsByFifteenPercentAFrameAndEndsBelowFourPixels) {
    struct Case {
        double lastJump;
        double firstGlideStep;
    } cases[] = {{-40, -34}, {-200, -68}};
    // Only the last move sets the speed. A jump of 40 gives a first step of 40 * 0.85 = 34; a jump
    // of 200 is held to 80 and gives 80 * 0.85 = 68.
    for (const auto& c : cases) {
        view->setInnerContainerPosition({-1500, -1500});
        touch.down(0, {600, 480});
        touch.move(0, {560, 480});
        touch.move(0, {560 + c.lastJump, 480});
        runFrames(10);
        touch.up(0, {560 + c.lastJump, 480});
        std::vector<double> steps;
        double x = mapAt().x;
        for (int i = 0; i < 60; ++i) {
            runFrames(1);
            if (mapAt().x != x) steps.push_back(mapAt().x - x);
            x = mapAt().x;
        }
        ASSERT_FALSE(steps.empty());
        EXPECT_NEAR(steps.front(), c.firstGlideStep, 1e-9) << "a step is at most 80 pixels";
        for (std::size_t i = 1; i < steps.size(); ++i)
            EXPECT_NEAR(steps[i], steps[i - 1] * 0.85, 1e-9);
        // The first step under 4 is still made and ends the glide. The step before it was at least
        // 4, so this one is at least 3.4.
        EXPECT_GE(std::abs(steps.back()), 4 * 0.85);
        EXPECT_LT(std::abs(steps.back()), 4);
        EXPECT_FALSE(zoom->isScrolling());
    }
    // From a last step of 40, the fifteenth step (about 3.49) is the last.
    touch.down(0, {600, 480});
    touch.move(0, {560, 480});
    runFrames(10);
    touch.up(0, {560, 480});
    int glideFrames = 0;
    for (int i = 0; i < 60; ++i) {
        const double before = mapAt().x;
        runFrames(1);
        if (mapAt().x != before) ++glideFrames;
    }
    // Step fourteen is about 4.11, still above 4, so one more follows.
    EXPECT_EQ(glideFrames, 15);
}

TEST_F(GoodScrollViewTest, ThePinchRatioStartsAgainAtTwoAndAtAHalf) {
    struct Case {
        const char* what;
        double maxScale, startApart;
        std::vector<double> apart;
        double settled;
    } cases[] = {
        {"up to the limit, then back", 1, 100, {200, 250, 200}, 0.8},
        {"down to a half, then out", 2, 200, {150, 125, 150}, 0.72},
    };
    // Scale times finger ratio is counted before limiting. First row: 0.8 * 200 / 100 = 1.6, held
    // at 1; 250 gives 2, so counting restarts from 250 at scale 1, and 200 / 250 leaves 0.8.
    // Second row: 150 gives 0.6; 125 gives 0.5, so counting restarts from 125 at 0.6, and 0.6 *
    // 150 / 125 = 0.72.
    for (const auto& c : cases) {
        zoom->setMaxMinScale(c.maxScale, 0.5);
        zoom->scaleTo(0.8);
        EXPECT_EQ(map->scaleX(), 0.8);
        touch.down(0, {320 - c.startApart / 2, 480});
        touch.down(1, {320 + c.startApart / 2, 480});
        EXPECT_TRUE(zoom->isMulti());
        for (double apart : c.apart) {
            pinchTo(apart);
            runFrames(10);
        }
        EXPECT_NEAR(map->scaleX(), c.settled, 1e-9) << c.what;
        touch.up(0, {320, 480});
        touch.up(1, {320, 480});
        runFrames(2);
    }
}

TEST_F(GoodScrollViewTest, ScaleToIsNotLimited) {
    zoom->setMaxMinScale(1, 0.5);
    zoom->scaleTo(0.8);
    EXPECT_EQ(map->scaleX(), 0.8);
    // The container follows the map: 4000 * 0.8 = 3200 each way.
    EXPECT_EQ(view->innerContainerSize(), (engine::Size{3200, 3200}));
    // Well over the maximum of 1 set above; those limits bind pinches, not this call.
    zoom->scaleTo(3);
    EXPECT_EQ(map->scaleX(), 3);
}

TEST_F(GoodScrollViewTest, NoGlideWithinHalfASecondOfAPinch) {
    struct Case {
        double heldFor;
        bool glides;
    } cases[] = {{0.2, false}, {0.7, true}};
    // The two waits lie either side of the half second. The pinch leaves finger 0 at x 170, so the
    // move to 150 is a jump of 20, enough to glide when a glide is allowed.
    for (const auto& c : cases) {
        view->setInnerContainerPosition({-1500, -1500});
        touch.down(0, {200, 480});
        touch.down(1, {440, 480});
        pinchTo(300);
        runFrames(5);
        touch.up(1, {470, 480});
        EXPECT_TRUE(zoom->isScaling()) << "the finger left drags at once";
        EXPECT_FALSE(zoom->isMulti());
        runFor(c.heldFor);
        touch.move(0, {150, 480});
        runFrames(1);
        touch.up(0, {150, 480});
        EXPECT_EQ(zoom->isScrolling(), c.glides) << c.heldFor;
        // Lets the second case's glide run out.
        runFrames(60);
    }
}

TEST_F(GoodScrollViewTest, ACancelledFingerCountsAsLifted) {
    touch.down(0, {300, 400});
    touch.cancel(0, {300, 400});
    runFrames(1);
    touch.down(1, {300, 400});
    EXPECT_FALSE(zoom->isMulti());
    touch.move(1, {280, 400});
    runFrames(10);
    EXPECT_TRUE(zoom->isScaling());
    EXPECT_EQ(map->scaleX(), 1);
    // One finger moved by -20 drags the map by as much. Had finger 0 still counted, this would
    // have been a pinch.
    EXPECT_EQ(mapAt(), (engine::Vec2{-1520, -1500}));
    touch.up(1, {280, 400});
}

TEST_F(GoodScrollViewTest, DisablingForgetsTheFingers) {
    touch.down(0, {300, 400});
    zoom->setEnabled(false);
    // Enabling again does not bring back finger 0, which is still down; it would have to be lifted
    // and pressed anew.
    zoom->setEnabled(true);
    touch.move(0, {200, 400});
    runFrames(10);
    EXPECT_FALSE(zoom->isScaling()) << "the forgotten finger's move is ignored";
    EXPECT_EQ(mapAt(), (engine::Vec2{-1500, -1500}));
    touch.up(0, {200, 400});
}

TEST_F(GoodScrollViewTest, AMapSmallerThanTheViewSitsAtTheOrigin) {
    // The map shrinks to 400 x 400, less than the view both ways, so the container stops at the
    // view's 640 x 960. The position may be off by up to one pixel.
    zoom->scaleTo(0.1);
    for (double axis : {mapAt().x, mapAt().y}) {
        EXPECT_GE(axis, -1);
        EXPECT_LE(axis, 0);
    }
    EXPECT_EQ(view->innerContainerSize(), (engine::Size{640, 960}));
}

TEST_F(GoodScrollViewTest, OffTheSceneNothingEases) {
    view->removeFromParent();
    zoom->scaleTo(1);
    auto weak = std::weak_ptr<GoodScrollView>(zoom);
    zoom.reset();
    // The fixture held the last reference, so scaleTo has left nothing behind that keeps the
    // object alive. The frames after it would run any leftover step on a destroyed object.
    EXPECT_TRUE(weak.expired());
    runFrames(3);
}

}  // namespace

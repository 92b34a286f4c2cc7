// The window's input as the game sees it: the canvas fitted into windows of every shape, the mouse as
// one finger or a pinch, Escape as the back key, and a click reaching the node under it.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/CanvasFit.h"
#include "engine/render/MouseTouchMapper.h"
#include "engine/render/WindowInput.h"
#include "engine/scene/Node.h"

namespace {

using engine::CanvasFit;
using engine::MouseEvent;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;

// Window points count y down from the top, design points count y up from the bottom. A point on a
// bar still has a design point, outside the canvas's range, and only onCanvas tells the two apart.
struct FitCase {
    const char* what;
    engine::Size window;
    engine::Size canvas;
    Vec2 windowPoint;
    Vec2 designPoint;
    bool onCanvas;
};

class CanvasFitMapping : public ::testing::TestWithParam<FitCase> {};

// Each case is checked there and back: toDesign gives the expected point, and toWindow has to
// return the one it started from. The small tolerance allows for rounding when the scale is not a
// whole number.
TEST_P(CanvasFitMapping, WindowPointsMapToDesignPoints) {
    const FitCase& c = GetParam();
    const CanvasFit fit = CanvasFit::fit(c.window, c.canvas);
    const Vec2 d = fit.toDesign(c.windowPoint);
    EXPECT_NEAR(d.x, c.designPoint.x, 1e-9) << c.what;
    EXPECT_NEAR(d.y, c.designPoint.y, 1e-9) << c.what;
    EXPECT_EQ(fit.showsCanvasAt(c.windowPoint), c.onCanvas) << c.what;
    // The way back has to hold for points on the bars too, so neither direction may clamp to the
    // canvas.
    const Vec2 back = fit.toWindow(d);
    EXPECT_NEAR(back.x, c.windowPoint.x, 1e-9) << c.what;
    EXPECT_NEAR(back.y, c.windowPoint.y, 1e-9) << c.what;
}

// The smaller of the two window-to-canvas ratios sets the scale, and the rest is split into two
// bars. A 1000 x 960 window shows the 640 x 960 canvas at scale 1 with bars of (1000 - 640) / 2 =
// 180. In 640 x 1160 the bars are 100 high, so window y 50 becomes 960 - (50 - 100) = 1010. The
// bottom left corner (180, 960) maps to (0, 0) yet counts as off the canvas, while the top left
// corner of the first case counts as on it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasFitMapping,
    ::testing::Values(
        FitCase{"same size: y turns over", {640, 960}, engine::kPortraitCanvas, {0, 0}, {0, 960}, true},
        FitCase{"half size", {320, 480}, engine::kPortraitCanvas, {160, 120}, {320, 720}, true},
        FitCase{"wider window: bars left and right",
                {1000, 960},
                engine::kPortraitCanvas,
                {180, 960},
                {0, 0},
                false},
        FitCase{"wider window, on the canvas",
                {1000, 960},
                engine::kPortraitCanvas,
                {500, 480},
                {320, 480},
                true},
        FitCase{"taller window: bars above and below",
                {640, 1160},
                engine::kPortraitCanvas,
                {320, 50},
                {320, 1010},
                false},
        FitCase{"landscape canvas in a portrait window",
                {750, 1125},
                engine::kLandscapeCanvas,
                {375, 562.5},
                {562.5, 375},
                true},
        FitCase{"a window without area keeps the canvas unscaled",
                {0, 0},
                engine::kPortraitCanvas,
                {10, 10},
                {10, 950},
                true}));

// Runs the events through one mapper in order and joins what each yields, which may be nothing,
// one touch event or the three of a pinch. The mapper keeps its finger between calls, so a later
// feed carries on from an earlier one.
std::vector<TouchEvent> feed(engine::MouseTouchMapper& mapper, std::vector<MouseEvent> events,
                             const CanvasFit& fit) {
    std::vector<TouchEvent> out;
    for (const MouseEvent& e : events)
        for (TouchEvent& t : mapper.map(e, fit))
            out.push_back(std::move(t));
    return out;
}

// Button 1 is the left one, the only one these tests expect to act as a finger.
MouseEvent press(double x, double y, int button = 1) {
    return {MouseEvent::Kind::Press, {x, y}, button};
}
MouseEvent release(double x, double y, int button = 1) {
    return {MouseEvent::Kind::Release, {x, y}, button};
}
MouseEvent motion(double x, double y) {
    return {MouseEvent::Kind::Motion, {x, y}};
}
// A wheel event has no button, hence the 0. Positive steps move the fingers of a pinch apart and
// negative ones bring them together.
MouseEvent wheel(double x, double y, double steps, bool modifier) {
    return {MouseEvent::Kind::Wheel, {x, y}, 0, steps, modifier};
}

TEST(MouseTouches, TheLeftButtonIsOneFinger) {
    engine::MouseTouchMapper mapper;
    const CanvasFit fit = CanvasFit::fit({320, 480}, engine::kPortraitCanvas);
    // At half size, window (10, 10) is design (20, 960 - 20) = (20, 940). Five of the eight events
    // yield nothing: the motion before the press, button 3, the motion that stays on the same
    // spot, the second release and the motion after it. The first release, at x 400 in a window
    // 320 wide, ends the finger at design x 800.
    auto touches = feed(mapper,
                        {motion(10, 10), press(10, 10, 3), press(10, 10), motion(10, 10), motion(20, 30),
                         release(400, 30), release(20, 30), motion(50, 50)},
                        fit);
    std::vector<TouchEvent> expected{{TouchPhase::Began, {{0, {20, 940}}}},
                                     {TouchPhase::Moved, {{0, {40, 900}}}},
                                     // Released off the window, the finger still ends there.
                                     {TouchPhase::Ended, {{0, {800, 900}}}}};
    EXPECT_EQ(touches, expected);
    EXPECT_FALSE(mapper.fingerDown());
}

TEST(MouseTouches, APressOnTheBarsIsNoTouchAndALostWindowCancels) {
    engine::MouseTouchMapper mapper;
    const CanvasFit fit = CanvasFit::fit({1000, 960}, engine::kPortraitCanvas);
    // The left bar is 180 wide, so x 100 lies on it. No finger goes down, and the release has none
    // to end.
    EXPECT_TRUE(feed(mapper, {press(100, 100), release(100, 100)}, fit).empty());
    // The result is dropped because the call is only there to put the finger down, at design (500
    // - 180, 960 - 480) = (320, 480). The cancel below has to report that same place.
    feed(mapper, {press(500, 480)}, fit);
    std::vector<TouchEvent> cancelled{{TouchPhase::Cancelled, {{0, {320, 480}}}}};
    EXPECT_EQ(mapper.cancel(), cancelled);
    EXPECT_TRUE(mapper.cancel().empty());
    // The cancel already ended the finger, so the late release must not end it a second time.
    EXPECT_TRUE(feed(mapper, {release(500, 480)}, fit).empty());
}

TEST(MouseTouches, TheWheelWithTheModifierIsAPinch) {
    engine::MouseTouchMapper mapper;
    const CanvasFit fit = CanvasFit::fit({640, 960}, engine::kPortraitCanvas);
    EXPECT_TRUE(feed(mapper, {wheel(320, 480, 1, false)}, fit).empty()) << "a plain wheel";
    // One step opens the pinch, two steps back close it, and 1e9 checks that the spread is
    // limited. One mapper serves all three because each pinch ends within its own event and leaves
    // no finger down.
    for (double steps : {1.0, -2.0, 1e9}) {
        auto touches = feed(mapper, {wheel(320, 480, steps, true)}, fit);
        // The indexing below needs all three events, so a wrong count stops the test here.
        ASSERT_EQ(touches.size(), 3u) << steps;
        EXPECT_EQ(touches[0].phase, TouchPhase::Began);
        EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
        EXPECT_EQ(touches[2].phase, TouchPhase::Ended);
        auto spread = [](const TouchEvent& e) {
            EXPECT_EQ(e.touches.size(), 2u);
            EXPECT_DOUBLE_EQ(e.touches[0].location.y, 480);
            // Two fingers at equal distances from mouse x 320 have x values that add up to 640,
            // whatever their spread.
            EXPECT_DOUBLE_EQ(e.touches[0].location.x + e.touches[1].location.x, 640) << "about the mouse";
            return e.touches[1].location.x - e.touches[0].location.x;
        };
        const double before = spread(touches[0]), after = spread(touches[1]);
        // Comparing two truth values covers both directions: the spread has to grow for positive
        // steps and must not grow for negative ones.
        EXPECT_EQ(after > before, steps > 0) << steps;
        EXPECT_LT(after, 2 * engine::kPortraitCanvas.width) << "a flung wheel stays on a phone's scale";
    }
    // This finger is left down on purpose for the next check.
    feed(mapper, {press(100, 100)}, fit);
    EXPECT_TRUE(feed(mapper, {wheel(320, 480, 1, true)}, fit).empty()) << "no pinch while a finger is down";
}

// Records what the window delivers.
struct RecordingSink : engine::InputSink {
    void onTouches(const TouchEvent& e) override { touches.push_back(e); }
    // Counts every key it is given without looking at which, so a key that should not be delivered
    // shows up in the count.
    void onKey(engine::InputKey) override { ++backs; }
    std::vector<TouchEvent> touches;
    int backs = 0;
};

// Fields not set here are zero from the value initialisation. The position is in whole window
// points, as SDL reports it.
SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event key(SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

TEST(WindowEvents, AClickReachesTheNodeUnderIt) {
    // A 100 x 40 button centred at (400, 700) on the canvas, in a half-size window with bars on its
    // sides.
    auto button = std::make_shared<engine::Node>();
    button->setContentSize({100, 40});
    button->setAnchorPoint({0.5, 0.5});
    button->setPosition(400, 700);
    // The scale is the smaller of 400 / 640 and 480 / 960, which is 0.5. The canvas is then 320
    // wide, with bars of 40.
    const CanvasFit fit = CanvasFit::fit({400, 480}, engine::kPortraitCanvas);
    // Design (420, 710) becomes window (40 + 210, (960 - 710) / 2) = (250, 125), inside the
    // button, which spans x 350 to 450 and y 680 to 720.
    const Vec2 onButton = fit.toWindow({420, 710});
    engine::WindowInput input;
    RecordingSink sink;
    const int x = static_cast<int>(std::lround(onButton.x)), y = static_cast<int>(std::lround(onButton.y));
    ASSERT_TRUE(input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, x, y), fit, false, &sink));
    ASSERT_TRUE(input.handle(mouseButton(SDL_MOUSEBUTTONUP, x, y), fit, false, &sink));
    ASSERT_EQ(sink.touches.size(), 2u);
    for (const TouchEvent& e : sink.touches) {
        ASSERT_EQ(e.touches.size(), 1u);
        EXPECT_TRUE(button->hitTest(e.touches[0].location))
            << e.touches[0].location.x << ", " << e.touches[0].location.y;
    }
    EXPECT_EQ(sink.touches[1].phase, TouchPhase::Ended);
    // Moving 40 window points to the right gives design x 420 + 80 = 500, past the button's right
    // edge at 450.
    EXPECT_FALSE(button->hitTest(fit.toDesign({double(x) + 40, double(y)})))
        << "40 window points is 80 design units";
}

TEST(WindowEvents, EscapeIsTheBackKeyAndClosingStopsTheRun) {
    engine::WindowInput input;
    RecordingSink sink;
    const CanvasFit fit = CanvasFit::fit({640, 960}, engine::kPortraitCanvas);
    EXPECT_TRUE(input.handle(key(SDLK_ESCAPE), fit, false, &sink));
    EXPECT_TRUE(input.handle(key(SDLK_ESCAPE, 1), fit, false, &sink)) << "a held key repeating";
    EXPECT_TRUE(input.handle(key(SDLK_AC_BACK), fit, false, &sink));
    EXPECT_TRUE(input.handle(key(SDLK_a), fit, false, &sink));
    // Of the four key events, only the first Escape and SDLK_AC_BACK count. The repeat and the
    // letter are handled without reaching the sink.
    EXPECT_EQ(sink.backs, 2);
    // Without a sink the click has nowhere to go, but handle still returns true and the run goes
    // on.
    EXPECT_TRUE(input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5), fit, false, nullptr)) << "no sink yet";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // False is the signal to stop, given for SDL_QUIT and for the window's own close event alike.
    EXPECT_FALSE(input.handle(quit, fit, false, &sink));
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_FALSE(input.handle(close, fit, false, &sink));
}

}  // namespace

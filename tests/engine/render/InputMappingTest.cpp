// The window's input as the game sees it: the canvas fitted into windows of every shape, the mouse as
// one finger or a pinch, keys and typing, and a click reaching the button under it through the touch
// dispatcher.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "engine/render/CanvasFit.h"
#include "engine/render/MouseTouchMapper.h"
#include "engine/render/WindowInput.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/TouchDispatcher.h"
#include "support/CaseNames.h"

namespace {

using engine::CanvasFit;
using engine::MouseEvent;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;

// Window points count y down from the top, design points count y up from the bottom. onCanvas
// tells whether the point falls on the picture rather than on a bar.
struct FitCase {
    const char* what;
    engine::Size window;
    engine::Size canvas;
    Vec2 windowPoint;
    Vec2 designPoint;
    bool onCanvas;
};

class CanvasFitMapping : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFitMapping, WindowPointsMapToDesignPoints) {
    const FitCase& c = GetParam();
    const CanvasFit fit = CanvasFit::fit(c.window, c.canvas);
    const Vec2 d = fit.toDesign(c.windowPoint);
    EXPECT_NEAR(d.x, c.designPoint.x, 1e-9) << c.what;
    EXPECT_NEAR(d.y, c.designPoint.y, 1e-9) << c.what;
    EXPECT_EQ(fit.showsCanvasAt(c.windowPoint), c.onCanvas) << c.what;
    // The way back must hold for points on the bars too, so neither direction may clamp to the
    // canvas.
    const Vec2 back = fit.toWindow(d);
    EXPECT_NEAR(back.x, c.windowPoint.x, 1e-9) << c.what;
    EXPECT_NEAR(back.y, c.windowPoint.y, 1e-9) << c.what;
}

// The scale is the smaller of the two side ratios, and the space left over is split evenly. A 1000
// x 960 window shows the portrait canvas at scale 1 with bars of 180, so x = 500 gives 320. At
// (180, 960) the point is on the bottom edge, which no longer counts as canvas. In the 1160 high
// window the bars are 100, so y = 50 gives 960 + 50 = 1010. The landscape canvas shrinks to 750 /
// 1125 = 2/3.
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
                true}),
    testing_support::CaseName<&FitCase::what>());

// Runs the events through in order and joins the touches into one list, since one mouse event may
// give none, one or several. The mapper remembers a held finger, so a second call with the same
// mapper goes on from where the first ended.
std::vector<TouchEvent> feed(engine::MouseTouchMapper& mapper, std::vector<MouseEvent> events,
                             const CanvasFit& fit) {
    std::vector<TouchEvent> out;
    for (const MouseEvent& e : events)
        for (TouchEvent& t : mapper.map(e, fit))
            out.push_back(std::move(t));
    return out;
}

// Button 1 is the left one, the only one that acts as a finger.
MouseEvent press(double x, double y, int button = 1) {
    return {MouseEvent::Kind::Press, {x, y}, button};
}
MouseEvent release(double x, double y, int button = 1) {
    return {MouseEvent::Kind::Release, {x, y}, button};
}
MouseEvent motion(double x, double y) {
    return {MouseEvent::Kind::Motion, {x, y}};
}
MouseEvent wheel(double x, double y, double steps, bool modifier) {
    return {MouseEvent::Kind::Wheel, {x, y}, 0, steps, modifier};
}

TEST(MouseTouches, TheLeftButtonIsOneFinger) {
    engine::MouseTouchMapper mapper;
    const CanvasFit fit = CanvasFit::fit({320, 480}, engine::kPortraitCanvas);
    // At half size (10, 10) becomes (20, 960 - 20) = (20, 940). Five of the eight events give no
    // touch: the motion before the press, the press of button 3, the motion that stays in place,
    // the second release and the motion after it.
    auto touches = feed(mapper,
                        {motion(10, 10), press(10, 10, 3), press(10, 10), motion(10, 10), motion(20, 30),
                         release(400, 30), release(20, 30), motion(50, 50)},
                        fit);
    std::vector<TouchEvent> expected{{TouchPhase::Began, {0}, {{20, 940}}},
                                     {TouchPhase::Moved, {0}, {{40, 900}}},
                                     // Released off the window, the finger still ends there.
                                     {TouchPhase::Ended, {0}, {{800, 900}}}};
    EXPECT_EQ(touches, expected);
    EXPECT_FALSE(mapper.fingerDown());
}

TEST(MouseTouches, APressOnTheBarsIsNoTouchAndALostWindowCancels) {
    engine::MouseTouchMapper mapper;
    const CanvasFit fit = CanvasFit::fit({1000, 960}, engine::kPortraitCanvas);
    // The bars are 180 wide, so x = 100 lies on the left one; its release must not end a finger
    // that never began.
    EXPECT_TRUE(feed(mapper, {press(100, 100), release(100, 100)}, fit).empty());
    feed(mapper, {press(500, 480)}, fit);
    // The finger is cancelled at its last place, 500 - 180 = 320 across. After that it is gone: a
    // second cancel and the late release give nothing.
    std::vector<TouchEvent> cancelled{{TouchPhase::Cancelled, {0}, {{320, 480}}}};
    EXPECT_EQ(mapper.cancel(), cancelled);
    EXPECT_TRUE(mapper.cancel().empty());
    EXPECT_TRUE(feed(mapper, {release(500, 480)}, fit).empty());
}

TEST(MouseTouches, TheWheelWithTheModifierIsAPinch) {
    engine::MouseTouchMapper mapper;
    const CanvasFit fit = CanvasFit::fit({640, 960}, engine::kPortraitCanvas);
    EXPECT_TRUE(feed(mapper, {wheel(320, 480, 1, false)}, fit).empty()) << "a plain wheel";
    // One step apart, two steps together, and a value far beyond any real wheel. Each event yields
    // a whole gesture, from Began to Ended, so nothing carries over to the next.
    for (double steps : {1.0, -2.0, 1e9}) {
        auto touches = feed(mapper, {wheel(320, 480, steps, true)}, fit);
        ASSERT_EQ(touches.size(), 3u) << steps;
        EXPECT_EQ(touches[0].phase, TouchPhase::Began);
        EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
        EXPECT_EQ(touches[2].phase, TouchPhase::Ended);
        // Returns the distance between the two fingers and checks that their middle is at the
        // mouse: the x values add up to 2 x 320. It returns early on a wrong count because ASSERT
        // macros need a function that returns void.
        auto spread = [](const TouchEvent& e) {
            EXPECT_EQ(e.ids, (std::vector<int>{0, 1}));
            EXPECT_EQ(e.points.size(), 2u);
            if (e.points.size() != 2) return 0.0;
            EXPECT_DOUBLE_EQ(e.points[0].y, 480);
            EXPECT_DOUBLE_EQ(e.points[0].x + e.points[1].x, 640) << "about the mouse";
            return e.points[1].x - e.points[0].x;
        };
        const double before = spread(touches[0]), after = spread(touches[1]);
        EXPECT_EQ(after > before, steps > 0) << steps;
        // Even a billion steps must leave the fingers less than 2 x 640 = 1280 apart.
        EXPECT_LT(after, 2 * engine::kPortraitCanvas.width) << "a flung wheel stays on a phone's scale";
    }
    feed(mapper, {press(100, 100)}, fit);
    EXPECT_TRUE(feed(mapper, {wheel(320, 480, 1, true)}, fit).empty()) << "no pinch while a finger is down";
}

// A running scene for the window's events to reach.
class WindowEvents : public ::testing::Test {
  protected:
    // The director is shared by the process, so each test puts in a new scene of its own.
    void SetUp() override {
        scene = std::make_shared<engine::Scene>();
        engine::Director::instance().replaceScene(scene);
    }

    std::shared_ptr<engine::Scene> scene;
    engine::WindowInput input;
};

// SDL carries whole window coordinates, so the point is rounded here; a check on the resulting
// touch has to round in the same way.
SDL_Event mouseButton(Uint32 type, Vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(std::lround(at.x));
    e.button.y = static_cast<int>(std::lround(at.y));
    return e;
}

// A repeat other than 0 marks a key press that SDL sends because the key is being held.
SDL_Event key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

// The text goes into SDL's fixed buffer; snprintf cuts what does not fit and keeps the closing
// zero.
SDL_Event typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", text);
    return e;
}

TEST_F(WindowEvents, AClickReachesTheButtonUnderItAtTheDesignPointItMapsTo) {
    // A 100 x 40 button centred at (400, 700) on the canvas, in a half-size window with bars on its
    // sides.
    auto button = engine::Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({100, 40});
    button->setPosition(400, 700);
    int clicks = 0;
    button->addClickEventListener([&clicks](engine::Widget&) { ++clicks; });
    scene->addChild(button);
    // The scale is the smaller of 400 / 640 and 480 / 960, so 0.5. The canvas is 320 wide with
    // bars of 40, and (420, 710) falls on the window point (250, 125). Moving 40 to the right
    // gives x = 500 on the canvas.
    const CanvasFit fit = CanvasFit::fit({400, 480}, engine::kPortraitCanvas);
    const struct {
        const char* what;
        Vec2 window;
        int clicks;
    } cases[] = {
        {"on the button", fit.toWindow({420, 710}), 1},
        // 40 window points is 80 design units: beyond the button's right edge at 450.
        {"beside it", {fit.toWindow({420, 710}).x + 40, fit.toWindow({420, 710}).y}, 0},
        {"on the bar left of the canvas", {10, 240}, 0},
    };
    for (const auto& c : cases) {
        clicks = 0;
        ASSERT_TRUE(input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, c.window), fit, false));
        // Read between press and release, then compared below only for the case that hits the
        // button.
        const Vec2 began = button->touchBeganPosition();
        ASSERT_TRUE(input.handle(mouseButton(SDL_MOUSEBUTTONUP, c.window), fit, false));
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // The release must leave no finger behind, whether or not the press hit something.
        EXPECT_EQ(engine::TouchDispatcher::instance().touchCount(), 0u) << c.what;
        if (c.clicks == 0) continue;
        // Rounds as mouseButton does, so the expected place comes from the point that was really
        // sent.
        const Vec2 design = fit.toDesign({std::round(c.window.x), std::round(c.window.y)});
        EXPECT_NEAR(began.x, design.x, 1e-9) << c.what;
        EXPECT_NEAR(began.y, design.y, 1e-9) << c.what;
    }
}

TEST_F(WindowEvents, KeysAndTypingReachTheTextBoxAndTheBackKeyTheScene) {
    auto box = engine::EditBox::create({200, 40});
    scene->addChild(box);
    int backs = 0;
    auto listener = std::make_shared<engine::KeyListener>();
    listener->onKeyReleased = [&backs](engine::KeyCode) {
        ++backs;
        return true;
    };
    engine::KeyDispatcher::instance().attach(*scene, listener);
    const CanvasFit fit = CanvasFit::fit({640, 960}, engine::kPortraitCanvas);
    // Puts the box into editing, so the typed text below has somewhere to go.
    box->openKeyboard();
    // "ab" and "c" make "abc", the first Backspace and its repeat leave "a", and "d" makes "ad".
    for (const SDL_Event& e : {typed("ab"), typed("c"), key(SDL_KEYDOWN, SDLK_BACKSPACE),
                               key(SDL_KEYDOWN, SDLK_BACKSPACE, 1), typed("d")})
        ASSERT_TRUE(input.handle(e, fit, false));
    EXPECT_EQ(box->text(), "ad") << "Backspace repeats while held";
    // Escape while editing ends the editing only; the next one is the scene's back key.
    ASSERT_TRUE(input.handle(key(SDL_KEYDOWN, SDLK_ESCAPE), fit, false));
    EXPECT_TRUE(box->isEditing()) << "the back key acts on release";
    ASSERT_TRUE(input.handle(key(SDL_KEYUP, SDLK_ESCAPE), fit, false));
    EXPECT_FALSE(box->isEditing());
    // The Escape that closed the box is used up there and must not reach the scene's listener as
    // well.
    EXPECT_EQ(backs, 0);
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_a})
        ASSERT_TRUE(input.handle(key(SDL_KEYUP, code), fit, false));
    // Escape and the back key of a phone both count; the letter does not, although the listener
    // itself accepts any key code it is given.
    EXPECT_EQ(backs, 2);
    box->openKeyboard();
    // Enter acts on the press, unlike Escape, so no release is needed. Opening the box again kept
    // its text.
    ASSERT_TRUE(input.handle(key(SDL_KEYDOWN, SDLK_RETURN), fit, false));
    EXPECT_FALSE(box->isEditing()) << "Enter submits";
    EXPECT_EQ(box->text(), "ad");
}

TEST_F(WindowEvents, ALostWindowCancelsTheFingerAndClosingStopsTheRun) {
    const CanvasFit fit = CanvasFit::fit({640, 960}, engine::kPortraitCanvas);
    ASSERT_TRUE(input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, {5, 5}), fit, false));
    EXPECT_EQ(engine::TouchDispatcher::instance().touchCount(), 1u);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The button is still held when the focus goes, so no release can be relied on to end the
    // finger.
    ASSERT_TRUE(input.handle(lost, fit, false));
    EXPECT_EQ(engine::TouchDispatcher::instance().touchCount(), 0u);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A result of false tells the caller to stop the run. Both quitting and closing the window
    // give it, while the events before them return true.
    EXPECT_FALSE(input.handle(quit, fit, false));
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    EXPECT_FALSE(input.handle(close, fit, false));
}

}  // namespace

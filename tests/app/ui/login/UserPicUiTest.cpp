/*
 * Checks the portrait widget of character creation and the effect laid over it when it is chosen.
 * A widget gets its camp, portrait and callback from `setHeroInfo`, and `setDisable` then switches
 * between the floating front state and the still side state, which is the one that takes taps.
 * `chooseThis` adds a UserPicEffectUi for the widget's camp, and the last test plays that effect
 * by itself. Time moves by `runFrames`, so the positions and opacities expected here belong to
 * exact frame numbers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "NewPlayerFixture.h"
#include "app/ui/login/UserPicEffectUi.h"
#include "app/ui/login/UserPicUi.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"

using new_player_test::NewPlayerTest;

namespace {

class UserPicUiTest : public NewPlayerTest {};

TEST_F(UserPicUiTest, OnlyASideWidgetWithACallbackAnswersATapWithItsPortraitNumber) {
    struct Case {
        const char* name;
        bool side;
        bool callback;
        std::optional<int> heard;
    } cases[] = {
        {"side", true, true, 3},
        {"front", false, true, std::nullopt},
        {"side without a callback", true, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto widget = show<UserPicUi>();
        std::optional<int> heard;
        // Camp 2 and portrait 3 pick the picture userHead_country2_3. The 3 is also what a tap
        // reports, even after the host's number becomes 7.
        widget->setHeroInfo(2, 3,
                            c.callback ? UserPicUi::Callback([&](int index) { heard = index; }) : nullptr);
        // The host's number is its own: the portrait and the number a tap hands on stay those given above.
        widget->setHeroIndex(7);
        // Despite its name, `true` is the state that answers taps: it enables the button's touch,
        // and `false` turns it off.
        widget->setDisable(c.side);
        ASSERT_TRUE(tap(*widget, "HeroButton"));
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(widget->heroIdx, 7);
        EXPECT_EQ(pictureOf(widget->field("HeroIcon")), "ccs/BigImages/userHead/userHead_country2_3.webp");
        widget->removeFromParent();
    }
}

TEST_F(UserPicUiTest, TheFrontWidgetFloatsAndTheSideStateFreezesTheFloatUntinted) {
    auto widget = show<UserPicUi>();
    EXPECT_EQ(widget->heroIdx, 1);
    engine::Node* canvas = widget->field("rootPanel");
    engine::Node* icon = widget->field("HeroIcon");
    runFrames(65);
    EXPECT_DOUBLE_EQ(canvas->position().y, 0) << "a new widget stands still";

    widget->setHeroInfo(1, 1, nullptr);
    widget->setDisable(false);
    EXPECT_EQ(icon->color(), (engine::Color3B{255, 255, 255}));
    EXPECT_FALSE(widget->field<engine::Button>("HeroButton")->isTouchEnabled());
    // The float is at its top, 5, on frame 65 and at its bottom, -5, on frame 145.
    runFrames(65);
    EXPECT_NEAR(canvas->position().y, 5, 1e-6);

    widget->setDisable(true);
    // The side state darkens the icon to 100 per channel; the front state gives it back its full
    // 255.
    EXPECT_EQ(icon->color(), (engine::Color3B{100, 100, 100}));
    EXPECT_TRUE(widget->field<engine::Button>("HeroButton")->isTouchEnabled());
    runFrames(40);
    EXPECT_NEAR(canvas->position().y, 5, 1e-6);

    // The front state starts the float again from its first frame.
    widget->setDisable(false);
    // A float that merely resumed would still be at 5 here, so 0 proves the restart.
    EXPECT_NEAR(canvas->position().y, 0, 1e-6);
    runFrames(145);
    EXPECT_NEAR(canvas->position().y, -5, 1e-6);
    // A pass shows frames 0 to 185, one frame's time each.
    runFrames(41 + 65);
    EXPECT_NEAR(canvas->position().y, 5, 1e-6) << "the float loops";
}

TEST_F(UserPicUiTest, EachChoiceLaysOneMoreEffectOverThePortrait) {
    auto widget = show<UserPicUi>();
    widget->setHeroInfo(3, 2, nullptr);
    widget->chooseThis();
    widget->chooseThis();
    int effects = 0;
    for (const auto& child : widget->field("rootPanel")->children()) {
        auto* effect = dynamic_cast<UserPicEffectUi*>(child.get());
        // The panel holds the widget's own parts as well, so children of other types are passed
        // over.
        if (!effect) continue;
        ++effects;
        EXPECT_EQ(effect->position(), (engine::Vec2{0, 0}));
        EXPECT_EQ(effect->filePath(), "ccs/ui/login/UserPicEffectUi3.json");
    }
    EXPECT_EQ(effects, 2);
}

TEST_F(UserPicUiTest, EachCampHasItsEffectWhichFadesInCyclesItsFramesAndEndsTransparent) {
    struct Case {
        int camp;
        std::string particle;
        std::string firstFrame, lastFrame;
        // The frame on which the camp's timeline ends. Camp 3 is shorter, 35 against 50, and its
        // pictures begin at number 4.
        int end;
    } cases[] = {
        {1, "ccs/Particle/huangse.plist", "loginSelectEffect1_tubiao_1", "loginSelectEffect1_tubiao_11", 50},
        {2, "ccs/Particle/lanse.plist", "loginSelectEffect2_tubiao_1", "loginSelectEffect2_tubiao_11", 50},
        {3, "ccs/Particle/lvse.plist", "loginSelectEffect3_tubiao_4", "loginSelectEffect3_tubiao_11", 35},
    };
    const std::string frames = "ccs/UiImages/loginSelectEffect/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.camp);
        auto effect = show<UserPicEffectUi>(c.camp);
        EXPECT_EQ(effect->className(), "UserPicEffectUi");
        EXPECT_EQ(effect->contentSize(), (engine::Size{368, 500}));
        auto* glow = effect->field("effect1");
        EXPECT_EQ(effect->field<engine::ParticleSystem>("effect3")->file(), c.particle);
        EXPECT_EQ(glow->opacity(), 0);
        EXPECT_EQ(pictureOf(glow), frames + c.firstFrame + ".png");
        runFrames(5);
        EXPECT_EQ(glow->opacity(), 255);
        // Five frames have already run, so this stops exactly on the end: 5 + 45 = 50, or 5 + 30 =
        // 35 for camp 3.
        runFrames(c.end - 5);
        EXPECT_EQ(pictureOf(glow), frames + c.lastFrame + ".png");
        EXPECT_EQ(glow->opacity(), 0);
        // Played to frame 60, the timeline holds its last frame from its end on.
        runFrames(UserPicEffectUi::kPlayToFrame);
        EXPECT_FALSE(effect->animation()->isPlaying());
        EXPECT_EQ(effect->animation()->currentFrame(), c.end);
        EXPECT_EQ(glow->opacity(), 0);
        effect->removeFromParent();
    }
}

}  // namespace

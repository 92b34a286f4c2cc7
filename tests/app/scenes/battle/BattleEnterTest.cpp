/*
 * Times the door's opening and closing on a fake clock and tells whether it blocks touches by
 * tapping a button that lies beneath it. SetUp puts the button and, at a higher z-order, the door
 * on one scene, and the tests drive that pair through openTheDoor and closeTheDoor. Waits are
 * given in seconds and turned into whole frames, so most checks stand a little before or after the
 * moment they bracket.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/scenes/battle/BattleEnter.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/FreshProcess.h"
#include "support/ScreenTest.h"

namespace {

// A door over a button on a scene of its own: a tap on the button says whether the door let it through.
class BattleEnterTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene = std::make_shared<engine::Scene>();
        button = engine::Button::create();
        button->setContentSize({100, 100});
        button->setPosition(100, 100);
        button->addClickEventListener([this](engine::Widget&) { ++taps; });
        scene->addChild(button);
        door = BaseUi::make<BattleEnter>("MainScene");
        scene->addChild(door, 10);
        engine::Director::instance().replaceScene(scene);
        step(1);
    }
    // Moves the fake clock by the same amount as the loop's delta, so time read from either source
    // agrees.
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            testing_support::fakes().clock->advance(kFrame);
            engine::Director::instance().mainLoop(kFrame);
        }
    }
    // Rounds to the nearest frame: at 1/60 s a frame, 0.61 s is 36.6 frames and runs as 37.
    void seconds(double s) { step(static_cast<int>(std::lround(s / kFrame))); }
    bool tapGoesThrough() {
        const int before = taps;
        touch.tapAt({100, 100});
        return taps > before;
    }

    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<engine::Button> button;
    std::shared_ptr<BattleEnter> door;
    int taps = 0;
};

TEST_F(BattleEnterTest, TheClosingCallsBackWhenShutAndHeldWithTheShortHoldShorter) {
    // The callback is bracketed by 0.05 s on each side: with the long hold it must be silent at
    // 2.25 s and done by 2.35 s. The door is shut when the first pass ends, so each pass opens it
    // again first.
    for (const auto& [shortHold, when] : {std::pair{false, 2.3}, std::pair{true, 1.3}}) {
        door->openTheDoor();
        seconds(1);
        bool called = false;
        door->closeTheDoor([&] { called = true; }, shortHold);
        seconds(when - 0.05);
        EXPECT_FALSE(called) << shortHold;
        seconds(0.1);
        EXPECT_TRUE(called) << shortHold;
    }
}

TEST_F(BattleEnterTest, TouchesAreSwallowedUntilAnOpeningEndsEvenWithoutCallback) {
    EXPECT_FALSE(tapGoesThrough()) << "a new door blocks until it first opens";
    door->openTheDoor();
    seconds(0.5);
    EXPECT_FALSE(tapGoesThrough()) << "still opening";
    seconds(0.2);
    EXPECT_TRUE(tapGoesThrough());

    door->closeTheDoor();
    EXPECT_FALSE(tapGoesThrough()) << "a closing blocks from its start";
    seconds(3);
    EXPECT_FALSE(tapGoesThrough()) << "shut";
    door->openTheDoor();
    seconds(0.7);
    EXPECT_TRUE(tapGoesThrough());
}

TEST_F(BattleEnterTest, ASecondClosingRunsOneLightFromTheFirstPoint) {
    auto* light = door->field("lightSprite");
    door->closeTheDoor();
    // Far enough for the light to have left its first point, so the index 0 seen later can only
    // come from the second closing's restart.
    seconds(0.6 + 0.4 * 5 + 0.01);
    EXPECT_GT(door->marqueeIndex(), 0);
    door->closeTheDoor();
    seconds(0.61);
    EXPECT_EQ(door->marqueeIndex(), 0);
    EXPECT_EQ(light->position(), BattleEnter::kMarqueePoints[0]);
    seconds(0.41);
    EXPECT_EQ(door->marqueeIndex(), 0) << "the first step lands on the first point again";
    // A stepper left over from the first closing would move the index a second time within this
    // wait.
    seconds(0.4);
    EXPECT_EQ(door->marqueeIndex(), 1) << "one light steps once a step, not two";
    seconds(0.4);
    EXPECT_EQ(door->marqueeIndex(), 2);
}

TEST_F(BattleEnterTest, TheShakeStaysWithinTenVerticallyAndEndsAtRest) {
    auto* panel = door->field("dialogPanel");
    const auto rest = panel->position();
    door->closeTheDoor();
    seconds(0.6);
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        step(1);
        EXPECT_EQ(panel->position().x, rest.x);
        EXPECT_LE(std::abs(panel->position().y - rest.y), BattleEnter::kShakeRange);
        // Without this flag a panel that stood still would pass the range checks.
        moved = moved || panel->position().y != rest.y;
    }
    EXPECT_TRUE(moved);
    seconds(0.5);
    EXPECT_EQ(panel->position(), rest);
}

}  // namespace

/*
 * Checks frame animations by running the engine's loop a set number of frames and reading which
 * picture the sprite shows. The fixture caches small numbered pictures and puts one sprite on the
 * scene; the tests attach their own animations to it or to sprites of their own. The expected
 * sequences rest on a loop of 60 frames a second, where 0.05 s is three loop frames. Callback
 * counters show where passes end, and they often run on through a test, so later numbers include
 * earlier runs.
 */
#include <gtest/gtest.h>

#include "UiUtilFixture.h"
#include "app/core/ui/FrameAnimation.h"
#include "engine/scene/Sprite.h"

using uiutil_test::UiUtilTest;
using Names = std::vector<std::string>;

namespace {

class FrameAnimationTest : public UiUtilTest {
  protected:
    void SetUp() override {
        UiUtilTest::SetUp();
        // Each of these pictures has its own size, 21 to 24, so a test can see that the sprite
        // takes the size of the frame it shows.
        for (int i = 1; i <= 4; ++i)
            addFrame("ccs/UiImages/login/login_sz_" + std::to_string(i) + ".png", 20 + i, 20 + i);
        for (int i = 1; i <= 3; ++i)
            addFrame("ccs/UiImages/other/other_" + std::to_string(i) + ".png");
        for (int i = 11; i <= 24; ++i)
            addFrame("ccs/UiImages/effectCountry1/effectCountry1_" + std::to_string(i) + ".png");
        sprite = std::make_shared<engine::Sprite>();
        sprite->setPosition(100, 200);
        sprite->setScale(2);
        scene->addChild(sprite);
    }

    // The picture the sprite shows after each of `frames` frames.
    Names record(int frames) {
        // Reads the picture after each loop frame, not before it. As play() shows the first
        // picture at once, a picture due for three loop frames appears only twice at the start of
        // a record.
        Names shown;
        for (int i = 0; i < frames; ++i) {
            runFrames(1);
            shown.push_back(sprite->pictureName());
        }
        return shown;
    }

    static std::string dice(int n) { return "ccs/UiImages/login/login_sz_" + std::to_string(n) + ".png"; }
    static std::string other(int n) { return "ccs/UiImages/other/other_" + std::to_string(n) + ".png"; }

    std::shared_ptr<engine::Sprite> sprite;
    // A member and not a local, so that the case that removes the parent can reach the node made
    // for the current round.
    std::shared_ptr<engine::Node> holder;
};

}  // namespace

TEST_F(FrameAnimationTest, FrameNamesFollowThePlaceholder) {
    FrameAnimation animation(sprite);
    struct Case {
        std::string pattern;
        int n;
        std::string name;
    };
    // The width is a minimum, so 1234 under "%03d" keeps its four digits, and without the zero the
    // padding is spaces. "%s" takes the number as "%d" does. Only the first placeholder is filled,
    // "%%" becomes a single sign, and forms that are not known, or a sign at the end, stay as
    // written.
    const std::vector<Case> cases = {
        {"ccs/UiImages/battleBgRes/sunny_weather_%03d.png", 7,
         "ccs/UiImages/battleBgRes/sunny_weather_007.png"},
        {"ccs/UiImages/effectCountry2/effectCountry2_%02d.png", 11,
         "ccs/UiImages/effectCountry2/effectCountry2_11.png"},
        {"ccs/UiImages/effectButton/effectButton%d.png", 7, "ccs/UiImages/effectButton/effectButton7.png"},
        {"egg_%s.png", 7, "egg_7.png"},
        {"a_%03d.png", 1234, "a_1234.png"},
        {"a_%3d.png", 7, "a_  7.png"},
        {"100%%_%d.png", 5, "100%_5.png"},
        {"%d_%d.png", 5, "5_%d.png"},
        {"no_number.png", 5, "no_number.png"},
        {"bad_%x_%d.png", 5, "bad_%x_5.png"},
        {"end_%", 5, "end_%"},
    };
    for (const auto& c : cases) {
        animation.setImagePath(c.pattern);
        EXPECT_EQ(animation.frameName(c.n), c.name) << c.pattern;
    }
}

TEST_F(FrameAnimationTest, OnePassShowsEachFrameForItsTimeAndCallsBackOnce) {
    FrameAnimation animation(sprite);
    int calls = 0;
    animation.setCallBack([&] { ++calls; });
    // 0.05 s is three frames of the loop.
    animation.play("ccs/UiImages/login/login_sz_%d.png", 1, 4, 0.05);
    EXPECT_EQ(sprite->pictureName(), dice(1));
    EXPECT_EQ(sprite->contentSize(), (engine::Size{21, 21}));

    // The change to frame 2 falls on the third loop frame, to 3 on the sixth and to 4 on the
    // ninth. The last picture also gets its full time, so the pass ends at the twelfth, within
    // these 14.
    EXPECT_EQ(record(14), (Names{dice(1), dice(1), dice(2), dice(2), dice(2), dice(3), dice(3), dice(3),
                                 dice(4), dice(4), dice(4), dice(4), dice(4), dice(4)}));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(animation.isPlaying());
    // The sprite keeps its place and scale.
    EXPECT_EQ(sprite->position(), (engine::Vec2{100, 200}));
    EXPECT_EQ(sprite->scaleX(), 2);
    // Half a second more shows that a finished run neither calls back again nor changes the
    // picture.
    record(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sprite->pictureName(), dice(4));
}

TEST_F(FrameAnimationTest, PassesRunTheCallbackAtTheEndOfEach) {
    struct Case {
        int passes;
        int frames;
        int calls;
        bool playing;
    };
    // Three frames of 0.05 s: a pass is nine frames of the loop.
    const std::vector<Case> cases = {
        {1, 100, 1, false},
        {3, 100, 3, false},
        {-1, 9 * 5, 5, true},
        {-1, 9 * 5 - 1, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passes);
        FrameAnimation animation(sprite);
        std::vector<std::string> atCallback;
        animation.setImagePath("ccs/UiImages/other/other_%d.png");
        animation.setFrames(1, 3);
        // The value is the time each picture stays, in seconds, not a number of pictures per
        // second.
        animation.setFps(0.05);
        animation.setRepeat(c.passes);
        animation.setCallBack([&] { atCallback.push_back(sprite->pictureName()); });
        animation.play();
        runFrames(c.frames);
        EXPECT_EQ(static_cast<int>(atCallback.size()), c.calls);
        // At each callback the sprite still shows the last picture; the next pass has not yet put
        // its first one there.
        EXPECT_EQ(atCallback, Names(atCallback.size(), other(3)));
        EXPECT_EQ(animation.isPlaying(), c.playing);
    }
}

TEST_F(FrameAnimationTest, PlayAgainRestartsFromTheFirstFrameWithoutMixingRuns) {
    FrameAnimation animation(sprite);
    int calls = 0;
    animation.setCallBack([&] { ++calls; });
    animation.play("ccs/UiImages/login/login_sz_%d.png", 1, 4, 0.05);
    // Stops partway through the time of the second picture, so a new run that kept the old clock
    // would change too early.
    EXPECT_EQ(record(4), (Names{dice(1), dice(1), dice(2), dice(2)}));

    animation.play("ccs/UiImages/other/other_%d.png", 1, 3, 0.05);
    EXPECT_EQ(sprite->pictureName(), other(1));
    const Names shown = record(30);
    EXPECT_EQ(
        Names(shown.begin(), shown.begin() + 9),
        (Names{other(1), other(1), other(2), other(2), other(2), other(3), other(3), other(3), other(3)}));
    for (const auto& name : shown)
        EXPECT_EQ(name.find("login_sz"), std::string::npos) << name;
    // The run that was cut off never reached its end and adds no callback; only the second run
    // counts.
    EXPECT_EQ(calls, 1);

    // Replayed on every tap: each tap starts a fresh single pass.
    animation.play("ccs/UiImages/login/login_sz_%d.png", 1, 4, 0.05);
    // Five loop frames of the twelve in a pass, so the next play() interrupts this one before it
    // can call back.
    record(5);
    animation.play("ccs/UiImages/login/login_sz_%d.png", 1, 4, 0.05);
    EXPECT_EQ(sprite->pictureName(), dice(1));
    record(30);
    EXPECT_EQ(calls, 2);
}

TEST_F(FrameAnimationTest, StopLeavesTheNamedFrameAndStopAtFrameTheNumberedOne) {
    FrameAnimation animation(sprite);
    int calls = 0;
    animation.setCallBack([&] { ++calls; });
    // 20 loop frames are a third of a second, more than five times 0.0625 s, so the picture has
    // moved well past 11 and the jump back to it can be seen.
    animation.play("ccs/UiImages/effectCountry1/effectCountry1_%02d.png", 11, 24, 0.0625, -1);
    record(20);
    animation.stopAtFrame(11);
    EXPECT_EQ(sprite->pictureName(), "ccs/UiImages/effectCountry1/effectCountry1_11.png");
    EXPECT_FALSE(animation.isPlaying());
    record(120);
    EXPECT_EQ(sprite->pictureName(), "ccs/UiImages/effectCountry1/effectCountry1_11.png");
    EXPECT_EQ(calls, 0);

    animation.play();
    record(10);
    // The name is used as given and need not belong to the series being played.
    animation.stop(other(2));
    EXPECT_EQ(sprite->pictureName(), other(2));
    animation.play();
    record(10);
    const std::string before = sprite->pictureName();
    // Without a name the sprite keeps the picture it happens to show.
    animation.stop();
    record(60);
    EXPECT_EQ(sprite->pictureName(), before);
    EXPECT_EQ(calls, 0);
}

TEST_F(FrameAnimationTest, TheAnimationEndsWhenItsSpriteLeavesTheScene) {
    struct Case {
        std::string how;
        std::function<void(engine::Sprite&)> leave;
    };
    // The first two take away the sprite itself, the third only its parent, so the sprite leaves
    // the scene while still having a parent.
    const std::vector<Case> cases = {
        {"removed and kept", [](engine::Sprite& s) { s.removeFromParent(false); }},
        {"removed", [](engine::Sprite& s) { s.removeFromParent(); }},
        {"its parent removed", [this](engine::Sprite&) { holder->removeFromParent(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        holder = std::make_shared<engine::Node>();
        scene->addChild(holder);
        auto animated = std::make_shared<engine::Sprite>();
        holder->addChild(animated);
        FrameAnimation animation(animated);
        int calls = 0;
        animation.setCallBack([&] { ++calls; });
        animation.play("ccs/UiImages/other/other_%d.png", 1, 3, 0.05, -1);
        runFrames(4);
        c.leave(*animated);
        // Checked before another loop frame runs: leaving the scene ends the animation at once,
        // not at its next step.
        EXPECT_FALSE(animation.isPlaying());
        const std::string left = animated->pictureName();
        runFrames(60);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(animated->pictureName(), left);
        // Back on the scene it stays stopped until played again.
        if (!animated->parent()) scene->addChild(animated);
        if (!holder->parent()) scene->addChild(holder);
        runFrames(60);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(animated->pictureName(), left);
        // Clears the scene for the next case; the sprite goes separately because the first two
        // cases put it directly on the scene.
        holder->removeFromParent();
        animated->removeFromParent();
    }
}

// Contrast with a sprite that leaves: one that has not yet arrived shows its first picture and
// waits, and the animation counts as playing.
TEST_F(FrameAnimationTest, NothingMovesBeforeTheSpriteIsOnTheScene) {
    auto later = std::make_shared<engine::Sprite>();
    FrameAnimation animation(later);
    animation.play("ccs/UiImages/other/other_%d.png", 1, 3, 0.05);
    EXPECT_EQ(later->pictureName(), other(1));
    runFrames(30);
    EXPECT_EQ(later->pictureName(), other(1));
    EXPECT_TRUE(animation.isPlaying());
    scene->addChild(later);
    // Three loop frames bring the second picture, so the 30 spent waiting were not counted.
    runFrames(3);
    EXPECT_EQ(later->pictureName(), other(2));
}

TEST_F(FrameAnimationTest, TheOwnerMayDropTheAnimationOrTheSpriteAtAnyTime) {
    // Destroyed by its own callback, as a screen that closes at the end of an effect does.
    auto owned = std::make_unique<FrameAnimation>(sprite);
    int calls = 0;
    owned->setCallBack([&] {
        ++calls;
        owned.reset();
    });
    owned->play("ccs/UiImages/other/other_%d.png", 1, 3, 0.05, -1);
    runFrames(60);
    EXPECT_FALSE(owned);
    EXPECT_EQ(calls, 1);

    // A callback that starts the next effect on the same animation.
    FrameAnimation chained(sprite);
    int ends = 0;
    chained.setCallBack([&] {
        // Only the first end starts another run; without the condition each end would start the
        // next one for ever.
        if (++ends == 1) chained.play("ccs/UiImages/login/login_sz_%d.png", 1, 4, 0.05);
    });
    chained.play("ccs/UiImages/other/other_%d.png", 1, 3, 0.05);
    // Nine loop frames are exactly one pass. The new run's first picture is already there in that
    // same loop frame, so the old run must not write to the sprite after its callback.
    runFrames(9);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sprite->pictureName(), dice(1));
    runFrames(60);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(sprite->pictureName(), dice(4));

    // The sprite freed while the animation lives on.
    auto gone = std::make_shared<engine::Sprite>();
    scene->addChild(gone);
    FrameAnimation orphan(gone);
    orphan.play("ccs/UiImages/other/other_%d.png", 1, 3, 0.05, -1);
    gone->removeFromParent();
    gone.reset();
    runFrames(30);
    // Playing again with no sprite left does nothing and does not count as playing.
    orphan.play();
    EXPECT_FALSE(orphan.isPlaying());
    runFrames(30);
}

TEST_F(FrameAnimationTest, MissingFramesAndOddTimesStopNothing) {
    FrameAnimation animation(sprite);
    int calls = 0;
    animation.setCallBack([&] { ++calls; });
    // Frames 4 and 5 of this pattern are not cached: the sprite keeps frame 3.
    animation.play("ccs/UiImages/other/other_%d.png", 1, 5, 0.05);
    // The missing pictures still take their time: the pass lasts 15 loop frames and then calls
    // back as usual.
    runFrames(60);
    EXPECT_EQ(sprite->pictureName(), other(3));
    EXPECT_EQ(calls, 1);

    // No time per frame: one frame each loop frame. Reversed ends: the first frame alone.
    animation.play("ccs/UiImages/other/other_%d.png", 1, 3, 0.0);
    // The first loop frame already moves to picture 2, the second to 3, and the third ends the
    // pass.
    EXPECT_EQ(record(3), (Names{other(2), other(3), other(3)}));
    EXPECT_EQ(calls, 2);
    // From 3 down to 1 nothing is counted backwards: a pass is picture 3 alone. Two passes bring
    // the count from 2 to 4.
    animation.play("ccs/UiImages/other/other_%d.png", 3, 1, 0.05, 2);
    runFrames(60);
    EXPECT_EQ(sprite->pictureName(), other(3));
    EXPECT_EQ(calls, 4);

    // A stall of the loop runs at most one pass, not a burst of callbacks.
    animation.play("ccs/UiImages/other/other_%d.png", 1, 3, 0.05, -1);
    // One loop step far longer than the 0.15 s of a pass raises the count by one, from 4 to 5,
    // however many passes would fit into it.
    engine::Director::instance().mainLoop(100);
    EXPECT_EQ(calls, 5);
}

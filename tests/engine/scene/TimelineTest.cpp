/*
 * Plays key-framed timelines over small node trees and checks node state, reported events and play
 * state frame by frame. The main fixture builds a 65-frame timeline over twelve named nodes, runs
 * it as an action of their root and collects the named events in a vector. A test starts or pauses
 * playback itself and then advances the scene with runFrames, so nothing moves between those
 * calls. The later tests build small timelines of their own, and two of them step the timeline
 * directly without going through the scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/Node.h"
#include "engine/scene/Timeline.h"

using namespace engine;

namespace {

// The win dialog's layout timeline: 65 frames, the title drop, the plate's rise and three stars that land
// one after another, with the events its dialog follows.
class WinDialogTimeline : public scene_test::SceneTest {
  protected:
    // The order matters: track() looks its node up in the map and adds to the timeline, so the
    // nodes and the timeline must exist before the first track. The root enters the scene before
    // it runs the timeline, and playback is left for each test to start.
    void SetUp() override {
        SceneTest::SetUp();
        root = std::make_shared<Node>();
        for (const char* name :
             {"winTitleSprite", "winTitleBg", "LevelLabel", "progressLabel", "WinStar1B", "WinStar2B",
              "WinStar3B", "WinStar1A", "WinStar2A", "WinStar3A", "starPanel", "buttonPanel"}) {
            auto node = std::make_shared<Node>();
            node->setName(name);
            root->addChild(node);
            // The map shares ownership with the root, so a node taken out of the tree stays alive
            // until its entry here is erased as well.
            nodes[name] = node;
        }
        timeline = std::make_shared<Timeline>(65);
        track("winTitleSprite", TrackProperty::Position,
              {KeyFrame::position(0, true, {320, 800}), KeyFrame::position(15, true, {320, 800}),
               KeyFrame::position(21, true, {320, 320})});
        track("winTitleSprite", TrackProperty::Event, {KeyFrame::event(21, "startFire")});
        // The plate rests at 176 from frame 15 to 22, dips to 170 on 24 and is back at 176 on 26.
        // Two equal keys in a row make a rest.
        track("winTitleBg", TrackProperty::Position,
              {KeyFrame::position(5, true, {320, -650}), KeyFrame::position(15, true, {320, 176}),
               KeyFrame::position(22, true, {320, 176}), KeyFrame::position(24, true, {320, 170}),
               KeyFrame::position(26, true, {320, 176})});
        for (const char* label : {"LevelLabel", "progressLabel"})
            track(label, TrackProperty::Color,
                  {KeyFrame::colour(0, true, {255, 222, 0, 255}),
                   KeyFrame::colour(18, true, {255, 228, 0, 255})});
        track("progressLabel", TrackProperty::Visible, {KeyFrame::visibility(65, false)});
        for (const char* slot : {"WinStar1B", "WinStar2B", "WinStar3B"})
            track(slot, TrackProperty::Color,
                  {KeyFrame::colour(25, true, {255, 255, 255, 0}),
                   KeyFrame::colour(32, true, {255, 255, 255, 255})});
        star("WinStar1A", 26, 33, 35);
        star("WinStar2A", 34, 39, 41);
        // These events have no name, so the callback below drops them and they stay out of the
        // expected lists.
        track("WinStar1A", TrackProperty::Event, {KeyFrame::event(0, ""), KeyFrame::event(10, "")});
        // The scale goes from 0.7 to 3 within the single frame from 39 to 40, then shrinks to 0.7
        // on 44 and settles at 1 on 46. The fade below begins on 39 too, so the node is still
        // transparent while it waits at 0.7.
        track("WinStar3A", TrackProperty::Scale,
              {KeyFrame::scale(0, true, 0.7, 0.7), KeyFrame::scale(39, true, 0.7, 0.7),
               KeyFrame::scale(40, true, 3, 3), KeyFrame::scale(44, true, 0.7, 0.7),
               KeyFrame::scale(46, true, 1, 1)});
        track("WinStar3A", TrackProperty::Color,
              {KeyFrame::colour(0, true, {255, 255, 255, 0}), KeyFrame::colour(39, true, {255, 255, 255, 0}),
               KeyFrame::colour(44, true, {255, 255, 255, 255})});
        track("WinStar3A", TrackProperty::Event,
              {KeyFrame::event(0, "startEffOver"), KeyFrame::event(30, "startEffOver"),
               KeyFrame::event(39, "startEffOver"), KeyFrame::event(40, "startEffOver")});
        track("starPanel", TrackProperty::Event,
              {KeyFrame::event(0, ""), KeyFrame::event(33, "star1complete"),
               KeyFrame::event(38, "star2complete"), KeyFrame::event(44, "star3complete")});
        track("buttonPanel", TrackProperty::Event,
              {KeyFrame::event(0, ""), KeyFrame::event(65, "closeButtonShow")});
        // Events without a name are filtered out here. A test that sets its own callback replaces
        // this one and the filter with it.
        timeline->setFrameEventCallback([this](const FrameEvent& e) {
            if (!e.name.empty()) events.push_back(e.name);
        });
        scene->addChild(root);
        root->runAction(timeline);
    }

    // Adds one track for one property of a node; a node gets several by repeated calls. An unknown
    // node name throws std::out_of_range from the map instead of creating an empty entry.
    void track(const std::string& node, TrackProperty property, std::vector<KeyFrame> keys) {
        TimelineTrack t(property, nodes.at(node));
        for (auto& k : keys)
            t.addKeyFrame(k);
        timeline->addTrack(std::move(t));
    }

    // Scale and opacity run together: 3 and transparent on `big`, 0.7 and opaque on `small`, then
    // only the scale goes on, to 1 on `settled`. For WinStar1A that is frames 26, 33 and 35. The
    // frames must be given in rising order.
    void star(const std::string& node, int big, int small, int settled) {
        track(node, TrackProperty::Scale,
              {KeyFrame::scale(big, true, 3, 3), KeyFrame::scale(small, true, 0.7, 0.7),
               KeyFrame::scale(settled, true, 1, 1)});
        track(node, TrackProperty::Color,
              {KeyFrame::colour(big, true, {255, 255, 255, 0}),
               KeyFrame::colour(small, true, {255, 255, 255, 255})});
    }

    // Throws on a name that is not in the map, where operator[] would add a null node and return
    // it.
    Node& at(const std::string& name) { return *nodes.at(name); }

    std::shared_ptr<Node> root;
    std::map<std::string, std::shared_ptr<Node>> nodes;
    std::shared_ptr<Timeline> timeline;
    // The named events in the order they were reported, filled by the callback set in SetUp.
    std::vector<std::string> events;
};

// The named events of frames 0, 21, 30, 33, 38, 39, 40, 44 and 65, merged from four nodes' tracks.
// The order is by frame, whatever order the tracks were added in.
const std::vector<std::string> kOnePass = {"startEffOver",  "startFire",     "startEffOver",
                                           "star1complete", "star2complete", "startEffOver",
                                           "startEffOver",  "star3complete", "closeButtonShow"};

// The scale and opacity one node must have on one frame.
struct StarCase {
    int frame;
    const char* node;
    double scale;
    int opacity;
};

TEST_F(WinDialogTimeline, StarsScaleAndFadeFrameByFrame) {
    // The rows must stay in rising frame order, because the loop runs just the difference to the
    // row before. Opacity is rounded to the nearest whole: on frame 30 WinStar1A is 4/7 of the way
    // from 26 to 33, and 255 * 4 / 7 = 145.7 gives 146. WinStar1B has no scale track and keeps the
    // scale of 1.
    const std::vector<StarCase> cases = {
        {26, "WinStar1A", 3, 0},
        {26, "WinStar1B", 1, 36},
        {26, "WinStar2A", 3, 0},
        {26, "WinStar3A", 0.7, 0},
        {30, "WinStar1A", 3 - 2.3 * 4 / 7, 146},
        {30, "WinStar1B", 1, 182},
        {30, "WinStar2A", 3, 0},
        {33, "WinStar1A", 0.7, 255},
        {33, "WinStar1B", 1, 255},
        {35, "WinStar1A", 1, 255},
        {35, "WinStar2A", 3 - 2.3 / 5, 51},
        {35, "WinStar3A", 0.7, 0},
    };
    timeline->play(0, false);
    int frame = 0;
    for (const StarCase& c : cases) {
        // Rows that share a frame give a difference of 0, so the scene stands still between them.
        runFrames(c.frame - frame);
        frame = c.frame;
        ASSERT_EQ(timeline->currentFrame(), c.frame);
        EXPECT_NEAR(at(c.node).scaleX(), c.scale, 1e-9) << c.node << " at " << c.frame;
        EXPECT_EQ(at(c.node).opacity(), c.opacity) << c.node << " at " << c.frame;
    }
}

TEST_F(WinDialogTimeline, NodesHoldTheirFirstKeyUntilItIsReached) {
    // No frame has run when the first checks are made, so play() itself must put the start values
    // on the nodes.
    timeline->play(0, false);
    EXPECT_EQ(at("winTitleBg").position(), (Vec2{320, -650}));  // its first key is at frame 5
    EXPECT_EQ(at("WinStar1A").opacity(), 0);
    EXPECT_EQ(at("WinStar2A").scaleX(), 3);
    EXPECT_FALSE(at("progressLabel").isVisible());  // its only key, at 65, hides it
    runFrames(18);
    EXPECT_EQ(at("LevelLabel").color(), (Color3B{255, 228, 0}));
}

TEST_F(WinDialogTimeline, OnePassReportsEveryEventOnceInFrameOrder) {
    timeline->play(0, false);
    // Five frames more than the timeline has, to show that it stops on 65 and reports nothing
    // twice.
    runFrames(70);
    EXPECT_EQ(events, kOnePass);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->currentFrame(), 65);
    EXPECT_FALSE(at("progressLabel").isVisible());
    runFrames(10);
    EXPECT_EQ(events.size(), kOnePass.size());
}

TEST_F(WinDialogTimeline, OneLongStepReportsTheSameEvents) {
    timeline->play(0, false);
    // One step of five seconds covers 300 frames at 60 a second, far past the end. Events on the
    // frames jumped over must still be reported, in order, and the nodes must end on their last
    // keys.
    runFrames(1, 5.0);
    EXPECT_EQ(events, kOnePass);
    EXPECT_EQ(at("WinStar3A").scaleX(), 1);
}

TEST_F(WinDialogTimeline, ALoopReportsItsEventsOncePerPass) {
    // Both ends of the range belong to the pass, so frames 30 to 40 make 11. A pass reports five
    // events, on 30, 33, 38, 39 and 40; 21 frames after the start on 30 the second pass stands on
    // its last frame, with ten reported.
    timeline->play(30, 40, true);  // 11 frames a pass
    runFrames(21);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "startEffOver", "star1complete", "star2complete", "startEffOver", "startEffOver",
                          "startEffOver", "star1complete", "star2complete", "startEffOver", "startEffOver"}));
    runFrames(1);  // the third pass begins on frame 30
    EXPECT_EQ(events.size(), 11u);
}

TEST_F(WinDialogTimeline, AnEventHandlerMayReplayAnotherRange) {
    timeline->setFrameEventCallback([this](const FrameEvent& e) {
        events.push_back(e.name);
        // Called from inside the step, this replaces the range being played. The rest of the old
        // step must be dropped: otherwise star2complete on 38 and those after it would follow, and
        // the frame would not be 50.
        if (e.name == "star1complete") timeline->play(50, 60, true);
    });
    timeline->play(30, false);
    runFrames(1, 1.0);  // one step that would pass frames 30 to 65
    EXPECT_EQ(events, (std::vector<std::string>{"startEffOver", "star1complete"}));
    EXPECT_EQ(timeline->currentFrame(), 50);
    EXPECT_TRUE(timeline->isLooping());
}

TEST_F(WinDialogTimeline, PausedItHoldsAndResumedItGoesOn) {
    timeline->gotoFrameAndPause(0);
    at("winTitleSprite").setPosition(10, 10);  // the dialog places the title itself
    // A paused timeline writes nothing to its nodes, so a position set by hand survives these
    // frames.
    runFrames(30);
    EXPECT_EQ(at("winTitleSprite").position(), (Vec2{10, 10}));
    EXPECT_EQ(timeline->currentFrame(), 0);
    EXPECT_TRUE(events.empty());
    timeline->resume();
    // Playback goes on from frame 0 to 33. The event on frame 0 itself is not reported, neither by
    // the pause nor by the resume.
    runFrames(33);
    EXPECT_EQ(events, (std::vector<std::string>{"startFire", "startEffOver", "star1complete"}));
}

TEST_F(WinDialogTimeline, FollowsSpeedAndTimeScaleAndEndsWithItsRoot) {
    timeline->setTimeSpeed(2);
    director().setTimeScale(1.4);
    timeline->play(0, false);
    // Both factors multiply: 10 frames * 2 * 1.4 = 28 timeline frames.
    runFrames(10);
    EXPECT_EQ(timeline->currentFrame(), 28);
    // The fixture still owns the root and the timeline, so both live on; the timeline stops
    // because its node has left the scene.
    root->removeFromParent();
    runFrames(60);
    EXPECT_EQ(timeline->currentFrame(), 28);
}

TEST_F(WinDialogTimeline, ATrackWhoseNodeIsGoneIsSkipped) {
    // The raw pointer comes from the map entry, so the removal must precede the erase. Together
    // they drop the tree's and the fixture's hold on the node. Its own events are unnamed, so the
    // expected list does not change.
    root->removeChild(nodes["WinStar1A"].get());
    nodes.erase("WinStar1A");
    timeline->play(0, false);
    runFrames(70);
    EXPECT_EQ(events, kOnePass);
}

class TimelineKeys : public scene_test::SceneTest {};

TEST_F(TimelineKeys, AHoldKeyHoldsAndATweenKeyMoves) {
    auto held = std::make_shared<Node>();
    auto moved = std::make_shared<Node>();
    Timeline timeline(20);
    // Both nodes get the same keys, and just the tween flag of the first one differs. That flag
    // governs the stretch from its key to the next: halfway, on frame 5, one node is still at 0
    // and the other at 50, and on frame 10 the held one jumps to 100.
    for (auto [node, tween] : {std::pair{held, false}, std::pair{moved, true}}) {
        TimelineTrack track(TrackProperty::Position, node);
        track.addKeyFrame(KeyFrame::position(0, tween, {0, 0}));
        track.addKeyFrame(KeyFrame::position(10, true, {100, 0}));
        timeline.addTrack(std::move(track));
    }
    timeline.play(0, false);
    for (int i = 0; i < 5; ++i)
        timeline.step(scene_test::kFrame);
    EXPECT_EQ(held->position(), (Vec2{0, 0}));
    EXPECT_NEAR(moved->position().x, 50, 1e-9);
    for (int i = 0; i < 5; ++i)
        timeline.step(scene_test::kFrame);
    EXPECT_EQ(held->position(), (Vec2{100, 0}));
}

TEST_F(TimelineKeys, ATextureKeyShowsItsPicture) {
    struct PictureNode : Node {
        // Records each call, so the test can tell a picture set once per key from one set again on
        // every frame.
        void showPicture(const std::string& name) override { shown.push_back(name); }
        std::vector<std::string> shown;
    };
    auto node = std::make_shared<PictureNode>();
    Timeline timeline(10);
    TimelineTrack track(TrackProperty::Texture, node);
    track.addKeyFrame(KeyFrame::texture(0, "a.png"));
    track.addKeyFrame(KeyFrame::texture(5, "b.png"));
    timeline.addTrack(std::move(track));
    timeline.play(0, false);
    // Twelve steps pass both keys and the end on frame 10, and still each picture is shown once.
    for (int i = 0; i < 12; ++i)
        timeline.step(scene_test::kFrame);
    EXPECT_EQ(node->shown, (std::vector<std::string>{"a.png", "b.png"}));
}

TEST_F(TimelineKeys, AnEmptyTimelinePlaysHarmlessly) {
    auto root = std::make_shared<Node>();
    scene->addChild(root);
    auto timeline = std::make_shared<Timeline>(0);
    int events = 0;
    timeline->setFrameEventCallback([&](const FrameEvent&) { ++events; });
    root->runAction(timeline);
    // With no length and no tracks a looping pass has nowhere to advance to. The frames below must
    // return, with the timeline still playing on frame 0.
    timeline->play(0, true);
    runFrames(100);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->currentFrame(), 0);
    // The range lies wholly beyond the timeline's end; playing it once must still come to a stop.
    timeline->play(5, 9, false);
    runFrames(10);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(events, 0);
}

}  // namespace

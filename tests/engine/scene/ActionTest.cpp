/*
 * Checks that actions run on a scene node give the right property values at chosen times and
 * start, finish and get cancelled at the right moments. A parameterised test reads rows from a
 * table: it prepares a node, adds it to the scene, starts the row's action, advances the fixture's
 * clock and compares one number read back. The separate tests below share that fixture and look at
 * what a single number can't show, such as callback order, time scaling, removal from the scene,
 * tags and picture changes. In both groups nothing moves until runFor or runFrames advances time,
 * so expectations depend on the exact sum of those calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/scene/EaseAction.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "support/CaseNames.h"

using namespace engine;

namespace {

struct ValueCase {
    // Serves both as the failure text and as the source of the generated test name. GoogleTest
    // requires those names to be unique within a suite, so give a new row its own wording.
    const char* what;
    // May be nullptr, which makes an empty std::function; the test then skips it and the node
    // keeps its default state.
    std::function<void(Node&)> setUp;
    // A factory rather than a ready action, so the action is built inside the running test and not
    // shared through the table.
    std::function<std::shared_ptr<Action>()> make;
    double seconds;
    // Reduces the node's state to one double so that position, opacity, visibility and the rest
    // fit the same comparison.
    std::function<double(const Node&)> read;
    double expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the namespace of ValueCase.
std::ostream& operator<<(std::ostream& os, const ValueCase& c) {
    return os << c.what;
}

double x(const Node& n) {
    return n.position().x;
}

// Captures px by value because the returned function is called long after this call has ended.
std::function<void(Node&)> at(double px) {
    return [px](Node& n) { n.setPosition(px, 0); };
}

std::shared_ptr<ActionInterval> moveTo(double seconds, double px) {
    return std::make_shared<MoveTo>(seconds, Vec2{px, 0});
}

class ActionValues : public scene_test::SceneTest, public ::testing::WithParamInterface<ValueCase> {};

// setUp runs before the action starts, since relative actions such as MoveBy and ScaleBy build on
// the values they find: a node at 20 moved by 10 ends at 30.
TEST_P(ActionValues, AtTheChosenTime) {
    const ValueCase& c = GetParam();
    auto node = std::make_shared<Node>();
    if (c.setUp) c.setUp(*node);
    scene->addChild(node);
    node->runAction(c.make());
    runFor(c.seconds);
    EXPECT_NEAR(c.read(*node), c.expected, 1e-6);
}

// Back-out at t = 0.5 uses t − 1 = −0.5: 0.25 × 0.35079 + 1 is about 1.0877, so x is about 108.77,
// beyond the target of 100.
const double kBackOutHalf = 100 * (0.25 * (2.70158 * -0.5 + 1.70158) + 1);
// A quarter of the way: 0.5² × (3.5949095 × 0.5 − 2.5949095) / 2, below the start.
const double kBackInOutQuarter = 100 * (0.25 * (3.5949095 * 0.5 - 2.5949095) / 2);

// Expected values follow from elapsed share of the duration. With rate 2, ease-in gives 0.5² =
// 0.25, ease-out √0.25 = 0.5, and ease-in-out 0.5 × (2 × 0.25)² = 0.125. Exponential-out gives 1 −
// 2⁻⁵ = 0.96875 half way, but the plain formula would stop at 99.902, so its end row demands
// exactly 100. RotateTo goes 350 to 370, passing 360 without wrapping to 0. At 0.6 s a Repeat of
// 0.25 s rounds is 0.4 into its third: MoveBy shows 20 + 4 = 24, while MoveTo restarts from 10 and
// stays there.
INSTANTIATE_TEST_SUITE_P(
    Table, ActionValues,
    ::testing::Values(
        ValueCase{"MoveTo half way", at(0), [] { return moveTo(1, 100); }, 0.5, x, 50},
        ValueCase{"MoveBy from where the node was", at(20),
                  [] {
                      return std::make_shared<MoveBy>(1, Vec2{10, 0});
                  },
                  1, x, 30},
        ValueCase{"back-out overshoots the end", at(0), [] { return eased(moveTo(1, 100), Easing::BackOut); },
                  0.5, x, kBackOutHalf},
        ValueCase{"back-in-out pulls back first", at(0),
                  [] { return eased(moveTo(0.4, 100), Easing::BackInOut); }, 0.1, x, kBackInOutQuarter},
        ValueCase{"back-in-out overshoots the end", at(0),
                  [] { return eased(moveTo(0.4, 100), Easing::BackInOut); }, 0.3, x, 100 - kBackInOutQuarter},
        ValueCase{"back-in-out ends exactly at its end", at(0),
                  [] { return eased(moveTo(0.4, 100), Easing::BackInOut); }, 0.4, x, 100},
        ValueCase{"exponential-out ends exactly at its end", at(0),
                  [] { return eased(moveTo(0.2, 100), Easing::ExponentialOut); }, 0.2, x, 100},
        ValueCase{"exponential-out half way", at(0),
                  [] { return eased(moveTo(0.2, 100), Easing::ExponentialOut); }, 0.1, x, 96.875},
        ValueCase{"ease-in", at(0), [] { return eased(moveTo(1, 100), Easing::In, 2); }, 0.5, x, 25},
        ValueCase{"ease-out", at(0), [] { return eased(moveTo(1, 100), Easing::Out, 2); }, 0.25, x, 50},
        ValueCase{"ease-in-out", at(0), [] { return eased(moveTo(1, 100), Easing::InOut, 2); }, 0.25, x,
                  12.5},
        ValueCase{"linear", at(0), [] { return eased(moveTo(1, 100), Easing::Linear); }, 0.25, x, 25},
        ValueCase{"ScaleTo", nullptr, [] { return std::make_shared<ScaleTo>(1, 3); }, 0.5,
                  [](const Node& n) { return n.scaleY(); }, 2},
        ValueCase{"ScaleBy multiplies", [](Node& n) { n.setScale(1.5); },
                  [] { return std::make_shared<ScaleBy>(1, 2); }, 1, [](const Node& n) { return n.scaleX(); },
                  3},
        ValueCase{"RotateTo turns the short way", [](Node& n) { n.setRotation(350); },
                  [] { return std::make_shared<RotateTo>(1, 10); }, 0.5,
                  [](const Node& n) { return n.rotation(); }, 360},
        // Half of a quarter turn shows the width at cos 45°, and the way back from edge-on ends face-on.
        ValueCase{"OrbitCamera half way through a quarter turn",
                  [](Node& n) {
                      // The row reads the bounding box width, so the node needs a known size: 100
                      // × cos 45° is about 70.71.
                      n.setContentSize({100, 50});
                  },
                  [] { return std::make_shared<OrbitCamera>(0.3, 1, 0, 0, 90, 0, 0); }, 0.15,
                  [](const Node& n) { return n.boundingBox().size.width; },
                  100 * std::cos(std::numbers::pi / 4)},
        ValueCase{"OrbitCamera back from edge-on",
                  [](Node& n) {
                      n.setContentSize({100, 50});
                  },
                  [] {
                      // The second orbit starts at 90 and turns by −90, so the width shrinks to
                      // nothing at 0.3 s and is back at 100 by 0.6 s.
                      return sequence(std::make_shared<OrbitCamera>(0.3, 1, 0, 0, 90, 0, 0),
                                      std::make_shared<OrbitCamera>(0.3, 1, 0, 90, -90, 0, 0));
                  },
                  0.6, [](const Node& n) { return n.boundingBox().size.width; }, 100},
        ValueCase{"FadeOut", nullptr, [] { return std::make_shared<FadeOut>(1); }, 0.5,
                  [](const Node& n) { return double(n.opacity()); }, 128},
        ValueCase{"FadeIn", [](Node& n) { n.setOpacity(0); }, [] { return std::make_shared<FadeIn>(1); }, 1,
                  [](const Node& n) { return double(n.opacity()); }, 255},
        ValueCase{"TintTo", nullptr,
                  [] {
                      // Half way from 255 to 0 is 127.5; expecting 128 pins rounding instead of
                      // truncation, as in the FadeOut row.
                      return std::make_shared<TintTo>(1, Color3B{0, 0, 0});
                  },
                  0.5, [](const Node& n) { return double(n.color().g); }, 128},
        ValueCase{"RepeatForever of RotateBy 180 deg/s after 2.5 s", nullptr,
                  [] { return std::make_shared<RepeatForever>(std::make_shared<RotateBy>(1, 180)); }, 2.5,
                  [](const Node& n) { return n.rotation(); }, 450},
        ValueCase{"Sequence with a delay", at(0),
                  [] {
                      // At 1.25 s the first move and the delay are over and the last move is half
                      // done, so x = 10 and y = 5. The reader packs both into one number: 10 × 100
                      // + 5 = 1005.
                      return sequence(std::make_shared<MoveBy>(0.5, Vec2{10, 0}),
                                      std::make_shared<DelayTime>(0.5),
                                      std::make_shared<MoveBy>(0.5, Vec2{0, 10}));
                  },
                  1.25, [](const Node& n) { return n.position().x * 100 + n.position().y; }, 1005},
        ValueCase{"Spawn runs side by side", at(0),
                  [] { return spawn(moveTo(1, 100), std::make_shared<FadeOut>(0.5)); }, 0.75,
                  [](const Node& n) { return n.position().x + n.opacity(); }, 75},
        ValueCase{"Repeat part way", at(0), [] { return std::make_shared<Repeat>(moveTo(0.25, 10), 3); }, 0.6,
                  x, 10},
        ValueCase{"Repeat of MoveBy adds up", at(0),
                  [] { return std::make_shared<Repeat>(std::make_shared<MoveBy>(0.25, Vec2{10, 0}), 3); },
                  0.6, x, 24},
        ValueCase{"Hide", nullptr, [] { return std::make_shared<Hide>(); }, scene_test::kFrame,
                  [](const Node& n) { return double(n.isVisible()); }, 0}),
    testing_support::CaseName<&ValueCase::what>());

class Actions : public scene_test::SceneTest {};

// Calls take no time, so b and c both fire in the step that ends the delay. The second half
// squeezes the whole sequence into a single step of 10 s, where time left over from one part must
// carry into the next or calls would be lost or late.
TEST_F(Actions, SequenceRunsCallsInOrderAlsoInOneLongStep) {
    std::vector<std::string> calls;
    auto call = [&](std::string name) {
        return std::make_shared<CallFunc>([&calls, name] { calls.push_back(name); });
    };
    // Builds a new sequence for each run, so the second run starts with no progress left from the
    // first.
    auto makeSequence = [&] {
        return sequence(call("a"), std::make_shared<DelayTime>(0.1), call("b"), call("c"),
                        std::make_shared<MoveBy>(0.2, Vec2{1, 0}), call("d"));
    };
    auto node = std::make_shared<Node>();
    scene->addChild(node);
    node->runAction(makeSequence());
    runFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    runFor(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    runFor(0.2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    calls.clear();
    node->runAction(makeSequence());
    runFrames(1, 10.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "d"}));
}

// At scale 1.4, 0.5 s of running counts as 0.7 s: x reaches 0.7 × 140 = 98, and the 0.7 s timer
// comes due just then.
TEST_F(Actions, TimeScaleSpeedsActionsAndTimers) {
    director().setTimeScale(1.4);
    auto node = std::make_shared<Node>();
    scene->addChild(node);
    node->runAction(moveTo(1, 140));
    bool fired = false;
    node->scheduleOnce([&](double) { fired = true; }, 0.7);
    runFor(0.5);
    EXPECT_NEAR(node->position().x, 98, 1e-6);
    EXPECT_TRUE(fired);
}

// Time spent off the scene doesn't count towards the action, so 0.5 s after joining it is half
// way. Leaving drops the action instead of pausing it, which is why x stays at 50 after the node
// returns.
TEST_F(Actions, StopWhenTheNodeLeavesAndWaitUntilItRuns) {
    auto node = std::make_shared<Node>();
    node->runAction(moveTo(1, 100));
    runFor(0.5);
    EXPECT_EQ(node->position().x, 0);  // off the scene: waits
    scene->addChild(node);
    runFor(0.5);
    EXPECT_NEAR(node->position().x, 50, 1e-6);
    node->removeFromParent();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    scene->addChild(node);
    runFor(1);
    EXPECT_NEAR(node->position().x, 50, 1e-6);
}

TEST_F(Actions, RemoveSelfEndsTheRestOfItsSequence) {
    auto node = std::make_shared<Node>();
    scene->addChild(node);
    bool after = false;
    node->runAction(sequence(std::make_shared<DelayTime>(0.1), std::make_shared<RemoveSelf>(),
                             std::make_shared<CallFunc>([&] { after = true; })));
    // With the local pointer released, the weak pointer shows whether the scene, the action
    // manager or the running sequence still keeps the node alive after its removal.
    std::weak_ptr<Node> watch = node;
    node.reset();
    runFor(0.2);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(after);
    EXPECT_EQ(director().actionManager().size(), 0u);
}

TEST_F(Actions, StopByTagAndStopAll) {
    auto node = std::make_shared<Node>();
    scene->addChild(node);
    auto tagged = moveTo(1, 100);
    tagged->setTag(7);
    node->runAction(tagged);
    node->runAction(std::make_shared<FadeOut>(1));
    EXPECT_EQ(node->getActionByTag(7), tagged.get());
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    runFor(0.5);
    // The move was stopped before a frame ran, so x is still 0; the untagged fade kept running
    // meanwhile.
    EXPECT_EQ(node->position().x, 0);
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(Actions, AnimateShowsEachFrameForItsTime) {
    std::vector<std::shared_ptr<const SpriteFrame>> frames;
    for (int i = 1; i <= 4; ++i) {
        auto f = std::make_shared<SpriteFrame>();
        f->name = "login_sz_" + std::to_string(i) + ".png";
        // A different width per frame, 10 to 40, lets the final content size prove that the sprite
        // took over the last frame's size.
        f->originalSize = {10.0 * i, 10};
        frames.push_back(f);
    }
    auto sprite = std::make_shared<Sprite>();
    scene->addChild(sprite);
    sprite->runAction(std::make_shared<Animate>(frames, 0.05));
    std::vector<std::string> shown;
    for (int frame = 0; frame < 15; ++frame) {
        runFrames(1);
        // Records a name only when it changes, so the list shows the order of pictures however
        // many frames each one stays up.
        if (shown.empty() || shown.back() != sprite->pictureName()) shown.push_back(sprite->pictureName());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"login_sz_1.png", "login_sz_2.png", "login_sz_3.png",
                                               "login_sz_4.png"}));
    EXPECT_EQ(sprite->contentSize().width, 40);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(Actions, AnimateByPictureNamesTakesItsTimeWhenThePicturesAreMissing) {
    auto sprite = std::make_shared<Sprite>();
    scene->addChild(sprite);
    bool ended = false;
    sprite->runAction(sequence(
        std::make_shared<Animate>(std::vector<std::string>{"no/a1.png", "no/a2.png", "no/a3.png"}, 0.1),
        std::make_shared<CallFunc>([&] { ended = true; })));
    // Three pictures of 0.1 s make 0.3 s: at 0.15 s the second is up, at 0.25 s the sequence still
    // waits, and at 0.35 s the call has fired while the last name remains.
    runFor(0.15);
    EXPECT_EQ(sprite->pictureName(), "no/a2.png");
    runFor(0.1);
    EXPECT_FALSE(ended);
    runFor(0.1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(sprite->pictureName(), "no/a3.png");
}

}  // namespace

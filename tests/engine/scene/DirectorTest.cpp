/*
 * Steps the singleton director frame by frame and checks scene switches, the stack of covered
 * scenes, frame hooks and node timers through counters, logs and weak pointers. The fixture's base
 * puts an empty scene in place before each test, and the fixture adds two scene classes the
 * director can build by name. Time moves only when a test calls runFrames or runFor, so no result
 * hangs on a real clock. A scene still held by a test would outlive its place in the director, so
 * tests drop their own shared pointers before they check that a scene is gone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SceneDump.h"
#include "support/Throwing.h"

using engine::ClassRegistry;
using engine::Director;
using engine::Node;
using engine::Scene;
using scene_test::kFrame;

namespace {

// A scene that keeps the arguments it was made with and reports its exit.
class ArgsScene : public Scene {
  public:
    explicit ArgsScene(nlohmann::json args) : args_(std::move(args)) {}
    void onExit() override {
        // A scene built by name has no counter until a test sets one, so null means nobody is
        // counting.
        if (exits) ++*exits;
    }
    nlohmann::json args_;
    // Points at a local variable of the test, so the scene must have made its last exit before
    // that variable ends.
    int* exits = nullptr;
};

// Both names make the same class, so the tests tell the two scenes apart by runningSceneName and
// not by type.
class DirectorTest : public scene_test::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        for (const char* name : {"FirstScene", "SecondScene"})
            ClassRegistry::instance().add<Scene>(name,
                                                 [](const nlohmann::json& args) -> std::shared_ptr<Scene> {
                                                     return std::make_shared<ArgsScene>(args);
                                                 });
    }
};

// The scene and its child are freed and their timer and action end with them, while a timer set on
// the director's own scheduler lives on and fires in the next scene.
TEST_F(DirectorTest, SwitchByNameEndsTheOldTreeButNotGlobalTimers) {
    // The inner braces hold one pair that starts with a string, which nlohmann::json turns into an
    // object, so args_[1] is an object with the key isAttackWave.
    ASSERT_TRUE(
        director().enterScene("FirstScene", nlohmann::json::array({"reply", {{"isAttackWave", true}}})));
    scene.reset();
    auto first = std::dynamic_pointer_cast<ArgsScene>(director().runningScene());
    ASSERT_TRUE(first);
    EXPECT_EQ(director().runningSceneName(), "FirstScene");
    EXPECT_EQ(first->args_[1]["isAttackWave"], true);
    int exits = 0;
    first->exits = &exits;

    auto node = std::make_shared<Node>();
    first->addChild(node);
    int ticks = 0;
    // An interval of 0 ticks once a frame, so the ten frames below give ten ticks.
    auto nodeTimer = node->schedule([&](double) { ++ticks; }, 0);
    // Lasts 10 s, far longer than the frames run here, so the action is unfinished at the switch
    // and can only be gone because the switch ended it.
    node->runAction(std::make_shared<engine::MoveBy>(10, engine::Vec2{100, 0}));
    std::string firedIn;
    // The ten frames before the switch take about 0.17 s, so this timer is still waiting when
    // SecondScene takes over.
    director().scheduler().scheduleOnce([&](double) { firedIn = director().runningSceneName(); }, 0.5);
    runFrames(10);
    EXPECT_EQ(ticks, 10);

    // Weak pointers watch the objects without keeping them alive. Once the two shared pointers are
    // reset, only the director's side still holds the scene and its node.
    std::weak_ptr<Scene> oldScene = first;
    std::weak_ptr<Node> oldNode = node;
    first.reset();
    node.reset();
    ASSERT_TRUE(director().enterScene("SecondScene"));
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(oldScene.expired());
    EXPECT_TRUE(oldNode.expired());
    EXPECT_FALSE(director().scheduler().isScheduled(nodeTimer));
    EXPECT_EQ(director().actionManager().size(), 0u);

    // Adds 30 frames, about 0.67 s in all, which is past the 0.5 s timer. A node timer that had
    // survived would have raised ticks above 10.
    runFor(0.5);
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(firedIn, "SecondScene");
}

// The false result must come without a side effect: the very same scene object keeps running.
TEST_F(DirectorTest, AnUnknownSceneLeavesTheRunningOne) {
    EXPECT_FALSE(director().enterScene("NoSuchScene"));
    EXPECT_EQ(director().runningScene(), scene);
}

// The timer that asks for the switch belongs to the tree the switch will destroy. The old scene
// must therefore stay the running one until the callback is over, and the new one must be in place
// when the frame ends.
TEST_F(DirectorTest, ASwitchDuringAFrameWaitsForTheStageToEnd) {
    auto own = std::make_shared<Scene>();
    director().replaceScene(own);
    scene.reset();
    // Serves only to compare addresses; a shared pointer kept here would hold the scene alive and
    // hide a release that came too early.
    Scene* ownRaw = own.get();
    auto node = std::make_shared<Node>();
    own->addChild(node);
    own.reset();
    Scene* seenAfterAsking = nullptr;
    // The closure gets its own copy of the raw pointer, because node itself is caught by reference
    // and is already null when the timer fires.
    node->scheduleOnce(
        [&, raw = node.get()](double) {
            director().enterScene("SecondScene");
            seenAfterAsking = director().runningScene().get();
            raw->setPosition(1, 1);  // the asking node must still be alive
        },
        0);
    node.reset();
    runFrames(1);
    EXPECT_EQ(seenAfterAsking, ownRaw);
    EXPECT_EQ(director().runningSceneName(), "SecondScene");
}

// Counts its entries and exits.
class CountingScene : public Scene {
  public:
    // Neither override calls the base version, so the timers and actions of the children must run
    // without that call; the next test relies on it.
    void onEnter() override { ++enters; }
    void onExit() override { ++exits; }
    int enters = 0;
    int exits = 0;
};

// Covering a scene pauses it and a pop resumes it. Of the 90 frames run here the lower scene lives
// through 60, 30 before the push and 30 after the pop, and its timer and action must show exactly
// that.
TEST_F(DirectorTest, APushedSceneCoversTheRunningOneUntilItIsPopped) {
    auto below = std::make_shared<CountingScene>();
    director().replaceScene(below);
    scene.reset();
    auto node = std::make_shared<Node>();
    below->addChild(node);
    int ticks = 0;
    node->schedule([&](double) { ++ticks; }, 0);
    // Moves 60 units in 1 s, one unit a frame, so x tells how many frames the action was given: 30
    // while covered, 60 at the end.
    node->runAction(std::make_shared<engine::MoveBy>(1, engine::Vec2{60, 0}));
    runFrames(30);

    auto over = std::make_shared<CountingScene>();
    std::weak_ptr<Scene> weakOver = over;
    director().pushScene(over);
    EXPECT_EQ(director().runningScene(), over);
    EXPECT_EQ(director().coveredSceneCount(), 1u);
    EXPECT_EQ(below->exits, 1);
    EXPECT_EQ(over->enters, 1);
    runFrames(30);
    EXPECT_EQ(ticks, 30);
    EXPECT_NEAR(node->position().x, 30, 1e-6);

    // With the test's pointer gone the director holds the last one, so the pop has to free the
    // scene.
    over.reset();
    director().popScene();
    EXPECT_EQ(director().runningScene(), below);
    EXPECT_EQ(director().coveredSceneCount(), 0u);
    EXPECT_TRUE(weakOver.expired());
    EXPECT_EQ(below->enters, 2);
    runFrames(30);
    EXPECT_EQ(ticks, 60);
    EXPECT_NEAR(node->position().x, 60, 1e-6);
}

// With nothing covered a pop must not leave the director without a scene. A push and a pop asked
// for in one frame cancel each other, so nothing ends up covered.
TEST_F(DirectorTest, APopWithNothingCoveredKeepsTheSceneAndAPopDuringAFrameCancelsAPush) {
    director().popScene();
    EXPECT_EQ(director().runningScene(), scene);

    auto node = std::make_shared<Node>();
    scene->addChild(node);
    auto over = std::make_shared<Scene>();
    node->scheduleOnce(
        [&](double) {
            director().pushScene(over);
            director().popScene();
        },
        0);
    runFrames(1);
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_EQ(director().coveredSceneCount(), 0u);

    // Outside a frame the push takes hold at once, so end has both a running and a covered scene
    // to clear.
    director().pushScene(over);
    director().end();
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_EQ(director().coveredSceneCount(), 0u);
}

// With a scene given, it runs above the lowest one, which stays covered; without one, the lowest
// scene is uncovered. Either way the scenes between are dropped without being entered, which the
// enter counts prove.
TEST_F(DirectorTest, AReturnToTheLowestSceneEndsEveryOneAboveWithoutUncoveringTheScenesBetween) {
    auto root = std::make_shared<CountingScene>();
    director().replaceScene(root);
    scene.reset();
    int middleEnters = 0;
    // Counts into a variable outside the scene, because the test reads the count after the scene
    // has been freed.
    struct Middle : Scene {
        explicit Middle(int& enters) : enters(enters) {}
        void onEnter() override { ++enters; }
        int& enters;
    };
    auto middle = std::make_shared<Middle>(middleEnters);
    auto top = std::make_shared<CountingScene>();
    int middleTicks = 0;
    director().pushScene(middle);
    // No frame runs between this line and the end of the middle scene, so even one tick would mean
    // the timer had outlived its scene.
    middle->schedule([&](double) { ++middleTicks; }, 0);
    director().pushScene(top);
    std::weak_ptr<Scene> weakMiddle = middle;
    std::weak_ptr<Scene> weakTop = top;
    middle.reset();

    auto fresh = std::make_shared<CountingScene>();
    director().popToRootScene(fresh);
    EXPECT_EQ(director().runningScene(), fresh);
    EXPECT_EQ(director().coveredSceneCount(), 1u);
    EXPECT_EQ(root->enters, 1);
    EXPECT_EQ(middleEnters, 1);
    EXPECT_EQ(top->exits, 1);
    // The test kept top to read its exit count, so its weak pointer can expire only from here on.
    top.reset();
    EXPECT_TRUE(weakMiddle.expired());
    EXPECT_TRUE(weakTop.expired());
    runFrames(5);
    EXPECT_EQ(middleTicks, 0);

    director().popToRootScene();
    EXPECT_EQ(director().runningScene(), root);
    EXPECT_EQ(director().coveredSceneCount(), 0u);
    EXPECT_EQ(root->enters, 2);
    EXPECT_EQ(fresh->exits, 1);

    // Already at the lowest scene, so the call changes nothing and the enter count stays at 2.
    director().popToRootScene();
    EXPECT_EQ(director().runningScene(), root);
    EXPECT_EQ(root->enters, 2);
}

// Writes to the same log as the hooks, so the render step can be placed among them. The log is a
// reference, so no frame may run once the test's vector is gone.
struct RecordingRenderer : engine::Renderer {
    explicit RecordingRenderer(std::vector<std::string>& log) : log(log) {}
    void render(const Scene&) override { log.push_back("render"); }
    std::vector<std::string>& log;
};

// The callbacks are added in another order than the expected one, so the result can come only from
// the stages of the frame.
TEST_F(DirectorTest, AFrameRunsActionsTimersHooksPollsThenRendering) {
    std::vector<std::string> order;
    director().addPollHook([&](double) { order.push_back("poll"); });
    director().addRefreshHook([&](double) { order.push_back("refresh"); });
    director().scheduler().scheduleOnce([&](double) { order.push_back("timer"); }, 0);
    scene->runAction(std::make_shared<engine::CallFunc>([&] { order.push_back("action"); }));
    director().setRenderer(std::make_shared<RecordingRenderer>(order));
    runFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "timer", "refresh", "poll", "render"}));
}

// At time scale 2 a frame of 1/60 s is 1/30 s of game time: refresh hooks get the scaled step,
// poll hooks the plain one.
TEST_F(DirectorTest, HooksGetGameTimeAndPollsFrameTime) {
    director().setTimeScale(2);
    double refreshDt = 0, pollDt = 0;
    director().addRefreshHook([&](double dt) { refreshDt = dt; });
    director().addPollHook([&](double dt) { pollDt = dt; });
    runFrames(1);
    EXPECT_DOUBLE_EQ(refreshDt, 2 * kFrame);
    EXPECT_DOUBLE_EQ(pollDt, kFrame);
}

TEST_F(DirectorTest, AHookRemovedDuringAFrameDoesNotRunAgain) {
    int second = 0;
    // Caught by reference and filled in later, since the second hook has no id until it is added.
    // The first hook runs ahead of it and removes it before its first turn.
    Director::HookId secondId = 0;
    director().addRefreshHook([&](double) { director().removeHook(secondId); });
    secondId = director().addRefreshHook([&](double) { ++second; });
    runFrames(3);
    EXPECT_EQ(second, 0);
}

// A reply callback or a native answer runs inside a poll hook, a screen's refresh inside a refresh hook:
// what either throws is logged, the frame's other hooks run, and the next frame runs the hook again.
TEST_F(DirectorTest, AThrowingHookIsLoggedAndTheFrameAndTheNextGoOn) {
    for (const bool poll : {false, true})
        for (const auto& c : testing_support::throwCases()) {
            SCOPED_TRACE(c.name + (poll ? " from a poll hook" : " from a refresh hook"));
            // Called by hand so that each case starts with its own scene and no hooks from the
            // round before.
            SetUp();
            std::vector<std::string> lines;
            engine::Log::setSink([&](const std::string& line) { lines.push_back(line); });
            std::vector<std::string> order;
            auto add = [&](auto hook) {
                poll ? director().addPollHook(hook) : director().addRefreshHook(hook);
            };
            add([&](double) {
                order.push_back("throws");
                c.raise();
            });
            add([&](double) { order.push_back("next"); });
            // In the refresh rounds this shows that a throw does not stop the later poll stage; in
            // the poll rounds it is simply the third hook in line.
            director().addPollHook([&](double) { order.push_back("last poll"); });
            runFrames(2);
            // The sink writes to lines, which ends with this round, so it has to be taken off
            // first.
            engine::Log::setSink({});
            EXPECT_EQ(order, (std::vector<std::string>{"throws", "next", "last poll", "throws", "next",
                                                       "last poll"}));
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_NE(lines[0].find("a frame hook: " + c.logged), std::string::npos) << lines[0];
            TearDown();
        }
}

// A node's timer runs only while the node is in the running scene. Removal with false pauses it,
// so the count goes on from 3 to 4 after the return; a plain removal ends it, so the count stays
// at 4.
TEST_F(DirectorTest, NodeTimersWaitUntilTheNodeRuns) {
    auto node = std::make_shared<Node>();
    int ticks = 0;
    node->schedule([&](double) { ++ticks; }, 0);
    runFrames(3);
    EXPECT_EQ(ticks, 0);
    scene->addChild(node);
    runFrames(3);
    EXPECT_EQ(ticks, 3);
    node->removeFromParent(false);  // kept for later: paused, not ended
    runFrames(3);
    scene->addChild(node);
    runFrames(1);
    EXPECT_EQ(ticks, 4);
    node->removeFromParent();
    scene->addChild(node);
    runFrames(1);
    EXPECT_EQ(ticks, 4);
}

// Pins the exact text: the scene's name first, then one line for each node, indented by two more
// spaces at each level.
TEST_F(DirectorTest, DumpShowsTheSceneNameAndTheTree) {
    director().enterScene("SecondScene");
    auto root = std::make_shared<Node>();
    root->setName("rootPanel");
    auto hidden = std::make_shared<Node>();
    hidden->setName("closeButton");
    hidden->setVisible(false);
    root->addChild(hidden);
    director().runningScene()->addChild(root);
    EXPECT_EQ(engine::dumpScene(*director().runningScene()),
              "SecondScene\n"
              "  Node name=\"rootPanel\" visible\n"
              "    Node name=\"closeButton\" hidden\n");
}

}  // namespace

/*
 * Pins down the life of a BaseUi screen: building from a layout, entering and leaving the scene,
 * ticking, delayed calls, timelines and naming. RecordingUi and InnerUi write their hooks and
 * ticks into the fixture's `events`, and tests compare that log after each step, emptying it with
 * take(). Building runs the hooks, adding the screen to the scene starts its ticks, and removing
 * it stops them. Tests that load configuration tables into the shared GameConfigStore reset it at
 * the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "LayoutTestSupport.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/layout/RedPointSource.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Timeline.h"

using layout_test::LayoutTest;

namespace {

// Records its hooks and ticks; its hooks read what the constructor stored.
class RecordingUi : public BaseUi {
  public:
    // A virtual call from BaseUi's own constructor would not reach the overrides below, so they
    // must be run after this constructor has set `log_` and `label_`. The log is borrowed and has
    // to outlive the screen.
    RecordingUi(std::vector<std::string>* log, std::string label, std::string layout = "HooksUi")
        : BaseUi(uiPath("test", layout)), log_(log), label_(std::move(label)) {}

    void tick(double dt) override { log_->push_back(label_ + " tick " + engine::numberText(dt)); }
    void fastTick(double dt) override {
        log_->push_back(label_ + " fastTick " + engine::numberText(dt));
        // Lets a test take the screen off the scene from inside the very tick that entering the
        // scene triggers.
        if (closeOnFastTick) removeFromParent();
    }
    bool closeOnFastTick = false;

  protected:
    void bindUiNode() override {
        // The suffix shows that the layout's fields, nested screens included, can already be
        // looked up in this hook.
        log_->push_back(label_ + " bindUiNode" + (findField("innerUi") ? " innerUi" : ""));
    }
    void bindUiEvent() override { log_->push_back(label_ + " bindUiEvent"); }
    void bindLocalString() override {
        // Logs the width to show that the canvas size is not yet applied when this hook runs.
        log_->push_back(label_ + " bindLocalString size " + std::to_string(int(contentSize().width)));
    }
    void onFrameEvent(const engine::FrameEvent& event) override {
        log_->push_back(label_ + " event " + event.name);
    }

  private:
    std::vector<std::string>* log_;
    std::string label_;
};

class InnerUi : public BaseUi {
  public:
    InnerUi() : BaseUi(uiPath("test", "InnerUi")) {}
    // The layout creates this class without arguments, so the log is reached through a static
    // pointer. Null switches logging off.
    static std::vector<std::string>* log;

  protected:
    void bindUiNode() override {
        if (log) log->push_back("inner bindUiNode");
    }
};
std::vector<std::string>* InnerUi::log = nullptr;

class BaseUiTest : public LayoutTest {
  protected:
    void SetUp() override {
        LayoutTest::SetUp();
        InnerUi::log = &events;
        // Registered under the class name that layouts use, so that a nested InnerUi becomes this
        // class and not a plain screen.
        registerScreen<InnerUi>("InnerUi");
    }
    void TearDown() override {
        // `events` dies with the fixture, so the static pointer is cleared before anything could
        // write through it.
        InnerUi::log = nullptr;
        LayoutTest::TearDown();
    }

    std::shared_ptr<RecordingUi> make(const std::string& label = "ui") {
        return BaseUi::make<RecordingUi>(&events, label);
    }
    // Returns the log and leaves it empty, so consecutive calls each see only what happened in
    // between.
    std::vector<std::string> take() { return std::exchange(events, {}); }
    // Whether a frame calls any screen's per-frame tick.
    bool ticksInAFrame() {
        // Older entries are dropped first, so just the one frame counts. The log is empty again
        // afterwards.
        take();
        runFrames(1);
        auto seen = take();
        return std::any_of(seen.begin(), seen.end(),
                           [](const std::string& e) { return e.find("fastTick") != std::string::npos; });
    }

    std::vector<std::string> events;
};

TEST_F(BaseUiTest, TheHooksRunInOrderInsideConstructionAndTheScreenThenTakesItsCanvasSize) {
    auto ui = make();
    // The nested screen comes first because it is finished while the outer layout is still being
    // built. The size is 0 during the hooks and becomes 400 by 300 after the last of them.
    EXPECT_EQ(take(), (std::vector<std::string>{"inner bindUiNode", "ui bindUiNode innerUi", "ui bindUiEvent",
                                                "ui bindLocalString size 0"}));
    EXPECT_EQ(ui->contentSize(), (engine::Size{400, 300}));
    EXPECT_FALSE(ui->isEntered());
    EXPECT_FALSE(ui->isInTick());
}

TEST_F(BaseUiTest, ALayoutWithoutACanvasLeavesTheSizeAndSaysSo) {
    auto ui = BaseUi::make<BaseUi>(BaseUi::uiPath("test", "NoCanvasUi"));
    EXPECT_EQ(ui->contentSize(), (engine::Size{0, 0}));
    EXPECT_TRUE(loggedLineWith("NoCanvasUi: the layout ccs/ui/test/NoCanvasUi.json has no rootPanel"));
    // Only the size depends on rootPanel; the other nodes are still built and stored as fields.
    EXPECT_NE(ui->findField("contentPanel"), nullptr);
}

TEST_F(BaseUiTest, EnteringTheSceneTicksOnceAndRegistersLeavingUnregisters) {
    auto ui = make();
    take();
    scene->addChild(ui);
    // Entering ticks at once, with 1 for tick and 1/60 for fastTick, before any frame has run.
    EXPECT_EQ(take(), (std::vector<std::string>{"ui tick 1", "ui fastTick " + engine::numberText(1.0 / 60)}));
    EXPECT_TRUE(ui->isEntered());
    EXPECT_TRUE(ui->isInTick());
    runFrames(60);
    auto ticks = take();
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), "ui fastTick " + engine::numberText(kFrame)), 60);
    // Over 60 frames fastTick runs 60 times with the frame's length, while tick runs once with 1.
    EXPECT_EQ(std::count(ticks.begin(), ticks.end(), "ui tick 1"), 1);

    ui->stopTick();
    EXPECT_TRUE(ui->isEntered());
    EXPECT_FALSE(ui->isInTick());
    EXPECT_FALSE(ticksInAFrame());
    // Stopping twice is harmless, and one start is enough to resume.
    ui->stopTick();
    ui->startTick();
    // A restart on the scene also ticks at once, but with 0, so no time is counted twice.
    EXPECT_EQ(take(), (std::vector<std::string>{"ui tick 0", "ui fastTick 0"}));
    EXPECT_TRUE(ui->isInTick());

    ui->removeFromParent();
    EXPECT_FALSE(ui->isEntered());
    EXPECT_FALSE(ui->isInTick());
    EXPECT_FALSE(ticksInAFrame());
    // Off the scene startTick does nothing; ticking resumes on its own when the screen enters
    // again.
    ui->startTick();
    EXPECT_TRUE(take().empty());

    scene->addChild(ui);
    EXPECT_EQ(take().size(), 2u);
    EXPECT_TRUE(ui->isInTick());
}

TEST_F(BaseUiTest, TheDelayedFirstTickWaitsOnlyWhileTheGuideIsIdle) {
    auto ui = make();
    ui->setDelayEnabled(true);
    take();
    scene->addChild(ui);
    EXPECT_TRUE(take().empty());
    // While the first tick is pending, startTick cannot bring it forward, and the screen does not
    // yet count as entered.
    ui->startTick();
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(ui->isEntered());
    // The wait ends between the 12th and 13th frame: silent after 11, ticked after 11 + 2 = 13.
    runFrames(11);
    EXPECT_TRUE(take().empty());
    runFrames(2);
    auto first = take();
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[0], "ui tick 1");
    EXPECT_EQ(first[1], "ui fastTick " + engine::numberText(1.0 / 60));
    EXPECT_TRUE(ui->isInTick());
}

TEST_F(BaseUiTest, TheGuideIsIdlePastTheCompulsoryGuideWithNoStepPending) {
    auto& store = GameConfigStore::instance();
    store.reset();
    store.loadAll();
    // The cases below are laid around this count, so a changed table fails here first and not in a
    // confusing case.
    ASSERT_EQ(userLeaderCfg::compulsoryGuideCount(), 9);
    struct Case {
        nlohmann::json tutorial;
        int leadData;
        bool idle;
    };
    // A tutorial of 10 is past the count of 9, and 9 itself is not. The string "12" is read as a
    // number, and a null tutorial counts as past the guide. Lead data of 4 or 2 makes the guide
    // busy whatever the tutorial says.
    const Case cases[] = {
        {nullptr, 100, true}, {10, 100, true}, {"12", 100, true},   {9, 100, false},
        {3, 100, false},      {10, 4, false},  {nullptr, 2, false},
    };
    for (const auto& c : cases) {
        Player::instance().set("tutorial", c.tutorial);
        Misc::instance().setLeadNextTo(c.leadData);
        EXPECT_EQ(BaseUi::isGuideIdle(), c.idle) << c.tutorial.dump() << " " << c.leadData;
        // Outside the guide the first tick waits; during it the screen ticks at once.
        auto ui = make();
        ui->setDelayEnabled(true);
        take();
        scene->addChild(ui);
        // An empty log right after entering means the tick was put off, which must agree with
        // isGuideIdle.
        EXPECT_EQ(take().empty(), c.idle) << c.tutorial.dump() << " " << c.leadData;
        ui->removeFromParent();
    }
    store.reset();
}

TEST_F(BaseUiTest, AScreenThatLeavesBeforeItsDelayedTickNeverRegisters) {
    auto ui = make();
    ui->setDelayEnabled(true);
    scene->addChild(ui);
    // Three frames are well inside the wait, and the 30 that follow are well beyond it, so a
    // pending tick that survived removal would show up.
    runFrames(3);
    ui->removeFromParent();
    take();
    runFrames(30);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(ui->isEntered());
}

TEST_F(BaseUiTest, AScreenThatClosesItselfInItsFirstTickStaysOffTheRefreshList) {
    auto ui = make();
    ui->closeOnFastTick = true;
    take();
    scene->addChild(ui);
    // Both first ticks are logged and the second removes the screen, so entering must not put it
    // on the refresh list after that.
    EXPECT_EQ(take().size(), 2u);
    EXPECT_FALSE(ui->isInTick());
    EXPECT_FALSE(ticksInAFrame());

    // Closed and dropped in its first tick: nothing is left to call.
    std::weak_ptr<RecordingUi> weak = ui;
    scene->addChild(ui);
    // The scene has already let go during the tick, so this was the last reference. The frames
    // that follow would reach a destroyed screen if the refresh list had kept it.
    ui.reset();
    EXPECT_TRUE(weak.expired());
    runFrames(2);
}

TEST_F(BaseUiTest, AGuardedCallbackRunsWhileItsScreenLivesAndKeepsItAliveWhileItRuns) {
    auto ui = make();
    scene->addChild(ui);
    int calls = 0;
    // The callback holds a raw pointer, since a shared one would keep the screen alive forever and
    // hide what is tested. The wrapper keeps the screen alive for the length of a call, so reading
    // `raw` after the removal is still valid.
    auto closeAndCount = ui->guarded([&calls, raw = ui.get()](int by) {
        raw->removeFromParent();
        calls += by;
        EXPECT_FALSE(raw->isEntered());
    });
    std::weak_ptr<RecordingUi> weak = ui;
    ui.reset();
    // With `ui` reset, the scene is the last owner, and the callback removes the screen from it.
    // The count becomes 2 and the screen dies when the call returns; the later call with 5 is
    // skipped.
    closeAndCount(2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(weak.expired());
    closeAndCount(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(BaseUiTest, AGuardedCallbackThatAnswersAnswersEmptyOrItsGonePathOnceTheScreenIsGone) {
    auto ui = make();
    auto maker = ui->guarded([](int row) { return std::make_shared<std::string>(std::to_string(row)); });
    // The second callable answers once the screen is gone. For -1 the live answer is false and the
    // gone answer true, so the two paths cannot be confused. Without one, as in `maker`, the
    // result is an empty value.
    auto check = ui->guarded([](int row) { return row > 0; }, [](int) { return true; });
    ASSERT_NE(maker(3), nullptr);
    EXPECT_EQ(*maker(3), "3");
    EXPECT_FALSE(check(-1));
    ui.reset();
    EXPECT_EQ(maker(3), nullptr);
    EXPECT_TRUE(check(-1));
}

TEST_F(BaseUiTest, AfterRunsOnceWhenItsTimeComesAndOnlyWhileTheScreenIsOnTheScene) {
    auto ui = make();
    int calls = 0;
    // The wait is 0.1, longer than 3 frames and shorter than 13. The 30 frames spent off the scene
    // do not count towards it.
    ui->after(0.1, [&calls] { ++calls; });
    runFrames(30);
    EXPECT_EQ(calls, 0) << "off the scene the wait does not run";
    scene->addChild(ui);
    runFrames(3);
    EXPECT_EQ(calls, 0);
    runFrames(10);
    EXPECT_EQ(calls, 1);
    runFrames(30);
    EXPECT_EQ(calls, 1);

    const auto cancelled = ui->after(0.05, [&calls] { ++calls; });
    ui->unschedule(cancelled);
    ui->after(0.05, [&calls] { ++calls; });
    // The second wait is never cancelled; it is silenced by its screen leaving the scene and being
    // destroyed.
    ui->removeFromParent();
    ui.reset();
    runFrames(30);
    EXPECT_EQ(calls, 1) << "a cancelled wait and one of a screen that is gone run nothing";
}

TEST_F(BaseUiTest, OnValueChangeReportsOnlyChanges) {
    auto ui = make();
    int calls = 0;
    auto count = [&] { ++calls; };
    struct Step {
        const char* key;
        nlohmann::json value;
        bool changed;
    };
    // Values are compared with the last one stored for the key, and an unseen key counts as null.
    // So a first null is no change, while a first false or empty text is. The number 6 and the
    // text "6" differ, and going back to null is a change.
    const Step steps[] = {
        {"oil", nullptr, false},   {"oil", 5, true},           {"oil", 5, false},
        {"oil", 6, true},          {"oil", "6", true},         {"oil", "6", false},
        {"name", "", true},        {"flag", false, true},      {"flag", false, false},
        {"rec", {{"a", 1}}, true}, {"rec", {{"a", 1}}, false}, {"oil", nullptr, true},
    };
    int expectedCalls = 0;
    for (const auto& s : steps) {
        EXPECT_EQ(ui->onValueChange(s.key, s.value, count), s.changed) << s.key << " " << s.value.dump();
        // A bool adds 0 or 1, so the callback count is checked after each step and not just at the
        // end.
        expectedCalls += s.changed;
        EXPECT_EQ(calls, expectedCalls);
    }
    // The callback is optional; the result alone tells of the change.
    EXPECT_TRUE(ui->onValueChange("plain", 1));
}

TEST_F(BaseUiTest, TheLaterOfTwoRegisteredScreensIsFoundUntilEitherLeaves) {
    auto first = make("first");
    auto second = make("second");
    scene->addChild(first);
    scene->addChild(second);
    first->addToGlobalShowingUi();
    second->addToGlobalShowingUi();
    // Both screens share one layout name and the later registration takes it over.
    EXPECT_EQ(BaseUi::getGlobalUiForName("HooksUi"), second);
    first->removeFromParent();
    // The name is cleared when the first screen leaves, although the second is still on the scene.
    // Callers have to be ready for null.
    EXPECT_EQ(BaseUi::getGlobalUiForName("HooksUi"), nullptr);
    EXPECT_EQ(BaseUi::getGlobalUiForName("Nothing"), nullptr);
}

class CounterUi : public BaseUi {
  public:
    // Counts constructions, which reveals whether a size was measured again or taken from the
    // earlier result.
    CounterUi() : BaseUi(uiPath("test", "CounterUi")) { ++built; }
    static int built;
};
int CounterUi::built = 0;

TEST_F(BaseUiTest, StaticSizeBuildsTheLayoutOncePerClassAndReportsItsTwoErrors) {
    registerScreen<CounterUi>("CounterUi");
    // The counter is static and keeps its value between tests, so it starts from 0 here.
    CounterUi::built = 0;
    const std::string path = BaseUi::uiPath("test", "CountedCellUi");
    EXPECT_EQ(BaseUi::getStaticSize("CountedCellUi", path), (engine::Size{125, 140}));
    EXPECT_EQ(BaseUi::getStaticSize("CountedCellUi", path), (engine::Size{125, 140}));
    EXPECT_EQ(CounterUi::built, 1);

    // Turns a thrown runtime_error into its text, so a call that fails to throw shows up as "no
    // error" in the comparison.
    auto message = [](auto call) {
        try {
            call();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { BaseUi::getStaticSize("ShopTankCellUi", ""); }),
              "BaseUi:getStaticSize() ShopTankCellUi.filePath is nil");
    EXPECT_EQ(message([] { BaseUi::getStaticSize("NoCanvasUi", BaseUi::uiPath("test", "NoCanvasUi")); }),
              "ccs/ui/test/NoCanvasUi.json not rootPanel");
    EXPECT_EQ(message([] { BaseUi::getStaticSize("GoneUi", BaseUi::uiPath("test", "GoneUi")); }),
              "ccs/ui/test/GoneUi.json not rootPanel");
    // The member form takes the path from the screen itself, and a screen made without one reports
    // its own class name.
    auto plain = BaseUi::make<BaseUi>();
    EXPECT_EQ(message([&] { plain->getStaticSize(); }), "BaseUi:getStaticSize() BaseUi.filePath is nil");

    auto ui = make();
    EXPECT_EQ(ui->getStaticSize(), (engine::Size{400, 300}));
}

TEST_F(BaseUiTest, TheTimelinePlaysLoopsPausesAndResumes) {
    auto ui = BaseUi::make<RecordingUi>(&events, "anim", "AnimUi");
    scene->addChild(ui);
    engine::Timeline* timeline = ui->animation();
    ASSERT_NE(timeline, nullptr);
    runFrames(30);
    EXPECT_EQ(timeline->currentFrame(), 30);

    ui->stopCCSAction();
    EXPECT_FALSE(timeline->isPlaying());
    runFrames(10);
    EXPECT_EQ(timeline->currentFrame(), 30);

    // Ten frames at speed 2 would carry the timeline from 10 to 30, but without looping it halts
    // at its end frame, 20.
    ui->playCCSAction(10, 20, false, 2);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_FALSE(timeline->isLooping());
    EXPECT_EQ(timeline->endFrame(), 20);
    EXPECT_DOUBLE_EQ(timeline->timeSpeed(), 2);
    runFrames(10);
    EXPECT_EQ(timeline->currentFrame(), 20);

    // Without arguments the whole range from 0 to 60 loops. The speed is not reset and stays at 2
    // from the call before.
    ui->playCCSAction();
    EXPECT_TRUE(timeline->isLooping());
    EXPECT_EQ(timeline->startFrame(), 0);
    EXPECT_EQ(timeline->endFrame(), 60);
    EXPECT_DOUBLE_EQ(timeline->timeSpeed(), 2);

    // The log also holds the ticks of the frames above, so the named frame events are picked out
    // by prefix.
    std::vector<std::string> named;
    for (const auto& e : take())
        if (e.starts_with("anim event")) named.push_back(e);
    EXPECT_EQ(named, (std::vector<std::string>{"anim event half"}));
}

TEST_F(BaseUiTest, AnEmptyTimelineCanBePlayedAndStopped) {
    auto ui = BaseUi::make<BaseUi>(BaseUi::uiPath("test", "StillUi"));
    scene->addChild(ui);
    // Playing a range on a timeline with nothing to move must neither fail nor shift a node.
    ui->playCCSAction(0, 10, true, 1);
    runFrames(3);
    ui->stopCCSAction();
    ui->playCCSAction();
    EXPECT_EQ(ui->field("rootPanel")->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(ui->field("Node_1"), ui->uiRootNode());
}

TEST_F(BaseUiTest, TheLayoutFormatSwitchChoosesThePathEnding) {
    EXPECT_EQ(BaseUi::uiPath("arena", "ArenaDialog"), "ccs/ui/arena/ArenaDialog.json");
    auto& store = GameConfigStore::instance();
    store.reset();
    store.loadAll();
    EXPECT_TRUE(BaseUi::useLayoutModules());
    // The switch is read on each uiPath call, so the same arguments give another ending from here
    // on.
    store.set("gameCfg", "useLayoutModules", false);
    EXPECT_EQ(BaseUi::uiPath("arena", "ArenaDialog"), "ccs/ui/arena/ArenaDialog.csb");
    auto ui = BaseUi::make<BaseUi>("ccs/ui/test/NamesUi.csb");
    EXPECT_EQ(ui->childCount(), 0u);
    // Drops the changed setting, which would otherwise stay in the shared store for later tests.
    store.reset();
}

}  // namespace

namespace {

// A class whose layout has another name.
class RenamedUi : public BaseUi {
  public:
    RenamedUi() : BaseUi(uiPath("test", "InnerUi")) {}
};
// Ties the class to its own name; without this className would fall back to the layout's name,
// InnerUi.
REGISTER_CLASS(BaseUi, RenamedUi);

TEST_F(BaseUiTest, AScreenIsNamedByItsClassRegistrationElseByItsLayout) {
    EXPECT_EQ(BaseUi::make<RenamedUi>()->className(), "RenamedUi");
    // RecordingUi is never registered, so its name comes from the layout file.
    EXPECT_EQ(make()->className(), "HooksUi") << "a class that is not registered";
    EXPECT_EQ(BaseUi::make<BaseUi>(BaseUi::uiPath("test", "InnerUi"))->className(), "InnerUi")
        << "a plain screen";
}

TEST_F(BaseUiTest, TheFrameworkRegistersAPlainScreenOfTheLayoutItIsGiven) {
    // The JSON array carries the constructor arguments, here just the layout path.
    auto ui = engine::ClassRegistry::instance().create<BaseUi>(
        "BaseUi", nlohmann::json::array({"ccs/ui/test/InnerUi.json"}));
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->className(), "InnerUi");
    EXPECT_EQ(ui->contentSize(), (engine::Size{40, 30}));
}

}  // namespace

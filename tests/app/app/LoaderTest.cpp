/*
 * Tests the loading screen from its first tick to the hand-over to the login scene. The loader
 * counts to 100: one per tick up to 33, then in steps that the preload list's getFrameCount
 * decides, with loadAtFrame called on each of those later ticks. Some tests call tick directly,
 * while others run frames, six to a tick. A replacement preload has to be installed before
 * startLoader, because that call starts the app and creates the loader.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/app/ClassRegistration.h"
#include "app/app/MainLoadingScene.h"
#include "app/app/MyApp.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

namespace app_test {
namespace {

// A preload list of `entries` entries that loads as the resource catalogue's does: one entry a call below
// 100, everything left at 100.
class CountingPreload : public MainLoadingScene::Preload {
  public:
    // The number of entries is fixed here; the calls made and the entries loaded are recorded for
    // the tests to read.
    explicit CountingPreload(int entries) : entries_(entries) {}

    void addBattleRes() override { events.push_back("battle"); }
    // Gives the step that spreads the entries over the rest of the count, at most 1. With 134
    // entries at count 33 that is 67 / 134 = 0.5; with 17 it would be 3.9 and is cut to 1. An
    // empty list returns 1 and avoids dividing by zero.
    double getFrameCount(double count) override {
        events.push_back("list");
        return entries_ == 0 ? 1 : std::min(1.0, (100 - count) / entries_);
    }
    void loadAtFrame(double count) override {
        // Below 100 this is 1, or 0 once nothing is left; at 100 it is whatever remains, so the
        // list is complete however the steps fell.
        int load = count < 100 ? std::min(1, entries_ - loaded) : entries_ - loaded;
        loaded += load;
        // Calls that load nothing are recorded too, so the size of perCall is the number of calls.
        perCall.push_back(load);
    }

    std::vector<std::string> events;
    std::vector<int> perCall;
    int loaded = 0;

  private:
    int entries_;
};

class LoaderTest : public AppTest {
  protected:
    std::shared_ptr<MainLoadingScene> startLoader() {
        MyApp::create(engine::TargetPlatform::Linux).run();
        // The cast gives null if the scene on show is not the loader.
        return std::dynamic_pointer_cast<MainLoadingScene>(engine::Director::instance().runningScene());
    }
    static std::string runningScene() { return engine::Director::instance().runningSceneName(); }
};

// The tick of the hand-over follows from the step. Up to 67 entries the step is 1 and the count
// reaches 100 on tick 100. Beyond that each entry takes one tick after the 33rd, so 68 entries end
// on 101 and 134 on 167.
struct PreloadCase {
    int entries;
    int loginTick;
};

TEST_F(LoaderTest, TheCountReachesExactly100AndHandsOverOnThatTick) {
    const std::vector<PreloadCase> cases = {{0, 100},  {17, 100},  {67, 100},
                                            {68, 101}, {100, 133}, {134, 167}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entries << " entries");
        // Each case needs its own fresh app, so the fixture's SetUp and TearDown are called by
        // hand inside the loop. The test framework calls them around the whole test as well, so
        // both must bear being run twice in a row.
        SetUp();
        auto preload = std::make_shared<CountingPreload>(c.entries);
        MainLoadingScene::installPreload(preload);
        auto loader = startLoader();
        ASSERT_TRUE(loader);

        const double step = c.entries > 67 ? 67.0 / c.entries : 1.0;
        int loginTick = 0;
        // The loop ends with the hand-over; the limit of 300 stops it if that never comes.
        for (int tick = 1; tick <= 300 && !loginTick; ++tick) {
            loader->tick();
            double expected = tick <= 33 ? tick : std::min(100.0, 33 + (tick - 33) * step);
            ASSERT_NEAR(loader->percent(), expected, 1e-9) << "tick " << tick;
            // The label shows the count rounded down. The small addition keeps a sum such as
            // 49.9999999999 from being expected as 49 when 50 is meant.
            ASSERT_EQ(loader->ui().progressLabel->string(),
                      std::to_string(static_cast<int>(std::floor(expected + 1e-9))) + "%")
                << "tick " << tick;
            if (runningScene() == "LoginScene") loginTick = tick;
        }

        EXPECT_EQ(loginTick, c.loginTick);
        EXPECT_EQ(loader->percent(), 100.0);
        EXPECT_EQ(preload->events, (std::vector<std::string>{"battle", "list"}));
        EXPECT_EQ(preload->loaded, c.entries);
        // One call falls on each tick from 34 to the hand-over, which makes 67 calls for a
        // hand-over on tick 100.
        ASSERT_EQ(preload->perCall.size(), static_cast<std::size_t>(c.loginTick - 33));
        // The last call is left out because it may load several entries at once.
        for (std::size_t i = 0; i + 1 < preload->perCall.size(); ++i)
            EXPECT_LE(preload->perCall[i], 1) << "call " << i;
        TearDown();
    }
}

TEST_F(LoaderTest, With134EntriesEveryTickAfter33LoadsOneAndTheLastTickTheRest) {
    auto preload = std::make_shared<CountingPreload>(134);
    MainLoadingScene::installPreload(preload);
    auto loader = startLoader();
    for (int tick = 1; tick <= 166; ++tick)
        loader->tick();
    // The step of 0.5 has an exact binary form, so plain equality works: after 166 ticks the count
    // is 33 + 133 * 0.5 = 99.5.
    EXPECT_EQ(loader->addVal(), 0.5);
    EXPECT_EQ(loader->percent(), 99.5);
    EXPECT_EQ(preload->loaded, 133);
    EXPECT_EQ(runningScene(), "MainLoadingScene");

    loader->tick();
    EXPECT_EQ(preload->loaded, 134);
    EXPECT_EQ(runningScene(), "LoginScene");
}

TEST_F(LoaderTest, ShippedStartUpRegistersByTick31AndEntersTheLoginSceneAfterTenSeconds) {
    auto loader = startLoader();
    EXPECT_EQ(runningScene(), "MainLoadingScene");
    // A 0.1 s tick falls on every sixth frame.
    runFrames(6);
    EXPECT_GT(ClassRegistration::instance().stepCount(), 0u) << "count 1 loads the registry";
    EXPECT_EQ(ClassRegistration::instance().stepsDone(), 0u);
    // Thirty more ticks bring the count to 31, by which time the names below have to be bound.
    runFrames(6 * 30);
    for (const char* name :
         {"LoginScene", "gameCfg", "bigSwitchCfg", "getlocal", "shiled", "commonCfg", "resCfg"})
        EXPECT_TRUE(ClassRegistration::instance().isBound(name)) << name;

    // The seventeen shipped entries load on ticks 34 to 50, the picture last.
    const std::string lastEntry = "image+ ccs/BigImages/background/countryBattle_img_bg_1.webp";
    // This ends on tick 49, one short of the seventeenth entry, so the last picture must not have
    // been asked for yet.
    runFrames(6 * 18);
    EXPECT_EQ(std::count(cache->calls.begin(), cache->calls.end(), lastEntry), 0);
    runFrames(6);
    EXPECT_EQ(std::count(cache->calls.begin(), cache->calls.end(), lastEntry), 1);

    // Stops one frame before tick 100, so the single frame further down proves that the hand-over
    // happens on exactly that tick.
    runFrames(6 * 50 - 1);
    EXPECT_EQ(runningScene(), "MainLoadingScene");
    EXPECT_EQ(loader->ticks(), 99);
    runFrames(1);
    EXPECT_EQ(runningScene(), "LoginScene");
    EXPECT_EQ(loader->ticks(), 100);

    // Sixty frames would be ten more ticks if the timer were still running.
    runFrames(60);
    EXPECT_EQ(loader->ticks(), 100) << "the timer stops with the hand-over";
}

TEST_F(LoaderTest, TheScreenShowsTheCountOnTheBarAndItsTextsOnceTheLanguageIsThere) {
    // The glow's position is worked out from the bar's width, so the picture gets a known one: 380
    // * 0.31 = 117.8 at count 31.
    addPicture("ccs/BigImages/sprites/login_bar_02.webp", 380, 20);
    auto loader = startLoader();
    const auto& ui = loader->ui();
    EXPECT_EQ(ui.progressLabel->string(), "0%");
    EXPECT_EQ(ui.progressBar->percentage(), 0);

    loader->tick();
    EXPECT_EQ(ui.progressLabel->string(), "1%");
    EXPECT_EQ(ui.progressTitle->string(), "");
    EXPECT_EQ(loader->tipLabel()->string(), "");

    int textsFrom = 0;
    for (int tick = 2; tick <= 31; ++tick) {
        loader->tick();
        // Keeps the first tick on which the title has a text; the language arrives with one of the
        // slices and not on a fixed tick.
        if (!textsFrom && !ui.progressTitle->string().empty()) textsFrom = tick;
    }
    EXPECT_GT(textsFrom, 2);
    EXPECT_EQ(ui.progressTitle->string(), getlocal("game_loading"));
    EXPECT_EQ(loader->tipLabel()->string(), getlocal("loadingTip"));
    EXPECT_EQ(ui.progressLabel->string(), "31%");
    EXPECT_EQ(ui.progressBar->percentage(), 31);
    // The glow rides on the bar's leading edge.
    EXPECT_DOUBLE_EQ(loader->glow()->position().x, 380 * 0.31);
    EXPECT_EQ(loader->glow()->position().y, 5);
    EXPECT_EQ(loader->glow()->parent(), ui.progressBar.get());
}

TEST_F(LoaderTest, TheGlowSheetIsFreedWithTheTextureItWasLoadedFrom) {
    startLoader();
    std::string glowTexture;
    // An entry holds the sheet's path, a space and the texture's path. The trailing space in the
    // search text makes the whole sheet name match, and what follows it is the texture.
    for (const auto& call : cache->callsOf("sheet+ "))
        if (call.rfind("loginUpdate/loadingEffect.plist ", 0) == 0)
            glowTexture = call.substr(call.find(' ') + 1);
    ASSERT_FALSE(glowTexture.empty());
    resCfg::load("en").cleanLoginAsset();
    const auto freed = cache->callsOf("texture- ");
    EXPECT_NE(std::find(freed.begin(), freed.end(), glowTexture), freed.end()) << glowTexture;
}

TEST_F(LoaderTest, ALoaderReplacedEarlyStopsTicking) {
    engine::ClassRegistry::instance().add<engine::Scene>(
        "Elsewhere", [](const nlohmann::json&) { return std::make_shared<engine::Scene>(); });
    // A weak pointer, because a shared one held here would keep the loader alive and expired()
    // could not become true.
    std::weak_ptr<MainLoadingScene> loader = startLoader();
    runFrames(60);
    app().enterScene("Elsewhere");
    // These are 120 ticks, more than the 100 the shipped start needs, so a loader that still
    // ticked would have brought up the login scene by now.
    runFrames(6 * 120);
    EXPECT_TRUE(loader.expired());
    EXPECT_EQ(runningScene(), "Elsewhere");
}

}  // namespace
}  // namespace app_test

// A frame of the open alliance shop with its first screen of rows built: with nothing changed every row
// and the header only compare their watched values; after the contribution changes the header redraws
// (and the rows still compare only, since their watched values stayed). The counters say what redrew.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "BenchGame.h"
#include "app/app/ClassRegistration.h"
#include "app/app/LayerWiring.h"
#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Alliance.h"
#include "app/models/SwitchRecord.h"
#include "app/network/base.h"
#include "app/ui/alliance/AllianceShopDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Label.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// ctv is the only value that varies between calls; po, donate and the shop entry stay, so a redraw
// that follows can be put down to the contribution.
void setMembership(long long contribution) {
    Alliance::instance().update(
        {{"myguild",
          {{"po", 0}, {"ctv", contribution}, {"info", {{"donate", 0}, {"shop", {{"1013", 30}}}}}}}});
}

std::shared_ptr<AllianceShopDialog> openShop() {
    // Both benchmarks come through here, perhaps more than once each, so the game, the scene and
    // the model data are set up on the first call only. Later calls make just a new dialog and
    // find the contribution that the last update left.
    static bool started = false;
    if (!started) {
        started = true;
        startBenchGame({.refreshLoop = true});
        engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());
        SwitchRecord::instance().update({{"funRedtank", 1}});
        Alliance::instance().update({{"alliance_me", {{"id", 7001}, {"level", 6}}}});
        setMembership(5000);
    }
    auto shop = BaseUi::make<AllianceShopDialog>();
    shop->show();
    for (int i = 0; i < 40; ++i)
        engine::Director::instance().mainLoop(kFrame);
    return shop;
}

void BM_AStillFrameOfTheShop(benchmark::State& state) {
    auto shop = openShop();
    auto* header = shop->field<engine::Label>("contributionNumLabel");
    // A marker in place of the number: a header redraw would write over it, so finding it after
    // the loop shows that none happened.
    header->setString("kept");
    for (auto _ : state)
        engine::Director::instance().mainLoop(kFrame);
    state.counters["rows built"] = static_cast<double>(shop->goodsList()->loadedCount());
    // Read before close(), while the label still belongs to an open shop.
    state.counters["header redrawn"] = header->string() == "kept" ? 0 : 1;
    shop->close();
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_AStillFrameOfTheShop)->Unit(benchmark::kMicrosecond);

void BM_AFrameAfterTheContributionChanges(benchmark::State& state) {
    auto shop = openShop();
    long long contribution = 5000;
    for (auto _ : state) {
        state.PauseTiming();
        // The value rises on each pass, 5001, 5002 and so on, so no pass repeats the one before
        // it; the update itself is off the clock.
        setMembership(++contribution);
        state.ResumeTiming();
        engine::Director::instance().mainLoop(kFrame);
    }
    state.counters["rows built"] = static_cast<double>(shop->goodsList()->loadedCount());
    shop->close();
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_AFrameAfterTheContributionChanges)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

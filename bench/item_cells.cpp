// A frame of the main loop over a screen of 500 reward icons (display type 2, counts shown), with none,
// a tenth or all of them keeping their count equal to the player's store: only the live icons should cost
// anything each frame. A second screen carries 500 medal icons whose badges refresh once a second; its
// frames are measured over whole seconds, so the one refresh a second is counted in.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGame.h"
#include "BenchRatios.h"
#include "app/app/ClassRegistration.h"
#include "app/app/LayerWiring.h"
#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/models/Medal.h"
#include "app/models/Storage.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr int kCells = 500;
constexpr double kFrame = 1.0 / 60;

void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    startBenchGame({.central = false});
}

std::shared_ptr<engine::Scene> freshScene() {
    auto& director = engine::Director::instance();
    auto scene = std::make_shared<engine::Scene>();
    director.replaceScene(scene);
    base().reset();
    base().init();
    base().fastTickInit();
    return scene;
}

void place(engine::Scene& scene, const std::shared_ptr<CommonItemCell>& cell, int i) {
    cell->setPosition(40 + (i % 8) * 80, 40 + (i / 8) * 80);
    scene.addChild(cell);
}

// range(0): how many of every ten icons keep their count live.
void BM_FrameOfItemIcons(benchmark::State& state) {
    startGame();
    const auto liveOfTen = state.range(0);
    auto scene = freshScene();
    Storage::instance().update({{"info", {{"1014", 2}, {"1101", 5}, {"1013", 7}}}});
    for (int i = 0; i < kCells; ++i) {
        const bool live = i % 10 < liveOfTen;
        place(*scene, CommonItemCell::create(2, live ? "1_1_1014" : "1_3_1013", {}, false, {}, live), i);
    }
    auto& director = engine::Director::instance();
    director.mainLoop(kFrame);
    for (auto _ : state)
        director.mainLoop(kFrame);
    state.counters["live icons"] = static_cast<double>(kCells * liveOfTen / 10);
    base().reset();
    engine::Director::reset();
}
BENCHMARK(BM_FrameOfItemIcons)->Arg(0)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_SecondOfMedalBadges(benchmark::State& state) {
    startGame();
    auto scene = freshScene();
    nlohmann::json medals = nlohmann::json::object();
    for (int i = 0; i < kCells; ++i)
        medals["m" + std::to_string(i)] = {{"t", "20101"}, {"lv", 1 + i % 9}, {"clv", i % 3}, {"ep", 0}};
    Medal::instance().update({{"info", medals}});
    for (int i = 0; i < kCells; ++i) {
        auto cell = CommonItemCell::create(4, "1_1_1013");
        cell->setMedalInstanceId("m" + std::to_string(i), 1, false);
        place(*scene, cell, i);
    }
    auto& director = engine::Director::instance();
    director.mainLoop(kFrame);
    for (auto _ : state)
        for (int frame = 0; frame < 60; ++frame)
            director.mainLoop(kFrame);
    base().reset();
    Medal::instance().reset();
    engine::Director::reset();
}
BENCHMARK(BM_SecondOfMedalBadges)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithGoals(
        argc, argv,
        {{"a frame of 500 icons, none live", "BM_FrameOfItemIcons/0", 0.05},
         {"a frame of 500 icons, a tenth live", "BM_FrameOfItemIcons/1", 0.2},
         {"a second of 500 medal icons", "BM_SecondOfMedalBadges", 20}},
        {{"a tenth live against all live", "BM_FrameOfItemIcons/10", "BM_FrameOfItemIcons/1", 3}});
}

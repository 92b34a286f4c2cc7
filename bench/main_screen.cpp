// The harbour main screen with its decor running: a frame of the game loop (the decor's timelines, the
// clouds' 13 groups, the birds), and that frame drawn in software, which draws only what moved. The goals
// are printed at the end.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGame.h"
#include "BenchRatios.h"
#include "app/app/ClassRegistration.h"
#include "app/app/LayerWiring.h"
#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/config/PictureSizeTable.h"
#include "app/network/base.h"
#include "app/ui/mainUiFeeling/MainUiFeelingTopUi.h"
#include "engine/render/CanvasFit.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace {

// Each step advances the game by a fixed 25 ms, however long the frame really takes, so 40
// iterations play one second of decor.
constexpr double kFrame = 1.0 / 40;

// The library may call a benchmark function several times while choosing its iteration count, and
// both benchmarks come through here; the flag keeps the game started once.
void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    startBenchGame({.pictureSizes = true});
}

std::shared_ptr<engine::Scene> harbour() {
    startGame();
    auto scene = std::make_shared<engine::Scene>();
    scene->addChild(BaseUi::make<MainUiFeelingTopUi>());
    engine::Director::instance().replaceScene(scene);
    // One frame is run before returning, so first-frame work stays out of the timed loops.
    engine::Director::instance().mainLoop(kFrame);
    return scene;
}

void BM_HarbourFrame(benchmark::State& state) {
    auto scene = harbour();
    for (auto _ : state)
        engine::Director::instance().mainLoop(kFrame);
    engine::Director::reset();
}
BENCHMARK(BM_HarbourFrame)->Unit(benchmark::kMicrosecond);

void BM_HarbourFrameDrawn(benchmark::State& state) {
    auto scene = harbour();
    engine::SoftwareRenderer renderer(engine::kPortraitCanvas);
    // The first drawing has no earlier picture to build on, so it is done untimed.
    renderer.renderTree(*scene);
    double damaged = 0;
    for (auto _ : state) {
        // The loop step is timed along with the drawing, so this figure includes what
        // `BM_HarbourFrame` measures alone.
        engine::Director::instance().mainLoop(kFrame);
        renderer.renderTree(*scene);
        damaged += renderer.lastDamageShare();
    }
    // The mean over all frames: shares of 0.1 and 0.3 in two iterations would give 0.2.
    state.counters["damaged share"] = damaged / static_cast<double>(state.iterations());
    engine::Director::reset();
}
BENCHMARK(BM_HarbourFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithGoals(argc, argv,
                               {{"a frame of the harbour screen with its decor", "BM_HarbourFrame", 0.1},
                                {"that frame drawn in software", "BM_HarbourFrameDrawn", 2.0}},
                               {});
}

// The start-up loader as the client runs it: the loading scene on its 0.1 s timer, frame after frame,
// from its first tick until the login scene takes over. Each run starts clean (every registered reset) and
// times every frame that carries a tick, in the processor time of the thread (a machine shared with other
// work takes the processor away in the middle of a tick; that time is not the tick's); the figure of a tick
// is its median over the runs. Printed: the
// largest tick and its number, the ticks over 5 ms, and the goal.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#include "BenchGame.h"
#include "BenchRatios.h"
#include "app/app/MainLoadingScene.h"
#include "app/managers/EngineAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/render/CanvasFit.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Director.h"

namespace {

constexpr double kTickGoalMs = 5;
constexpr int kMostTicks = 400;

std::map<int, std::vector<double>> tickMillis;

double threadMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One run of the loader; false when the login scene did not come.
bool runLoader() {
    engine::ResetRegistry::resetAll();
    engine::Log::setSink([](const std::string&) {});
    startBenchGame({.pictureSizes = true, .central = false, .tables = false});
    // Silent, as a run without a window is.
    AudioDevice::install(std::make_shared<EngineAudioDevice>());
    auto& director = engine::Director::instance();
    auto loader = std::make_shared<MainLoadingScene>();
    // Held past its end, so that the tick which switches to the login scene is counted too.
    MainLoadingScene* watched = loader.get();
    director.replaceScene(loader);
    engine::SoftwareRenderer renderer(engine::kPortraitCanvas);
    for (int frame = 0; frame < kMostTicks; ++frame) {
        const int before = watched->ticks();
        const double start = threadMillis();
        director.mainLoop(MainLoadingScene::kTickInterval);
        const bool loading = director.runningScene().get() == watched;
        if (loading) renderer.renderTree(*watched);
        const double ms = threadMillis() - start;
        if (watched->ticks() != before) tickMillis[watched->ticks()].push_back(ms);
        if (!loading && frame > 0) return true;
    }
    return false;
}

double median(std::vector<double> values) {
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

int largestTick = 0;

void BM_LargestLoaderTick(benchmark::State& state) {
    for (auto _ : state)
        if (!runLoader()) return state.SkipWithError("the login scene did not come");
    engine::Director::reset();
    engine::Log::setSink(nullptr);
    double largest = 0;
    int over = 0;
    for (const auto& [tick, runs] : tickMillis) {
        const double ms = median(runs);
        if (ms > largest) {
            largest = ms;
            largestTick = tick;
        }
        if (ms > kTickGoalMs) ++over;
    }
    state.counters["largest tick"] = largestTick;
    state.counters["ticks over 5 ms"] = over;
    state.counters["ticks"] = static_cast<double>(tickMillis.size());
    state.counters["largest ms"] = largest;
}
BENCHMARK(BM_LargestLoaderTick)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int result = bench::runWithGoals(argc, argv, {}, {});
    std::printf("\nThe loader's ticks, median of the runs (ms):\n");
    std::vector<std::pair<double, int>> ranked;
    for (const auto& [tick, runs] : tickMillis)
        ranked.emplace_back(median(runs), tick);
    std::sort(ranked.rbegin(), ranked.rend());
    for (std::size_t i = 0; i < ranked.size() && i < 10; ++i)
        std::printf("  tick %3d %8.3f ms\n", ranked[i].second, ranked[i].first);
    if (!ranked.empty()) bench::printTime("the loader's largest tick", ranked.front().first, kTickGoalMs);
    return result;
}

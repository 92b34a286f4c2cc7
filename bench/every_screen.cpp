// Every registered screen that opens without arguments, made from an empty argument list and shown over
// the main scene in the host the development driver shows it in, and drawn in software at the portrait
// canvas, each several times:
//   first    making the screen, showing it in its host, the frame loop's next frame and its drawing;
//   running  a frame (loop and drawing) while its opening actions run, the median of the first 0.25 s;
//   still    a frame after a second, when what moves is the screen's own decor, the median of a few.
// The harbour of the main scene stands still below (its actions and timers paused), so that the figures are
// the screen's own.
// A screen's figure is the median of its openings; the survey prints the median, 95th percentile and
// largest over all screens of each, the ten slowest screens of each, and the goals.
//
//   bench_every_screen [--openings=N] [--only=NAME,NAME...] [benchmark options]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "BenchRatios.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpen.h"
#include "app/scenes/MainScene.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/CanvasFit.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Director.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kRunningFrames = 15;
constexpr int kSettleFrames = 45;
constexpr int kStillFrames = 5;

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The value below which `share` of the values lie (nearest rank).
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * double(values.size())));
    return values[std::min(values.size() - 1, rank == 0 ? 0 : rank - 1)];
}

enum Phase { kFirst, kRunning, kStill, kPhases, kStillDamage = kPhases };
const char* const kPhaseNames[kPhases] = {"first", "running", "still"};

struct Survey {
    int openings = 5;
    std::set<std::string> only;
    std::map<std::string, std::array<double, kPhases + 1>> screens;
    std::size_t mainSceneNodes = 0;
    bool done = false;
};

Survey& survey() {
    static Survey s;
    return s;
}

std::size_t countNodes(const engine::Node& node) {
    std::size_t n = 1;
    for (const auto& child : node.children())
        n += countNodes(*child);
    return n;
}

// The screens that the registry makes from an empty argument list (a screen whose opener asks the server
// first is made without asking: it shows what it shows before the answer).
std::vector<std::string> screensWithoutArguments() {
    std::vector<std::string> names;
    const auto& registry = engine::ClassRegistry::instance();
    for (const std::string& name : registry.names())
        if (registry.has<BaseUi>(name)) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// Closes what the opening left over the main scene.
void closeAll(engine::Scene& scene, const std::vector<engine::Node*>& before) {
    auto& director = engine::Director::instance();
    BaseDialog::closeAllDialog();
    for (int i = 0; i < 30; ++i)
        director.mainLoop(kFrame);
    std::vector<std::shared_ptr<engine::Node>> extra;
    for (const auto& child : scene.children())
        if (std::find(before.begin(), before.end(), child.get()) == before.end()) extra.push_back(child);
    for (const auto& child : extra)
        child->removeFromParent();
    director.mainLoop(kFrame);
}

// The median time of `count` frames (the loop's and the drawing); one function a phase, so that a
// profiler can take each phase apart (valgrind --toggle-collect='*stillFrames*').
// `damaged`, when given, gets the mean share of the canvas the frames drew.
double frames(int count, engine::Scene& scene, engine::SoftwareRenderer& renderer, double dt = kFrame,
              double* damaged = nullptr) {
    auto& director = engine::Director::instance();
    std::vector<double> times;
    double share = 0;
    for (int i = 0; i < count; ++i) {
        const auto frame = Clock::now();
        director.mainLoop(dt);
        renderer.renderTree(scene);
        times.push_back(millisSince(frame));
        share += renderer.lastDamageShare();
    }
    if (damaged) *damaged = share / count;
    return median(times);
}

[[gnu::noinline]] double runningFrames(engine::Scene& scene, engine::SoftwareRenderer& renderer) {
    return frames(kRunningFrames, scene, renderer);
}

[[gnu::noinline]] double stillFrames(engine::Scene& scene, engine::SoftwareRenderer& renderer,
                                     double& damaged) {
    return frames(kStillFrames, scene, renderer, kFrame, &damaged);
}

// Makes `name`, shows it and draws the next frame: its time, or a negative one when it did not open.
[[gnu::noinline]] double firstFrame(const std::string& name, engine::Scene& scene,
                                    engine::SoftwareRenderer& renderer) {
    const auto start = Clock::now();
    std::shared_ptr<BaseUi> screen;
    try {
        screen = DevOpen::make(name, nlohmann::json::array());
    } catch (const std::exception&) {
        // An opener of its own that needs its arguments.
    }
    std::string error;
    if (!screen || !DevOpen::showInHost(name, screen, error)) return -1;
    screen.reset();
    engine::Director::instance().mainLoop(kFrame);
    renderer.renderTree(scene);
    return millisSince(start);
}

// One opening of `name`: its figures, or false when it did not open.
bool openOnce(const std::string& name, engine::Scene& scene, engine::SoftwareRenderer& renderer,
              std::array<double, kPhases + 1>& figures) {
    std::vector<engine::Node*> before;
    for (const auto& child : scene.children())
        before.push_back(child.get());
    figures[kFirst] = firstFrame(name, scene, renderer);
    if (figures[kFirst] >= 0) {
        figures[kRunning] = runningFrames(scene, renderer);
        frames(kSettleFrames, scene, renderer);
        figures[kStill] = stillFrames(scene, renderer, figures[kStillDamage]);
    }
    closeAll(scene, before);
    return figures[kFirst] >= 0;
}

void pauseTree(const engine::Node& node) {
    auto& director = engine::Director::instance();
    director.actionManager().pauseTarget(&node);
    director.scheduler().pauseTarget(&node);
    for (const auto& child : node.children())
        pauseTree(*child);
}

void runSurvey() {
    Survey& s = survey();
    if (s.done) return;
    s.done = true;
    startBenchGame({.pictureSizes = true});
    engine::Log::setSink([](const std::string&) {});
    auto& director = engine::Director::instance();
    auto scene = std::make_shared<MainScene>();
    director.replaceScene(scene);
    for (int i = 0; i < 10; ++i)
        director.mainLoop(kFrame);
    s.mainSceneNodes = countNodes(*scene);
    pauseTree(*scene);
    engine::SoftwareRenderer renderer(engine::kPortraitCanvas);
    renderer.renderTree(*scene);
    for (const std::string& name : screensWithoutArguments()) {
        if (!s.only.empty() && !s.only.count(name)) continue;
        std::array<std::vector<double>, kPhases + 1> runs;
        for (int i = 0; i < s.openings; ++i) {
            std::array<double, kPhases + 1> figures{};
            if (!openOnce(name, *scene, renderer, figures)) break;
            for (int p = 0; p <= kPhases; ++p)
                runs[p].push_back(figures[p]);
        }
        if (runs[kFirst].empty()) continue;
        auto& entry = s.screens[name];
        for (int p = 0; p <= kPhases; ++p)
            entry[p] = median(runs[p]);
    }
    engine::Log::setSink(nullptr);
}

std::vector<double> phaseValues(int phase) {
    std::vector<double> values;
    for (const auto& [name, figures] : survey().screens)
        values.push_back(figures[phase]);
    return values;
}

// A statistic of the survey as a benchmark of one iteration whose time is the statistic.
void BM_Statistic(benchmark::State& state, int phase, int statistic) {
    runSurvey();
    const std::vector<double> values = phaseValues(phase);
    const double ms = statistic == 0   ? median(values)
                      : statistic == 1 ? percentile(values, 0.95)
                                       : percentile(values, 1.0);
    for (auto _ : state)
        state.SetIterationTime(ms / 1000);
    state.counters["screens"] = static_cast<double>(values.size());
    state.counters["main scene nodes"] = static_cast<double>(survey().mainSceneNodes);
}

void BM_Screen(benchmark::State& state, const std::string& name, int phase) {
    runSurvey();
    auto it = survey().screens.find(name);
    if (it == survey().screens.end()) return state.SkipWithError((name + " did not open").c_str());
    for (auto _ : state)
        state.SetIterationTime(it->second[phase] / 1000);
}

void printSlowest() {
    for (int p = 0; p < kPhases; ++p) {
        std::vector<std::pair<double, std::string>> ranked;
        for (const auto& [name, figures] : survey().screens)
            ranked.emplace_back(figures[p], name);
        std::sort(ranked.rbegin(), ranked.rend());
        std::printf("\nThe ten slowest screens, %s frame:\n", kPhaseNames[p]);
        for (std::size_t i = 0; i < ranked.size() && i < 10; ++i) {
            std::printf("  %-44s %8.3f ms", ranked[i].second.c_str(), ranked[i].first);
            if (p == kStill)
                std::printf("  (%.1f %% of the canvas drawn)",
                            100 * survey().screens[ranked[i].second][kStillDamage]);
            std::printf("\n");
        }
    }
}

// Takes this program's own options out of the list.
void readOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--openings=", 0) == 0) {
            survey().openings = std::max(1, std::atoi(arg.c_str() + 11));
        } else if (arg.rfind("--only=", 0) == 0) {
            std::stringstream names(arg.substr(7));
            for (std::string name; std::getline(names, name, ',');)
                survey().only.insert(name);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
    readOptions(argc, argv);
    const char* const statistics[3] = {"median", "p95", "max"};
    // What the library adds to the name of a benchmark of one iteration timed by hand.
    const std::string kSuffix = "/iterations:1/manual_time";
    std::vector<bench::TimeGoal> goals;
    for (int p = 0; p < kPhases; ++p)
        for (int st = 0; st < 3; ++st) {
            const std::string benchmark = std::string("EveryScreen/") + kPhaseNames[p] + "/" + statistics[st];
            benchmark::RegisterBenchmark(benchmark.c_str(), BM_Statistic, p, st)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            if (p == kFirst && st == 2)
                goals.push_back({"every screen's first frame", benchmark + kSuffix, 8});
        }
    // The screens that were slowest when they were measured first, with their goals.
    const std::vector<std::string> heavy = {"ContestLegendLeaderboard",
                                            "LineupExchangeAchievementDialog",
                                            "MilitaryRankUi",
                                            "CountryBattleDialog",
                                            "MainUi",
                                            "CountryBattleTopUi",
                                            "CampTankDetailDialog",
                                            "VipDialog"};
    for (const std::string& name : heavy)
        for (int p = 0; p < kPhases; ++p) {
            const std::string benchmark = "Screen/" + name + "/" + kPhaseNames[p];
            benchmark::RegisterBenchmark(benchmark.c_str(), BM_Screen, name, p)
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
            if (p == kFirst) goals.push_back({name + ", first frame", benchmark + kSuffix, 8});
            if (p == kStill && name == "ContestLegendLeaderboard")
                goals.push_back({name + ", still frame", benchmark + kSuffix, 0.5});
        }
    const int result = bench::runWithGoals(argc, argv, goals, {});
    if (survey().done) printSlowest();
    return result;
}

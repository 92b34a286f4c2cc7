// The arena fight log of 1,000 fights: opening it, and a frame while it scrolls. Rows are built only as
// they come into view, so the counters show the rows built against the 1,000 holders.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGame.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/ui/arena/ArenaFightLogDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kFights = 1000;
constexpr double kFrame = 1.0 / 60;
constexpr double kScrollPerFrame = 24;

nlohmann::json fightLog() {
    nlohmann::json log = nlohmann::json::array();
    // A fight is an array of six values told apart by place. For i = 5 it holds false, "2_6", 20,
    // true, a time 3000 s before the base time and "fk-5". Times fall by 600 s a row.
    for (int i = 0; i < kFights; ++i)
        log.push_back({i % 2 == 0, (i % 5 == 0 ? "2_" : "1_") + std::to_string(1 + i % 20), i % 3 * 10,
                       i % 4 != 0, 1'700'000'000 - i * 600, "fk-" + std::to_string(i)});
    return {{"log", log}};
}

// Used by the scrolling benchmark, which wants a settled dialog. The opening benchmark makes its
// own, since these thirty frames would otherwise count as opening time.
std::shared_ptr<ArenaFightLogDialog> openLog(const nlohmann::json& content) {
    auto dialog = BaseUi::make<ArenaFightLogDialog>(1, "Fight log", content);
    dialog->show();
    for (int i = 0; i < 30; ++i)
        engine::Director::instance().mainLoop(kFrame);
    return dialog;
}

// Both benchmarks call this, so the flag lets the start-up run once per process. The last frame
// runs on the empty scene, before any dialog is opened.
void start() {
    static bool started = false;
    if (started) return;
    started = true;
    startBenchGame({.pictureSizes = true, .refreshLoop = true});
    engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());
    engine::Director::instance().mainLoop(kFrame);
}

std::size_t builtRows(const ListView& list) {
    return static_cast<std::size_t>(
        std::count_if(list.cells().begin(), list.cells().end(), [](const auto& cell) {
            // Null for a cell that is not a ListViewCell, which then goes uncounted, like a holder
            // with no ui().
            const auto* holder = dynamic_cast<const ListViewCell*>(cell.get());
            return holder && holder->ui();
        }));
}

void BM_OpeningTheArenaFightLog(benchmark::State& state) {
    start();
    // The thousand rows are made once, ahead of the loop, so the figure leaves out generating
    // them.
    const nlohmann::json content = fightLog();
    for (auto _ : state) {
        auto dialog = BaseUi::make<ArenaFightLogDialog>(1, "Fight log", content);
        dialog->show();
        engine::Director::instance().mainLoop(kFrame);
        // With the clock stopped, the dialog is taken away and a frame runs without it, so open
        // dialogs do not pile up from one iteration to the next.
        state.PauseTiming();
        dialog->removeFromParent();
        engine::Director::instance().mainLoop(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpeningTheArenaFightLog);

void BM_AScrollingFrameOfTheArenaFightLog(benchmark::State& state) {
    start();
    auto dialog = openLog(fightLog());
    ListView& list = *dialog->listView();
    std::size_t most = 0;
    for (auto _ : state) {
        // Through the step below y never passes 0: from -10 it goes to 0, not to 14.
        const engine::Vec2 at = list.innerContainerPosition();
        if (at.y >= 0)
            list.jumpToBottom();
        else
            list.setInnerContainerPosition({at.x, std::min(at.y + kScrollPerFrame, 0.0)});
        engine::Director::instance().mainLoop(kFrame);
        most = std::max(most, builtRows(list));
    }
    state.counters["holders"] = static_cast<double>(list.cells().size());
    state.counters["most rows built"] = static_cast<double>(most);
    dialog->removeFromParent();
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_AScrollingFrameOfTheArenaFightLog);

}  // namespace

BENCHMARK_MAIN();

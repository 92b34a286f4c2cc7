// Scrolling an activity ranking of 1,000 players up and down its first fifty rows: each step moves the
// list by a few rows and runs a frame. Rows are built as they come into view, so only the rows passed have
// been built, not the 1,000; the goal is printed at the end.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGame.h"
#include "BenchRatios.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/active/rankings/ActivityRankingDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kFrame = 1.0 / 40;
constexpr int kPlayers = 1000;
constexpr double kScrolledPercent = 5;
constexpr double kStep = 0.25;

nlohmann::json ranking() {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < kPlayers; ++i)
        rows.push_back(
            {{"name", "Captain " + std::to_string(i + 1)}, {"level", 80 - i % 60}, {"score", 90000 - i}});
    return {{"myrank", 12}, {"rank", rows}};
}

void BM_RankingScroll(benchmark::State& state) {
    static const bool started = [] {
        startBenchGame({.pictureSizes = true, .central = false});
        return true;
    }();
    (void)started;
    engine::Director::reset();
    auto scene = std::make_shared<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    auto dialog = BaseUi::make<LimTankRankingDialog>();
    dialog->show();
    dialog->showRanking(ranking());
    for (int frame = 0; frame < 10; ++frame)
        engine::Director::instance().mainLoop(kFrame);
    ListView* list = dialog->listView();
    if (!list || list->cells().size() != kPlayers) {
        state.SkipWithError("the ranking did not list its 1,000 rows");
        return;
    }
    double percent = 0;
    double step = kStep;
    for (auto _ : state) {
        if (percent + step > kScrolledPercent || percent + step < 0) step = -step;
        percent += step;
        list->jumpToPercentVertical(percent);
        engine::Director::instance().mainLoop(kFrame);
    }
    state.counters["rows built"] = static_cast<double>(list->loadedCount());
    if (list->loadedCount() >= kPlayers / 10) state.SkipWithError("the ranking built rows far out of view");
    engine::Director::reset();
}
BENCHMARK(BM_RankingScroll)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithGoals(argc, argv,
                               {{"a scroll step of a 1,000-row ranking", "BM_RankingScroll", 2.0}}, {});
}

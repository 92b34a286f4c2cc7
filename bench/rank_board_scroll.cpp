// Scrolling the rankings board through a war-point ranking of fifty rows: a first pass down builds the rows
// as they come into view, at most four in a frame (the list is 633.6 high, the rows 170), and fails when a
// frame built more or a row was never built; the timed steps then scroll up and down, a frame each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGame.h"
#include "BenchRatios.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/rank/RankDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kFrame = 1.0 / 40;
constexpr int kRows = 50;
constexpr std::size_t kRowsAFrame = 4;
constexpr double kStep = 3;
// The first pass moves more than a screen a frame, so that the cap on new rows shows.
constexpr double kFlingStep = 12;

nlohmann::json ranking() {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < kRows; ++i)
        rows.push_back({{"rank", i + 1},
                        {"name", "Captain " + std::to_string(i + 1)},
                        {"level", 80 - i},
                        {"pic", 1 + i % 12},
                        {"alliance", "Reef"},
                        {"power", 900000 - i * 1000}});
    return {{"list", rows}};
}

void BM_RankBoardScroll(benchmark::State& state) {
    static const bool started = [] {
        startBenchGame({.pictureSizes = true, .refreshLoop = true});
        return true;
    }();
    (void)started;
    auto scene = std::make_shared<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    auto board = BaseUi::make<RankDialog>(5, std::nullopt, ranking());
    board->show();
    for (int frame = 0; frame < 30; ++frame)
        engine::Director::instance().mainLoop(kFrame);
    ListView* list = board->listView();
    if (!list || list->cells().size() != kRows) {
        state.SkipWithError("the board did not list its fifty rows");
        return;
    }
    // One pass down the whole list first: every row is built on the way, a few a frame.
    std::size_t mostInAFrame = 0;
    std::size_t built = list->loadedCount();
    for (double percent = kFlingStep; percent <= 100 + kFlingStep; percent += kFlingStep) {
        list->jumpToPercentVertical(std::min(percent, 100.0));
        engine::Director::instance().mainLoop(kFrame);
        mostInAFrame = std::max(mostInAFrame, list->loadedCount() - built);
        built = list->loadedCount();
    }
    // At the bottom the list catches up with the rows it passed, still a screen a frame at most.
    for (int frame = 0; frame < 20; ++frame) {
        engine::Director::instance().mainLoop(kFrame);
        mostInAFrame = std::max(mostInAFrame, list->loadedCount() - built);
        built = list->loadedCount();
    }
    state.counters["most rows built in a frame"] = static_cast<double>(mostInAFrame);
    if (list->loadedCount() < kRows) state.SkipWithError("scrolling through did not build every row");
    if (mostInAFrame > kRowsAFrame) state.SkipWithError("a frame built more than four rows");
    double percent = 100;
    double step = -kStep;
    for (auto _ : state) {
        if (percent + step > 100 || percent + step < 0) step = -step;
        percent += step;
        list->jumpToPercentVertical(percent);
        engine::Director::instance().mainLoop(kFrame);
    }
    board->close();
}
BENCHMARK(BM_RankBoardScroll)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithGoals(argc, argv,
                               {{"a scroll step of a fifty-row board", "BM_RankBoardScroll", 2.0}}, {});
}

// The catalogue's frames: a frame of scrolling a ship page of 300 blueprints through its length (the cards
// that come into view built, those that leave dropped), and the ship bonds dialog's fill of one bond a
// frame, as the cost of one of its frames. The counters give the cards listed and the bonds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGame.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/ModelCenter.h"
#include "app/ui/handBook/EntanglementDialog.h"
#include "app/ui/handBook/HandBookTankNewUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"

namespace {

constexpr int kBlueprints = 300;
constexpr double kFrame = 1.0 / 60;
// Pixels the grid moves a frame: a brisk fling, a new row every few frames.
constexpr double kScrollPerFrame = 24;

std::shared_ptr<engine::Scene> scene;

void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    startBenchGame({.refreshLoop = true});
    scene = std::make_shared<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    // The shipped blueprints and copies of them up to 300, every other copy collected.
    const nlohmann::json shipped = paperCfg::table().data();
    nlohmann::json collected = nlohmann::json::object();
    int made = 0;
    for (auto it = shipped.begin(); it != shipped.end(); ++it)
        if (it.key().front() != '_') ++made;
    const int copies = kBlueprints - made;
    made = 0;
    for (auto it = shipped.begin(); made < copies; ++it) {
        if (it == shipped.end()) it = shipped.begin();
        if (it.key().front() == '_') continue;
        const std::string id = std::to_string(10000 + made);
        nlohmann::json row = it.value();
        row["sortId"] = made;
        GameConfigStore::instance().set("paperCfg", id, row);
        if (made % 2 == 0) collected[id] = 1;
        ++made;
    }
    ModelCenter::instance().fill({{"user", {{"uid", 1}, {"level", 80}, {"tutorial", 10}}},
                                  {"paper", {{"info", nlohmann::json::object()}, {"handbook", collected}}}});
}

void frame() {
    engine::Director::instance().mainLoop(kFrame);
}

void BM_AScrollingFrameOfTheShipPage(benchmark::State& state) {
    startGame();
    auto page = BaseUi::make<HandBookTankNewUi>();
    scene->addChild(page);
    for (int i = 0; i < 20; ++i)
        frame();
    ListView& list = *page->listView();
    for (auto _ : state) {
        const engine::Vec2 at = list.innerContainerPosition();
        if (at.y >= 0)
            list.jumpToBottom();
        else
            list.setInnerContainerPosition({at.x, std::min(at.y + kScrollPerFrame, 0.0)});
        frame();
    }
    state.counters["cards listed"] = static_cast<double>(page->listed().size());
    page->removeFromParent();
    frame();
}
BENCHMARK(BM_AScrollingFrameOfTheShipPage);

void BM_AFrameOfTheBondsFill(benchmark::State& state) {
    startGame();
    std::size_t bonds = 0;
    for (auto _ : state) {
        auto dialog = BaseUi::make<EntanglementDialog>();
        dialog->show();
        bonds = dialog->order().size();
        for (std::size_t i = 0; i < bonds; ++i)
            frame();
        state.PauseTiming();
        dialog->closeNoLead();
        frame();
        state.ResumeTiming();
    }
    state.counters["bonds"] = static_cast<double>(bonds);
    // Seconds of one frame of the fill: the opening and every frame until the last bond is in.
    state.counters["per frame"] =
        benchmark::Counter(static_cast<double>(bonds),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AFrameOfTheBondsFill);

}  // namespace

BENCHMARK_MAIN();

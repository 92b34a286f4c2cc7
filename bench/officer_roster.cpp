// A scrolling frame of the officer roster with 95 officers: each frame moves the list a step, so rows
// come into sight and are made (at most one screen of them a frame) while the made ones redraw only what
// changed. The counters say how many rows stand built and how many of their heads' emitters run (none:
// the bursts wait for a level-up or a promotion).

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "BenchGame.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/ModelCenter.h"
#include "app/ui/officer/OfficerInfoDialog.h"
#include "app/ui/officer/OfficerUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kOfficers = 95;

std::shared_ptr<OfficerInfoDialog> openRoster() {
    static bool started = false;
    if (!started) {
        started = true;
        startBenchGame({.refreshLoop = true});
        engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());
        nlohmann::json info = nlohmann::json::object();
        for (const auto& [id, row] : officerCfg::table().data().items()) {
            if (id.empty() || id.front() == '_') continue;
            if (static_cast<int>(info.size()) == kOfficers) break;
            info[id] = {{"level", 1 + static_cast<int>(info.size()) % 30},
                        {"change", static_cast<int>(info.size()) % 6}};
        }
        ModelCenter::instance().fill({{"user", {{"uid", 7}, {"level", 60}, {"gold", 1e7}, {"tutorial", 10}}},
                                      {"officer", {{"info", info}}}});
    }
    auto dialog = BaseUi::make<OfficerInfoDialog>();
    dialog->show();
    for (int i = 0; i < 40; ++i)
        engine::Director::instance().mainLoop(kFrame);
    return dialog;
}

int runningEmitters(engine::Node& node) {
    int count = 0;
    if (auto* emitter = dynamic_cast<engine::ParticleSystem*>(&node); emitter && emitter->isActive()) ++count;
    for (const auto& child : node.children())
        count += runningEmitters(*child);
    return count;
}

void BM_AScrollingFrameOfTheRoster(benchmark::State& state) {
    auto dialog = openRoster();
    auto* page = dynamic_cast<OfficerUi*>(dialog->tabViewComponent()->getTab("tabOfficerButton"));
    if (!page || !page->list()) {
        state.SkipWithError("no roster page");
        return;
    }
    double percent = 0;
    for (auto _ : state) {
        percent = percent >= 100 ? 0 : percent + 1;
        page->list()->jumpToPercentVertical(percent);
        engine::Director::instance().mainLoop(kFrame);
    }
    state.counters["rows"] = static_cast<double>(page->list()->itemCount());
    state.counters["rows built"] = static_cast<double>(page->list()->loadedCount());
    state.counters["emitters running"] = runningEmitters(*page);
    dialog->close();
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_AScrollingFrameOfTheRoster)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

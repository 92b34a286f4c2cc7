// The fleet camp over a full line-up of eight ships with four parts each: opening it (the layout, its
// nested tiles and slots, the first refresh with the strip's first screen of icons), and a still frame
// (the labels written again, the part slots, the officer binding and the strip left alone). The counters
// say whether a still frame redrew a part slot or rebuilt the strip.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGame.h"
#include "app/app/ClassRegistration.h"
#include "app/app/LayerWiring.h"
#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/ModelCenter.h"
#include "app/network/base.h"
#include "app/ui/camp/CampDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Label.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    startBenchGame({.refreshLoop = true});
    auto& director = engine::Director::instance();
    director.replaceScene(std::make_shared<engine::Scene>());
    nlohmann::json ships = nlohmann::json::object();
    nlohmann::json parts = nlohmann::json::object();
    nlohmann::json lineup = nlohmann::json::array();
    const char* types[] = {"10100", "10200", "11300", "30600", "12400"};
    for (int i = 0; i < 8; ++i) {
        const std::string ship = std::to_string(1000 + i);
        ships[ship] = {{"tanktype", types[i % 5]},
                       {"level", 10 + i},
                       {"change", i % 4},
                       {"skill", {{1, 0}, {11, 0}, {231, 0}}},
                       {"painting", {0}}};
        nlohmann::json slots = nlohmann::json::array();
        for (int slot = 1; slot <= 4; ++slot) {
            const std::string part = std::to_string(5000 + 4 * i + slot);
            parts[part] = {{"parttype", std::to_string(slot)}, {"level", slot * 3}, {"change", slot % 2}};
            slots.push_back(part);
        }
        lineup.push_back({{"id", ship},
                          {"leader", i == 0},
                          {"parts", slots},
                          {"officer", 0},
                          {"fightattr", {{"hp", 3000 + i}, {"dm", 800}, {"df1", 300}, {"df2", 300}}}});
    }
    ModelCenter::instance().fill({{"user", {{"uid", 1}, {"level", 60}, {"tutorial", 10}}},
                                  {"lineup", {{"info", lineup}}},
                                  {"tank", {{"info", ships}}},
                                  {"parts", {{"info", parts}}}});
}

// The camp on the scene, past its delayed first refresh, with the strip's first screen of icons built.
std::shared_ptr<CampDialog> openCamp() {
    auto camp = BaseUi::make<CampDialog>();
    camp->show();
    for (int i = 0; i < 40; ++i)
        engine::Director::instance().mainLoop(kFrame);
    return camp;
}

void close(const std::shared_ptr<CampDialog>& camp) {
    camp->closeNoLead();
    engine::Director::instance().mainLoop(kFrame);
}

void BM_OpenTheCamp(benchmark::State& state) {
    startGame();
    std::size_t icons = 0;
    for (auto _ : state) {
        auto camp = openCamp();
        icons = camp->lineUpTankCells().size();
        state.PauseTiming();
        close(camp);
        state.ResumeTiming();
    }
    state.counters["strip cells built"] = static_cast<double>(icons);
}
BENCHMARK(BM_OpenTheCamp)->Unit(benchmark::kMillisecond);

void BM_AStillFrameOfTheCamp(benchmark::State& state) {
    startGame();
    auto camp = openCamp();
    auto* slotName = camp->field<engine::Label>("part1Name");
    slotName->setString("kept");
    const auto* first = camp->listView()->cells().front().get();
    for (auto _ : state)
        camp->fastTick(kFrame);
    state.counters["slot redrawn"] = slotName->string() == "kept" ? 0 : 1;
    state.counters["strip rebuilt"] = camp->listView()->cells().front().get() == first ? 0 : 1;
    close(camp);
}
BENCHMARK(BM_AStillFrameOfTheCamp);

}  // namespace

BENCHMARK_MAIN();

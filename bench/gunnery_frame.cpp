// A frame of the gunnery game at its busiest: seven ships on the field and 60 shells in the air, so the
// frame's step moves every ship and tests each against every live shell. The shells stay where they were
// fired (the flights are the scheduler's, not the frame step's), away from every road, so that none ends
// and the field stays as it is from one frame to the next; the goal is printed at the end.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "BenchGame.h"
#include "BenchRatios.h"
#include "app/models/ModelCenter.h"
#include "app/network/base.h"
#include "app/ui/active/gunnery/GunnerDialog.h"
#include "app/ui/active/gunnery/GunnerShell.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr long long kNow = 1'700'000'000;
constexpr int kShells = 60;

void BM_GunneryFrame(benchmark::State& state) {
    static const bool started = [] {
        startBenchGame({.pictureSizes = true, .central = false});
        return true;
    }();
    (void)started;
    engine::Director::reset();
    auto scene = std::make_shared<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    base().reset();
    base().init();
    base().serverTime = kNow;
    const nlohmann::json shell = {{"gold", 1000}, {"gem", -1}, {"damage", 100}};
    ModelCenter::instance().fill({{"user", {{"uid", 1}, {"gem", 5000}, {"gold", 100000000}}},
                                  {"activitycfg",
                                   {{"gunner",
                                     {{"shell", {{"1", shell}, {"2", shell}, {"3", shell}, {"4", shell}}},
                                      {"tankFreshCd", 4000},
                                      {"tankSpeed", {1000000}}}}}}});
    nlohmann::json ships = nlohmann::json::object();
    for (const char* id : {"10100", "10300", "30400"})
        ships[id] = {{"rand", 10}, {"hp", 1000}, {"tankId", id}};
    auto game = BaseUi::make<GunnerDialog>(nlohmann::json{{"1", ships}});
    game->show();
    game->fastTick(kFrame);  // the first wave
    base().serverTime = kNow + 5;
    game->fastTick(kFrame);  // the second fills the field
    base().serverTime = kNow;
    for (int shot = 0; shot < kShells; ++shot) {
        game->fastTick(0.31);
        game->FireToTank({667, 700});
    }
    int live = 0;
    for (const auto& fired : game->shells())
        live += fired != nullptr;
    if (game->tanks().size() != 7 || live != kShells) {
        state.SkipWithError("the field did not hold seven ships and 60 shells");
        return;
    }
    for (auto _ : state)
        game->fastTick(kFrame);
    live = 0;
    for (const auto& fired : game->shells())
        live += fired != nullptr;
    if (game->tanks().size() != 7 || live != kShells) state.SkipWithError("a ship or a shell left the field");
    engine::Director::reset();
}
BENCHMARK(BM_GunneryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithGoals(argc, argv,
                               {{"a frame of the game, 7 ships and 60 shells", "BM_GunneryFrame", 1.0}}, {});
}

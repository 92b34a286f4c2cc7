// A frame of the gate route map over a 13-stage gate with its chests: the header, the selected spot's
// attacks left and the stage panel written again, the particles moved. The counter says how many
// particle systems emit: only the selected spot's three.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "BenchGame.h"
#include "app/models/ModelCenter.h"
#include "app/ui/challenge/ChallengeBigChallengeDialog.h"
#include "app/ui/challenge/ChallengePath.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kFrame = 1.0 / 60;

int emitting(const engine::Node& node) {
    int count = 0;
    if (auto* system = dynamic_cast<const engine::ParticleSystem*>(&node); system && system->isActive())
        ++count;
    for (const auto& child : node.children())
        count += emitting(*child);
    return count;
}

void BM_AFrameOfAThirteenStageRoute(benchmark::State& state) {
    startBenchGame({.pictureSizes = true, .refreshLoop = true});
    auto& director = engine::Director::instance();
    director.replaceScene(std::make_shared<engine::Scene>());
    ModelCenter::instance().fill({{"user", {{"uid", 1}, {"level", 60}, {"tutorial", 10}, {"oil", 100}}},
                                  {"challenge", {{"jmaxid", "110507"}, {"smaxid", "100001"}}}});
    auto dialog = BaseUi::make<ChallengeBigChallengeDialog>(2, 5);
    dialog->show();
    for (int i = 0; i < 30; ++i)
        director.mainLoop(kFrame);
    for (auto _ : state)
        director.mainLoop(kFrame);
    state.counters["stages"] = dialog->challengeNum();
    state.counters["emitting systems"] = dialog->challengePath() ? emitting(*dialog->challengePath()) : 0;
    dialog->closeNoLead();
    director.mainLoop(kFrame);
}
BENCHMARK(BM_AFrameOfAThirteenStageRoute);

}  // namespace

BENCHMARK_MAIN();

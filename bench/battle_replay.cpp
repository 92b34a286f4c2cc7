// A whole battle replay of a busy report at fixed frames of 1/60 s, headless: eight ships against eight,
// twelve rounds, every shot hitting all eight ships of the other side (the two-gun shell ships send a
// projectile a target), a skill with its cut-in every eighth shot, and both fleets sunk in the last round.
// The figure is the cost of one frame, averaged over whole fights: the actions and timers of the field, the
// scene's per-frame tick, the firing, every unit, projectile and effect; the goal is printed at the end.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchGame.h"
#include "BenchRatios.h"
#include "app/app/ClassRegistration.h"
#include "app/app/LayerWiring.h"
#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/network/base.h"
#include "app/scenes/battle/BattleScene.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace {

using nlohmann::json;

constexpr int kRounds = 12;
constexpr int kShips = 8;
constexpr double kFrame = 1.0 / 60;
constexpr long long kSkill = 9001;
// Shell ships from two guns in the odd slots, planes and torpedoes in turn in the even ones.
const char* const kTypes[kShips] = {"10100", "30100", "10200", "80100", "10300", "30200", "10400", "80500"};

void startGame() {
    static bool started = false;
    if (started) return;
    started = true;
    startBenchGame({});
    GameConfigStore::instance().loadAll();
    GameConfigStore::instance().set("skillCfg", std::to_string(kSkill),
                                    {{"actionRate", 5000}, {"baseSkill", 9001}});
}

std::size_t countNodes(const engine::Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.children())
        count += countNodes(*child);
    return count;
}

// The shots in the order of fire: the attacker opens each round, the sides alternate slot by slot, and
// every shot hits the eight ships of the other side, which keep their hit points until the last round.
std::string busyReport() {
    const double hp = 100000;
    json fleet = json::array();
    for (const char* type : kTypes)
        fleet.push_back(json::array({type, 3, hp}));
    json report = json::array();
    int shot = 0;
    for (int round = 1; round <= kRounds; ++round) {
        for (int k = 1; k <= kShips; ++k) {
            for (int side = 0; side < 2; ++side) {
                ++shot;
                json hits = json::array();
                for (int target = 1; target <= kShips; ++target) {
                    const bool last = round == kRounds && (side == 0 ? k == kShips : k == kShips);
                    const double left = last ? 0 : hp - (round * 2 + side) * 100.0 * target / kShips;
                    hits.push_back(
                        json::array({target, left == 0 ? 5000 : 100, target % 3 == 0 ? 1 : 0, left}));
                }
                report.push_back(json::array({k, shot % 8 == 0 ? kSkill : 1, hits}));
            }
        }
    }
    json battle = {{"success", 1},     {"report", report},
                   {"round", kRounds}, {"player", {{{"name", "A"}}, {{"id", 1}}}},
                   {"attinfo", fleet}, {"definfo", fleet},
                   {"attSpd", 120},    {"defSpd", 110}};
    return json{{"ret", 0}, {"data", {{"battle", battle}}}}.dump();
}

// One frame of the replay a benchmark iteration; a fight that has ended gives way to a new one of the same
// report, made while the clock is paused.
void BM_BusyReplayFrame(benchmark::State& state) {
    startGame();
    const std::string text = busyReport();
    std::shared_ptr<BattleScene> scene;
    long long replays = 0;
    for (auto _ : state) {
        if (!scene || scene->shotReplay().isBattleEnd) {
            state.PauseTiming();
            engine::Random::install(std::make_shared<engine::Random>(7));
            scene = std::make_shared<BattleScene>(text, json{{"type", "arena"}, {"bid", 1}});
            engine::Director::instance().replaceScene(scene);
            ++replays;
            state.ResumeTiming();
        }
        engine::Director::instance().mainLoop(kFrame);
    }
    state.counters["replays begun"] = static_cast<double>(replays);
    state.counters["nodes of the field"] =
        scene && scene->container ? static_cast<double>(countNodes(*scene)) : 0;
    engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());
    engine::Director::instance().mainLoop(kFrame);
}
BENCHMARK(BM_BusyReplayFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    return bench::runWithGoals(argc, argv,
                               {{"a frame of a busy replay", "BM_BusyReplayFrame/min_time:2.000", 0.5}}, {});
}

// A ship reply of 500 ships, a full line-up and 300 parts (the part capacity) going through the model fill,
// as a login or a ship command's reply does: the line-up's derived maps, then the ships' buckets,
// off-line-up set and fleet order, and the parts' unworn copy and part order.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/ModelCenter.h"
#include "app/models/Tank.h"
#include "app/models/TankPart.h"
#include "engine/storage/FileUtils.h"

namespace {

nlohmann::json reply() {
    const char* const types[] = {"10100", "10200", "30100", "20100", "40100", "11300", "80100", "12900"};
    nlohmann::json ships = nlohmann::json::object();
    for (int n = 0; n < 500; ++n) {
        ships[std::to_string(3000 + n)] = {
            {"tanktype", types[n % 8]},
            {"level", 1 + n % 40},
            {"change", n % 7},
            {"skill", nlohmann::json::array({nlohmann::json::array({1, 0}), nlohmann::json::array({11, 0}),
                                             nlohmann::json::array({231, 0})})},
            {"train", nlohmann::json::array({0, 0, 0, 0})},
            {"trainadd", nlohmann::json::array()},
            {"painting", nlohmann::json::array({n % 5 == 0 ? 1010001 : 0})},
            {"use", nlohmann::json::array({1000, 1, 0, 0})}};
    }
    nlohmann::json slots = nlohmann::json::array();
    for (int p = 1; p <= 8; ++p)
        slots.push_back({{"id", std::to_string(3000 + p * 7)},
                         {"leader", p == 1},
                         {"parts", nlohmann::json::array({"p" + std::to_string(p), "", 0, ""})}});
    nlohmann::json parts = nlohmann::json::object();
    for (int n = 1; n <= TankPart::getPartsUpperLimit(); ++n)
        parts["p" + std::to_string(n)] = {{"parttype", std::to_string(1 + n % 12)},
                                          {"level", 1 + (n * 37) % 120},
                                          {"change", n % 11},
                                          {"use", nlohmann::json::array({100 * n})}};
    return {{"lineup", {{"info", slots}}}, {"tank", {{"info", ships}}}, {"parts", {{"info", parts}}}};
}

void BM_FillFiveHundredShipsAFullLineUpAnd300Parts(benchmark::State& state) {
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    GameConfigStore::instance().loadAll();
    const auto data = reply();
    for (auto _ : state) {
        ModelCenter::instance().fill(data);
        benchmark::DoNotOptimize(Tank::instance().getAllTankIdsForSort().data());
    }
}
BENCHMARK(BM_FillFiveHundredShipsAFullLineUpAnd300Parts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

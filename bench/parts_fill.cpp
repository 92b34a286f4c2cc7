// A line-up change with 300 parts held (the part capacity): the line-up's update re-sorts the part lists,
// worn first, as every line-up command's reply does.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/Formation.h"
#include "app/models/TankPart.h"
#include "engine/storage/FileUtils.h"

namespace {

// Eight positions, position p wearing the parts of ids 4p - 3 to 4p, shifted by `shift`.
nlohmann::json lineUp(int shift) {
    nlohmann::json slots = nlohmann::json::array();
    for (int position = 1; position <= 8; ++position) {
        nlohmann::json parts = nlohmann::json::array();
        for (int slot = 1; slot <= 4; ++slot)
            parts.push_back("p" + std::to_string(shift + 4 * (position - 1) + slot));
        slots.push_back(
            {{"id", "s" + std::to_string(position)}, {"leader", position == 1}, {"parts", parts}});
    }
    return {{"info", slots}};
}

void BM_LineUpChangeResorts300Parts(benchmark::State& state) {
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    GameConfigStore::instance().loadAll();
    nlohmann::json parts = nlohmann::json::object();
    for (int n = 1; n <= TankPart::getPartsUpperLimit(); ++n)
        parts["p" + std::to_string(n)] = {
            {"parttype", std::to_string(1 + n % 12)}, {"level", 1 + (n * 37) % 120}, {"change", n % 11}};
    Formation::instance().update(lineUp(0));
    TankPart::instance().update({{"info", parts}});
    const nlohmann::json lineUps[] = {lineUp(0), lineUp(100)};
    int next = 0;
    for (auto _ : state) {
        Formation::instance().update(lineUps[next]);
        next = 1 - next;
        benchmark::DoNotOptimize(TankPart::instance().getAllUnusedPartsIdForPartsSort().data());
    }
}
BENCHMARK(BM_LineUpChangeResorts300Parts);

}  // namespace

BENCHMARK_MAIN();

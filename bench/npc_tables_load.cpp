// The arena's computer rivals and the computer fleets' ships as the start-up loader binds them: both
// tables at 2,000 rows each, read and parsed through the table store, and a look-up of every ship of every
// rival's line-up afterwards, as the ladder and the line-up tip do.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/arenaNpcCfg.h"
#include "app/config/gameConfig/npcCfg.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ParseCache.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr int kRows = 2000;

std::string shipKey(int n) {
    return std::to_string(500000 + n);
}

// A resource root holding only the two tables, written once a run.
void writeTables() {
    static bool written = false;
    if (written) return;
    const auto root = std::filesystem::temp_directory_path() / "fleet_bench_npc_tables";
    std::filesystem::create_directories(root / "config/gameConfig");
    nlohmann::json rivals = nlohmann::json::object();
    nlohmann::json ships = nlohmann::json::object();
    for (int n = 1; n <= kRows; ++n) {
        nlohmann::json lineUp = nlohmann::json::array();
        for (int slot = 0; slot < 8; ++slot)
            lineUp.push_back(slot < 6 ? shipKey(1 + (n * 8 + slot) % kRows) : "");
        rivals[std::to_string(n)] = {{"lv", 20},
                                     {"name_l", "Rival " + std::to_string(n)},
                                     {"warpoint", 16811},
                                     {"pos", lineUp},
                                     {"country", 1 + n % 3},
                                     {"vip", 0}};
        ships[shipKey(n)] = {"10100", 1, 4, 20, 1, -1, 170, 50, 50, 900, 35, 0, 0, 100, 0, 81, 111};
    }
    std::ofstream(root / "config/gameConfig/arenaNpcCfg.json") << rivals.dump(1);
    std::ofstream(root / "config/gameConfig/npcCfg.json") << ships.dump(1);
    engine::FileUtils::instance().setResourceRoot(root.string());
    // The client's other tables are missing from this root; their lines are not what is measured.
    engine::Log::setSink([](const std::string&) {});
    written = true;
}

void BM_BindBothTables(benchmark::State& state) {
    writeTables();
    for (auto _ : state) {
        engine::ParseCaches::forgetAll();
        GameConfigStore::instance().reset();
        GameConfigStore::instance().loadAll();
        benchmark::DoNotOptimize(npcCfg::table().data().size());
    }
}
BENCHMARK(BM_BindBothTables)->Unit(benchmark::kMillisecond);

void BM_EveryLineUpShip(benchmark::State& state) {
    writeTables();
    GameConfigStore::instance().reset();
    GameConfigStore::instance().loadAll();
    for (auto _ : state) {
        long long levels = 0;
        for (int n = 1; n <= kRows; ++n)
            for (const auto& key : engine::arrayOr(engine::member(arenaNpcCfg::row(n), "pos")))
                if (auto ship = npcCfg::ship(engine::valueText(key))) levels += ship->level;
        benchmark::DoNotOptimize(levels);
    }
}
BENCHMARK(BM_EveryLineUpShip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The activity badge pass as an activity block of 40 running activities, each with its configuration,
// starts it: the pass runs after every activity block and every configuration block.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Activity.h"
#include "app/models/ActivityBadges.h"
#include "app/models/ActivityCfg.h"
#include "app/models/ModelServices.h"
#include "engine/storage/FileUtils.h"

namespace {

using nlohmann::json;

// Thresholds of seven rows, as the accumulated activities carry them.
json thresholdRows(const char* need) {
    json rows = json::object();
    for (int row = 1; row <= 7; ++row)
        rows[std::to_string(row)] = {{need, row * 1000}, {"r", "4_100"}};
    return rows;
}

// The configuration is loaded and the red points are routed into RedPointCenter before the two
// updates, so a badge pass set off by an update already finds both.
void fill() {
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    GameConfigStore::instance().loadAll();
    ModelServices::setRedPoint([](const std::string& key, bool on, std::optional<double>) {
        RedPointCenter::instance().set(key, on);
    });
    static const char* const kThresholds[] = {"acccharge",     "accspend", "everycharge", "challengenpc",
                                              "challengeboss", "buycard",  "train"};
    json states = json::object();
    json configs = json::object();
    for (int n = 0; n < 33; ++n) {
        // The seven names repeat through n % 7, and from n = 7 on the number is appended, so no
        // key overwrites an earlier one: n = 3 gives challengenpc, n = 10 gives challengenpc10.
        const std::string key =
            kThresholds[n % std::size(kThresholds)] + std::string(n < 7 ? "" : std::to_string(n));
        // 3500 lies between the third and fourth rows of a gem table (3000 and 4000), so part of
        // each such table is reached; num 3 lies below every num row.
        states[key] = {{"seq", n}, {"place", 0}, {"addgem", 3500}, {"usegem", 3500}, {"num", 3}};
        configs[key] = thresholdRows(n % 7 < 3 ? "gem" : "num");
    }
    // Seven more names bring the states to 33 + 7 = 40.
    for (const char* key : {"level", "grow", "sevenday", "limlevel", "festival", "luckplate", "tankcollect"})
        states[key] = {{"seq", 40}, {"mark", 2}, {"addgem", 500}, {"buy", {{"1", 1}}}};
    configs["festival"] = {{"rewards", {{"1", {{"viplevel", 1}}}, {"2", {{"viplevel", 2}}}}}};
    configs["luckplate"] = thresholdRows("gem");
    ActivityCfg::instance().update(configs);
    Activity::instance().update(states);
}

// fill() runs ahead of the loop, so the figure is check() alone, over the same data in every
// iteration.
void BM_BadgePassOverFortyActivities(benchmark::State& state) {
    fill();
    for (auto _ : state)
        ActivityBadges::check();
}
BENCHMARK(BM_BadgePassOverFortyActivities);

}  // namespace

BENCHMARK_MAIN();

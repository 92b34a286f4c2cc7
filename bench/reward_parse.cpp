// Reward strings as cells and comparators parse them: a four-item string parsed for the first time and
// again (cells parse their needs every frame), and a reward list of 300 strings sorted by their parsed
// records, as the reward lists that parse both sides of every comparison do.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/config/WzCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "engine/storage/FileUtils.h"

namespace {

void loadTables() {
    static bool loaded = false;
    if (loaded) return;
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    GameConfigStore::instance().loadAll();
    wzCfg().load("en");
    loaded = true;
}

std::string fourItems(int n) {
    return "6_1_46|99_1_1|1_" + std::to_string(3 + n) + "_1076|3_" + std::to_string(1888888 + n);
}

void BM_ParseFirstTime(benchmark::State& state) {
    loadTables();
    // More texts than the cache keeps, taken in turn: every parse misses.
    std::vector<std::string> texts;
    for (int n = 0; n < 4096; ++n)
        texts.push_back(fourItems(n));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseReward(texts[next]));
        next = (next + 1) % texts.size();
    }
}
BENCHMARK(BM_ParseFirstTime);

void BM_ParseRepeated(benchmark::State& state) {
    loadTables();
    const std::string text = fourItems(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(parseReward(text));
}
BENCHMARK(BM_ParseRepeated);

void BM_SortThreeHundredRewards(benchmark::State& state) {
    loadTables();
    static const char* const kKinds[] = {"1_%_1004", "3_%", "4_%", "1_%_1009", "9_%", "21_%_10908"};
    std::vector<std::string> rewards;
    for (int n = 0; n < 300; ++n) {
        std::string item = kKinds[n % std::size(kKinds)];
        item.replace(item.find('%'), 1, std::to_string(1 + (n * 7919) % 500));
        rewards.push_back(item);
    }
    for (auto _ : state) {
        auto sorted = rewards;
        std::sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            const auto left = parseReward(a).front();
            const auto right = parseReward(b).front();
            if (left.quality != right.quality) return left.quality > right.quality;
            return left.count.value_or(0) > right.count.value_or(0);
        });
        benchmark::DoNotOptimize(sorted);
    }
}
BENCHMARK(BM_SortThreeHundredRewards);

}  // namespace

BENCHMARK_MAIN();

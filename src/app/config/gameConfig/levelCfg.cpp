#include "app/config/gameConfig/levelCfg.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(levelCfg);

long long levelCfg::rowCount() {
    const auto& rows = table().data();
    long long count = 0;
    // A table of n rows has at most n keys, which bounds the walk.
    while (count < static_cast<long long>(rows.size()) && row(count + 1).is_object())
        ++count;
    return count;
}

const nlohmann::json& levelCfg::rowClamped(long long level) {
    return row(std::clamp(level, 1LL, std::max(1LL, rowCount())));
}

std::optional<long long> levelCfg::levelForPosition(long long position) {
    // Built once per binding of the table: the positions' levels do not change during a run.
    static unsigned builtFor = 0;
    static std::map<long long, long long> levels;
    unsigned generation = GameConfigStore::instance().generation();
    if (builtFor != generation) {
        levels = {{1, 1}};
        long long count = rowCount();
        for (long long level = 1; level <= count; ++level) {
            if (auto pos = engine::wholeOf(engine::member(row(level), "pos"), "pos"))
                levels.emplace(*pos, level);
        }
        builtFor = generation;
    }
    auto it = levels.find(position);
    if (it == levels.end()) return std::nullopt;
    return it->second;
}

/*
 * Registers the four sailing tables and reads three of them: a task's requirement groups, the pool
 * for a player level, and an entry's chance within a pool. The pool text that `poolOf` returns has
 * the form `chance` takes as its pool key. The tables are independent in code, and `groups` works
 * on a task record handed in by the caller.
 */
#include "app/config/gameConfig/offlinerewardCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(offlinerewardbasecfg);
REGISTER_TABLE(offlinerewardconfigcfg);
REGISTER_TABLE(offlinerewardlvcfg);
REGISTER_TABLE(offlinerewardrandomcfg);

std::vector<std::vector<offlinerewardbasecfg::Requirement>> offlinerewardbasecfg::groups(
    const nlohmann::json& task) {
    std::vector<std::vector<Requirement>> groups;
    // Groups are numbered 1 to 3 in the column names, such as `condition_2_type` and
    // `condition_2_value`.
    for (int group = 1; group <= 3; ++group) {
        const std::string prefix = "condition_" + std::to_string(group);
        const auto& types = engine::arrayOr(engine::member(task, prefix + "_type"));
        const auto& values = engine::arrayOr(engine::member(task, prefix + "_value"));
        std::vector<Requirement> pairs;
        // Types [1, 2, 3] with values [10, 20] give the pairs (1, 10) and (2, 20). An entry that
        // is not a whole number becomes 0 and keeps its place, so later pairs stay aligned.
        for (std::size_t i = 0; i < types.size() && i < values.size(); ++i)
            pairs.emplace_back(engine::wholeOr(types[i], 0, "type"), engine::wholeOr(values[i], 0, "value"));
        // Dropping empty groups means an index in the result is not the group number: with group 1
        // empty, group 2 stands at index 0.
        if (!pairs.empty()) groups.push_back(std::move(pairs));
    }
    return groups;
}

std::optional<std::string> offlinerewardlvcfg::poolOf(long long level) {
    const auto& pool = engine::member(row(level), "random_id");
    // Covers both a level without a row and a row without `random_id`.
    if (pool.is_null()) return std::nullopt;
    return engine::valueText(pool);
}

std::optional<double> offlinerewardrandomcfg::chance(const std::string& pool, const std::string& entry) {
    const auto& entries = get(pool);
    // The key must be known to exist, because `operator[]` on a const json object requires it in
    // the return below.
    if (!entries.is_object() || !entries.contains(entry)) return std::nullopt;
    double total = 0;
    for (const auto& [number, item] : entries.items())
        total += engine::numberOr(engine::member(item, "rnd"), 0);
    // Guards the division. With weights 30, 50 and 20 the total is 100, and the first entry's
    // chance is 0.3.
    if (total <= 0) return std::nullopt;
    return engine::numberOr(engine::member(entries[entry], "rnd"), 0) / total;
}

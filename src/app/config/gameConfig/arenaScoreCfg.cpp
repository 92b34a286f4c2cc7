/*
 * Registers the rank scores and finds the one serving a rank. A rank with its own score is
 * answered directly; otherwise one pass over all rows collects both fallback candidates.
 */
#include "app/config/gameConfig/arenaScoreCfg.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(arenaScoreCfg);

std::optional<double> arenaScoreCfg::score(long long rank) {
    if (auto own = engine::numberOf(engine::member(row(rank), "score"))) return own;
    // The walk to the next row with a score: the lowest rank above `rank`, else the highest of all.
    std::optional<std::pair<long long, double>> above;
    // With rows 1, 10 and 20, rank 11 takes row 20's score through `above`, and rank 25 takes it
    // through `last`.
    std::optional<std::pair<long long, double>> last;
    const nlohmann::json& rows = table().data();
    // Keys are sorted as text, "10" before "2", so the scan cannot stop at the first higher rank.
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const std::string& key = it.key();
        long long number = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        // A key must be a number to its last character.
        if (error != std::errc() || end != key.data() + key.size()) continue;
        auto paid = engine::numberOf(engine::member(*it, "score"));
        if (!paid) continue;
        if (number > rank && (!above || number < above->first)) above = {number, *paid};
        if (!last || number > last->first) last = {number, *paid};
    }
    if (above) return above->second;
    if (last) return last->second;
    return std::nullopt;
}

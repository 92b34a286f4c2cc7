/*
 * Turns a reward list's keyed object into bands sorted by number, then finds a rank by walking
 * them. Each bandOf call rebuilds and sorts the list, so repeated lookups should keep the result
 * of bands.
 */
#include "app/config/gameConfig/worldRewardCfg.h"

#include <algorithm>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(worldRewardCfg);

std::vector<worldRewardCfg::Band> worldRewardCfg::bands(int list) {
    // The numeric key travels beside each band only for sorting, because the object itself
    // iterates its keys as text: "1", "10", "11", "2".
    std::vector<std::pair<long long, Band>> keyed;
    const nlohmann::json& rows = row(list);
    if (!rows.is_object()) return {};
    for (const auto& [key, entry] : rows.items()) {
        const auto number = engine::wholeOrTextOf(nlohmann::json(key), "worldRewardCfg key");
        if (!number || !entry.is_object()) continue;
        keyed.push_back({*number,
                         {key, engine::wholeOr(engine::member(entry, "rankUp"), 0, "worldRewardCfg rankUp"),
                          engine::wholeOr(engine::member(entry, "rankDown"), 0, "worldRewardCfg rankDown"),
                          engine::textOr(engine::member(entry, "gift"), "")}});
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Band> ordered;
    for (auto& [number, band] : keyed)
        ordered.push_back(std::move(band));
    return ordered;
}

std::optional<worldRewardCfg::Band> worldRewardCfg::bandOf(int list, long long rank) {
    if (rank < 1) return std::nullopt;
    for (const Band& band : bands(list))
        if (band.rankUp <= rank && rank <= band.rankDown) return band;
    return std::nullopt;
}

/*
 * Registers the officer catalogue and lists its ids in display order by sorting pairs of position
 * and id.
 */
#include "app/config/gameConfig/officerBookCfg.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(officerBookCfg);

std::vector<std::string> officerBookCfg::idsInOrder() {
    std::vector<std::pair<double, std::string>> rows;
    // A row without a numeric `sortId` counts as position 0, so it comes ahead of positive
    // positions.
    for (const auto& [id, row] : table().data().items())
        rows.emplace_back(engine::numberOr(engine::member(row, "sortId"), 0), id);
    // Pairs compare by position first and then by id as text, so at equal positions "10" precedes
    // "9".
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> ids;
    ids.reserve(rows.size());
    for (auto& row : rows)
        ids.push_back(std::move(row.second));
    return ids;
}

/*
 * Registers the recruit weights and works out from them which officer qualities a recruit kind can
 * bring. The kind selects a set of weight columns, and an officer counts once one of these is
 * above 0. The quality itself is not in this table: it comes from `officerCfg` under the same
 * officer id, so both tables must agree on their keys.
 */
#include "app/config/gameConfig/officerSpyRndCfg.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/gameConfig/officerCfg.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(officerSpyRndCfg);

namespace {

// The weight columns that belong to a recruit kind. An unknown kind gets an empty list, which
// matches no officer and so leads `qualityRange` to return nothing.
std::vector<std::string> columnsOf(int kind) {
    switch (kind) {
        case 1:
            return {"itemRnd1"};
        case 2:
            return {"freeRnd2", "gemRnd2", "firstFreeRnd2", "firstGemRnd2"};
        case 3:
            return {"freeRnd3", "gemRnd3", "firstFreeRnd3", "firstGemRnd3", "tenRnd3"};
        case 4:
            return {"itemRnd4"};
        default:
            return {};
    }
}

}  // namespace

std::optional<std::pair<long long, long long>> officerSpyRndCfg::qualityRange(int kind) {
    const auto columns = columnsOf(kind);
    std::optional<std::pair<long long, long long>> range;
    for (const auto& [id, weights] : engine::objectOr(table().data()).items()) {
        // One positive column is enough; a missing or non-numeric weight counts as 0.
        const bool drawn = std::any_of(columns.begin(), columns.end(), [&weights](const std::string& column) {
            return engine::numberOr(engine::member(weights, column), 0) > 0;
        });
        if (!drawn) continue;
        const auto quality = engine::wholeOf(engine::member(officerCfg::get(id), "quality"), "quality");
        // An officer without a whole-number quality is passed over rather than pulling the range
        // down to a default.
        if (!quality) continue;
        // The first officer found sets both ends and later ones widen them: qualities 3, 1, 4 give
        // (3, 3), (1, 3), then (1, 4).
        if (!range)
            range = std::make_pair(*quality, *quality);
        else
            range = std::make_pair(std::min(range->first, *quality), std::max(range->second, *quality));
    }
    return range;
}

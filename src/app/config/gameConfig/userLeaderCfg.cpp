#include "app/config/gameConfig/userLeaderCfg.h"

#include <nlohmann/json.hpp>

namespace {

const nlohmann::json& deployEntry(const char* key) {
    const auto& deploy = userLeaderCfg::get("deployGameLead");
    static const nlohmann::json null;
    if (!deploy.is_object()) return null;
    auto it = deploy.find(key);
    return it == deploy.end() ? null : *it;
}

}  // namespace

long long userLeaderCfg::compulsoryGuideCount() {
    return static_cast<long long>(numberOr(deployEntry("1"), 0));
}

long long userLeaderCfg::campGuideCount() {
    return static_cast<long long>(numberOr(deployEntry("3"), 0));
}

std::optional<long long> userLeaderCfg::unlockGuideForLevel(long long level) {
    const auto& rows = deployEntry("2");
    if (!rows.is_array()) return std::nullopt;
    for (const auto& row : rows) {
        if (!row.is_object()) continue;
        auto rowLevel = numberOf(row.value("level", nlohmann::json()));
        auto guide = numberOf(row.value("guide", nlohmann::json()));
        if (rowLevel && guide && *rowLevel == static_cast<double>(level))
            return static_cast<long long>(*guide);
    }
    return std::nullopt;
}

const nlohmann::json& userLeaderCfg::step(long long guide, long long step) {
    const auto& lead = get("lead");
    static const nlohmann::json null;
    if (!lead.is_object()) return null;
    auto it = lead.find(std::to_string(guide));
    return it == lead.end() ? null : listAt(*it, step);
}

#include "app/config/gameConfig/globalCountryMapActiveCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

namespace {
const nlohmann::json kNone;
}

const nlohmann::json& globalCountryMapActiveCfg::bracketOf(long long level) {
    const nlohmann::json& brackets = get("battlelevel");
    for (long long n = 1;; ++n) {
        const nlohmann::json& row = engine::member(brackets, std::to_string(n));
        if (!row.is_object()) return kNone;
        const double low = engine::numberOr(engine::member(row, "levelDown"), 0);
        const double high = engine::numberOr(engine::member(row, "levelUp"), -1);
        if (low <= static_cast<double>(level) && static_cast<double>(level) <= high) return row;
    }
}

const nlohmann::json& globalCountryMapActiveCfg::rewardsOf(long long level) {
    const nlohmann::json& reward = engine::member(bracketOf(level), "reward");
    if (!reward.is_string()) return kNone;
    return get(reward.get<std::string>());
}

#include "app/config/gameConfig/globalCountryMapActiveCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(globalCountryMapActiveCfg);

namespace {
const nlohmann::json kNone;
}

const nlohmann::json& globalCountryMapActiveCfg::bracket(long long number) {
    const nlohmann::json& row = engine::member(get("battlelevel"), std::to_string(number));
    return row.is_object() ? row : kNone;
}

long long globalCountryMapActiveCfg::bracketNumberOf(long long level) {
    for (long long n = 1;; ++n) {
        const nlohmann::json& row = bracket(n);
        if (!row.is_object()) return 0;
        const double low = engine::numberOr(engine::member(row, "levelDown"), 0);
        const double high = engine::numberOr(engine::member(row, "levelUp"), -1);
        if (low <= static_cast<double>(level) && static_cast<double>(level) <= high) return n;
    }
}

const nlohmann::json& globalCountryMapActiveCfg::bracketOf(long long level) {
    const long long number = bracketNumberOf(level);
    return number ? bracket(number) : kNone;
}

const nlohmann::json& globalCountryMapActiveCfg::rewardsOf(long long level) {
    const nlohmann::json& reward = engine::member(bracketOf(level), "reward");
    if (!reward.is_string()) return kNone;
    return get(reward.get<std::string>());
}

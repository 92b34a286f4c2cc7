#include "app/config/gameConfig/goldOreCfg.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(goldOreCfg);

long long goldOreCfg::number(std::string_view key, long long fallback) {
    return engine::wholeOr(get(key), fallback, key);
}

const nlohmann::json& goldOreCfg::oreRow(long long level) {
    static const nlohmann::json none;
    const nlohmann::json& row = engine::member(get("ore"), std::to_string(level));
    return row.is_object() ? row : none;
}

bool goldOreCfg::hasLevel(long long level) {
    return oreRow(level).is_object();
}

std::optional<long long> goldOreCfg::oreValue(long long level, std::string_view field) {
    return engine::wholeOf(engine::member(oreRow(level), field), field);
}

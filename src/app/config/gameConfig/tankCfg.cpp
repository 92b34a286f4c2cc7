#include "app/config/gameConfig/tankCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

std::optional<long long> tankCfg::quality(std::string_view type) {
    return engine::wholeOf(engine::member(get(type), "quality"), "quality");
}

const nlohmann::json& tankCfg::listEntry(std::string_view type, std::string_view field, long long index) {
    return listAt(engine::member(get(type), field), index);
}

double tankCfg::number(std::string_view type, std::string_view field, double fallback) {
    return engine::numberOr(engine::member(get(type), field), fallback);
}

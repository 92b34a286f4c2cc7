/*
 * Reads the daily attack allowance straight from the stage's row, as a whole number.
 */
#include "app/config/gameConfig/spechallengeCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(spechallengeCfg);

std::optional<long long> spechallengeCfg::dayAtkCount(std::string_view stageId) {
    return engine::wholeOf(engine::member(get(stageId), "dayAtkCount"), "spechallengeCfg dayAtkCount");
}

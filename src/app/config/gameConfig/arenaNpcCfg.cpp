/*
 * Registers the computer rivals and reads a rival's level, with nothing for a missing number.
 */
#include "app/config/gameConfig/arenaNpcCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(arenaNpcCfg);

std::optional<long long> arenaNpcCfg::level(long long rival) {
    return engine::wholeOf(engine::member(row(rival), "lv"), "arenaNpcCfg lv");
}

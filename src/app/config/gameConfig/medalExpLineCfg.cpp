/*
 * Registers the medal experience table and reads single cells of it, putting the column name
 * together from the line number.
 */
#include "app/config/gameConfig/medalExpLineCfg.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(medalExpLineCfg);

std::optional<double> medalExpLineCfg::experience(long long line, long long level) {
    return engine::numberOf(engine::member(row(level), "Line" + std::to_string(line)));
}

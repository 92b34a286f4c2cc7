/*
 * Reads single whole numbers out of a pirate row, passing a label that names the table and field
 * to the conversion.
 */
#include "app/config/gameConfig/pirateCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(pirateCfg);

std::optional<long long> pirateCfg::level(int row) {
    return engine::wholeOf(engine::member(pirateCfg::row(row), "lv"), "pirateCfg lv");
}

std::optional<long long> pirateCfg::costOil(int row) {
    return engine::wholeOf(engine::member(pirateCfg::row(row), "costOil"), "pirateCfg costOil");
}

/*
 * Registers both war maps. The helpers take the table as an argument, so one implementation serves
 * either war.
 */
#include "app/config/gameConfig/countryMapBaseCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(countryMapBaseCfg);
REGISTER_TABLE(globalCountryMapBaseCfg);

bool isCapitalNode(const GameTable& mapBase, std::string_view node) {
    // Entries that are not text are skipped, and a table without `base` has no capitals.
    for (const auto& capital : engine::arrayOr(mapBase.get("base")))
        if (capital.is_string() && capital.get<std::string>() == node) return true;
    return false;
}

double mapTimer(const GameTable& mapBase, std::string_view key, double fallback) {
    return engine::numberOr(mapBase.get(key), fallback);
}

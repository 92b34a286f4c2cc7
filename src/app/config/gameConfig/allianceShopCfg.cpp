/*
 * Registers the shop goods and reads one column of an item's row, keeping a missing number
 * distinct from 0.
 */
#include "app/config/gameConfig/allianceShopCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(allianceShopCfg);

std::optional<long long> allianceShopCfg::whole(const std::string& itemId, const char* column) {
    return engine::wholeOf(engine::member(get(itemId), column), column);
}

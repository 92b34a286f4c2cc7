/*
 * Registers the unlock levels and reads them as numbers; comparing them with the player's level is
 * left to callers.
 */
#include "app/config/gameConfig/bigSwitchCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(bigSwitchCfg);

std::optional<double> bigSwitchCfg::needLevel(std::string_view key) {
    return engine::numberOf(get(key));
}

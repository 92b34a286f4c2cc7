/*
 * Registers the level pack table and reads the packs from row 1.
 */
#include "app/config/gameConfig/activelimlevelcfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(activelimlevelcfg);

const nlohmann::json& activelimlevelcfg::packs() {
    return engine::member(row(1), "reward");
}

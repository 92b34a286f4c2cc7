/*
 * Registers the computer fleets' table and turns one of its list rows into a ship type and level.
 */
#include "app/config/gameConfig/npcCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(npcCfg);

std::optional<npcCfg::Ship> npcCfg::ship(std::string_view key) {
    const nlohmann::json& row = get(key);
    const std::string shipId = engine::valueText(listAt(row, 1));
    // The ship type is required, but a missing level does not reject the row: it becomes 0.
    if (shipId.empty()) return std::nullopt;
    return Ship{shipId, engine::wholeOr(listAt(row, 4), 0, "npcCfg level")};
}

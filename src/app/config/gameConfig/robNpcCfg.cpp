/*
 * Resolves a rival's row to what a screen can show: its name text through the language lookup, and
 * its leading ship through npcCfg.
 */
#include "app/config/gameConfig/robNpcCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/npcCfg.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(robNpcCfg);

std::optional<std::string> robNpcCfg::name(std::string_view key) {
    if (!has(key)) return std::nullopt;
    const auto text = engine::textOf(engine::member(get(key), "name_l"));
    if (!text) return std::nullopt;
    return getlocal(*text);
}

std::optional<std::string> robNpcCfg::firstShip(std::string_view key) {
    if (!has(key)) return std::nullopt;
    const auto& pos = engine::member(get(key), "pos");
    if (!pos.is_array() || pos.empty()) return std::nullopt;
    // The line-up holds unit keys, not ship ids, so the first one needs a second lookup in npcCfg.
    const auto ship = npcCfg::ship(engine::valueText(pos[0]));
    if (!ship) return std::nullopt;
    return ship->shipId;
}

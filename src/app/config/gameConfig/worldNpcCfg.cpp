/*
 * Turns a boss level and a position counted from 1 into one entry of the boss's value list.
 */
#include "app/config/gameConfig/worldNpcCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(worldNpcCfg);

namespace {
// Level 3 at position 1 reads index 0 of row 800003. The range is checked before the subtraction,
// and misses share one static null that stays valid after the return.
const nlohmann::json& at(int level, int position) {
    static const nlohmann::json none;
    const auto& values = worldNpcCfg::row(worldNpcCfg::kFirstKey + level);
    if (!values.is_array() || position < 1 || static_cast<std::size_t>(position) > values.size()) return none;
    return values[static_cast<std::size_t>(position) - 1];
}
}  // namespace

std::optional<long long> worldNpcCfg::number(int level, int position) {
    return engine::wholeOf(at(level, position), "worldNpcCfg");
}

std::string worldNpcCfg::ship(int level) {
    return engine::valueText(at(level, 1));
}

/*
 * Registers the part level-up costs and reads one price by row, column and list place.
 */
#include "app/config/gameConfig/partUpgradeCfg.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "engine/core/JsonRead.h"

REGISTER_TABLE(partUpgradeCfg);

// Quality 3, kind 2 at level 10 reads the second entry of `upGold3` in row 10.
std::optional<double> partUpgradeCfg::upgradeGold(long long quality, long long kind, long long level) {
    return engine::numberOf(listAt(engine::member(row(level), "upGold" + std::to_string(quality)), kind));
}

/*
 * Raising quality 3 from level 4 reads column "quality3" in row 5, the level reached.
 */
#include "app/config/gameConfig/tankUpgradeCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(tankUpgradeCfg);

std::optional<double> tankUpgradeCfg::upgradeGold(long long quality, long long level) {
    return engine::numberOf(engine::member(row(level + 1), "quality" + std::to_string(quality)));
}

#include "app/config/gameConfig/allianceBattleCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

std::string allianceBattleCfg::fightReward(bool won) {
    return engine::valueText(get(won ? "battleWinGold" : "battleLoseGold"));
}

/*
 * Registers the battle constants and reads them by key: reward strings as text, whole numbers with
 * the caller's fallback.
 */
#include "app/config/gameConfig/allianceBattleCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(allianceBattleCfg);

std::string allianceBattleCfg::fightReward(bool won) {
    return engine::valueText(get(won ? "battleWinGold" : "battleLoseGold"));
}

long long allianceBattleCfg::number(const char* key, long long fallback) {
    return engine::wholeOr(get(key), fallback, key);
}

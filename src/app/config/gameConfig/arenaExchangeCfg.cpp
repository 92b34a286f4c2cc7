/*
 * Registers the arena shop and scans its rows for one that the player's rank already reaches.
 */
#include "app/config/gameConfig/arenaExchangeCfg.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(arenaExchangeCfg);

bool arenaExchangeCfg::hasRewardWaiting(long long ownRank, const nlohmann::json& bought) {
    // Without this, a rank of 0 would meet every bound, since a smaller number is a better rank.
    if (ownRank <= 0) return false;
    const nlohmann::json& rows = table().data();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const nlohmann::json& row = *it;
        if (!row.is_object()) continue;
        // Only once-only rows can count as taken; a daily row still counts after a purchase.
        const bool taken =
            engine::wholeOr(engine::member(row, "buyTimeLimited"), -1, "buyTimeLimited") == kOnceOnly &&
            !engine::member(engine::objectOr(bought), it.key()).is_null();
        if (taken) continue;
        if (engine::wholeOr(engine::member(row, "buyLevelLimited"), 0, "buyLevelLimited") != 0) continue;
        // Rank 50 meets a bound of 100. A row without a bound reads as 0 and never matches.
        if (ownRank <= engine::wholeOr(engine::member(row, "buyRank"), 0, "buyRank")) return true;
    }
    return false;
}

/*
 * Registers the price list and maps changes already made to an entry.
 */
#include "app/config/gameConfig/arenaFreshCfg.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/JsonRead.h"

REGISTER_TABLE(arenaFreshCfg);

long long arenaFreshCfg::priceAfter(long long freshNum) {
    // Clamping before adding 1 keeps the sum from overflowing: 0 reads entry 1, 25 reads entry 20.
    const long long entry = std::clamp(freshNum, 0LL, kLastEntry - 1) + 1;
    return std::max(0LL, engine::wholeOr(row(entry), 0, "arenaFreshCfg"));
}

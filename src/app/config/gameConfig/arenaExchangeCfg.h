#pragma once
// The arena score shop by row id: `drop` (one reward), `itemCost` (arena score, 0 free), `buyRank` (the
// arena rank needed, 0 none), `buyTimeLimited` (-1 no limit, -2 once ever, N a day), `buyLevelLimited` (the
// player level needed, 0 none) and `rank`, the row's place in the list.

#include <nlohmann/json_fwd.hpp>

#include "app/config/gameConfig/GameConfigStore.h"

class arenaExchangeCfg : public TableView<arenaExchangeCfg> {
  public:
    static constexpr const char* tableName = "arenaExchangeCfg";
    static constexpr long long kOnceOnly = -2;

    // True when some row is waiting for the player at `ownRank`, which the arena screen's exchange badge
    // shows: a row without a level condition whose rank bound the own rank (above 0) meets, unless it is
    // a once-only row already taken (its id present in `bought`, the arena table's `info.shop`).
    static bool hasRewardWaiting(long long ownRank, const nlohmann::json& bought);
};

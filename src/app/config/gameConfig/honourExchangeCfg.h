#pragma once
// The honour shop by row id: `drop` (one reward), `itemCost` (honour), `buyTimeLimited` (-1 no daily limit,
// -2 once ever, -3 no daily limit with the weekly one applying, N a day), `buyWeekLimited` (-1 none, N a
// week), `buyLevelLimited` (the player level needed, 0 none) and `rank`, the row's place in the list.

#include "app/config/gameConfig/GameConfigStore.h"

class honourExchangeCfg : public TableView<honourExchangeCfg> {
  public:
    static constexpr const char* tableName = "honourExchangeCfg";
};

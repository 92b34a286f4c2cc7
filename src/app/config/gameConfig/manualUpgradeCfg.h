#pragma once
// The cost of reaching each matrix formation level, "1" (free) to "50": `item`, `count`, `gold`.

#include "app/config/gameConfig/GameConfigStore.h"

class manualUpgradeCfg : public TableView<manualUpgradeCfg> {
  public:
    static constexpr const char* tableName = "manualUpgradeCfg";
};

#pragma once
// The matrix formations, rows 1 to 6 for "m1" to "m6": two bonuses each (type 0: none) with the value at
// level 1, the gain per level and the ships they reach.

#include "app/config/gameConfig/GameConfigStore.h"

class manualCfg : public TableView<manualCfg> {
  public:
    static constexpr const char* tableName = "manualCfg";
};

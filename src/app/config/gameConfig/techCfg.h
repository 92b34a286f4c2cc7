#pragma once
// The cost of each technology level: row n maps "t1" .. "t5" to [gold, item id, item count] of reaching level
// n.

#include "app/config/gameConfig/GameConfigStore.h"

class techCfg : public TableView<techCfg> {
  public:
    static constexpr const char* tableName = "techCfg";
};

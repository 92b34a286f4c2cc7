#pragma once
// The matrix star steps 1 to 10: requirement (`num`, `level`), percentage bonus (`type`, `value`) and
// quality.

#include "app/config/gameConfig/GameConfigStore.h"

class manualStarCfg : public TableView<manualStarCfg> {
  public:
    static constexpr const char* tableName = "manualStarCfg";
};

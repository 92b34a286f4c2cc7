#pragma once
// The main-task chain: id "1" to "100" -> a task row as in `taskCfg` and `nextId`, the following task ("0"
// after the last).

#include "app/config/gameConfig/GameConfigStore.h"

class maintaskCfg : public TableView<maintaskCfg> {
  public:
    static constexpr const char* tableName = "maintaskCfg";
};

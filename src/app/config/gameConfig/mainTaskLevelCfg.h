#pragma once
// The main task at which a player enters the chain: level "1" to "30" -> {`v` the task id}.

#include "app/config/gameConfig/GameConfigStore.h"

class mainTaskLevelCfg : public TableView<mainTaskLevelCfg> {
  public:
    static constexpr const char* tableName = "mainTaskLevelCfg";
};

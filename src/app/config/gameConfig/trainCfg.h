#pragma once
// The three ship training modes ("1" to "3"): the items, gold and gems a training costs and the
// parameters of the outcome that the server draws.

#include "app/config/gameConfig/GameConfigStore.h"

class trainCfg : public TableView<trainCfg> {
  public:
    static constexpr const char* tableName = "trainCfg";
};

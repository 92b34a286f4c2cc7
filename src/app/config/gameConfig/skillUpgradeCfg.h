#pragma once
// Success rates (of 10000) of the skill upgrade roll by row and skill level; the server rolls.

#include "app/config/gameConfig/GameConfigStore.h"

class skillUpgradeCfg : public TableView<skillUpgradeCfg> {
  public:
    static constexpr const char* tableName = "skillUpgradeCfg";
};

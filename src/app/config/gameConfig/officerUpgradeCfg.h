#pragma once
// Gold an officer level costs, by level ("1" .. the player level cap) and quality (`upgradeCost1` ..
// `upgradeCost5`); level 1 costs nothing.

#include "app/config/gameConfig/GameConfigStore.h"

class officerUpgradeCfg : public TableView<officerUpgradeCfg> {
  public:
    static constexpr const char* tableName = "officerUpgradeCfg";
};

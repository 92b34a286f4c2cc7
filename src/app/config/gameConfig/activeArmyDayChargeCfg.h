#pragma once
// The rebate rate of the recharge rebate activity: row 1, `v`, a fraction of each recharge.

#include "app/config/gameConfig/GameConfigStore.h"

class activeArmyDayChargeCfg : public TableView<activeArmyDayChargeCfg> {
  public:
    static constexpr const char* tableName = "activeArmyDayChargeCfg";
};

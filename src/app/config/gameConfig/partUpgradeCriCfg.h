#pragma once
// The level gains one part level-up can give (`upgradeRange`) and their weights (`upgradeRnd`), keyed
// 0 to 13; the server draws them and the level-up reply reports the gains.

#include "app/config/gameConfig/GameConfigStore.h"

class partUpgradeCriCfg : public TableView<partUpgradeCriCfg> {
  public:
    static constexpr const char* tableName = "partUpgradeCriCfg";
};

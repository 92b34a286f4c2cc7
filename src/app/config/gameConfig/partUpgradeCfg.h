#pragma once
// The gold of a part level-up, keyed by part level: column `upGold` followed by the part's quality, entry
// the part's kind (counted from 1).

#include "app/config/gameConfig/GameConfigStore.h"

class partUpgradeCfg : public TableView<partUpgradeCfg> {
  public:
    static constexpr const char* tableName = "partUpgradeCfg";
};

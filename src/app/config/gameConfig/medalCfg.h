#pragma once
// The medal types by five-digit id: quality, family, level and remould bonuses, the experience line,
// remould costs, break-up honour and icon. Experience medals have `upgradeType` 100.

#include "app/config/gameConfig/GameConfigStore.h"

class medalCfg : public TableView<medalCfg> {
  public:
    static constexpr const char* tableName = "medalCfg";
};

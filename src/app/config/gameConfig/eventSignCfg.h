#pragma once
// The seven-day sign-in: day 1 to 7 -> reward string. Carried as data.

#include "app/config/gameConfig/GameConfigStore.h"

class eventSignCfg : public TableView<eventSignCfg> {
  public:
    static constexpr const char* tableName = "eventSignCfg";
};

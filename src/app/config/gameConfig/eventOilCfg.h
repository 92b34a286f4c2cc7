#pragma once
// The daily oil windows 1 to 3 {`st` start hour, `et` end hour, `oil` granted}, all as decimal text. Carried
// as data.

#include "app/config/gameConfig/GameConfigStore.h"

class eventOilCfg : public TableView<eventOilCfg> {
  public:
    static constexpr const char* tableName = "eventOilCfg";
};

#pragma once
// The blueprint exchange's price ladder, keyed by running number 1 to 25: a percentage (`per`).

#include "app/config/gameConfig/GameConfigStore.h"

class paperChargePriceCfg : public TableView<paperChargePriceCfg> {
  public:
    static constexpr const char* tableName = "paperChargePriceCfg";
};

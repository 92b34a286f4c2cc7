#pragma once
// The officer exchange's price ladder, keyed by running number 1 to 25: a percentage (`per`). The server
// applies it; the client only holds it.

#include "app/config/gameConfig/GameConfigStore.h"

class officerChargePriceCfg : public TableView<officerChargePriceCfg> {
  public:
    static constexpr const char* tableName = "officerChargePriceCfg";
};

#pragma once
// The peak war's personal buffs, keyed by buff id: {`type`, `value` in ten-thousandths (1000 = 10 %)}.

#include "app/config/gameConfig/GameConfigStore.h"

class globalCountryMapBuffCfg : public TableView<globalCountryMapBuffCfg> {
  public:
    static constexpr const char* tableName = "globalCountryMapBuffCfg";
};

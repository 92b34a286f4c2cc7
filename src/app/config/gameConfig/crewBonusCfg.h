#pragma once
// The crew recruit kinds 1 to 4: free recruit cool-down, prices, gift, drop pool and members recruited.

#include "app/config/gameConfig/GameConfigStore.h"

class crewBonusCfg : public TableView<crewBonusCfg> {
  public:
    static constexpr const char* tableName = "crewBonusCfg";
};

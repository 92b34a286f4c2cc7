#pragma once
// Crew constants: post unlock levels, the skill item, the own figure's advance item, the rank level.

#include "app/config/gameConfig/GameConfigStore.h"

class crewBaseCfg : public TableView<crewBaseCfg> {
  public:
    static constexpr const char* tableName = "crewBaseCfg";
};

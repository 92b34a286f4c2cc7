#pragma once
// Crew ranks 1 to 17: exploit points needed and the flat bonus by attribute.

#include "app/config/gameConfig/GameConfigStore.h"

class crewRankCfg : public TableView<crewRankCfg> {
  public:
    static constexpr const char* tableName = "crewRankCfg";
};

#pragma once
// The crew members by id ("c1"): post, quality when gained, attributes by quality, skills and the pieces
// they need.

#include "app/config/gameConfig/GameConfigStore.h"

class crewCfg : public TableView<crewCfg> {
  public:
    static constexpr const char* tableName = "crewCfg";
};

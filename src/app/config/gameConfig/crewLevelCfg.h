#pragma once
// Crew levels from 1: gold of the rise to the level and skill items of a skill rise from the level.

#include "app/config/gameConfig/GameConfigStore.h"

class crewLevelCfg : public TableView<crewLevelCfg> {
  public:
    static constexpr const char* tableName = "crewLevelCfg";
};

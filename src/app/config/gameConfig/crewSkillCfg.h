#pragma once
// Crew skills by id ("s1"): attributes and values, conditions and the icon.

#include "app/config/gameConfig/GameConfigStore.h"

class crewSkillCfg : public TableView<crewSkillCfg> {
  public:
    static constexpr const char* tableName = "crewSkillCfg";
};

#pragma once
// The military privileges by key ("m1"): `t` 1 a percentage bonus, 2 a flat bonus, `v` its size.

#include "app/config/gameConfig/GameConfigStore.h"

class miliSkillCfg : public TableView<miliSkillCfg> {
  public:
    static constexpr const char* tableName = "miliSkillCfg";
};

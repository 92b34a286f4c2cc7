#pragma once
// Ship skills, one row a skill level keyed by skill id: quality, damage factor (ten-thousandths), the
// buff a leader skill grants, the level, the next level's row (-1 cannot rise, -2 highest) and the upgrade's
// cost.

#include "app/config/gameConfig/GameConfigStore.h"

class skillCfg : public TableView<skillCfg> {
  public:
    static constexpr const char* tableName = "skillCfg";
};

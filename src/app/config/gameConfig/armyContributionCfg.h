#pragma once
// The daily military-exploit chests of the country battle, one record: `level` (day level as text ->
// {`rewardRequire`: the day's exploit needed for chest tiers 1 to 5}) and `rewardNum` (chests per tier).

#include "app/config/gameConfig/GameConfigStore.h"

class armyContributionCfg : public TableView<armyContributionCfg> {
  public:
    static constexpr const char* tableName = "armyContributionCfg";
};

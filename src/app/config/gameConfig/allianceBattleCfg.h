#pragma once
// The alliance battle's constants: the reward strings of one won fight (`battleWinGold`) and of one lost
// fight (`battleLoseGold`).

#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

class allianceBattleCfg : public TableView<allianceBattleCfg> {
  public:
    static constexpr const char* tableName = "allianceBattleCfg";

    // The reward string of one fight, won or lost; empty when the table has none.
    static std::string fightReward(bool won);
};

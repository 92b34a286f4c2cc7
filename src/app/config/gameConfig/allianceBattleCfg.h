#pragma once
// The alliance battle's constants: the entry conditions of a sign-up (`allianceLevelLimmit`,
// `allianceNumLimmit`, `LevelLimmit`), the values of the help text, the reward strings of one won fight
// (`battleWinGold`) and of one lost fight (`battleLoseGold`), of a won, drawn or lost pairing and of a bye,
// and the ranking rewards (`rankReward`, rows "1" to "8" of {`rankUp`, `rankDown`, `reward`}).

#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

class allianceBattleCfg : public TableView<allianceBattleCfg> {
  public:
    static constexpr const char* tableName = "allianceBattleCfg";

    // The reward string of one fight, won or lost; empty when the table has none.
    static std::string fightReward(bool won);
    // A whole-number constant of the table, or `fallback`.
    static long long number(const char* key, long long fallback);
};

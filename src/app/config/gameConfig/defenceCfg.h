#pragma once
// The oil-field defence's waves, keyed by the wave number from 1 without gaps: the ship shown for the wave
// (`modelId`, a tankCfg key), the enemy line-up (`pos`, which the battle report repeats), the clear
// condition's kind (`term`, 1 to 4) with its value (`term_type`), the map and the weathers.

#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

class defenceCfg : public TableView<defenceCfg> {
  public:
    static constexpr const char* tableName = "defenceCfg";

    // The waves counted from 1 up to the first missing one: the last wave of the mode.
    static int waveCount();
    static std::string modelId(int wave);
    // The condition's text: "defenseOil_clearRewTitle" and the kind, with the value as the kind shows it
    // (none for kind 1, a percentage for kind 2, the whole number otherwise).
    static std::string conditionText(int wave);
};

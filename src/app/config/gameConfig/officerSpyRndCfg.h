#pragma once
// The server's weights of the officers a recruit can bring, keyed by officer id: item recruits of kinds 1
// and 4 (`itemRnd1`, `itemRnd4`), free, gem-paid and first-time recruits of kinds 2 and 3 (`freeRnd2`,
// `gemRnd2`, `firstFreeRnd2`, `firstGemRnd2` and the same for 3) and the ten-recruit of kind 3 (`tenRnd3`).
// The server draws; the client reads the table only for the quality range a recruit kind can bring.

#include <optional>
#include <utility>

#include "app/config/gameConfig/GameConfigStore.h"

class officerSpyRndCfg : public TableView<officerSpyRndCfg> {
  public:
    static constexpr const char* tableName = "officerSpyRndCfg";

    // The lowest and highest `officerCfg` quality among the officers weighing above 0 in the columns of
    // recruit kind 1 to 4; nothing when none does.
    static std::optional<std::pair<long long, long long>> qualityRange(int kind);
};

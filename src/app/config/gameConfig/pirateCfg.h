#pragma once
// The six pirate rows of the expeditions, keyed "1" to "6": rows 1-3 the supply line's three stages, rows
// 4-6 the thieves'. Each row gives its battle stages (`stageID`) with their `weight`s, the player level
// that opens it (`lv`) and the oil one fight costs (`costOil`).

#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class pirateCfg : public TableView<pirateCfg> {
  public:
    static constexpr const char* tableName = "pirateCfg";
    static constexpr int kRows = 6;

    // The level that opens the row; nothing for a row the table lacks.
    static std::optional<long long> level(int row);
    static std::optional<long long> costOil(int row);
};

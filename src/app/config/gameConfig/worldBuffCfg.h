#pragma once
// The two buffs for sale before a world-boss fight, keyed 1 and 2 as the boss record's `buybuff` counts
// them: the attribute type (`type`), the effect of one purchase in tenths (`value`), its gem price (`gem`)
// and the most purchases (`num`).

#include "app/config/gameConfig/GameConfigStore.h"

class worldBuffCfg : public TableView<worldBuffCfg> {
  public:
    static constexpr const char* tableName = "worldBuffCfg";

    // The shown strength of `count` purchases of buff `buff`: count x `value` / 10; 0 for a buff without a
    // row.
    static double shownStrength(int buff, double count);
    // The most purchases of buff `buff`, the gem price of one and its attribute type; 0 without a row.
    static long long num(int buff);
    static double gem(int buff);
    static long long type(int buff);
};

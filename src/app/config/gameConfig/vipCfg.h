#pragma once
// The VIP levels from 0: the gems recharged in total that each needs (`costCash`) and what it grants (daily
// purchase and sweep counts, automatic modes by the 0/2/1 rule, plunder attempts, the level's gift and
// reward). The number of rows sets the highest level.

#include <string_view>

#include "app/config/gameConfig/GameConfigStore.h"

class vipCfg : public TableView<vipCfg> {
  public:
    static constexpr const char* tableName = "vipCfg";

    // The rows counted from VIP 0 up to the first level without a row.
    static long long rowCount();
    // The row count minus one; 0 for an empty table.
    static long long highestLevel();
    // The highest level whose `costCash` a recharge total of `buyg` gems reaches.
    static long long levelOf(double buyg);
    // What is left today of the daily count `field` of VIP `level` after `used`: -1 (unlimited) stays -1,
    // and never less than 0. A level above the highest counts as the highest; a missing count as 0.
    static long long countLeft(std::string_view field, long long level, long long used);
};

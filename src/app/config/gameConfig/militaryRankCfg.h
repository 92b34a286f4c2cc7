#pragma once
// The military ranks, one row a level from 1: exploit points needed for promotion to the rank
// (`military`), its quality, the privilege it grants (`liberty`, "m" and a number; empty for rank 1), the
// gems it pays each day and the gold of the promotion. The highest rank is the last row, whatever
// `maxMilitaryLevel` of `gameCfg` says.

#include "app/config/gameConfig/GameConfigStore.h"

class militaryRankCfg : public TableView<militaryRankCfg> {
  public:
    static constexpr const char* tableName = "militaryRankCfg";

    // The number of rows, counted from rank 1 up to the first rank without a row.
    static long long rowCount();
};

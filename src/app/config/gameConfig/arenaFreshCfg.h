#pragma once
// The gem price of the n-th change of arena rivals, n from 1; the first change is free and from the 20th
// change on the 20th price applies.

#include "app/config/gameConfig/GameConfigStore.h"

class arenaFreshCfg : public TableView<arenaFreshCfg> {
  public:
    static constexpr const char* tableName = "arenaFreshCfg";
    static constexpr long long kLastEntry = 20;

    // The price of the change that follows `freshNum` changes already made (entry freshNum + 1, at most
    // entry 20); 0 for an entry the table lacks.
    static long long priceAfter(long long freshNum);
};

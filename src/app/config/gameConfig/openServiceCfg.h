#pragma once
// The thirty-day log-in rewards (file eventOpenserviceCfg): log-in day 1, 2, ... -> reward string.

#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

class openServiceCfg : public TableView<openServiceCfg> {
  public:
    static constexpr const char* tableName = "openServiceCfg";

    // The number of days, counted from day 1 up to the first day without a reward.
    static long long dayCount() { return walkedCount(table().data()); }
};

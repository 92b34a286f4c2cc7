#pragma once
// The gold of a part level-up, keyed by part level: column `upGold` followed by the part's quality, entry
// the part's kind (counted from 1).

#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class partUpgradeCfg : public TableView<partUpgradeCfg> {
  public:
    static constexpr const char* tableName = "partUpgradeCfg";
    // The gold from `level` to `level` + 1 of a part of `quality` and `kind`, from the row of `level`
    // itself; nothing when the table has no such entry.
    static std::optional<double> upgradeGold(long long quality, long long kind, long long level);
};

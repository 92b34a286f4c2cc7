#pragma once
// The gold to raise a ship a level: column "quality" and the type's quality, in row level + 1.

#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class tankUpgradeCfg : public TableView<tankUpgradeCfg> {
  public:
    static constexpr const char* tableName = "tankUpgradeCfg";
    // The gold from `level` to `level` + 1 for a type of `quality`; nothing when the table has no such row.
    static std::optional<double> upgradeGold(long long quality, long long level);
};

#pragma once
// The player levels at which features open, by feature key ("officerNeedLevel", ...). A feature is open
// from its level on; the gate rule that entry points follow is `FeatureGate`'s.

#include <optional>
#include <string_view>

#include "app/config/gameConfig/GameConfigStore.h"

class bigSwitchCfg : public TableView<bigSwitchCfg> {
  public:
    static constexpr const char* tableName = "bigSwitchCfg";

    // The unlock level under `key`, or nothing when the table holds no number there.
    static std::optional<double> needLevel(std::string_view key);
};

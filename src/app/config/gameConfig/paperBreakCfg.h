#pragma once
// Universal blueprints that retiring a ship returns, by ship quality: `type` (kind 1 or 2) and `num` per
// ship of its type that went into it.

#include "app/config/gameConfig/GameConfigStore.h"

class paperBreakCfg : public TableView<paperBreakCfg> {
  public:
    static constexpr const char* tableName = "paperBreakCfg";
};

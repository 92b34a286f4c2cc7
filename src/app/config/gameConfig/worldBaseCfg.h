#pragma once
// The world boss's constants, one record: its daily windows, its kill reward (`killgift`) and how long
// before its start the main screen shows its entry (`showadvance`).

#include "app/config/gameConfig/GameConfigStore.h"

class worldBaseCfg : public TableView<worldBaseCfg> {
  public:
    static constexpr const char* tableName = "worldBaseCfg";
};

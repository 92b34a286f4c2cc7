#pragma once
// The server side's list of tables that have channel copies, table name to the set of channels; the client's
// choice of copies does not use it.

#include "app/config/gameConfig/GameConfigStore.h"

class configCfg : public TableView<configCfg> {
  public:
    static constexpr const char* tableName = "configCfg";
};

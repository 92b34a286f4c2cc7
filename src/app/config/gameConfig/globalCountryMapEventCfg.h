#pragma once
// The peak war's node events as the server places them (`produce`, `content`). The client reads none of
// it: a placed event reaches it as an event record of the map table.

#include "app/config/gameConfig/GameConfigStore.h"

class globalCountryMapEventCfg : public TableView<globalCountryMapEventCfg> {
  public:
    static constexpr const char* tableName = "globalCountryMapEventCfg";
};

#pragma once
// The server's own switch defaults per zone ("z" and the zone id), shipped in the channel folders; the client
// does not read it.

#include "app/config/gameConfig/GameConfigStore.h"

class serverSwitchCfg : public TableView<serverSwitchCfg> {
  public:
    static constexpr const char* tableName = "serverSwitchCfg";
};

#pragma once
// The war-point ranking's configuration, set 1: the ranked places, the war points the special reward
// needs, the special reward and the rank bands. The ranking page reads the server's record; the reward
// centre reads `warPointRequire` here.

#include "app/config/gameConfig/GameConfigStore.h"

class activeWarpointCfg : public TableView<activeWarpointCfg> {
  public:
    static constexpr const char* tableName = "activeWarpointCfg";
};

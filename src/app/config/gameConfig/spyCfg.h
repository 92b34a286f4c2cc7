#pragma once
// The blueprint draw's modes 1 to 7: the agent token spent (`itemId`), the free draws per cool-down and
// the cool-down in seconds (`freeCount`, `cd`, -1 for none), the gem and gold prices (-1, none) and the
// gold that comes with the draw (`gift`, a reward string or -1).

#include "app/config/gameConfig/GameConfigStore.h"

class spyCfg : public TableView<spyCfg> {
  public:
    static constexpr const char* tableName = "spyCfg";
};

#pragma once
// The medal catalogue: position, bonus attribute type and flat bonus of each type once it is unlocked.

#include "app/config/gameConfig/GameConfigStore.h"

class medalBookCfg : public TableView<medalBookCfg> {
  public:
    static constexpr const char* tableName = "medalBookCfg";
};

#pragma once
// The attribute bonuses of leader skills: a row is [attribute types, values in raw units, label].

#include "app/config/gameConfig/GameConfigStore.h"

class buffCfg : public TableView<buffCfg> {
  public:
    static constexpr const char* tableName = "buffCfg";
};

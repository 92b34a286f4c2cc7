#pragma once
// The gain per level of each technology, "t1" to "t5" -> {`lvadd`}, in raw units of its attribute.

#include "app/config/gameConfig/GameConfigStore.h"

class techattrCfg : public TableView<techattrCfg> {
  public:
    static constexpr const char* tableName = "techattrCfg";
};

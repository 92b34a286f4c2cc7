#pragma once
// The medal shop's record: explorations, slot unlock levels, the honour item, restore price and limits.

#include "app/config/gameConfig/GameConfigStore.h"

class medalShopCfg : public TableView<medalShopCfg> {
  public:
    static constexpr const char* tableName = "medalShopCfg";
};

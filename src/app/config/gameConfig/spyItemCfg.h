#pragma once
// The blueprint draw's token packs sold for gems, keyed 1 to 3: token, count, picture, price, discounted
// price, note and gift.

#include "app/config/gameConfig/GameConfigStore.h"

class spyItemCfg : public TableView<spyItemCfg> {
  public:
    static constexpr const char* tableName = "spyItemCfg";
};

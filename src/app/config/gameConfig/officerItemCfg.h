#pragma once
// Officer recruitment's token packs sold for gems, keyed 1 to 3: token, count, picture, price,
// discounted price and note.

#include "app/config/gameConfig/GameConfigStore.h"

class officerItemCfg : public TableView<officerItemCfg> {
  public:
    static constexpr const char* tableName = "officerItemCfg";
};

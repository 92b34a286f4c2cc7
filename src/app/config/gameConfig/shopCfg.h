#pragma once
// The item shop's goods by goods id, the item id sold ("1101"): kind (1 an item, 2 a VIP gift), gem price,
// order, the player and VIP levels needed, the purchase limit and a former price.

#include <optional>
#include <string_view>

#include "app/config/gameConfig/GameConfigStore.h"

class shopCfg : public TableView<shopCfg> {
  public:
    static constexpr const char* tableName = "shopCfg";

    // True when `bought` purchases use up the goods' `countLimit`: -2 allows one purchase, a positive limit
    // that many, -1 (and goods the table lacks) any number.
    static bool limitReached(std::string_view goodsId, long long bought);
};

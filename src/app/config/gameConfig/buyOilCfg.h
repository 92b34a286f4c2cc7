#pragma once
// The oil purchases of a day, purchase number 1 to 100 -> {`num` oil gained, `gem` price}. How many
// purchases a day the player may make is the VIP level's `dayBuyOilCnt`.

#include <optional>

#include "app/config/gameConfig/GameConfigStore.h"

class buyOilCfg : public TableView<buyOilCfg> {
  public:
    static constexpr const char* tableName = "buyOilCfg";

    // The gem price and the oil of the `purchase`-th purchase of the day; nothing past the table's rows.
    static std::optional<long long> gem(long long purchase);
    static std::optional<long long> oil(long long purchase);
};

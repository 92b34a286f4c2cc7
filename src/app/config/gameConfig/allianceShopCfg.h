#pragma once
// The goods of the alliance shop, by item id text: the price of one piece in personal contribution
// (`saleValue`), the place in the list (`order`, ascending), the alliance level from which the row sells
// (`allianceLevel`) and the pieces a player may buy in all (`countLimit`, -1 for no limit). `reqLevel` and
// `name_l` are designer columns that the client does not read.

#include <optional>
#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

class allianceShopCfg : public TableView<allianceShopCfg> {
  public:
    static constexpr const char* tableName = "allianceShopCfg";
    static constexpr long long kUnlimited = -1;

    // A whole-number column of the item's row; nothing where the row or the value is missing.
    static std::optional<long long> whole(const std::string& itemId, const char* column);
};

#pragma once
// The discounted boxes: set 1 maps rows "1", "2", ... (walked from 1) to {`item`: the goods of `shopCfg`,
// `gem`: the activity price of one, `sale`: the discount figure in tenths of the shop price}.

#include <nlohmann/json_fwd.hpp>

#include "app/config/gameConfig/GameConfigStore.h"

class activeBuyBoxCfg : public TableView<activeBuyBoxCfg> {
  public:
    static constexpr const char* tableName = "activeBuyBoxCfg";

    static const nlohmann::json& rows() { return row(1); }
    static long long rowCount() { return walkedCount(rows()); }
};

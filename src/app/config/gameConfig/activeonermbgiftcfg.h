#pragma once
// The one-yuan pack's contents as the designer wrote them (rows with `rewards`). The page shows the
// configuration the server sends instead; nothing reads this table.

#include "app/config/gameConfig/GameConfigStore.h"

class activeonermbgiftcfg : public TableView<activeonermbgiftcfg> {
  public:
    static constexpr const char* tableName = "activeonermbgiftcfg";
};

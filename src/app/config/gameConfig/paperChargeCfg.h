#pragma once
// The blueprint exchange, keyed by ship id: the kind of universal blueprint paid (`type` 1 or 2), how
// many (`num`) and the least VIP level allowed to exchange (`vipLevel`).

#include "app/config/gameConfig/GameConfigStore.h"

class paperChargeCfg : public TableView<paperChargeCfg> {
  public:
    static constexpr const char* tableName = "paperChargeCfg";
};

#pragma once
// The camp battle's schedule, one record: `activelast`, the length of one battle window in seconds.

#include "app/config/gameConfig/GameConfigStore.h"

class countryMapActiveCfg : public TableView<countryMapActiveCfg> {
  public:
    static constexpr const char* tableName = "countryMapActiveCfg";
};

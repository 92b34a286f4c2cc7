#pragma once
// The camp battle's schedule and rewards, one record: `activelast` (the length of one battle window in
// seconds), the personal rank bands `rewards` ("1" up, each {`rankUp`, `rankDown`, `gift`}), the camps'
// extra reward `countryrewards` (a reward string under "1"), the buffs and the target node `mapid`.

#include "app/config/gameConfig/GameConfigStore.h"

class countryMapActiveCfg : public TableView<countryMapActiveCfg> {
  public:
    static constexpr const char* tableName = "countryMapActiveCfg";
};

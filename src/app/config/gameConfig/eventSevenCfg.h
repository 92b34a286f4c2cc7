#pragma once
// The seven-day campaign plan, one record: `last` the days, and `rewards`, steps "s1" to "s7" {`r` the
// reward, `cid` the normal campaign stage to clear, as text, `stype`}.

#include "app/config/gameConfig/GameConfigStore.h"

class eventSevenCfg : public TableView<eventSevenCfg> {
  public:
    static constexpr const char* tableName = "eventSevenCfg";
};

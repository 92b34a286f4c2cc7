#pragma once
// The officer kinds by officer id ("1001"): nation, ship classes it is good at, quality, the stat
// columns by promotion level, promotion steps and costs, the two specialties and the compose count.

#include <string>

#include "app/config/gameConfig/GameConfigStore.h"

class officerCfg : public TableView<officerCfg> {
  public:
    static constexpr const char* tableName = "officerCfg";

    // The portrait of the kind: "ccs/UiImages/officerHeadIcon/" and its `officerIcon`.
    static std::string iconOf(const std::string& id);
};

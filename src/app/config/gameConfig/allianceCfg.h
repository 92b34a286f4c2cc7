#pragma once
// The alliance levels, one row a level from 1 to 30: `exp`, the construction a level needs to rise to the
// next (the last level rises no further), and `count`.

#include "app/config/gameConfig/GameConfigStore.h"

class allianceCfg : public TableView<allianceCfg> {
  public:
    static constexpr const char* tableName = "allianceCfg";
    static constexpr long long kMaxLevel = 30;
};

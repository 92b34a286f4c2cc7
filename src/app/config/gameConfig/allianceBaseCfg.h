#pragma once
// The alliance constants, one record: the wait before applying again (`joinNeedTime`, seconds from the
// membership's `nextt`), the gems of founding (`createNeedGem`), of a new badge (`modPicNeedGem`) and of a
// rename (`modNameNeedGem`), the pending applications a player may hold (`applyLimit`) and `bossOpenLv`.

#include "app/config/gameConfig/GameConfigStore.h"

class allianceBaseCfg : public TableView<allianceBaseCfg> {
  public:
    static constexpr const char* tableName = "allianceBaseCfg";
};

#pragma once
// The proficiency amounts that a failed skill upgrade may add, with their weights; the server draws them.

#include "app/config/gameConfig/GameConfigStore.h"

class skillProfCfg : public TableView<skillProfCfg> {
  public:
    static constexpr const char* tableName = "skillProfCfg";
};

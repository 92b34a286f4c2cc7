#pragma once
// The officer kinds bought with universal officer pieces: the kind of pieces, their number and the
// catalogue position.

#include "app/config/gameConfig/GameConfigStore.h"

class officerChargeCfg : public TableView<officerChargeCfg> {
  public:
    static constexpr const char* tableName = "officerChargeCfg";
};

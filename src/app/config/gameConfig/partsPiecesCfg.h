#pragma once
// The pieces of the parts of the piece-plunder mode, keyed by piece id ("1", the part id in three digits,
// the piece number in two): the part it makes and the percent chances of the plunder.

#include "app/config/gameConfig/GameConfigStore.h"

class partsPiecesCfg : public TableView<partsPiecesCfg> {
  public:
    static constexpr const char* tableName = "partsPiecesCfg";
};

#pragma once
// The pieces of each painting, keyed by piece id (the painting id): how many make the painting
// (`piecesNeedCount`).

#include "app/config/gameConfig/GameConfigStore.h"

class paintingpiecesCfg : public TableView<paintingpiecesCfg> {
  public:
    static constexpr const char* tableName = "paintingpiecesCfg";
};

#pragma once
// The ship parts, keyed by part id: kind (1 to 4 the four part slots, 5 the fifth kind of the piece-plunder
// mode), the ships it fits (`equipfor`, for kind 1 an attack type), quality, main and remould values, the
// remould costs and break-up returns (lists counted from remould level 0), icon and pieces.

#include "app/config/gameConfig/GameConfigStore.h"

class partsCfg : public TableView<partsCfg> {
  public:
    static constexpr const char* tableName = "partsCfg";
};

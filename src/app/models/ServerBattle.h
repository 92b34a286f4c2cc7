#pragma once
// The map table of the cross-server peak war (WarMap).

#include "app/models/WarMap.h"

class ServerBattle : public WarMap {
  public:
    static ServerBattle& instance();

  private:
    ServerBattle() = default;
};

#pragma once
// The map table of the camp battle of the player's own server (WarMap).

#include "app/models/WarMap.h"

class CountryBattle : public WarMap {
  public:
    static CountryBattle& instance();

  private:
    CountryBattle() = default;
};

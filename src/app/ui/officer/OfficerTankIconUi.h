#pragma once
// A small ship card of the officer screens: quality frame, the ship's picture, its class icon and
// country image, and beside the card its name and level.

#include <string>

#include "app/core/ui/BaseUi.h"

class OfficerTankIconUi : public BaseUi {
  public:
    OfficerTankIconUi();

    // Shows one of the player's ships; an id the player does not hold leaves the card as it is, with one
    // log line.
    void setTankInstanceId(const std::string& shipId);
};

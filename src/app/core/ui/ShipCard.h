#pragma once
// The ship card that screens of several areas nest by class name in their layouts (the officer detail,
// the charge pages) and fill with the ship class of a blueprint, without knowing the card's class: the
// shipyard's card stands above the fleet screens that it also reaches.

#include <string>

class ShipCard {
  public:
    virtual ~ShipCard() = default;
    // Shows the ship class that the blueprint `paperId` builds, in the plain ship look.
    virtual void showBlueprintShip(const std::string& paperId) = 0;
};

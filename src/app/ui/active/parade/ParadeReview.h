#pragma once
// What the parade's screens read of its configuration and state: the reviewed ships by their position
// (1 to n) in the configuration's `tanks`, the gift prices, the gifts allowed a ship and those made, and
// the flowers held. A position outside the list names no ship; a missing gift count counts 0.

#include <optional>
#include <string>

namespace paradeReview {

inline constexpr const char* kKey = "parade";
inline constexpr const char* kFlowerItem = "1411";
// The picture of a reviewed blueprint that the blueprint table does not know.
inline constexpr const char* kNoShipPicture = "ccs/UiImages/common/tank_placeholder.png";

int shipCount();
// The ship of the blueprint at `position`: its `tankId` in the blueprint table; nothing outside the list,
// an empty id for a blueprint without a row.
std::optional<std::string> shipAt(int position);
// Its battle picture, the placeholder for a blueprint without a row.
std::string shipPicture(int position);
// "paradeTanksName" with the ship's name.
std::string shipTitle(int position);

// The gem price of one gift (`kind` 1) or of ten (2); 0 when not configured.
double gemPrice(int kind);
// Gifts allowed a ship; 0 means no limit.
double giftLimit();
double giftsMade(int position);
// What the gift counters show: the gifts left, or "paradeNoLimite" without a limit.
std::string giftsLeftText(int position);
long long flowersHeld();

}  // namespace paradeReview

#pragma once
// What the war map's widgets share: the looks of the three camps (flag picture, name colour, node mark
// tint), the player's camp in either war, a map node's point on the chart and the sub-second server clock
// by which ships are placed.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

class GameTable;

namespace countryBattleLook {

// The folder of the war map's pictures.
inline constexpr const char* kPictures = "ccs/UiImages/countryBattle/";

// The flag picture of camp 1-3; empty for 0 and any other value.
std::string flagPicture(long long camp);
// The colour of names and labels of the camp ("colorCountry<camp>"); white where the table has none.
engine::Color3B nameColour(long long camp);
// The node mark's tint of camp 1-3; white for any other value.
engine::Color3B markColour(long long camp);
// "colorWhite".
engine::Color3B white();

// The player's camp in the war of `countryType` (0 when the map does not say).
long long myCountry(int countryType);
// The chart point of a node of the war map table, or nothing when the table has no such node.
std::optional<engine::Vec2> nodePoint(const GameTable& mapBase, const std::string& nodeId);
// Server seconds with the fraction the device clock adds since the last time check.
double serverClock();
// A camp or count field as a whole number; anything else gives `fallback`.
long long whole(const nlohmann::json& value, long long fallback = 0);

}  // namespace countryBattleLook

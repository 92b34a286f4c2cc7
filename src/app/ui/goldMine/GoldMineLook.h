#pragma once
// The drawing rules that the gold mine's screens share: the portrait path of another player, the country
// tint of a name plate, label colours and captions joined to their values.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace GoldMineLook {

constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kWhite{255, 255, 255};

// "ccs/BigImages/userIcon/pic" + the portrait number + `ending`; a `pic` that is no plain whole number
// gives the default portrait 1.
std::string portrait(const nlohmann::json& pic, const std::string& ending);
// Red, blue or green for the countries 1 to 3; nothing for any other value.
std::optional<engine::Color3B> countryTint(const nlohmann::json& country);
// The quality colour of `commonCfg` ("colorQuality" + quality), else `fallback`.
engine::Color3B qualityColour(int quality, engine::Color3B fallback);
void setColour(engine::Label* label, engine::Color3B colour);
// Moves `value` so that it starts where `caption` ends, on the caption's line.
void placeAfter(const engine::Node* caption, engine::Node* value);

}  // namespace GoldMineLook

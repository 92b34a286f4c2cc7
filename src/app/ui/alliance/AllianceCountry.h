#pragma once
// The country of an alliance (`country` of an alliance record) as the alliance lists show it: its name in
// its colour and its picture. Countries 2 and 3 have their own; any other value, a text or a fraction
// included, shows as country 1, so that no server value becomes part of a path.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Geometry.h"

namespace AllianceCountry {

// 1, 2 or 3.
int shown(const nlohmann::json& country);
// "country_allied_forces" (1), "country_empire_force" (2) or "country_combined_force" (3), in the language.
std::string name(const nlohmann::json& country);
// Red (1), blue (2) or green (3).
engine::Color3B colour(const nlohmann::json& country);
// "ccs/UiImages/icon/legion_icon_0" + the country + ".png".
std::string picture(const nlohmann::json& country);

}  // namespace AllianceCountry

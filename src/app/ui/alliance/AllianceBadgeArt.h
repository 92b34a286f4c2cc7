#pragma once
// The pictures of an alliance badge id (`pic`, a whole number 1 to 15): the large badge picture and the
// glow that a large badge carries, by colour group of five. Any other value has neither, so that no
// server value becomes part of a path.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace AllianceBadgeArt {

// "ccs/UiImages/icon/legion_" + the id in two digits + ".png".
std::optional<std::string> badgePicture(const nlohmann::json& pic);
// Ids 1 to 5 the red glow, 6 to 10 the green, 11 to 15 the blue.
std::optional<std::string> badgeGlow(const nlohmann::json& pic);

}  // namespace AllianceBadgeArt

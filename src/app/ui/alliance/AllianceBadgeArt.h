#pragma once
// The pictures of an alliance badge id (`pic`, a whole number 1 to 15): the large badge picture and the
// glow that a large badge carries, by colour group of five. Any other value has neither, so that no
// server value becomes part of a path.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace AllianceBadgeArt {

// "ccs/UiImages/icon/legion_" + the id in two digits + ".png".
std::optional<std::string> badgePicture(const nlohmann::json& pic);
// Ids 1 to 5 the red glow, 6 to 10 the green, 11 to 15 the blue.
std::optional<std::string> badgeGlow(const nlohmann::json& pic);

// Puts the badge picture of `pic` on the sprite; a value that is no badge id leaves it as it is.
void showBadge(engine::Sprite* sprite, const nlohmann::json& pic);
// Puts a picture on a sprite or an image view, which keeps its layout size while the picture is missing.
void showPicture(engine::Node* node, const std::string& picture);

}  // namespace AllianceBadgeArt

#pragma once
// How the two frame-3 message boxes take a content node: its size (its root panel's when it is a screen
// with one, else its own, a plain node then anchored at its bottom left), its place (horizontally centred,
// `lift` times the box's first height above the box's bottom) and the box's growth, when the content is
// taller than `threshold` times that height, by the excess.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace msg_box_content {

engine::Size sizeOf(engine::Node& content);
// Places the content in `box` and adds it; answers its size.
engine::Size place(engine::Node& box, const std::shared_ptr<engine::Node>& content, double lift);
// The grown height of a box `height` high for a content `contentHeight` high; nothing when it keeps its
// height.
std::optional<double> grownHeight(double height, double contentHeight, double threshold);
// The box takes the new height keeping its centre; its children keep their places above its bottom.
void setBoxHeight(engine::Node& box, double height);

// Element `index` of the argument list with which a box is made by name, as text (a number in its number
// text); empty when missing.
std::string textArgument(const nlohmann::json& args, std::size_t index);

}  // namespace msg_box_content

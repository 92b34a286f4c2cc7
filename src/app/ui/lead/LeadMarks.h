#pragma once
// The pieces that every guide hint is drawn with, shared by the tutorial overlay and the screens that point
// at their own buttons: the instructor's portrait and the "continue" mark of the edition's language, a
// spark that runs round a box, and a back-and-forth swing.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace LeadMarks {

inline constexpr const char* kHandPicture = "ccs/UiImages/common/commonPanelBg_img_level3.png";
inline constexpr const char* kFramePicture = "ccs/Particle/shou_suo.png";
inline constexpr const char* kSparks = "ccs/Particle/neon_lights01.plist";
inline constexpr const char* kBoxPicture = "ccs/UiImages/common/commonPanelParts_img_duihua.png";

// The instructor's portrait: the Japanese edition's own picture, else the shared one.
std::string leaderHeadPicture();
// The "continue" mark in the edition's language.
std::string continuePicture();

// Moves the node to `start`, then along the legs at `speed` units a second, for ever. Legs of no length in
// all stay still.
void runRound(engine::Node& node, engine::Vec2 start, const std::vector<engine::Vec2>& legs, double speed);
// Moves the node by `by` in `seconds` and back in as long, for ever.
void swingForever(engine::Node& node, engine::Vec2 by, double seconds);

}  // namespace LeadMarks

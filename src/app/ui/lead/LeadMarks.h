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

inline constexpr double kRippleSize = 80;
inline constexpr int kRipples = 4;
inline constexpr double kRippleGap = 0.18;
inline constexpr double kRippleFadeIn = 0.35;
inline constexpr double kRippleFadeOut = 0.27;
inline constexpr double kRippleShrink = 0.62;
// The tap ripple on a pointed target of `target` size: four shrinking rings at `at` in `parent`, 0.18 s
// apart, each removed when it has faded. Every call starts a new set, even while one still plays.
void playTapRipple(engine::Node& parent, engine::Vec2 at, engine::Size target);

// Marks the button that a result dialog's hint points at: a frame of the ripple picture, 10 larger than
// the button, as its child. Nothing when the button carries the mark already.
void setSurround(engine::Node& button);
inline constexpr int kSurroundTag = 1102;

}  // namespace LeadMarks

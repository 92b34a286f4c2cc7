#pragma once
// The marks with which the fleet camp guides the player once the compulsory tutorial is over: a frame
// with a swinging hand on the button to press (tag 213 on the button), the instructor's talk panel over the
// whole screen (tag 214), and the lights, frame and hand that circle the paint-scheme portrait.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class NineSliceSprite;
class ParticleSystem;
class Sprite;
class Widget;
}  // namespace engine

namespace CampGuideMarks {

inline constexpr int kButtonGuideTag = 213;
inline constexpr int kTalkPanelTag = 214;
inline constexpr int kTalkPanelOrder = 1000;
inline constexpr double kSwing = 80;
inline constexpr double kSwingSeconds = 0.4;
inline constexpr double kLightSpeed = 200;

// Puts the frame and the hand on the button; nothing when it carries one already.
void addButtonGuide(engine::Node& button);
// Takes them off again; nothing without.
void removeButtonGuide(engine::Node* button);
bool hasButtonGuide(const engine::Node& button);

// The talk panel of a screen of `screen` size, with the text; it swallows every touch, and a touch that
// ends on it runs `onDismiss`, which removes it. The dialogue plate's bottom edge stands `boxBottom` above
// the screen's bottom.
inline constexpr double kTalkBoxBottom = 400;
std::shared_ptr<engine::Widget> makeTalkPanel(engine::Size screen, const std::string& text,
                                              std::function<void()> onDismiss,
                                              double boxBottom = kTalkBoxBottom);

// The guide around the paint-scheme portrait, built in the portrait's own coordinates from the origin
// node's place; each part is kept by the screen so that it can take them away.
struct PaintingGuide {
    std::shared_ptr<engine::NineSliceSprite> KuangLine;
    std::shared_ptr<engine::Sprite> handSp;
    std::shared_ptr<engine::ParticleSystem> lights;
    std::shared_ptr<engine::ParticleSystem> lights_2;

    bool shown() const { return handSp != nullptr; }
    void build(engine::Node& portrait, engine::Vec2 origin);
    // Removes the parts that exist and forgets them.
    void remove();
};

}  // namespace CampGuideMarks

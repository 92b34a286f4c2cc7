#pragma once
// The tutorial pointer of a battle result dialog: a full-screen touch layer over the dialog that leaves a
// touch beginning on the pointed button to the button, takes every other touch and plays the tap ripple
// on the button; a hand above the button that bounces up and back for ever; the button marked with
// `setSurround`. The lose dialog's first-defeat hint adds the instructor's speech panel. The layer draws
// no dim.

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Sprite;
class TouchListener;
struct Touch;
}  // namespace engine

class ResultLeadLayer : public engine::Node {
  public:
    static constexpr const char* kName = "leadLayer";
    static constexpr double kHandScale = 3;
    static constexpr double kHandTurn = 90;
    static constexpr double kBounceSeconds = 0.4;
    static constexpr double kDesignWidth = 640;
    static constexpr int kSpeechFontSize = 26;

    // Points at `button` (already on the scene, so that its screen rectangle is known); the hand bounces
    // `bounce` units.
    static std::shared_ptr<ResultLeadLayer> create(engine::Node& button, double bounce);
    ResultLeadLayer();
    ~ResultLeadLayer() override;

    std::string kind() const override { return "ResultLeadLayer"; }
    void onEnter() override;
    void onExit() override;

    // The instructor's panel at the bottom right of the design area, with `text` beside the portrait.
    void addSpeechPanel(const std::string& text);
    // Four ripples at the screen position.
    void setActionToClick(engine::Vec2 screenPosition);

    const engine::Rect& touchRect() const { return touchRect_; }
    engine::Vec2 centerPoint() const { return centerPoint_; }
    engine::Sprite* hand() const { return handSp_.get(); }
    engine::Node* speechPanel() const { return speech_.get(); }

  private:
    void pointAt(engine::Node& button, double bounce);
    bool touchBegan(const engine::Touch& touch);

    std::shared_ptr<engine::TouchListener> listener_;
    engine::Rect touchRect_;
    engine::Vec2 centerPoint_;
    engine::Size objSize_;
    std::shared_ptr<engine::Sprite> handSp_;
    std::shared_ptr<engine::Node> speech_;
};

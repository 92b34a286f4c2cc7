#pragma once
// The big view of one ship, in a scene of its own that its opener pushes over the running one: the ship's
// picture, large, on a dark layer over the whole screen, swaying slowly. A tap anywhere pops the scene,
// which brings the opener's scene back as it was, and runs the close callback once. The opener may add
// more to the view (the fleet screen adds the ship's draw card) before it starts.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/scene/Node.h"

namespace engine {
class TouchListener;
}

class Fake3DEffect : public engine::Node {
  public:
    using CloseCallback = std::function<void()>;
    static constexpr double kSwaySeconds = 2.5;
    static constexpr double kSwayDegrees = 3;
    static constexpr std::uint8_t kDim = 220;
    // The share of the screen's width that the picture takes.
    static constexpr double kPictureWidth = 0.8;

    // The picture to present, the ship's quality, the callback of the view's end, the ship's record, a flag
    // that its callers pass as false and that changes nothing, and whether the ship belongs to another
    // player's line-up.
    static std::shared_ptr<Fake3DEffect> create(std::shared_ptr<engine::Node> picture, int quality,
                                                CloseCallback closeCallback, nlohmann::json ship, bool flag,
                                                bool isOtherLineup);
    Fake3DEffect(std::shared_ptr<engine::Node> picture, int quality, CloseCallback closeCallback,
                 nlohmann::json ship, bool flag, bool isOtherLineup);
    ~Fake3DEffect() override;

    std::string kind() const override { return "Fake3DEffect"; }

    // Starts the sway and lets a tap end the view.
    void startEffect();

    engine::Node* picture() const { return picture_.get(); }
    int quality() const { return quality_; }
    const nlohmann::json& ship() const { return ship_; }
    bool isOtherLineup() const { return isOtherLineup_; }

  private:
    void build();
    void leave();

    std::shared_ptr<engine::Node> picture_;
    std::shared_ptr<engine::Node> holder_;
    int quality_;
    CloseCallback closeCallback_;
    nlohmann::json ship_;
    bool isOtherLineup_;
    bool left_ = false;
    std::shared_ptr<engine::TouchListener> listener_;
};

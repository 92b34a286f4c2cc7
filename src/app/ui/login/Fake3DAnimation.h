#pragma once
// The login scene's animated background: the eight full-screen layers of the edition's login art, stacked
// from the farthest (the sky) to the nearest, centred on the screen. Once `playAction` has run, every layer
// sways slowly from side to side, the nearer layers farther, so that the picture seems to have depth;
// `startEffect` adds a slow rise and fall of the three nearest layers, as of a ship on a swell.

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/LoginScene.h"

namespace engine {
class Sprite;
}

class Fake3DAnimation : public LoginAnimation {
  public:
    // The sway of the farthest layer to each side; each nearer layer adds as much again.
    static constexpr double kSwayStep = 3;
    static constexpr double kSwaySeconds = 12;
    static constexpr double kSwellHeight = 4;
    static constexpr double kSwellSeconds = 5;
    static constexpr int kSwellLayers = 3;

    Fake3DAnimation();

    std::string kind() const override { return "Fake3DAnimation"; }
    void playAction() override;
    void startEffect() override;

    // The layers, the farthest first; each sits in a holder node of its own at the screen's centre.
    const std::vector<std::shared_ptr<engine::Sprite>>& layers() const { return layers_; }

  private:
    std::vector<std::shared_ptr<engine::Sprite>> layers_;
};

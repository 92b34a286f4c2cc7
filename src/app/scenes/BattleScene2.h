#pragma once
// A workbench scene for battle effects ("BattleScene2"), kept as a development aid that nothing in the game
// opens: a torpedo that the finger drags across a red screen, the gas and bomber effects, and a start that
// plays the packaged fight reply (res/battle/report.json, the tutorial's first fight) through the normal
// battle entry. Reached with `--open BattleScene2`.

#include <memory>
#include <string>

#include "engine/scene/Scene.h"

namespace engine {
class LayerColor;
class Node;
class TouchListener;
struct Touch;
}  // namespace engine

class BattleScene2 : public engine::Scene {
  public:
    static constexpr const char* kName = "BattleScene2";
    static constexpr int kLayerTag = 1001;
    static constexpr const char* kReport = "battle/report.json";
    static constexpr int kTouchEnded = 2;

    BattleScene2();

    void onEnter() override;
    void onExit() override;

    void scrollBy(double dx, double dy);
    // Began is taken; a move drags the torpedo by the finger's movement since the previous event.
    bool onTouch(const std::string& phase, const engine::Touch& touch);
    // The packaged fight reply through the battle entry as the tutorial's first stage; a missing file
    // writes a line to the console and starts nothing.
    void startBattle();
    void onStartButtonClick(engine::Node* sender, int eventType);

    std::shared_ptr<engine::Node> getTorpedoBullet();
    void playGasGathering();
    void playPlaneBombingEffect();

    std::shared_ptr<engine::LayerColor> uiLayer;
    std::shared_ptr<engine::Node> bullet;

  private:
    std::shared_ptr<engine::TouchListener> listener_;
};

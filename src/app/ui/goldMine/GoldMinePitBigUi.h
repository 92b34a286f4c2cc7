#pragma once
// The large picture of the own mine in the own-mine dialog: the building on a quality frame whose colour
// follows the mine's level, the title with the level, and three emitters that play after an upgrade.
// A level given with `setMineLevel` is drawn by the next frame, and only when it changed.

#include <optional>

#include "app/core/ui/BaseUi.h"

class GoldMinePitBigUi : public BaseUi {
  public:
    static constexpr int kFrameStyle = 5;
    static constexpr const char* kParticles[] = {"Particle_1", "Particle_2", "Particle_3"};

    GoldMinePitBigUi();

    void setMineLevel(long long level) { level_ = level; }
    std::optional<long long> level() const { return level_; }
    // Starts the three emitters again from the beginning.
    void playParticle();
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    std::optional<long long> level_;
};

#pragma once
// The limited level-pack page of the activity hub ("limlevel"): the packs of the client's pack table, two
// at a time in a carousel that opens at the highest pack the player's level has reached and steps one pack
// at a time with the arrows or a swipe, sliding all three cells by half the view in 0.2 s. A step during a
// slide is ignored. The window and the countdown (blue to the end) follow the state every frame.

#include <array>
#include <memory>
#include <optional>

#include "app/core/ui/BaseUi.h"
#include "engine/core/Geometry.h"

class LimLevelpacksCellUi;
namespace engine {
class TouchListener;
struct Touch;
}  // namespace engine

class LimLevelpacksUi : public BaseUi {
  public:
    static constexpr const char* kKey = "limlevel";
    static constexpr double kSlideSeconds = 0.2;
    static constexpr int kSwipePriority = -1000;
    static constexpr double kSwipeDistance = 20;
    static constexpr double kBottomStrip = 120;

    LimLevelpacksUi();

    // The left pack of the view for a player of `level` among `packs` (keyed "1" to N, levels rising):
    // the highest pack reached, 1 when none is, at most N − 1.
    static long long levelNumber(const nlohmann::json& packs, long long count, long long level);

    long long index() const { return index_; }
    bool sliding() const { return !assignment_; }
    LimLevelpacksCellUi* cell(int slot) const { return cells_[static_cast<std::size_t>(slot)]; }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void leftButtonClick();
    void rightButtonClick();
    void step(int direction);
    void slideEnded();
    void createScrollLayer();
    bool onSwipeBegan(const engine::Touch& touch);
    void onSwipeEnded(const engine::Touch& touch);

    long long index_ = 0;
    long long limitedNumber_ = 0;
    bool assignment_ = true;
    std::array<LimLevelpacksCellUi*, 3> cells_{};
    std::shared_ptr<engine::Node> swipeLayer_;
    std::shared_ptr<engine::TouchListener> swipeListener_;
    std::optional<engine::Vec2> began_;
};

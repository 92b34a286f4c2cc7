#pragma once
// The owner change of a war map node, played once: an explosion, the new owner's flag falling into place,
// two bursts and smoke. The node that plays it hears of the moment the blast is fullest ("maxBomb") and of
// its end ("playEnd").

#include <functional>

#include "app/core/ui/BaseUi.h"

class CountryBattleNodeChangeUi : public BaseUi {
  public:
    static constexpr int kLastFrame = 140;

    explicit CountryBattleNodeChangeUi(long long country);

    void setEndCallback(std::function<void()> callback) { endCallback_ = std::move(callback); }
    void setMaxBombCallback(std::function<void()> callback) { maxBombCallback_ = std::move(callback); }

  protected:
    void bindUiNode() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    void particles(bool start);

    long long country_;
    std::function<void()> endCallback_;
    std::function<void()> maxBombCallback_;
};

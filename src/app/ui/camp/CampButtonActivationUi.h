#pragma once
// The one-shot effect that marks a fleet button as newly unlocked: its timeline plays once, from frame 0 to
// frame 120; at the event "begin34" both particle bursts start again from their beginning and the owner's
// activation callback runs, at "over" its end callback runs. The bursts wait, stopped, until then. The
// panel stays where its owner put it; the timeline runs only while the panel is on the running scene.

#include <functional>

#include "app/core/ui/BaseUi.h"

class CampButtonActivationUi : public BaseUi {
  public:
    static constexpr int kLastFrame = 120;

    CampButtonActivationUi();

    void setActiveCallback(std::function<void()> callback) { activeCallback_ = std::move(callback); }
    void setOverCallback(std::function<void()> callback) { overCallback_ = std::move(callback); }

  protected:
    void init() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    std::function<void()> activeCallback_;
    std::function<void()> overCallback_;
};

#pragma once
// The looping glow over the standard main screen's campaign entry: a ring and a sun that burst once in
// every 4-second cycle of its timeline (at its "start" event). It starts hidden; the main screen shows it
// with the node's visibility, and it keeps looping while hidden.

#include "app/core/ui/BaseUi.h"

class MainChallengeEffectUi : public BaseUi {
  public:
    static constexpr int kCycleFrames = 240;

    MainChallengeEffectUi();

  protected:
    void init() override;
    void onFrameEvent(const engine::FrameEvent& event) override;
};

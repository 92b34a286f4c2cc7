#pragma once
// The back end without a device (headless runs, CI, tests): it plays nothing and remembers the effects
// it was asked for, so tests can see what would have been heard.

#include "engine/media/AudioEngine.h"

#include <string>
#include <vector>

namespace engine {

class AudioSilentEngine : public AudioEngine {
  public:
    // Every effect started, in order.
    const std::vector<std::string>& effectsPlayed() const { return effects_; }

  protected:
    void startMusic(const std::string&, bool, bool) override {}
    void haltMusic() override {}
    void startEffect(const std::string& file, bool) override { effects_.push_back(file); }
    void haltEffects() override {}
    void pauseOutput() override {}
    void resumeOutput() override {}

  private:
    std::vector<std::string> effects_;
};

}  // namespace engine

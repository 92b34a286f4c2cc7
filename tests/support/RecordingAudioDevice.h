#pragma once
// An audio device for tests: it records every call in order and keeps what music is playing.

#include <string>
#include <vector>

#include "app/managers/AudioDevice.h"

namespace testing_support {

class RecordingAudioDevice : public AudioDevice {
  public:
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override;

    // "music <path> loop|once", "stop", "effect <path> loop|once", "stop effects".
    std::vector<std::string> calls;
    // The music file playing, empty when none.
    std::string music;
};

}  // namespace testing_support

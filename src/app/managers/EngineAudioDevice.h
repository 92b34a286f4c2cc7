#pragma once
// The game's audio device over the engine's audio engine in force.

#include "app/managers/AudioDevice.h"

class EngineAudioDevice : public AudioDevice {
  public:
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void playEffect(const std::string& path, bool loop) override;
    void stopAllEffects() override;
};

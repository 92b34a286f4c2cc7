#pragma once
// The back end on SDL2_mixer: music streams from its file, effects are decoded once and mixed on a pool
// of channels. Files are looked up through the resource search paths.

#include "engine/media/AudioEngine.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioMixerEngine : public AudioEngine {
  public:
    static constexpr int kEffectChannels = 16;

    // The engine on the audio device, or nullptr (logged) when none opens.
    static std::shared_ptr<AudioMixerEngine> open();
    ~AudioMixerEngine() override;
    AudioMixerEngine(const AudioMixerEngine&) = delete;
    AudioMixerEngine& operator=(const AudioMixerEngine&) = delete;

    // Effects sounding now, paused ones included.
    int activeEffects() const;
    // Whether music is being played (not stopped, not silent for want of a file).
    bool musicSounding() const;

  protected:
    void startMusic(const std::string& file, bool loop, bool paused) override;
    void haltMusic() override;
    void startEffect(const std::string& file, bool loop) override;
    void haltEffects() override;
    void pauseOutput() override;
    void resumeOutput() override;

  private:
    struct Loaded;
    AudioMixerEngine();

    std::unique_ptr<Loaded> loaded_;
};

}  // namespace engine

#pragma once
// What the game asks of the engine's audio: background music and sound effects by packaged file path.
// A missing or undecodable file is silent.

#include <memory>
#include <string>

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Replaces the background music with the file at `path`.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    // Stops the background music; its data stays loaded for the next play.
    virtual void stopMusic() = 0;
    // Starts an effect; effects overlap, also several of one file.
    virtual void playEffect(const std::string& path, bool loop) = 0;
    // Ends every effect that plays, looping ones too.
    virtual void stopAllEffects() = 0;

    // The audio in force for the process. Using it before one is installed is a wiring fault and throws
    // std::logic_error.
    static AudioDevice& current();
    // Passing nullptr uninstalls, so a test can start clean.
    static void install(std::shared_ptr<AudioDevice> device);
};

#pragma once
// Background music and sound effects by resource file name. One music plays at a time and loops if
// asked; effects overlap. A file that is missing or cannot be decoded plays silence and is only logged:
// sound never fails in a way the player sees. The state kept here is what was asked for, the same for
// every back end, so code above can be tested on the silent one.

#include <memory>
#include <string>

namespace engine {

class AudioEngine {
  public:
    virtual ~AudioEngine() = default;

    // Replaces the music playing, if any.
    void playMusic(const std::string& file, bool loop);
    // Stops the music; its data stays loaded, so starting the same file again is immediate.
    void stopMusic();
    // The music started last and not stopped, empty when none.
    const std::string& musicFile() const { return musicFile_; }
    bool musicLoops() const { return musicLoop_; }

    void playEffect(const std::string& file, bool loop = false);
    void stopAllEffects();

    // While paused nothing is heard and new effects are not started; music started meanwhile waits.
    void pauseAll();
    void resumeAll();
    bool paused() const { return paused_; }

    // The engine in force; a silent one until another is installed.
    static AudioEngine& current();
    // nullptr restores a silent engine.
    static void install(std::shared_ptr<AudioEngine> engine);
    // The SDL2_mixer engine when an audio device opens, else the silent one.
    static std::shared_ptr<AudioEngine> createDefault();

  protected:
    virtual void startMusic(const std::string& file, bool loop, bool paused) = 0;
    virtual void haltMusic() = 0;
    virtual void startEffect(const std::string& file, bool loop) = 0;
    virtual void haltEffects() = 0;
    virtual void pauseOutput() = 0;
    virtual void resumeOutput() = 0;

  private:
    std::string musicFile_;
    bool musicLoop_ = false;
    bool paused_ = false;
};

}  // namespace engine

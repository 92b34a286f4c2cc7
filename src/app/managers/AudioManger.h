#pragma once
// The one place through which the client plays background music and sound effects by name. It maps
// sound names to packaged files (audioCfg), chooses the music for a move between places (bgmCfg), and
// honours the player's music and sound-effect switches, which are server-stored settings: a switch is on
// only while it reads 1, so before the settings arrive gated music and effects stay silent. The switches
// are read at each call. Sound goes to AudioDevice::current().

#include <functional>
#include <optional>
#include <string>

class AudioManger {
  public:
    // Reads a switch of the player's settings: 1 is on; nothing (not yet known) and any other value off.
    using SwitchReader = std::function<std::optional<long long>()>;

    static AudioManger& instance();
    static void reset();

    // The readers of getMusic and getSoundeffect of the player's settings.
    void setSwitches(SwitchReader music, SwitchReader soundeffect);

    void playSound(const std::string& name, bool loop = false);
    void playMusic(const std::string& name, bool loop);
    // Plays whatever the music switch says; the login screens use it before the settings are known.
    void justPlayMusic(const std::string& name, bool loop);
    void stopMusic();
    // Ends every sound effect that plays.
    void stopAllEffects();
    // Starts the looping music of the move from `previous` to `target`; a battle entered from anywhere
    // plays "battle_bg" and a battle left for anywhere plays "home" unless the table says otherwise; a
    // move the table does not know leaves the music as it is. With the music switch off it stops the
    // music instead.
    void playBgmByTarget(const std::string& previous, const std::string& target);
    // "fire1" for an even ship id, "fire2" for an odd one.
    void playTankFire(long long shipId);
    // "hit" followed by (ship id modulo 3) + 1.
    void playTankHit(long long shipId);
    // "audio/skill/<skill id>.mp3"; a skill id of anything but letters, digits and "_" plays nothing.
    void playSkillSound(const std::string& skillId);

  private:
    AudioManger() = default;
    bool musicOn() const;
    bool soundeffectOn() const;
    void playMusicFile(const std::string& name, bool loop);

    SwitchReader music_;
    SwitchReader soundeffect_;
};

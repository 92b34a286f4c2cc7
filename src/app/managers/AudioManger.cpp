/*
 * Turns sound names into file paths and hands them to AudioDevice::current(). Gated calls read the
 * player's switch first, while justPlayMusic and the two stop calls ignore it. The readers must be
 * set through setSwitches before gated sound is heard, and a device must be installed before a
 * call reaches it, or current() throws. The single manager is made on first use; the Game-layer
 * reset destroys it and its readers with it.
 */
#include "app/managers/AudioManger.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "app/config/audioCfg.h"
#include "app/config/bgmCfg.h"
#include "app/managers/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

std::unique_ptr<AudioManger>& record() {
    static std::unique_ptr<AudioManger> manager;
    return manager;
}

bool isOn(const AudioManger::SwitchReader& reader) {
    if (!reader) return false;
    auto value = reader();
    return value && *value == 1;
}

// An unknown name is logged and gives nothing, so the callers skip the device instead of passing
// it an empty path.
std::optional<std::string> soundFile(const std::string& name) {
    auto file = audioCfg::instance().file(name);
    if (!file) engine::log("AudioManger: no sound named ", name);
    return file;
}

}  // namespace

AudioManger& AudioManger::instance() {
    if (!record()) record().reset(new AudioManger());
    return *record();
}

void AudioManger::reset() {
    record().reset();
}

void AudioManger::setSwitches(SwitchReader music, SwitchReader soundeffect) {
    music_ = std::move(music);
    soundeffect_ = std::move(soundeffect);
}

bool AudioManger::musicOn() const {
    return isOn(music_);
}

bool AudioManger::soundeffectOn() const {
    return isOn(soundeffect_);
}

void AudioManger::playSound(const std::string& name, bool loop) {
    if (!soundeffectOn()) return;
    if (auto file = soundFile(name)) AudioDevice::current().playEffect(*file, loop);
}

void AudioManger::playMusic(const std::string& name, bool loop) {
    if (musicOn()) playMusicFile(name, loop);
}

void AudioManger::justPlayMusic(const std::string& name, bool loop) {
    playMusicFile(name, loop);
}

void AudioManger::playMusicFile(const std::string& name, bool loop) {
    if (auto file = soundFile(name)) AudioDevice::current().playMusic(*file, loop);
}

void AudioManger::stopMusic() {
    AudioDevice::current().stopMusic();
}

void AudioManger::stopAllEffects() {
    AudioDevice::current().stopAllEffects();
}

void AudioManger::playBgmByTarget(const std::string& previous, const std::string& target) {
    if (!musicOn()) {
        stopMusic();
        return;
    }
    // The table has the first word. The two fallbacks run only while nothing is chosen, so with
    // "BattleScene" on both sides "battle_bg" wins over "home".
    auto music = bgmCfg::instance().music(target, previous);
    if (!music && target == "BattleScene") music = "battle_bg";
    if (!music && previous == "BattleScene") music = "home";
    if (music) playMusicFile(*music, true);
}

void AudioManger::playTankFire(long long shipId) {
    playSound(shipId % 2 == 0 ? "fire1" : "fire2");
}

void AudioManger::playTankHit(long long shipId) {
    // Floored modulo, so a negative id still names "hit1" to "hit3".
    long long rest = ((shipId % 3) + 3) % 3;
    // Ship 7 leaves rest 1 and plays "hit2"; ship -1 leaves rest 2 and plays "hit3".
    playSound("hit" + std::to_string(rest + 1));
}

void AudioManger::playSkillSound(const std::string& skillId) {
    if (!soundeffectOn()) return;
    // The id becomes part of a file path, so separators and dots are refused, and so is an empty
    // id.
    bool plain = !skillId.empty() && std::all_of(skillId.begin(), skillId.end(),
                                                 [](unsigned char c) { return std::isalnum(c) || c == '_'; });
    if (!plain) {
        engine::log("AudioManger: refused skill sound id \"", skillId, "\"");
        return;
    }
    AudioDevice::current().playEffect("audio/skill/" + skillId + ".mp3", false);
}

namespace {
const engine::ResetRegistry::Entry kReset{"AudioManger", engine::ResetRegistry::Layer::Game,
                                          [] { AudioManger::reset(); }};
}  // namespace

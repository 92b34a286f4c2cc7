/*
 * Keeps the requested music, its loop flag and the paused state, and leaves the sound to a back
 * end's protected methods. The state is set before the back end is called, so `musicFile` names
 * what was asked for even when nothing can be heard.
 */
#include "engine/media/AudioEngine.h"

#include "engine/core/ResetRegistry.h"
#include "engine/media/AudioMixerEngine.h"
#include "engine/media/AudioSilentEngine.h"

namespace engine {
namespace {
std::shared_ptr<AudioEngine>& installed() {
    static std::shared_ptr<AudioEngine> engine;
    return engine;
}
const ResetRegistry::Entry kReset{"AudioEngine", ResetRegistry::Layer::Devices,
                                  [] { AudioEngine::install(nullptr); }};
}  // namespace

void AudioEngine::playMusic(const std::string& file, bool loop) {
    musicFile_ = file;
    musicLoop_ = loop;
    // The pause state goes along so that music started during a pause can be held until
    // `resumeAll`.
    startMusic(file, loop, paused_);
}

void AudioEngine::stopMusic() {
    musicFile_.clear();
    musicLoop_ = false;
    haltMusic();
}

void AudioEngine::playEffect(const std::string& file, bool loop) {
    // Dropped, not queued: the effect does not sound after resuming.
    if (paused_) return;
    startEffect(file, loop);
}

void AudioEngine::stopAllEffects() {
    haltEffects();
}

void AudioEngine::pauseAll() {
    // Pauses are not counted, so one `resumeAll` ends any number of them.
    if (paused_) return;
    paused_ = true;
    pauseOutput();
}

void AudioEngine::resumeAll() {
    if (!paused_) return;
    paused_ = false;
    resumeOutput();
}

AudioEngine& AudioEngine::current() {
    // Made at first use, so that a process or test that installs its own never makes it.
    if (!installed()) installed() = std::make_shared<AudioSilentEngine>();
    return *installed();
}

void AudioEngine::install(std::shared_ptr<AudioEngine> engine) {
    installed() = std::move(engine);
}

std::shared_ptr<AudioEngine> AudioEngine::createDefault() {
    // The engine is only returned; it takes effect once passed to `install`.
    if (auto mixer = AudioMixerEngine::open()) return mixer;
    return std::make_shared<AudioSilentEngine>();
}

}  // namespace engine

#include "engine/media/AudioEngine.h"

#include "engine/media/AudioMixerEngine.h"
#include "engine/media/AudioSilentEngine.h"

namespace engine {
namespace {
std::shared_ptr<AudioEngine>& installed() {
    static std::shared_ptr<AudioEngine> engine = std::make_shared<AudioSilentEngine>();
    return engine;
}
}  // namespace

void AudioEngine::playMusic(const std::string& file, bool loop) {
    musicFile_ = file;
    musicLoop_ = loop;
    startMusic(file, loop, paused_);
}

void AudioEngine::stopMusic() {
    musicFile_.clear();
    musicLoop_ = false;
    haltMusic();
}

void AudioEngine::playEffect(const std::string& file, bool loop) {
    if (paused_) return;
    startEffect(file, loop);
}

void AudioEngine::stopAllEffects() {
    haltEffects();
}

void AudioEngine::pauseAll() {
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
    return *installed();
}

void AudioEngine::install(std::shared_ptr<AudioEngine> engine) {
    installed() = engine ? std::move(engine) : std::make_shared<AudioSilentEngine>();
}

std::shared_ptr<AudioEngine> AudioEngine::createDefault() {
    if (auto mixer = AudioMixerEngine::open()) return mixer;
    return std::make_shared<AudioSilentEngine>();
}

}  // namespace engine

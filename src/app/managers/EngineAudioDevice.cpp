/*
 * Forwards each audio call unchanged to the engine's audio engine. The engine is looked up at
 * every call and not kept, so a replaced engine is used from the next call on.
 */
#include "app/managers/EngineAudioDevice.h"

#include "engine/media/AudioEngine.h"

void EngineAudioDevice::playMusic(const std::string& path, bool loop) {
    engine::AudioEngine::current().playMusic(path, loop);
}

void EngineAudioDevice::stopMusic() {
    engine::AudioEngine::current().stopMusic();
}

void EngineAudioDevice::playEffect(const std::string& path, bool loop) {
    engine::AudioEngine::current().playEffect(path, loop);
}

void EngineAudioDevice::stopAllEffects() {
    engine::AudioEngine::current().stopAllEffects();
}

/*
 * Turns each audio call into a line of text for tests to compare, and plays nothing.
 */
#include "support/RecordingAudioDevice.h"

namespace testing_support {

void RecordingAudioDevice::playMusic(const std::string& path, bool loop) {
    calls.push_back("music " + path + (loop ? " loop" : " once"));
    music = path;
}

void RecordingAudioDevice::stopMusic() {
    calls.push_back("stop");
    music.clear();
}

void RecordingAudioDevice::stopAllEffects() {
    // `music` is left alone, since stopping effects does not stop the music.
    calls.push_back("stop effects");
}

void RecordingAudioDevice::playEffect(const std::string& path, bool loop) {
    calls.push_back("effect " + path + (loop ? " loop" : " once"));
}

}  // namespace testing_support

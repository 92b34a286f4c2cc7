#include "support/FakeDevices.h"

#include "engine/core/Random.h"

namespace testing_support {

void FakeDevices::installFreshDevices(double clockStart) {
    store = std::make_shared<engine::MemoryStore>();
    clock = std::make_shared<engine::VirtualClock>(clockStart);
    bridge = std::make_shared<engine::RecordingPhoneBridge>();
    cache = std::make_shared<RecordingResourceCache>();
    audio = std::make_shared<RecordingAudioDevice>();
    http = std::make_shared<engine::FakeHttpClient>();
    socket = std::make_shared<engine::FakeSocketService>();
    engine::KeyValueStore::install(store);
    engine::Clock::install(clock);
    engine::Random::install(std::make_shared<engine::Random>(7));
    engine::PhoneBridge::install(bridge);
    ResourceCache::install(cache);
    AudioDevice::install(audio);
    engine::HttpClient::install(http);
    engine::SocketService::install(socket);
}

}  // namespace testing_support

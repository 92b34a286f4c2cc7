#pragma once
// The recording and fake stand-ins for everything outside the process that the app talks to: settings
// storage, the clock, the phone bridge, the resource caches, audio, HTTP and the game socket.

#include <memory>

#include "engine/core/Clock.h"
#include "engine/device/RecordingPhoneBridge.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/FakeSocketService.h"
#include "engine/storage/KeyValueStore.h"
#include "support/RecordingAudioDevice.h"
#include "support/RecordingResourceCache.h"

namespace testing_support {

struct FakeDevices {
    // Makes every stand-in fresh, the clock at `clockStart`, and installs them for the process, with a
    // random source seeded 7.
    void installFreshDevices(double clockStart);

    std::shared_ptr<engine::MemoryStore> store;
    std::shared_ptr<engine::VirtualClock> clock;
    std::shared_ptr<engine::RecordingPhoneBridge> bridge;
    std::shared_ptr<RecordingResourceCache> cache;
    std::shared_ptr<RecordingAudioDevice> audio;
    std::shared_ptr<engine::FakeHttpClient> http;
    std::shared_ptr<engine::FakeSocketService> socket;
};

}  // namespace testing_support

#pragma once
// The recording and fake stand-ins for everything outside the process that the app talks to, for a
// fixture to hold: the fakes of a fresh start (settings storage, the clock, the phone bridge, HTTP and the
// game socket) and a recording resource cache and audio device.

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
    // Takes the fakes of the fresh start (FreshProcess.h), sets their clock to `clockStart`, and installs a
    // recording resource cache and audio device.
    void useFakeDevices(double clockStart);

    std::shared_ptr<engine::MemoryStore> store;
    std::shared_ptr<engine::VirtualClock> clock;
    std::shared_ptr<engine::RecordingPhoneBridge> bridge;
    std::shared_ptr<RecordingResourceCache> cache;
    std::shared_ptr<RecordingAudioDevice> audio;
    std::shared_ptr<engine::FakeHttpClient> http;
    std::shared_ptr<engine::FakeSocketService> socket;
};

}  // namespace testing_support

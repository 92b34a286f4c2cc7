/*
 * Points a fixture's members at the fakes already installed for the process, so that the test and
 * the app work on the same objects, then installs a new recording cache and audio device.
 */
#include "support/FakeDevices.h"

#include "support/FreshProcess.h"

namespace testing_support {

void FakeDevices::useFakeDevices(double clockStart) {
    // A later startFresh makes new fakes and leaves these members on the old ones, so this has to
    // be called again after it.
    const Fakes& fresh = fakes();
    store = fresh.store;
    clock = fresh.clock;
    bridge = fresh.bridge;
    http = fresh.http;
    socket = fresh.socket;
    clock->set(clockStart);
    cache = std::make_shared<RecordingResourceCache>();
    audio = std::make_shared<RecordingAudioDevice>();
    ResourceCache::install(cache);
    AudioDevice::install(audio);
}

}  // namespace testing_support

#include "support/FreshProcess.h"

#include "app/app/LayerWiring.h"
#include "app/models/Activity.h"
#include "engine/core/ResetRegistry.h"

namespace testing_support {
namespace {

Fakes& installed() {
    static Fakes current;
    return current;
}

}  // namespace

void startFresh() {
    engine::ResetRegistry::resetAll();
    // The lower layers are connected as the client connects them at its start.
    connectLayers();
    // Each test sends only what it means to: the activity configuration request, which any activity
    // block with a new key would queue ahead of the test's own requests, is put back by its own tests.
    Activity::setConfigRequest({});
    Fakes& f = installed();
    f.clock = std::make_shared<engine::VirtualClock>(Fakes::kClockStart);
    f.random = std::make_shared<engine::Random>(7);
    f.store = std::make_shared<engine::MemoryStore>();
    f.socket = std::make_shared<engine::FakeSocketService>();
    f.http = std::make_shared<engine::FakeHttpClient>();
    f.bridge = std::make_shared<engine::RecordingPhoneBridge>();
    f.secrets = std::make_shared<engine::RecordingSecureStore>();
    f.urls = std::make_shared<engine::RecordingUrlOpener>();
    engine::Clock::install(f.clock);
    engine::Random::install(f.random);
    engine::KeyValueStore::install(f.store);
    engine::SocketService::install(f.socket);
    engine::HttpClient::install(f.http);
    engine::PhoneBridge::install(f.bridge);
    engine::SecureStore::install(f.secrets);
    engine::UrlOpener::install(f.urls);
}

const Fakes& fakes() {
    return installed();
}

}  // namespace testing_support

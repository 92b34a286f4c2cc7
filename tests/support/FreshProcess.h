#pragma once
// Every test starts as a fresh process would: every registered reset runs (each singleton, installed
// service and table of registrations of the engine and the game), the lower layers are connected as the
// client's start connects them (`connectLayers`), and fakes take the place of the devices (a virtual
// clock, a random source seeded 7, an in-memory store, a socket service and an HTTP client without a
// network, a recording phone bridge, secure store and URL opener), so that no test reaches the real clock,
// network, storage or phone by accident. The test main does this before and after every test. A fixture does
// it in its TearDown (or destructor) too: before its own members go, so that nothing the process holds still
// points at them, and so that a table whose cases run TearDown and SetUp in turn starts each case fresh. A
// fixture whose members refer to singletons takes them in SetUp or later, never before the fresh start. A
// test that wants a real socket or HTTP client to 127.0.0.1 installs one itself.
//
// What stays is the parses of files (tables, language texts, layouts, picture sizes:
// engine/core/ParseCache.h), each used again only while its file's text is the same; everything built from
// them goes, so a start costs little more than a process start (bench/fresh_start) and a test still finds
// what a new process would.

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/device/RecordingPhoneBridge.h"
#include "engine/device/SecureStore.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/FakeSocketService.h"
#include "engine/storage/KeyValueStore.h"

namespace testing_support {

struct Fakes {
    // Tuesday 14 November 2023, 22:13:20 UTC.
    static constexpr double kClockStart = 1'700'000'000;

    std::shared_ptr<engine::VirtualClock> clock;
    std::shared_ptr<engine::Random> random;
    std::shared_ptr<engine::MemoryStore> store;
    std::shared_ptr<engine::FakeSocketService> socket;
    std::shared_ptr<engine::FakeHttpClient> http;
    std::shared_ptr<engine::RecordingPhoneBridge> bridge;
    std::shared_ptr<engine::RecordingSecureStore> secrets;
    std::shared_ptr<engine::RecordingUrlOpener> urls;
};

// Runs every registered reset and installs fresh fakes.
void startFresh();
// The fakes installed by the last `startFresh`.
const Fakes& fakes();

}  // namespace testing_support

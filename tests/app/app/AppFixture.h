#pragma once
// A clean client process for each test of the app object and the start-up loader: the shipped resources,
// an empty in-memory store, a fresh director and registry, every model and table at its start state, a
// virtual clock in UTC, a seeded random source, a recording phone bridge and resource cache, an HTTP
// client and a socket service without a network, the central object and the request queue at their start,
// the toasts and the log captured.

#include <gtest/gtest.h>

#include "support/FakeDevices.h"
#include "support/TimeZone.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/device/RecordingPhoneBridge.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/FakeSocketService.h"
#include "engine/storage/KeyValueStore.h"
#include "support/RecordingResourceCache.h"
#include "support/TempDir.h"

namespace app_test {

constexpr double kFrame = 1.0 / 60;
// Monday 2 March 2026, 18:30:00 UTC.
constexpr double kEvening = 1772476200;

class AppTest : public ::testing::Test, public testing_support::FakeDevices {
  protected:
    // Also called between the cases of a table, each case then starting clean.
    void SetUp() override;
    void TearDown() override;

    // Runs the registry's thirty slices, as the loader has done by its count 31.
    static void registerEverything();
    // Steps the director `frames` frames of 1/60 s, moving the clock along.
    void runFrames(int frames);
    // The records of the phone calls of `method` to the iOS platform class, in order.
    std::vector<nlohmann::json> iosCalls(const std::string& method) const;
    // The commands sent on the game socket, in order.
    std::vector<std::string> sentCommands() const;
    // The game server answers the request sent `index`-th with `reply`, which reaches its callback.
    void answer(std::size_t index, nlohmann::json reply);
    bool logged(const std::string& part) const;
    // Puts a picture of that pixel size under `relative` in a folder searched before the shipped ones.
    void addPicture(const std::string& relative, int width, int height);

    std::vector<std::string> toasts;
    std::vector<std::string> lines;

  private:
    std::unique_ptr<testing_support::TempDir> pictures_;
    testing_support::TimeZone zone_{"UTC"};
};

}  // namespace app_test

#pragma once
// A clean client for each test of the bridge modules and the statistics: the shipped configuration, an
// empty in-memory store, a recording phone bridge, an HTTP client without a network, no zone, a fixed
// server time, an empty player and a captured log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/RecordingPhoneBridge.h"
#include "engine/net/FakeHttpClient.h"

class BridgeTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The calls the bridge recorded, as "Class.method".
    std::vector<std::string> methods() const;
    bool logged(const std::string& part) const;

    static constexpr double kServerTime = 1'700'000'000;

    std::shared_ptr<engine::RecordingPhoneBridge> bridge;
    std::shared_ptr<engine::FakeHttpClient> http;
    std::vector<std::string> lines;
};

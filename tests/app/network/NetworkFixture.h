#pragma once
// A client with the request queue and the central object on a fake socket service: virtual time, a
// running scene for the wait layer and the toasts, the shipped language tables, and the toasts and
// log lines recorded.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/net/FakeSocketService.h"

class NetworkTest : public testing::Test {
  protected:
    static constexpr double kStart = 1'700'000'000;

    void SetUp() override;
    void TearDown() override;

    // Steps the clock and the director in frames of 0.1 s.
    void step(double seconds);
    // The server's answer to the request sent `index`-th, handed over in the next poll and getData.
    void answer(std::size_t index, const nlohmann::json& reply);
    void deliver();
    // The request sent `index`-th as it went on the wire, keys in wire order.
    nlohmann::ordered_json sent(std::size_t index) const;
    std::vector<std::string> sentCommands() const;
    bool waitShown() const;
    bool logged(const std::string& part) const;

    std::shared_ptr<engine::VirtualClock> clock;
    std::shared_ptr<engine::FakeSocketService> socket;
    std::vector<std::string> toasts;
    std::vector<std::string> lines;
};

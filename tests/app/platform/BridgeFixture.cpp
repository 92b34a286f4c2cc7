/*
 * Gives each bridge test a known starting state and lets it read back what happened: SetUp
 * captures the log, loads the configuration and takes hold of the shared fakes, and the two query
 * methods search what was recorded.
 */
#include "BridgeFixture.h"

#include "app/config/BuildConfig.h"
#include "app/network/base.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

void BridgeTest::SetUp() {
    // The sink captures this fixture, so it must not be used after the test object is gone.
    engine::Log::setSink([this](const std::string& line) { lines.push_back(line); });
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    loadBuildConfig();
    base().setServerTime(static_cast<long long>(kServerTime));
    bridge = testing_support::fakes().bridge;
    http = testing_support::fakes().http;
}

void BridgeTest::TearDown() {
    testing_support::startFresh();
}

std::vector<std::string> BridgeTest::methods() const {
    std::vector<std::string> names;
    for (const auto& call : bridge->calls())
        names.push_back(call.className + "." + call.method);
    return names;
}

bool BridgeTest::logged(const std::string& part) const {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

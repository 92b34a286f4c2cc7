#include "BridgeFixture.h"

#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/config/ServerCfg.h"
#include "app/models/Player.h"
#include "app/network/StatsHelper.h"
#include "app/network/base.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

void BridgeTest::SetUp() {
    engine::KeyValueStore::install(std::make_shared<engine::MemoryStore>());
    engine::Log::setSink([this](const std::string& line) { lines.push_back(line); });
    engine::FileUtils::instance().reset();
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    platCfg().reset();
    loadBuildConfig();
    serverCfg().reset();
    base().reset();
    base().setServerTime(static_cast<long long>(kServerTime));
    Player::instance().reset();
    StatsHelper::reset();
    bridge = std::make_shared<engine::RecordingPhoneBridge>();
    engine::PhoneBridge::install(bridge);
    http = std::make_shared<engine::FakeHttpClient>();
    engine::HttpClient::install(http);
}

void BridgeTest::TearDown() {
    engine::HttpClient::install(nullptr);
    engine::PhoneBridge::install(nullptr);
    StatsHelper::reset();
    Player::instance().reset();
    base().reset();
    loadBuildConfig();
    engine::FileUtils::instance().reset();
    engine::KeyValueStore::install(nullptr);
    engine::Log::setSink({});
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

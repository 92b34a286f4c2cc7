#pragma once
// A clean process for each test: the shipped configuration folder as the resource root, a temporary
// folder searched first (for update sheets and broken files), fresh storage, a recording cache and
// audio device, and the log captured.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/audioCfg.h"
#include "app/config/bgmCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/resCfg.h"
#include "app/managers/AudioManger.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "support/RecordingAudioDevice.h"
#include "support/RecordingResourceCache.h"
#include "support/TempDir.h"

class ResFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& files = engine::FileUtils::instance();
        files.reset();
        files.setResourceRoot(FLEET_SOURCE_DIR "/res");
        files.addSearchPath(temp.path().string(), true);
        engine::KeyValueStore::install(std::make_shared<engine::MemoryStore>());
        ResourceCache::install(cache);
        AudioDevice::install(audio);
        engine::Log::setSink([this](const std::string& line) { logged.push_back(line); });
    }

    void TearDown() override {
        engine::Log::setSink({});
        resCfg::reset();
        commonCfg::reset();
        audioCfg::reset();
        bgmCfg::reset();
        AudioManger::reset();
        ResourceCache::install(nullptr);
        AudioDevice::install(nullptr);
        engine::KeyValueStore::install(std::make_shared<engine::MemoryStore>());
        engine::FileUtils::instance().reset();
    }

    testing_support::TempDir temp;
    std::shared_ptr<testing_support::RecordingResourceCache> cache =
        std::make_shared<testing_support::RecordingResourceCache>();
    std::shared_ptr<testing_support::RecordingAudioDevice> audio =
        std::make_shared<testing_support::RecordingAudioDevice>();
    std::vector<std::string> logged;
};

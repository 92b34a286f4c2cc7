#pragma once
// A fresh start for each test with the shipped configuration folder as the resource root, a temporary
// folder searched first (for update sheets and broken files), a recording cache and audio device, and the
// log captured.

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
#include "support/FreshProcess.h"
#include "support/RecordingAudioDevice.h"
#include "support/RecordingResourceCache.h"
#include "support/TempDir.h"

class ResFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& files = engine::FileUtils::instance();
        files.setResourceRoot(FLEET_SOURCE_DIR "/res");
        files.addSearchPath(temp.path().string(), true);
        ResourceCache::install(cache);
        AudioDevice::install(audio);
        engine::Log::setSink([this](const std::string& line) { logged.push_back(line); });
    }

    void TearDown() override { testing_support::startFresh(); }

    testing_support::TempDir temp;
    std::shared_ptr<testing_support::RecordingResourceCache> cache =
        std::make_shared<testing_support::RecordingResourceCache>();
    std::shared_ptr<testing_support::RecordingAudioDevice> audio =
        std::make_shared<testing_support::RecordingAudioDevice>();
    std::vector<std::string> logged;
};

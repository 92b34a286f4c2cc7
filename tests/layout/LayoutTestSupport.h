#pragma once
// A clean client for each layout test: a fresh director with an empty running scene on a display of the
// design's size, the test layouts (tests/layout/fixtures) searched before the shipped resources, a
// recording picture cache and audio device, the shared lists and flags of the screen framework emptied,
// and the console captured. A line about a field that a screen asked for and its layout lacks fails the
// test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/BuildConfig.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/FrameworkClasses.h"
#include "app/core/ui/LayoutCache.h"
#include "app/core/ui/ListViewTouchFlags.h"
#include "app/core/ui/RedPointSource.h"
#include "app/core/ui/RefreshList.h"
#include "app/managers/AudioManger.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "support/RecordingAudioDevice.h"
#include "support/RecordingResourceCache.h"

namespace layout_test {

constexpr double kFrame = 1.0 / 60;

class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::reset();
        director().setWinSize({CONFIG_VELMORA_DESIGN_WIDTH, CONFIG_VELMORA_DESIGN_HEIGHT});
        scene = std::make_shared<engine::Scene>();
        director().replaceScene(scene);
        auto& files = engine::FileUtils::instance();
        files.reset();
        files.setResourceRoot(FLEET_SOURCE_DIR "/res");
        files.addSearchPath(FLEET_SOURCE_DIR "/tests/layout/fixtures", true);
        ResourceCache::install(cache);
        AudioDevice::install(audio);
        AudioManger::reset();
        AudioManger::instance().setSwitches([] { return 1LL; }, [] { return 1LL; });
        engine::Log::setSink([this](const std::string& line) {
            logged.push_back(line);
            if (line.starts_with(BaseUi::kMissingFieldLine)) ADD_FAILURE() << line;
        });
        clearShared();
    }

    void TearDown() override {
        engine::Director::reset();
        scene.reset();
        clearShared();
        for (const auto& name : registered)
            engine::ClassRegistry::instance().remove(name);
        engine::Log::setSink({});
        AudioManger::reset();
        ResourceCache::install(nullptr);
        AudioDevice::install(nullptr);
        engine::FileUtils::instance().reset();
    }

    static void clearShared() {
        LayoutCache::instance().reset();
        BaseUi::resetShared();
        RefreshList::shared().clear();
        RedPointSource::install(nullptr);
        buttonGlobalDisable = false;
        listViewGlobalTouchBegin = false;
        Player::instance().reset();
        Misc::instance().reset();
    }

    static engine::Director& director() { return engine::Director::instance(); }

    static void runFrames(int frames, double dt = kFrame) {
        for (int i = 0; i < frames; ++i)
            director().mainLoop(dt);
    }

    // A class the layouts may nest, registered for this test only.
    template <class T>
    void registerScreen(const std::string& name) {
        FrameworkClasses::add<T>(name);
        registered.push_back(name);
    }

    bool loggedLineWith(const std::string& text) const {
        for (const auto& line : logged)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<engine::Scene> scene;
    std::shared_ptr<testing_support::RecordingResourceCache> cache =
        std::make_shared<testing_support::RecordingResourceCache>();
    std::shared_ptr<testing_support::RecordingAudioDevice> audio =
        std::make_shared<testing_support::RecordingAudioDevice>();
    std::vector<std::string> logged;
    std::vector<std::string> registered;
};

}  // namespace layout_test

#pragma once
// The fixture of the main-scene, intro and exported-screen tests: the screen-test fixture with this
// folder's resources searched first (layouts in the exported form and an edition table of our own), the
// game data tables loaded, and an edition chosen per test. Classes registered for a test are removed after
// it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app/FrameworkClasses.h"
#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "support/ScreenTest.h"

namespace scene_test {

class SceneTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/scenes/main/fixtures");
        savedPlatId = platId;
        useEdition("pStd");
        GameConfigStore::instance().reset();
        GameConfigStore::instance().loadAll();
    }

    void TearDown() override {
        for (const auto& name : registered)
            engine::ClassRegistry::instance().remove(name);
        GameConfigStore::instance().reset();
        platId = savedPlatId;
        platCfg().reset();
        ScreenTest::TearDown();
    }

    void useEdition(const std::string& key) {
        platId = key;
        platCfg().reset();
    }

    template <class T>
    void registerScreen(const std::string& name) {
        FrameworkClasses::add<T>(name);
        registered.push_back(name);
    }
    template <class Base>
    void registerClass(const std::string& name, engine::ClassRegistry::Factory<Base> factory) {
        engine::ClassRegistry::instance().add<Base>(name, std::move(factory));
        registered.push_back(name);
    }

    static engine::Director& director() { return engine::Director::instance(); }

    std::vector<std::string> registered;
    std::string savedPlatId;
};

}  // namespace scene_test

#pragma once
// The fixture of the main-scene, intro and exported-screen tests: the screen-test fixture with this
// folder's resources searched first (layouts in the exported form and an edition table of our own), the
// game data tables loaded, and an edition chosen per test. Classes registered for a test go with the fresh
// start of the next one.

#include <gtest/gtest.h>

#include <string>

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
        useEdition("pStd");
        GameConfigStore::instance().loadAll();
    }

    void useEdition(const std::string& key) {
        platId = key;
        platCfg().reset();
    }

    template <class T>
    static void registerScreen(const std::string& name) {
        engine::ClassRegistry::instance().add<BaseUi>(name, engine::ClassRegistry::factory<BaseUi, T>());
    }
    template <class Base>
    static void registerClass(const std::string& name, engine::ClassRegistry::Factory<Base> factory) {
        engine::ClassRegistry::instance().add<Base>(name, std::move(factory));
    }

    static engine::Director& director() { return engine::Director::instance(); }
};

}  // namespace scene_test

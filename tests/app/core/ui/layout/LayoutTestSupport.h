#pragma once
// The screen-test fixture with the test layouts (tests/app/core/ui/layout/fixtures) searched first, and
// classes that layouts nest registered for one test (the fresh start of the next test drops them).

#include <gtest/gtest.h>

#include <string>

#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "support/ScreenTest.h"

namespace layout_test {

class LayoutTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/core/ui/layout/fixtures");
    }

    static engine::Director& director() { return engine::Director::instance(); }

    template <class T>
    static void registerScreen(const std::string& name) {
        engine::ClassRegistry::instance().add<BaseUi>(name, engine::ClassRegistry::factory<BaseUi, T>());
    }
};

}  // namespace layout_test

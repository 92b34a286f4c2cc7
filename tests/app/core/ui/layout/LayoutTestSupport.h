#pragma once
// The screen-test fixture with the test layouts (tests/app/core/ui/layout/fixtures) searched first, and
// classes that layouts nest registered for one test only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app/FrameworkClasses.h"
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

    void TearDown() override {
        for (const auto& name : registered)
            engine::ClassRegistry::instance().remove(name);
        ScreenTest::TearDown();
    }

    static engine::Director& director() { return engine::Director::instance(); }

    template <class T>
    void registerScreen(const std::string& name) {
        FrameworkClasses::add<T>(name);
        registered.push_back(name);
    }

    std::vector<std::string> registered;
};

}  // namespace layout_test

#pragma once
// A fresh director with an empty running scene for each test, stepped in 1/60 s frames.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/FreshProcess.h"

namespace scene_test {

constexpr double kFrame = 1.0 / 60;

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene = std::make_shared<engine::Scene>();
        director().replaceScene(scene);
    }

    void TearDown() override {
        scene.reset();
        testing_support::startFresh();
    }

    static engine::Director& director() { return engine::Director::instance(); }

    static void runFrames(int frames, double dt = kFrame) {
        for (int i = 0; i < frames; ++i)
            director().mainLoop(dt);
    }

    // Whole 1/60 s frames covering `seconds`.
    static void runFor(double seconds) { runFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    std::shared_ptr<engine::Scene> scene;
};

}  // namespace scene_test

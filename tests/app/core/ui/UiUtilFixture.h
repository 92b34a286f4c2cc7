#pragma once
// A fresh director and running scene for each test, stepped in 1/60 s frames; the engine's own caches
// behind the asset rules; a temporary folder searched for picture files; the log captured.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/EngineResourceCache.h"
#include "engine/core/Log.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"
#include "support/TempDir.h"

namespace uiutil_test {

constexpr double kFrame = 1.0 / 60;

class UiUtilTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
        engine::FileUtils::instance().addSearchPath(temp.path().string(), true);
        ResourceCache::install(std::make_shared<EngineResourceCache>());
        scene = std::make_shared<engine::Scene>();
        engine::Director::instance().replaceScene(scene);
    }

    void TearDown() override {
        scene.reset();
        testing_support::startFresh();
    }

    // A cached frame `name` of the given size, on a texture of no file.
    static void addFrame(const std::string& name, double width = 10, double height = 10) {
        auto frame = std::make_shared<engine::SpriteFrame>();
        frame->name = name;
        frame->texture = std::make_shared<engine::Texture>();
        frame->texture->path = "test-sheet.webp";
        frame->rect = {{0, 0}, {width, height}};
        frame->originalSize = {width, height};
        engine::SpriteFrameCache::instance().addSpriteFrame(frame, name);
    }

    // The header of a WebP file of that size: all that sizing a picture reads.
    static std::string webpHeader(unsigned width, unsigned height) {
        std::string b =
            "RIFF" + std::string(4, '\0') + "WEBPVP8X" + std::string("\x0a\0\0\0", 4) + std::string(4, '\0');
        for (unsigned v : {width - 1, height - 1})
            for (int shift = 0; shift <= 16; shift += 8)
                b += static_cast<char>((v >> shift) & 0xff);
        return b;
    }

    static void runFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            engine::Director::instance().mainLoop(kFrame);
    }

    testing_support::TempDir temp;
    std::shared_ptr<engine::Scene> scene;
    std::vector<std::string> logs;
};

}  // namespace uiutil_test

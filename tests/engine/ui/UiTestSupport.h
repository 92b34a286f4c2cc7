#pragma once
// A fresh director, scene, input state and font cache for each widget test, log lines captured, and
// sprite frames of given sizes without picture files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/FontCache.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/TouchDispatcher.h"
#include "support/FreshProcess.h"
#include "support/TouchDriver.h"

namespace ui_test {

class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
    }
    ~UiTest() override { testing_support::startFresh(); }

    void SetUp() override {
        scene = std::make_shared<engine::Scene>();
        engine::Director::instance().replaceScene(scene);
    }

    void TearDown() override {
        engine::Director::reset();
        scene.reset();
    }

    // A frame `name` of a texture of no file, of the given size.
    static void addFrame(const std::string& name, double width, double height) {
        auto frame = std::make_shared<engine::SpriteFrame>();
        frame->name = name;
        frame->texture = std::make_shared<engine::Texture>();
        frame->texture->path = "test-sheet.png";
        frame->rect = {{0, 0}, {width, height}};
        frame->originalSize = {width, height};
        engine::SpriteFrameCache::instance().addSpriteFrame(frame, name);
    }

    template <class T>
    T* add(std::shared_ptr<T> node, engine::Node* parent = nullptr, int z = 0) {
        T* raw = node.get();
        (parent ? parent : scene.get())->addChild(std::move(node), z);
        return raw;
    }

    int logsMentioning(const std::string& word) const {
        int n = 0;
        for (const auto& line : logs)
            n += line.find(word) != std::string::npos;
        return n;
    }

    std::shared_ptr<engine::Scene> scene;
    testing_support::TouchDriver touch;
    std::vector<std::string> logs;
};

}  // namespace ui_test

#pragma once
// The fixture of scene tests of screens: any screen (or any layout, as a plain screen) is built headless on
// a running scene on a display of the design's size, and a test taps its buttons by field path
// ("okButton", "commonDialogFrame1Ui.closeButton") through the touch driver, steps frames and asserts on
// nodes, sounds and models.
//
// Each test starts clean: a fresh director and scene, the shipped resources with a recording picture cache
// and audio device (sound effects on), the input dispatchers, the screen framework's shared lists and
// flags, the class registry's built-in classes only, the player and notebook models, and the central object
// with its two refresh loops running, so that every registered screen's `fastTick` runs each frame and its
// `tick` each second of game time.
//
// A screen that asks for a field its layout lacks writes a line that fails the test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "engine/scene/Scene.h"
#include "support/RecordingAudioDevice.h"
#include "support/RecordingResourceCache.h"
#include "support/TouchDriver.h"

namespace testing_support {

class ScreenTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = TouchDriver::kFrame;

    void SetUp() override;
    void TearDown() override;

    // Makes a screen of class `T` and puts it on the running scene.
    template <class T, class... Args>
    std::shared_ptr<T> show(Args&&... args) {
        auto ui = BaseUi::make<T>(std::forward<Args>(args)...);
        scene->addChild(ui);
        return ui;
    }
    // A plain screen of the layout ccs/ui/<folder>/<name>, on the running scene.
    std::shared_ptr<BaseUi> showLayout(const std::string& folder, const std::string& name);

    // Taps the node at the end of `path`, field by field from `screen`; false (and a test failure naming
    // the reason) when a field is missing or the node is not shown.
    bool tap(BaseUi& screen, const std::string& path);
    // The node at the end of `path` from `screen`, or nullptr.
    engine::Node* find(BaseUi& screen, const std::string& path);

    // Frames of 1/60 s, with the refresh loops.
    void runFrames(int frames);
    void runFor(double seconds);

    // Searched before the shipped resources, for layouts of the test's own.
    void addResourceFolder(const std::string& folder);

    // How many times the sound "click" played.
    int clickSounds() const;
    bool loggedLineWith(const std::string& text) const;

    std::shared_ptr<engine::Scene> scene;
    TouchDriver touch;
    std::shared_ptr<RecordingResourceCache> cache = std::make_shared<RecordingResourceCache>();
    std::shared_ptr<RecordingAudioDevice> audio = std::make_shared<RecordingAudioDevice>();
    std::vector<std::string> logged;
};

}  // namespace testing_support

/*
 * Sets up a headless running scene for each test and gives the test short ways to act on it and
 * ask about it. SetUp puts the scene on the director before starting the central object, then
 * installs the recorders and the log sink; TearDown drops the scene and starts fresh. Taps and
 * frames go through the touch driver, while the sound and log questions only read what the
 * recorders and the sink have gathered.
 */
#include "support/ScreenTest.h"

#include <cmath>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/managers/AudioManger.h"
#include "app/models/ModelServices.h"
#include "app/network/base.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

namespace testing_support {

void ScreenTest::SetUp() {
    auto& director = engine::Director::instance();
    director.setWinSize({CONFIG_VELMORA_DESIGN_WIDTH, CONFIG_VELMORA_DESIGN_HEIGHT});
    scene = std::make_shared<engine::Scene>();
    director.replaceScene(scene);
    base().init();
    base().fastTickInit();
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    ResourceCache::install(cache);
    AudioDevice::install(audio);
    AudioManger::instance().setSwitches([] { return 1LL; }, [] { return 1LL; });
    // The shipped language table is there from the start, so the models' texts (a gate's refusal, ...)
    // come from it as they do in the client once its language is loaded.
    ModelServices::setText([](const std::string& key, const std::vector<std::string>& values) {
        // A key without values takes the one-argument getlocal, so its text is fetched without a
        // list of values to fill in.
        return values.empty() ? getlocal(key) : getlocal(key, {values.begin(), values.end()});
    });
    // The sink holds `this`, so it may be called only while the fixture lives. ADD_FAILURE marks
    // the test failed but lets it run on, so one run can report several missing fields.
    engine::Log::setSink([this](const std::string& line) {
        logged.push_back(line);
        if (line.starts_with(BaseUi::kMissingFieldLine)) ADD_FAILURE() << line;
    });
}

void ScreenTest::TearDown() {
    scene.reset();
    startFresh();
}

std::shared_ptr<BaseUi> ScreenTest::showLayout(const std::string& folder, const std::string& name) {
    auto ui = BaseUi::make<BaseUi>(BaseUi::uiPath(folder, name));
    scene->addChild(ui);
    return ui;
}

engine::Node* ScreenTest::find(BaseUi& screen, const std::string& path) {
    return touch.find(path, &screen);
}

bool ScreenTest::tap(BaseUi& screen, const std::string& path) {
    engine::Node* node = touch.find(path, &screen);
    const bool tapped = node && touch.tap(node);
    if (!tapped)
        ADD_FAILURE() << "cannot tap " << path << " on " << screen.className() << ": " << touch.lastError();
    return tapped;
}

void ScreenTest::runFrames(int frames) {
    TouchDriver::runFrames(frames);
}

void ScreenTest::runFor(double seconds) {
    // Rounds to the nearest whole frame: at 1/60 s a frame, 0.5 s gives 30. Truncating could lose
    // a frame when the division lands just below a whole number.
    runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void ScreenTest::addResourceFolder(const std::string& folder) {
    engine::FileUtils::instance().addSearchPath(folder, true);
}

int ScreenTest::clickSounds() const {
    int count = 0;
    // "click" may stand anywhere after the "effect " prefix, so a longer sound name that contains
    // it counts too.
    for (const auto& call : audio->calls)
        if (call.starts_with("effect ") && call.find("click") != std::string::npos) ++count;
    return count;
}

bool ScreenTest::loggedLineWith(const std::string& text) const {
    for (const auto& line : logged)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support

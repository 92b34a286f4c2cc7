#include "support/ScreenTest.h"

#include <cmath>

#include "app/config/BuildConfig.h"
#include "app/config/audioCfg.h"
#include "app/core/ui/layout/LayoutCache.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/layout/RedPointSource.h"
#include "app/managers/AudioManger.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/media/FontCache.h"
#include "engine/media/PictureSizes.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/TouchDispatcher.h"

namespace testing_support {

void ScreenTest::SetUp() {
    engine::Director::reset();
    auto& director = engine::Director::instance();
    director.setWinSize({CONFIG_VELMORA_DESIGN_WIDTH, CONFIG_VELMORA_DESIGN_HEIGHT});
    scene = std::make_shared<engine::Scene>();
    director.replaceScene(scene);
    base().reset();
    base().init();
    base().fastTickInit();
    engine::TouchDispatcher::instance().reset();
    engine::KeyDispatcher::instance().reset();
    auto& files = engine::FileUtils::instance();
    files.reset();
    files.setResourceRoot(FLEET_SOURCE_DIR "/res");
    ResourceCache::install(cache);
    AudioDevice::install(audio);
    AudioManger::reset();
    AudioManger::instance().setSwitches([] { return 1LL; }, [] { return 1LL; });
    engine::Log::setSink([this](const std::string& line) {
        logged.push_back(line);
        if (line.starts_with(BaseUi::kMissingFieldLine)) ADD_FAILURE() << line;
    });
    resetShared();
}

void ScreenTest::TearDown() {
    base().reset();
    engine::Director::reset();
    scene.reset();
    resetShared();
    engine::TouchDispatcher::instance().reset();
    engine::KeyDispatcher::instance().reset();
    engine::Log::setSink({});
    AudioManger::reset();
    audioCfg::reset();
    ResourceCache::install(nullptr);
    AudioDevice::install(nullptr);
    engine::SpriteFrameCache::instance().reset();
    engine::TextureCache::instance().reset();
    engine::PictureSizes::instance().reset();
    engine::FontCache::instance().reset();
    engine::FileUtils::instance().reset();
}

void ScreenTest::resetShared() {
    LayoutCache::instance().reset();
    BaseUi::resetShared();
    engine::ClassRegistry::instance().restoreBuiltIns();
    RedPointSource::install(nullptr);
    buttonGlobalDisable = false;
    listViewGlobalTouchBegin = false;
    Player::instance().reset();
    Misc::instance().reset();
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
    runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

void ScreenTest::addResourceFolder(const std::string& folder) {
    engine::FileUtils::instance().addSearchPath(folder, true);
}

int ScreenTest::clickSounds() const {
    int count = 0;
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

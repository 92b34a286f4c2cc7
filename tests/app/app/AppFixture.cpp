/*
 * Puts the process-wide singletons of the client into a known state around each test and gives the
 * tests ways to drive it. SetUp installs fake devices and resets the shared objects; TearDown
 * resets them again and takes the fakes out. In between, a test moves time with runFrames, reads
 * what went out through the recording fakes and feeds server replies back with answer. The log
 * sink and the toast presenter point into the fixture, so they must not outlive it.
 */
#include "AppFixture.h"

#include <cstdlib>
#include <ctime>

#include "app/app/ClassRegistration.h"
#include "app/app/MainLoadingScene.h"
#include "app/app/MyApp.h"
#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/config/ServerCfg.h"
#include "app/config/ShieldCfg.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/resCfg.h"
#include "app/managers/AudioDevice.h"
#include "app/managers/AudioManger.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"
#include "app/network/NetworkToast.h"
#include "app/network/SocketHelper.h"
#include "app/network/StatsHelper.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/PictureSizes.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/TouchDispatcher.h"
#include "support/AppState.h"
#include "support/RecordingAudioDevice.h"

namespace app_test {

void AppTest::SetUp() {
    installFreshDevices(kEvening);
    // SetUp may run several times on one fixture, so what an earlier case captured has to be
    // cleared here.
    lines.clear();
    toasts.clear();
    pictures_ = std::make_unique<testing_support::TempDir>();

    engine::Log::setSink([this](const std::string& line) { lines.push_back(line); });
    // The reset must precede the two calls after it, which set up the shipped resources and then
    // the test's own folder, searched ahead of them.
    engine::FileUtils::instance().reset();
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    engine::FileUtils::instance().addSearchPath(pictures_->path().string(), true);
    StatsHelper::reset();
    engine::Director::reset();
    engine::TouchDispatcher::instance().reset();
    engine::KeyDispatcher::instance().reset();
    base().reset();
    SocketHelper::instance().dispose();
    NetworkToast::setPresenter([this](const std::string& text) { toasts.push_back(text); });

    testing_support::resetConfigurationAndModels();
    shieldCfg().reset();
    MainLoadingScene::installPreload(nullptr);
}

void AppTest::TearDown() {
    // The presenter captures this fixture, so it goes before anything else is torn down.
    NetworkToast::setPresenter(nullptr);
    SocketHelper::instance().dispose();
    base().reset();
    engine::Director::reset();
    engine::TouchDispatcher::instance().reset();
    engine::KeyDispatcher::instance().reset();
    MainLoadingScene::installPreload(nullptr);
    // Replaces whatever app object the test created, while the fake devices are still installed.
    MyApp::create(engine::DeviceService::targetPlatform());
    PlatformManager::reload();
    ClassRegistration::instance().reset();
    engine::ClassRegistry::instance().restoreBuiltIns();
    GameConfigStore::instance().reset();
    ModelServices::reset();
    resCfg::reset();
    commonCfg::reset();
    AudioManger::reset();
    wzCfg().reset();
    shieldCfg().reset();
    engine::SpriteFrameCache::instance().reset();
    engine::TextureCache::instance().reset();
    engine::PictureSizes::instance().reset();
    // The devices are removed after the resets above, so that whatever those still call meets the
    // fakes.
    ResourceCache::install(nullptr);
    AudioDevice::install(nullptr);
    StatsHelper::reset();
    engine::SocketService::install(nullptr);
    engine::HttpClient::install(nullptr);
    engine::PhoneBridge::install(nullptr);
    engine::Random::install(nullptr);
    engine::Clock::install(nullptr);
    engine::KeyValueStore::install(nullptr);
    engine::FileUtils::instance().reset();
    // Cleared last, so that lines logged during the teardown still have a live sink; after this
    // nothing holds the fixture's pointer through the log.
    engine::Log::setSink({});
}

void AppTest::registerEverything() {
    // Slices count from 1 and the last one is included; all run in one go, with no frames in
    // between.
    for (int slice = 1; slice <= ClassRegistration::kSlices; ++slice)
        ClassRegistration::includeOnceOnFrame(slice);
}

void AppTest::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so code run by the frame reads the time at the frame's end; the
        // program's fixed-frame loop keeps the same order. 60 frames make one second.
        clock->advance(kFrame);
        engine::Director::instance().mainLoop(kFrame);
    }
}

std::vector<nlohmann::json> AppTest::iosCalls(const std::string& method) const {
    std::vector<nlohmann::json> records;
    for (const auto& call : bridge->calls())
        if (call.kind == engine::RecordingPhoneBridge::Call::Kind::Ios && call.className == "platform" &&
            call.method == method)
            records.push_back(call.args);
    return records;
}

// Only the header is written, so the file can be sized but not decoded as an image.
void AppTest::addPicture(const std::string& relative, int width, int height) {
    // A PNG header is all that sizing reads, whatever the file's name says.
    std::string header = "\x89PNG\r\n\x1a\n";
    // The explicit length 4 is needed because the literal starts with zero bytes, at which a plain
    // conversion would stop. 0x0d is 13, the length of the IHDR data.
    header += std::string("\0\0\0\x0d", 4) + "IHDR";
    // PNG stores sizes with the highest byte first: a width of 640, or 0x0280, becomes 00 00 02
    // 80.
    for (int value : {width, height})
        for (int shift : {24, 16, 8, 0})
            header += static_cast<char>((value >> shift) & 0xff);
    header += std::string(8, '\0');
    pictures_->write(relative, header);
}

std::vector<std::string> AppTest::sentCommands() const {
    std::vector<std::string> commands;
    for (const auto& request : socket->requests())
        commands.push_back(request.command);
    return commands;
}

// Index counts from 0. The reply is taken by value, so the caller's copy stays as it was; its cmd
// and rnum are overwritten with those of the request, which tie the answer to it.
void AppTest::answer(std::size_t index, nlohmann::json reply) {
    // A failed ASSERT leaves only this function; the calling test goes on without the answer.
    ASSERT_LT(index, socket->requests().size());
    const auto request = nlohmann::json::parse(socket->requests()[index].text);
    reply["cmd"] = request["cmd"];
    reply["rnum"] = request["rnum"];
    // Queues the text on the fake socket; the poll and the tick after it carry the reply on to the
    // callback without running a frame.
    socket->reply(reply.dump());
    socket->poll();
    SocketHelper::instance().tick();
}

// Matches any part of a line, case included, among those captured since the last SetUp.
bool AppTest::logged(const std::string& part) const {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace app_test

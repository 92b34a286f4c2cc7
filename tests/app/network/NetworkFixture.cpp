/*
 * Puts the client on a recording fake socket and a virtual clock, then drives it by hand. SetUp
 * installs the fakes before it resets the models and the request queue, and TearDown takes
 * recorders and fakes away again. A test issues a request, finds it in the socket's list by index
 * and hands back a reply with answer, which goes through deliver into SocketHelper. Of these
 * methods, only step moves the clock.
 */
#include "NetworkFixture.h"

#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/config/WzCfg.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "app/network/NetworkToast.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/TouchDispatcher.h"

// Also runs in the middle of a test, after TearDown, to give a case of a table a fresh client, so
// it must clear the recorders as well as the singletons.
void NetworkTest::SetUp() {
    toasts.clear();
    lines.clear();
    engine::KeyValueStore::install(std::make_shared<engine::MemoryStore>());
    engine::Log::setSink([this](const std::string& line) { lines.push_back(line); });
    clock = std::make_shared<engine::VirtualClock>(kStart);
    engine::Clock::install(clock);
    engine::FileUtils::instance().reset();
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    platCfg().reset();
    loadBuildConfig();
    wzCfg().reset();
    engine::Director::reset();
    engine::TouchDispatcher::instance().reset();
    engine::KeyDispatcher::instance().reset();
    engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());
    socket = std::make_shared<engine::FakeSocketService>();
    engine::SocketService::install(socket);
    Player::instance().reset();
    SwitchRecord::instance().reset();
    ModelCenter::instance().reset();
    Misc::instance().reset();
    base().reset();
    SocketHelper::instance().dispose();
    NetworkToast::setPresenter([this](const std::string& text) { toasts.push_back(text); });
}

void NetworkTest::TearDown() {
    // The presenter captures this fixture, so it must be gone before the fixture is destroyed.
    NetworkToast::setPresenter(nullptr);
    SocketHelper::instance().dispose();
    base().reset();
    ModelCenter::instance().reset();
    ModelServices::reset();
    Misc::instance().reset();
    SwitchRecord::instance().reset();
    Player::instance().reset();
    engine::SocketService::install(nullptr);
    engine::Director::reset();
    engine::TouchDispatcher::instance().reset();
    engine::KeyDispatcher::instance().reset();
    loadBuildConfig();
    engine::FileUtils::instance().reset();
    engine::Clock::install(nullptr);
    engine::KeyValueStore::install(nullptr);
    engine::Log::setSink({});
}

void NetworkTest::step(double seconds) {
    constexpr double kFrame = 0.1;
    // The added half rounds to the nearest frame: 0.3 / 0.1 comes out just under 3 in binary, and
    // the cast alone would run 2 frames. Less than 0.05 s runs none.
    for (int frames = static_cast<int>(seconds / kFrame + 0.5); frames > 0; --frames) {
        clock->advance(kFrame);
        engine::Director::instance().mainLoop(kFrame);
    }
}

void NetworkTest::answer(std::size_t index, const nlohmann::json& reply) {
    ASSERT_LT(index, socket->requests().size());
    nlohmann::json full = reply;
    const nlohmann::json request = nlohmann::json::parse(socket->requests()[index].text);
    // Command and number are copied from the recorded request, over whatever the test put there,
    // so the reply belongs to that request.
    full["cmd"] = request["cmd"];
    full["rnum"] = request["rnum"];
    socket->reply(full.dump());
    deliver();
}

void NetworkTest::deliver() {
    // Polling first lets a reply queued just now be handled by the tick of this same call.
    socket->poll();
    SocketHelper::instance().tick();
}

nlohmann::ordered_json NetworkTest::sent(std::size_t index) const {
    if (index >= socket->requests().size()) {
        ADD_FAILURE() << "no request " << index << " was sent";
        // With null, a caller's lookup such as sent(0)["cmd"] still works, so the test reports the
        // failure and goes on.
        return nullptr;
    }
    return nlohmann::ordered_json::parse(socket->requests()[index].text);
}

std::vector<std::string> NetworkTest::sentCommands() const {
    std::vector<std::string> commands;
    for (const auto& request : socket->requests())
        commands.push_back(request.command);
    return commands;
}

bool NetworkTest::waitShown() const {
    return base().isWaitShown();
}

bool NetworkTest::logged(const std::string& part) const {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

/*
 * Starts the client inside the test process and drives it frame by frame. The constructor installs
 * the clock, the network services and the log sink before startClient, so that the start-up
 * already runs on them; the destructor disconnects, ends the director and then calls startFresh.
 * runFor and reachMainScene both go through runFrame, which keeps the virtual clock and the
 * director's main loop in step.
 */
#include "ScreensClient.h"

#include "app/app/ClientStart.h"
#include "app/network/SocketHelper.h"
#include "app/scenes/MainScene.h"
#include "app/ui/login/LoginSceneUi.h"
#include "engine/core/Log.h"
#include "engine/net/AsioSocketService.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/NetworkPoll.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/FreshProcess.h"

namespace screens_test {

ScreensClient::ScreensClient(const testing_support::TestServerProcess& server)
    : clock_(std::make_shared<engine::VirtualClock>(engine::SystemClock().now())) {
    engine::Clock::install(clock_);
    engine::SocketService::install(std::make_shared<engine::AsioSocketService>());
    engine::HttpClient::install(std::make_shared<engine::CurlHttpClient>());
    // The sink holds its own share of the line buffer, so the buffer stays valid for as long as
    // the sink is installed, even past this object.
    engine::Log::setSink([lines = lines_](const std::string& line) { lines->push_back(line); });
    ClientStart start;
    start.resources = FLEET_SOURCE_DIR "/res";
    start.writable = writable_.path();
    start.gate = server.url("");
    start.sound = false;
    start.fastStart = true;
    startClient(start);
    LoginSceneUi::enableAutoLogin();
}

ScreensClient::~ScreensClient() {
    // Closed before the server stops, so that it need not wait for the client.
    engine::SocketService::current().disConnect();
    engine::Director::instance().end();
    testing_support::startFresh();
}

void ScreensClient::runFrame() {
    engine::awaitNetworkAnswers(SocketHelper::kTimeout);
    // The clock moves before the main loop runs, and by the same step, so code that reads the
    // clock within a frame sees that frame's time.
    clock_->advance(kFrame);
    engine::Director::instance().mainLoop(kFrame);
}

void ScreensClient::runFor(double seconds) {
    // Added-up sixtieths can end a hair below `seconds`; the 1e-9 keeps that rounding from costing
    // an extra frame, so one second is 60 frames.
    for (double passed = 0; passed < seconds - 1e-9; passed += kFrame)
        runFrame();
}

bool ScreensClient::reachMainScene(double seconds) {
    auto& director = engine::Director::instance();
    for (double passed = 0; passed < seconds; passed += kFrame) {
        auto scene = director.runningScene();
        // Checked before each frame, so a client already in the main scene runs none. The name
        // alone is not enough: the scene must also be running.
        if (scene && scene->isRunning() && director.runningSceneName() == MainScene::kName) return true;
        runFrame();
    }
    return false;
}

std::vector<std::string> ScreensClient::takeLines() {
    std::vector<std::string> taken;
    // Swapping empties the shared buffer itself, so the sink goes on writing to the same vector.
    taken.swap(*lines_);
    return taken;
}

}  // namespace screens_test

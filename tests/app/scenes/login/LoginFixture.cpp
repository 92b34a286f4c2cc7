/*
 * Builds a complete client on fake devices for the login tests and plays the servers' side of the
 * login. SetUp has to run first; a test then chooses a zone, starts a login and answers the
 * client's requests in the order they are sent. The answering methods end in deliver(), which
 * brings the answer into the client before they return, so a test can check the outcome on its
 * next line. What the client does by itself is caught by callbacks set in SetUp, which append to
 * the fixture's lists.
 */
#include "LoginFixture.h"

#include "app/app/MyApp.h"
#include "app/config/BuildConfig.h"
#include "app/config/ServerCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/network/NetworkToast.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/platform/DefaultHttpRequest.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

namespace login_test {
namespace {

// The JSON argument is ignored, so the tests tell these scenes apart by their registered name
// alone.
void registerPlainScene(const std::string& name) {
    engine::ClassRegistry::instance().add<engine::Scene>(
        name, [](const nlohmann::json&) { return std::make_shared<engine::Scene>(); });
}

}  // namespace

void LoginTest::SetUp() {
    tornDown_ = false;
    useFakeDevices(kNow);
    writable = std::make_unique<testing_support::TempDir>();
    toasts.clear();
    lines.clear();
    errors.clear();
    redPoints.clear();

    // Set before the configuration is loaded below, so that lines logged while loading are kept
    // too.
    engine::Log::setSink([this](const std::string& line) { lines.push_back(line); });
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(FLEET_SOURCE_DIR "/res");
    files.setWritablePath(writable->path());
    loadBuildConfig();
    setHttpGetter([](const std::string& url, HttpAnswer answer) {
        // The client is looked up at each request instead of being held, so the one current at
        // that moment is used. Only the ok flag and the body go on; the HTTP status is dropped.
        engine::HttpClient::current().get(url,
                                          [answer = std::move(answer)](const engine::HttpResponse& response) {
                                              answer(response.ok, response.body);
                                          });
    });
    // runningScene() gives "Scene" for this one, which the tests read as "the login has entered no
    // scene".
    engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());

    commonCfg::load("en");
    resCfg::load("en");
    MyApp::create(engine::TargetPlatform::Linux);
    PlatformManager::reload(engine::TargetPlatform::Linux);
    NetworkToast::setPresenter([this](const std::string& text) { toasts.push_back(text); });
    for (const char* key : {"REDPOINT_ALLIANCE_BOSS", "REDPOINT_ALLIANCE_IMPEACH"})
        RedPointCenter::instance().addEventListener(
            key, [this, key](bool on) { redPoints.emplace_back(key, on); });
    for (const char* scene : {"LoginScene", "MainScene", "videoLayer"})
        registerPlainScene(scene);
}

// The flag starts as true, so a TearDown without a SetUp before it does nothing.
void LoginTest::TearDown() {
    // A table's last case has torn its client down already.
    if (tornDown_) return;
    tornDown_ = true;
    testing_support::startFresh();
    writable.reset();
}

// Each zone is one comma-separated line: game host, game port, chat host, chat port, zone number,
// then the shared tail and the name. Zone 8 has the same hosts but other ports, so a connect to
// the wrong zone shows in its port.
void LoginTest::chooseZone(const std::string& tokenBase) {
    const std::string tail = "," + tokenBase + ",http://stats.test/,0,,,";
    serverCfg().setServerTable(nlohmann::json::array(
        {{{"openserver", 1},
          {"ko",
           {std::string(kGameHost) + "," + std::to_string(kGamePort) + "," + kChatHost + "," +
                std::to_string(kChatPort) + ",7" + tail + "Harbour 7",
            std::string(kGameHost) + ",7101," + kChatHost + ",7102,8" + tail + "Harbour 8"}}}}));
    ASSERT_TRUE(setServerConfig(kZone));
}

// Asked for anew at each call, so that after a PlatformManager::reload the tests speak to the new
// helper.
DefaultHelper& LoginTest::road() {
    return PlatformManager::instance().getDefaultHelper();
}

void LoginTest::login(std::optional<std::string> username, std::optional<std::string> password) {
    DefaultHelper::LoginData data;
    data.username = std::move(username);
    data.password = std::move(password);
    data.errorCall = [this](long long code) { errors.push_back(code); };
    road().Login(std::move(data));
}

void LoginTest::connect(const std::string& result) {
    socket->finishConnect(result);
    deliver();
}

void LoginTest::answerToken(const nlohmann::json& reply) {
    answerTokenText(reply.dump());
}

// A failed ASSERT leaves only this method; the test itself runs on with the failure recorded.
void LoginTest::answerTokenText(const std::string& body) {
    ASSERT_TRUE(http->answer("getaccess_token.php", body)) << "no token request is waiting";
    deliver();
}

// Searches from the newest request back, so after a repeated login the latest one is answered.
// "cmd" and "rnum" are copied from the request into the reply, which ties the two together; that
// is why `reply` is taken by value.
void LoginTest::answerGame(const std::string& command, nlohmann::json reply) {
    const auto& requests = socket->requests();
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
        if (it->command != command) continue;
        const auto request = nlohmann::json::parse(it->text);
        reply["cmd"] = request["cmd"];
        reply["rnum"] = request["rnum"];
        socket->reply(reply.dump());
        deliver();
        return;
    }
    ADD_FAILURE() << "no \"" << command << "\" was sent";
}

nlohmann::json LoginTest::tokenOk() {
    return {{"ret", 0},
            {"uid", 501},
            {"client_ip", "10.0.0.9"},
            {"access_token", "tok-secret-1"},
            {"logints", 1699999990},
            {"server_msg", ""}};
}

// Needs a chosen zone. The order is fixed, since each answer makes the client send the request
// that the next line answers.
void LoginTest::runLogin(const nlohmann::json& loginReply) {
    login();
    connect();
    answerToken(tokenOk());
    answerGame("user.check", {{"ret", 0}, {"data", nlohmann::json::object()}});
    answerGame("user.login", loginReply);
}

// The socket is polled before the tick, because the tick hands over what the poll has brought in.
// The clock stands still here, so answering takes no virtual time.
void LoginTest::deliver() {
    http->poll();
    socket->poll();
    SocketHelper::instance().tick();
}

void LoginTest::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame already sees its own time.
        clock->advance(kFrame);
        engine::Director::instance().mainLoop(kFrame);
    }
}

std::string LoginTest::runningScene() const {
    return engine::Director::instance().runningSceneName();
}

std::vector<std::string> LoginTest::sentCommands() const {
    std::vector<std::string> commands;
    for (const auto& request : socket->requests())
        commands.push_back(request.command);
    return commands;
}

// Filtered by script name, as the client sends other HTTP requests too, such as the device report.
std::vector<std::string> LoginTest::tokenUrls() const {
    std::vector<std::string> urls;
    for (const auto& url : http->requestedUrls())
        if (url.find("getaccess_token.php") != std::string::npos) urls.push_back(url);
    return urls;
}

bool LoginTest::logged(const std::string& part) const {
    for (const auto& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

bool LoginTest::waitShown() const {
    return base().isWaitShown();
}

}  // namespace login_test

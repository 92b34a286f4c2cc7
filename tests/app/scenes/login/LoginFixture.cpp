#include "LoginFixture.h"

#include "support/AppState.h"

#include <cstdlib>
#include <ctime>

#include "app/app/ClassRegistration.h"
#include "app/app/MyApp.h"
#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/config/ServerCfg.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/loginCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/managers/AudioManger.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"
#include "app/network/ChatServerMessages.h"
#include "app/network/NetworkToast.h"
#include "app/network/SocketHelper.h"
#include "app/network/StatsHelper.h"
#include "app/network/base.h"
#include "app/platform/DefaultHttpRequest.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/LoginScene.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/TouchDispatcher.h"

namespace login_test {
namespace {

void registerPlainScene(const std::string& name) {
    engine::ClassRegistry::instance().add<engine::Scene>(
        name, [](const nlohmann::json&) { return std::make_shared<engine::Scene>(); });
}

}  // namespace

void LoginTest::SetUp() {
    tornDown_ = false;
    installFreshDevices(kNow);
    writable = std::make_unique<testing_support::TempDir>();
    toasts.clear();
    lines.clear();
    errors.clear();
    redPoints.clear();

    engine::Log::setSink([this](const std::string& line) { lines.push_back(line); });
    auto& files = engine::FileUtils::instance();
    files.reset();
    files.setResourceRoot(FLEET_SOURCE_DIR "/res");
    files.setWritablePath(writable->path());
    setHttpGetter([](const std::string& url, HttpAnswer answer) {
        engine::HttpClient::current().get(url,
                                          [answer = std::move(answer)](const engine::HttpResponse& response) {
                                              answer(response.ok, response.body);
                                          });
    });
    engine::Director::reset();
    engine::TouchDispatcher::instance().reset();
    engine::KeyDispatcher::instance().reset();
    engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());

    testing_support::resetConfigurationAndModels();
    loginCfg::reset();
    commonCfg::load("en");
    resCfg::load("en");
    AudioManger::reset();
    StatsHelper::reset();
    base().reset();
    SocketHelper::instance().dispose();
    ChatServerMessages::setRankSource({});
    MyApp::create(engine::TargetPlatform::Linux);
    PlatformManager::reload(engine::TargetPlatform::Linux);
    NetworkToast::setPresenter([this](const std::string& text) { toasts.push_back(text); });
    RedPointCenter::reset();
    for (const char* key : {"REDPOINT_ALLIANCE_BOSS", "REDPOINT_ALLIANCE_IMPEACH"})
        RedPointCenter::instance().addEventListener(
            key, [this, key](bool on) { redPoints.emplace_back(key, on); });
    LoginScene::setLoginSceneUiMaker({});
    LoginScene::setDebugModelDialogOpener({});
    setFbFriendsHandler({});
    for (const char* scene : {"LoginScene", "MainScene", "videoLayer"})
        registerPlainScene(scene);
}

void LoginTest::TearDown() {
    // A table's last case has torn its client down already.
    if (tornDown_) return;
    tornDown_ = true;
    NetworkToast::setPresenter(nullptr);
    RedPointCenter::reset();
    LoginScene::setLoginSceneUiMaker({});
    LoginScene::setDebugModelDialogOpener({});
    setFbFriendsHandler({});
    ChatServerMessages::setRankSource({});
    SocketHelper::instance().dispose();
    base().reset();
    engine::Director::reset();
    engine::TouchDispatcher::instance().reset();
    engine::KeyDispatcher::instance().reset();
    engine::ClassRegistry::instance().restoreBuiltIns();
    MyApp::create(engine::DeviceService::targetPlatform());
    PlatformManager::reload();
    ClassRegistration::instance().reset();
    GameConfigStore::instance().reset();
    ModelServices::reset();
    ModelCenter::instance().reset();
    Player::instance().reset();
    Misc::instance().reset();
    SwitchRecord::instance().reset();
    Setting::instance().reset();
    AudioManger::reset();
    StatsHelper::reset();
    resCfg::reset();
    commonCfg::reset();
    loginCfg::reset();
    wzCfg().reset();
    platCfg().reset();
    loadBuildConfig();
    serverCfg().reset();
    setHttpGetter({});
    engine::SpriteFrameCache::instance().reset();
    engine::TextureCache::instance().reset();
    ResourceCache::install(nullptr);
    AudioDevice::install(nullptr);
    engine::SocketService::install(nullptr);
    engine::HttpClient::install(nullptr);
    engine::PhoneBridge::install(nullptr);
    engine::Random::install(nullptr);
    engine::Clock::install(nullptr);
    engine::KeyValueStore::install(nullptr);
    engine::FileUtils::instance().reset();
    engine::Log::setSink({});
    writable.reset();
}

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

void LoginTest::answerTokenText(const std::string& body) {
    ASSERT_TRUE(http->answer("getaccess_token.php", body)) << "no token request is waiting";
    deliver();
}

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

void LoginTest::runLogin(const nlohmann::json& loginReply) {
    login();
    connect();
    answerToken(tokenOk());
    answerGame("user.check", {{"ret", 0}, {"data", nlohmann::json::object()}});
    answerGame("user.login", loginReply);
}

void LoginTest::deliver() {
    http->poll();
    socket->poll();
    SocketHelper::instance().tick();
}

void LoginTest::runFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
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

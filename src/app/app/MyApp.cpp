#include "app/app/MyApp.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/app/LocalPushPlan.h"
#include "app/app/MainLoadingScene.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PictureSizeTable.h"
#include "app/config/ServerCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/NetworkToast.h"
#include "app/network/SocketHelper.h"
#include "app/network/StatsHelper.h"
#include "app/network/base.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/device/PhoneBridge.h"
#include "engine/scene/Director.h"

namespace {
// The phone's class that schedules and cancels local notifications on iOS.
constexpr const char* kIosPlatformClass = "platform";

std::unique_ptr<MyApp>& slot() {
    static std::unique_ptr<MyApp> app;
    return app;
}

double wholeSecondsNow() {
    return std::floor(getMS());
}
}  // namespace

MyApp::MyApp(engine::TargetPlatform target) : target_(target) {}

MyApp& MyApp::instance() {
    if (!slot()) slot() = std::make_unique<MyApp>();
    return *slot();
}

MyApp& MyApp::create(engine::TargetPlatform target) {
    slot() = std::make_unique<MyApp>(target);
    return *slot();
}

bool MyApp::isIos() const {
    return target_ == engine::TargetPlatform::IPhone || target_ == engine::TargetPlatform::IPad;
}

void MyApp::run() {
    // The red-point tree is the layouts' badge source from the first screen on.
    RedPointCenter::instance();
    // The request queue's replies are handed over every frame from now on, whatever scene shows.
    SocketHelper::instance().startReplyPump();
    // Before the first picture is shown, so that a missing one already has its size.
    loadPictureSizeTable();
    enterScene(MainLoadingScene::kName);
    if (isIos()) removeAllPushes();
}

void MyApp::removeAllPushes() {
    nlohmann::json result;
    engine::PhoneBridge::current().callClassMethod(kIosPlatformClass, "removeAllPushByTag",
                                                   {{"tag", LocalNotification::kTag}}, result);
}

void MyApp::onEnterBackground() {
    auto plan = LocalPushPlan::make(getMS(), static_cast<double>(base().serverTime));
    // Other targets schedule no local notifications: the plan is worked out and left.
    if (isIos()) {
        for (const auto& notification : plan) {
            nlohmann::json result;
            engine::PhoneBridge::current().callClassMethod(kIosPlatformClass, "pushMessage",
                                                           notification.record(), result);
        }
    }
    StatsHelper::userLossStat();
    Misc::instance().setSwitchOutTime(wholeSecondsNow());
}

void MyApp::onEnterForeground() {
    if (isIos()) removeAllPushes();

    if (Player::instance().tutorial().noCharacterYet()) {
        // A global timer: it must survive whatever scene is showing, an intro included.
        engine::Director::instance().scheduler().scheduleOnce(
            [](double) {
                base().init();
                base().fastTickInit();
                MyApp::instance().enterScene("MainScene");
            },
            kNewPlayerReturnDelay);
    }

    if (wholeSecondsNow() - Misc::instance().getSwitchOutTime() > kMaxAwaySeconds) {
        base().cancleWait();
        SocketHelper::instance().cancleAllWaitQueue();
        if (const long long uid = Player::instance().uid()) loginAgain(uid);
    }
}

void MyApp::loginAgain(const nlohmann::json& uid) {
    auto login = [uid] {
        // Only checked: a successful reply refreshes the models, a failed one shows its error.
        GameRequests::unguarded().userLogin([](const engine::Reply& reply) { base().checkServerData(reply); },
                                            uid);
    };
    auto& socket = SocketHelper::instance();
    if (socket.isConnected()) {
        login();
        return;
    }
    // The game socket went down while the app was away: the login would go nowhere.
    const auto& cfg = serverCfg();
    if (!cfg.serverHost || !cfg.serverPort) {
        engine::log("no game server to connect to again; no new login");
        return;
    }
    socket.socketConnect(
        *cfg.serverHost, *cfg.serverPort,
        [login](const std::string&, const std::string& result) {
            if (result == engine::SocketService::kConnectSuccess) {
                login();
                return;
            }
            engine::log("the game socket could not be opened again: ", result);
            NetworkToast::show(getlocal(Base::kNetworkErrorText));
        },
        cfg.useTls ? engine::Transport::Tls : engine::Transport::Plain);
}

void MyApp::enterScene(const std::string& name) {
    engine::Director::instance().enterScene(name);
}

void MyApp::enterScene(const std::string& name, const nlohmann::json& args) {
    engine::Director::instance().enterScene(name, args);
}

namespace {
const engine::ResetRegistry::Entry kReset{"MyApp", engine::ResetRegistry::Layer::Game,
                                          [] { slot().reset(); }};
}  // namespace

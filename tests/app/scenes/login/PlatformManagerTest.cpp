// The platform manager: the bridge module of each target, the development build's own answers, what a
// release build forwards, the advertising id, the device id, and the logout reset with its order.

#include "LoginFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/ServerCfg.h"
#include "app/config/resCfg.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/platform/android/AndroidHelper.h"
#include "app/platform/ios/IosHelper.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using nlohmann::json;

namespace login_test {
namespace {

using Target = engine::TargetPlatform;

// Reduces the recorded calls to their names in call order, for tests that care which calls were
// made and not about their arguments.
std::vector<std::string> methodsOf(const engine::RecordingPhoneBridge& bridge) {
    std::vector<std::string> methods;
    for (const auto& call : bridge.calls())
        methods.push_back(call.method);
    return methods;
}

TEST_F(LoginTest, EachTargetGetsItsBridgeModuleAndTheAccountLoginEverywhere) {
    struct Case {
        Target target;
        std::string name;
        std::string module;
    } cases[] = {
        {Target::Linux, "linux", "default"},
        {Target::MacOS, "mac", "default"},
        {Target::Android, "android", "android"},
        {Target::IPhone, "ios", "ios"},
        {Target::IPad, "ios", "ios"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " " + c.module);
        auto& manager = PlatformManager::reload(c.target);
        PlatformHelper& helper = manager.getHelper();
        // The two phone modules are known by their type, the default one by its address: it must
        // be the manager's own default object, not merely another of its kind. "other" gives a
        // readable failure if a target gets something else.
        const std::string module = dynamic_cast<AndroidHelper*>(&helper)    ? "android"
                                   : dynamic_cast<IosHelper*>(&helper)      ? "ios"
                                   : &helper == &manager.getDefaultHelper() ? "default"
                                                                            : "other";
        EXPECT_EQ(module, c.module);
        EXPECT_EQ(manager.platformName(), c.name);
        EXPECT_TRUE(manager.hasAssetsHelper());
    }
}

TEST_F(LoginTest, TheDevelopmentBuildAnswersTheStoreAtOnceAndDropsTheRest) {
    // Everything below holds only for the development build, so the test stops here if the
    // fixture's default has changed.
    ASSERT_EQ(DEBUG, 2);
    auto& manager = PlatformManager::reload(Target::Android);
    manager.initSdk();

    // A request without a callback must be accepted; calling an empty std::function would throw.
    // The single entry in logins below belongs to the second request.
    LoginRequest silent;
    manager.Login(silent);
    std::vector<std::string> logins;
    LoginRequest request;
    request.callBack = [&](const std::string& result) { logins.push_back(result); };
    manager.Login(request);
    // No poll stands between the request and this check, so the answer has to come before Login
    // returns.
    EXPECT_EQ(logins, std::vector<std::string>{"pdevsdk_en"});

    std::vector<std::vector<std::string>> lists;
    manager.GetPlatList([&](bool ok, const std::vector<std::string>& plugins) {
        EXPECT_TRUE(ok);
        lists.push_back(plugins);
    });
    EXPECT_EQ(lists, std::vector<std::vector<std::string>>{{"pdevsdk_en"}});
    // An empty callback is allowed here as well, for the same reason as in Login.
    manager.GetPlatList({});

    manager.Pay(PayRecord{});
    manager.Share(ShareRecord{});
    EXPECT_FALSE(manager.getIDFA());
    manager.goWeiXin();
    manager.goAppStoreComment();
    manager.playerGuidEnd(json{{"step", 3}});
    // The bridge has recorded since the start of the test, so this also covers initSdk, the two
    // logins and the plugin lists above.
    EXPECT_TRUE(bridge->calls().empty()) << testing::PrintToString(methodsOf(*bridge));

    manager.GetPushBindId();
    EXPECT_EQ(methodsOf(*bridge), std::vector<std::string>{"getPustBindid"}) << "the push id is asked for";

    // A development build has no store to wait for, so the login scene is already running when
    // LoginOut returns; the release test below shows the other order.
    manager.LoginOut();
    EXPECT_EQ(runningScene(), "LoginScene") << "the logout resets at once";
}

TEST_F(LoginTest, AReleaseBuildHandsTheStoreOperationsToTheModule) {
    // The build flag and the bridge's answers must be in place before the manager is reloaded and
    // initSdk asks for them.
    DEBUG = 0;
    bridge->answer("getSubAppId", true, "11002001");
    bridge->answer("getVersionName", true, "2.4.0");
    auto& manager = PlatformManager::reload(Target::Android);
    manager.initSdk();
    // The platform id is the store's sub-app id with a "p" in front: "11002001" becomes
    // "p11002001".
    EXPECT_EQ(platId, "p11002001");
    EXPECT_EQ(packageVersion, "2.4.0");

    std::vector<std::string> logins;
    LoginRequest request;
    request.plat = "100106";
    request.callBack = [&](const std::string& result) { logins.push_back(result); };
    manager.Login(request);
    ASSERT_EQ(bridge->calls().back().method, "platLogin");
    // platLogin carries the id of its callback as its third argument. The test plays the store by
    // answering to that id, and the text must reach the caller unchanged.
    bridge->postCallback(bridge->calls().back().args[2].get<int>(), R"({"pid":"88","pid_prefix":"TW_"})");
    bridge->poll();
    EXPECT_EQ(logins, std::vector<std::string>{R"({"pid":"88","pid_prefix":"TW_"})"});

    manager.LoginOut();
    ASSERT_EQ(bridge->calls().back().method, "platLogOut");
    EXPECT_EQ(runningScene(), "Scene") << "the reset waits for the store";
    // For platLogOut the callback id is the first argument. The reset runs only once this answer
    // has been polled.
    bridge->postCallback(bridge->calls().back().args[0].get<int>(), "");
    bridge->poll();
    EXPECT_EQ(runningScene(), "LoginScene");
}

TEST_F(LoginTest, TheAdvertisingIdIsKeptOnlyOnTheEditionsThatReadIt) {
    struct Case {
        std::string subApp;
        std::string idfa;
    } cases[] = {{"11007001", "IDFA-1"}, {"11002001", "before"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subApp);
        SetUp();
        DEBUG = 0;
        // A value that is neither empty nor the bridge's answer tells an id left alone from one
        // that was cleared or replaced.
        PlatIdfa = "before";
        bridge->answer("getSubAppId", true, c.subApp);
        bridge->answer("getIDFA", false, "IDFA-1");
        PlatformManager::reload(Target::IPhone).initSdk();
        EXPECT_EQ(PlatIdfa, c.idfa) << "the id is taken whatever the flag says";
        TearDown();
    }
}

// The store holds the lasting id and the player model a copy. Each getDeviceId puts the copy back,
// so after a logout has emptied the model the next call brings the same id from the store instead
// of making a new one.
TEST_F(LoginTest, TheDeviceIdIsMadeOnceAndOutlivesALogout) {
    auto& manager = PlatformManager::instance();
    const std::string id = manager.getDeviceId();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(store->getString("deviceId"), id);
    EXPECT_EQ(Player::instance().getDeviceId(), id);
    EXPECT_EQ(manager.getDeviceId(), id);

    manager.LoginOutCallBack();
    EXPECT_EQ(Player::instance().getDeviceId(), "") << "the player's copy goes with the logout";
    EXPECT_EQ(manager.getDeviceId(), id);
    EXPECT_EQ(Player::instance().getDeviceId(), id);
}

// --- The logout reset

// Everything the reset touches writes into one sequence.
std::vector<std::string>* sequence = nullptr;

// Repeats in a row become one step, so freeing fifty pictures reads as a single "resources freed",
// while the same step coming back after another one is written again. Without a sequence nothing
// is written, so the doubles may outlive the part of the test that listens.
void note(const std::string& step) {
    if (sequence && (sequence->empty() || sequence->back() != step)) sequence->push_back(step);
}

// Besides noting the step, it passes each call on to the recording base class, whose list is later
// compared with a reference run.
class NotingCache : public testing_support::RecordingResourceCache {
  public:
    void removeSpriteFramesFromFile(const std::string& plist) override {
        // The wait screen is looked for before the step is noted, so it comes first in the
        // sequence if it was up in time.
        noteWait();
        note("resources freed");
        RecordingResourceCache::removeSpriteFramesFromFile(plist);
    }
    void removeTextureForKey(const std::string& path) override {
        noteWait();
        note("resources freed");
        RecordingResourceCache::removeTextureForKey(path);
    }

  private:
    // Whether the wait screen was up by the first picture freed.
    void noteWait() {
        if (asked_) return;
        // Set before the look, so there is only one look: a wait screen that appears after the
        // first picture is freed is never noted, and the expected order fails.
        asked_ = true;
        auto scene = engine::Director::instance().runningScene();
        if (scene && scene->getChildByName(PlatformManager::kWaitLoadingName)) note("wait screen");
    }
    bool asked_ = false;
};

class NotingSocket : public engine::FakeSocketService {
  public:
    void disConnect() override {
        note("sockets closed");
        FakeSocketService::disConnect();
    }
};

// Stands for a running battle: the reset must call clear() on it before it closes the sockets.
class BattleScene : public engine::Scene, public ClearableScene {
  public:
    void clear() override { note("battle cleared"); }
};

TEST_F(LoginTest, TheLogoutResetRunsItsStepsInItsFixedOrder) {
    std::vector<std::string> steps;
    sequence = &steps;
    auto noting = std::make_shared<NotingCache>();
    ResourceCache::install(noting);
    engine::SocketService::install(std::make_shared<NotingSocket>());
    auto& registry = engine::ClassRegistry::instance();
    registry.add<engine::Scene>("BattleScene", [](const json&) { return std::make_shared<BattleScene>(); });
    bool serverKeptUntilTheModels = false;
    bool serverGoneAtTheLoginScene = false;
    // The factory runs when the reset enters the scene, so the server data is examined at that
    // very moment and not after the reset has ended.
    registry.add<engine::Scene>("LoginScene", [&](const json&) {
        note("login scene");
        serverGoneAtTheLoginScene = !serverCfg().serverHost && serverCfg().serverTable().empty();
        return std::make_shared<engine::Scene>();
    });
    // The central object's session goes before the first model is cleared.
    base().logdt = 77;
    // The names are fetched before the loop, because each add replaces the model of that name and
    // may change the order.
    const auto models = ModelCenter::instance().logoutOrder();
    ASSERT_FALSE(models.empty());
    bool modelCleared = false;
    std::string lastCleared;
    for (const auto& name : models)
        ModelCenter::instance().add({.name = name, .clear = [&, name] {
                                         // Only the first model cleared looks at the session, so
                                         // "base" appears once, and only if the session was
                                         // already empty by then.
                                         if (!modelCleared && base().logdt == 0) note("base");
                                         modelCleared = true;
                                         note(name);
                                         // lastCleared is still empty when this function is made.
                                         // It is captured by reference and filled in after the
                                         // loop, before the reset runs, so the server is examined
                                         // as the last model goes.
                                         if (name == lastCleared)
                                             serverKeptUntilTheModels = serverCfg().serverHost.has_value();
                                     }});
    // The stand-ins read nothing, so they go in the order of their names.
    const auto standInOrder = ModelCenter::instance().logoutOrder();
    lastCleared = standInOrder.back();
    // Choosing a zone gives the server data a host; without it the check that the host lasts
    // through the models could not pass.
    chooseZone();
    ASSERT_TRUE(engine::Director::instance().enterScene("BattleScene"));

    PlatformManager::instance().LoginOutCallBack();
    // steps is a local list, so the pointer to it must be dropped before the test ends.
    sequence = nullptr;

    // Pictures are freed in two stages, one before the battle is cleared and one after the last
    // model, which is why that step stands twice in the list.
    std::vector<std::string> expected = {"wait screen", "resources freed", "battle cleared", "sockets closed",
                                         "base"};
    expected.insert(expected.end(), standInOrder.begin(), standInOrder.end());
    expected.insert(expected.end(), {"resources freed", "login scene"});
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(serverKeptUntilTheModels);
    EXPECT_TRUE(serverGoneAtTheLoginScene) << "the server list and the zone's server are gone";
    EXPECT_EQ(runningScene(), "LoginScene");

    // The pictures freed are those of the battle, then those of the login and start-up, in order.
    testing_support::RecordingResourceCache reference;
    // The reference lives on the stack, so the shared pointer gets a deleter that does nothing.
    // Running the same resCfg calls on it yields the expected list without naming a single picture
    // here.
    ResourceCache::install(std::shared_ptr<ResourceCache>(&reference, [](ResourceCache*) {}));
    auto& res = resCfg::instance();
    res.clearAfterBattle();
    res.removeLoadingRes();
    res.clearOtherResInBattle();
    res.cleanLoginAsset();
    res.cleanLoginBigShipAsset();
    res.removeChallengeRes();
    // The fixture's cache goes back in before the reference leaves its scope; otherwise the
    // installed pointer would outlast its object.
    ResourceCache::install(cache);
    EXPECT_EQ(noting->calls, reference.calls);
}

TEST_F(LoginTest, TheLogoutResetEndsALoginUnderWaySoTheNextOneMayStart) {
    chooseZone();
    login();
    // The login is stopped half-way: the socket is connected, but the token has not been answered
    // yet.
    connect();
    PlatformManager::instance().LoginOutCallBack();
    EXPECT_FALSE(road().isLoggingIn());
    EXPECT_TRUE(errors.empty()) << "the player asked for the logout";
    // The answer comes after the reset. It belongs to the login that was ended, so it must not
    // lead on to the chat connection.
    answerToken(tokenOk());
    EXPECT_TRUE(socket->chatConnects().empty()) << "its token answer goes nowhere";

    // The reset has emptied the server data, so a zone must be chosen again before the next login.
    chooseZone();
    login();
    // One connect came from the login that was ended and one from the new login. A login still
    // marked as under way would have left the count at 1.
    EXPECT_EQ(socket->connects().size(), 2u);
}

TEST_F(LoginTest, TheLogoutResetDropsTheSessionAndAReplacedGate) {
    updateUrlByGateUrl("elsewhere.test");
    chooseZone();
    base().access_token = "tok";
    SocketHelper::instance().socketConnect(kGameHost, kGamePort, {});
    connect();
    // Without a live connection here, the check that it is closed afterwards would prove nothing.
    ASSERT_TRUE(SocketHelper::instance().isConnected());
    Player::instance().update({{"uid", 501}, {"nickname", "Nemo"}});

    PlatformManager::instance().LoginOutCallBack();
    EXPECT_EQ(socket->disconnects(), 1);
    EXPECT_FALSE(SocketHelper::instance().isConnected());
    EXPECT_FALSE(base().access_token);
    EXPECT_TRUE(Player::instance().get("uid").is_null());
    // The gate was replaced at the start of the test, so this value can only come from the reset
    // putting it back.
    EXPECT_EQ(serverCfg().gateUrl, "http://127.0.0.1:8480") << "the edition's own gate again";
    EXPECT_FALSE(serverCfg().serverPort);
    EXPECT_EQ(getServerTableLength(), 0);
}

}  // namespace
}  // namespace login_test

// The road from the login button through the platform's login plug-ins to the game login, the "jp"
// edition's remembered login status, the native side's login and binding answers, and the automatic login
// by the stored plug-in id. A scripted phone module plays the platform's part.

#include <fstream>

#include "LoginScreenFixture.h"
#include "app/config/AccountUtils.h"
#include "app/config/PlatCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/platform/default/DefaultHelper.h"
#include "app/scenes/LoginScene.h"
#include "engine/ui/Button.h"
#include "support/TempDir.h"

namespace login_screen_test {
namespace {

// The phone's login module: its plug-in list as the test sets it, and every login it was asked for.
class ScriptedPlatform : public PlatformHelper {
  public:
    // The answer arrives inside the call, before it returns, so a test sets `list` and `listOk`
    // beforehand and can check the outcome right after the tap.
    void GetPlatList(PlatListCallback callback) override {
        if (callback) callback(listOk, list);
    }
    // Nothing is answered here. The stored copy keeps its `callBack`, so the test decides when the
    // platform replies and with what text, and can look at the state in between.
    void PlatLogin(const LoginRequest& request) override { logins.push_back(request); }
    void PlatRemoveGuest() override { ++guestsRemoved; }

    bool listOk = true;
    std::vector<std::string> list;
    std::vector<LoginRequest> logins;
    int guestsRemoved = 0;
};

// Puts a ScriptedPlatform behind the PlatformManager for the login screen tests. Tests with
// several rows or parts call TearDown and SetUp themselves in between, so a row starts with a new
// module, an empty plug-in list and no recorded logins.
class PlatformLoginTest : public LoginScreenTest {
  public:
    void SetUp() override {
        LoginScreenTest::SetUp();
        // The tables are loaded before a screen is shown; the tests build theirs after SetUp.
        GameConfigStore::instance().loadAll();
        // A build with the store's SDK: the platform's own answers.
        DEBUG = 1;
        PlatformManager::setModules({[this](engine::TargetPlatform) {
                                         // The raw pointer is taken before the move, because
                                         // `module` is empty afterwards. The manager's side owns
                                         // the object and the fixture merely watches it.
                                         auto module = std::make_unique<ScriptedPlatform>();
                                         platform = module.get();
                                         return std::unique_ptr<PlatformHelper>(std::move(module));
                                     },
                                     [](std::function<void()> logout) {
                                         // One DefaultHelper fills both places of the pair, so
                                         // what is done through one is seen through the other,
                                         // such as the `isLoggingIn` state a test reads.
                                         auto helper = std::make_shared<DefaultHelper>(std::move(logout));
                                         return PlatformManager::DefaultModule{helper, helper};
                                     },
                                     nullptr});
        // The factories have to be set before this call, which builds the modules from them.
        // `platform` is null until the first factory has run and points to a new object after the
        // next SetUp.
        PlatformManager::reload(engine::TargetPlatform::Android);
    }

    // The edition of a test row whose language is "jp", with the texts the status display shows.
    void useJapaneseEdition() {
        // The new row is a copy of a shipped one with just the language changed, so the other
        // settings stay those of a real edition. The tests call this after SetUp and before they
        // show the screen.
        std::ifstream shipped(FLEET_SOURCE_DIR "/res/config/platCfg.json");
        json rows = json::parse(shipped);
        rows["ptest_jp"] = rows["pdevsdk_en"];
        rows["ptest_jp"]["language"] = "jp";
        editionFiles.write("config/platCfg.json", rows.dump());
        editionFiles.write("config/language/jp.json", json{{"login", "Log in"},
                                                           {"system_enterGame", "Enter the game"},
                                                           {"system_loginStatus1", "Logged in with %s"},
                                                           {"error_login_feild", "The login failed."},
                                                           {"login_user_login", " login"}}
                                                          .dump());
        addResourceFolder(editionFiles.path().string());
        platId = "ptest_jp";
        // The new resource folder and `platId` come first, so that the table read after the reset
        // has the row "ptest_jp" to find. The assertion below proves it, though a failure there
        // leaves this helper alone and not the test that called it.
        platCfg().reset();
        ASSERT_EQ(getPlatLanguage(), "jp");
    }

    // The login screen on its server bar, zone 2 chosen.
    std::shared_ptr<LoginSceneUi> serverBar() {
        auto screen = showLogin();
        answerList(listOf({1, 2}));
        return screen;
    }
    static std::string title(LoginSceneUi& screen, const char* button) {
        return screen.field<engine::Button>(button)->titleText();
    }
    // "0" is the fallback when no id is stored, which is why the rows below that reach no platform
    // login expect "0".
    static std::string storedPlugin() { return UserDefaultXML("login_pluginId", "0"); }
    // The game logins started: their connects to the game server.
    std::size_t gameLogins() const { return fakes().socket->connects().size(); }

    // Not owned. Read it again after a SetUp instead of keeping a copy, since the module of the
    // previous row is no longer the one in use.
    ScriptedPlatform* platform = nullptr;
    // Belongs to the test object and not to SetUp, so it outlasts a TearDown and SetUp in the
    // middle of a test; a second useJapaneseEdition writes the same two files again.
    testing_support::TempDir editionFiles;
};

// Follows one tap on the login button for the possible sizes of the plug-in list. One id or none
// leads straight to a platform login, two open the choice and wait, and `DEBUG` 2 goes to the
// account panel although the list has an id.
TEST_F(PlatformLoginTest, TheLoginButtonAsksThePlatformsPluginsAndFollowsTheirCount) {
    struct Case {
        const char* name;
        int debug;
        std::vector<std::string> list;
        std::string plat;    // the platform login asked for; empty: none
        // Differs from the plug-in asked for: with the list {"600001"} the platform gets 600001,
        // yet 020160 is what is stored.
        std::string stored;  // the plug-in id stored after
        bool dialog;
        // The screen's state after the tap: 2 once the account panel is up, otherwise 1.
        int state;
    } cases[] = {
        {"one plug-in: its login without a dialog", 1, {"600001"}, "600001", "020160", false, 1},
        {"no plug-in: the account login's id", 1, {}, "000000", "020160", false, 1},
        {"several: the choice", 1, {"600001", "300002"}, "", "0", true, 1},
        {"the development build: the account panel", 2, {"600001"}, "", "0", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Must follow SetUp, which puts `DEBUG` back to 1.
        DEBUG = c.debug;
        platform->list = c.list;
        auto screen = serverBar();
        ASSERT_TRUE(tap(*screen, "buttonServerList"));
        EXPECT_FALSE(base().isWaitShown());
        if (c.plat.empty()) {
            EXPECT_TRUE(platform->logins.empty());
        } else {
            ASSERT_EQ(platform->logins.size(), 1u);
            EXPECT_EQ(platform->logins[0].plat, c.plat);
        }
        EXPECT_EQ(storedPlugin(), c.stored);
        // There may be no dialog at all. The null check turns that into false, which is what the
        // rows without a choice expect.
        auto top = BaseDialog::topDialog();
        EXPECT_EQ(top && top->className() == "LoginSelectTypeDialog", c.dialog);
        if (c.dialog) {
            EXPECT_EQ(top->localZOrder(), 1000);
        }
        EXPECT_EQ(screen->state, c.state);
        TearDown();
    }
    // A failed list: the wait layer goes and nothing follows.
    SetUp();
    platform->listOk = false;
    // Two ids would open the choice if the list were believed, so the empty dialog list below
    // shows that the failure flag is what stops the road.
    platform->list = {"600001", "300002"};
    auto screen = serverBar();
    ASSERT_TRUE(tap(*screen, "buttonServerList"));
    EXPECT_FALSE(base().isWaitShown());
    EXPECT_TRUE(BaseDialog::showingDialog().empty());
}

// Feeds the platform's answer text to the callback of a recorded login. An answer with a pid gives
// prefix plus pid and starts one game login; the others end in a single toast, with no pid set and
// the wait layer gone.
TEST_F(PlatformLoginTest, APlatformResultLogsInWithItsPidOnlyWhenItNamesOne) {
    // The prefix is looked up beside the pid. In the "rsdk_ret" row the inner "GC_" wins over the
    // outer "XX_", giving GC_5. Without a prefix "GUEST_" is put in front, and a pid written as
    // the number 77 works like the text.
    struct Case {
        const char* name;
        std::string result;
        std::string pid;  // empty: a failed login
        // The pid without its prefix, as getPidNoPix returns it.
        std::string bare;
    } cases[] = {
        {"pid and prefix", R"({"pid":"77","pid_prefix":"GG_"})", "GG_77", "77"},
        {"the default prefix", R"({"pid":77})", "GUEST_77", "77"},
        {"inside rsdk_ret", R"({"rsdk_ret":{"pid":"5","pid_prefix":"GC_"},"pid_prefix":"XX_"})", "GC_5", "5"},
        {"the desktop's bare id", "p000", "", ""},
        {"no pid", R"({"pid_prefix":"GG_"})", "", ""},
        {"an empty pid", R"({"pid":""})", "", ""},
        {"error", "error", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        platform->list = {"600001", "300002"};
        auto screen = serverBar();
        // Skips the dialog and acts as if its first entry had been picked; the second argument
        // comes out as `isMult` in the request.
        screen->selectLoginTypeDone("600001", true);
        ASSERT_EQ(platform->logins.size(), 1u);
        const LoginRequest& request = platform->logins[0];
        EXPECT_TRUE(request.isMult);
        // The wait layer stays up while the platform is busy, so the callback has to take it down
        // on failure.
        EXPECT_TRUE(base().isWaitShown());
        request.callBack(c.result);
        if (c.pid.empty()) {
            EXPECT_FALSE(base().isWaitShown());
            EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("error_login_feild")});
            EXPECT_EQ(gameLogins(), 0u);
            EXPECT_FALSE(Player::instance().getPid());
        } else {
            EXPECT_EQ(Player::instance().getPid(), c.pid);
            EXPECT_EQ(Player::instance().getPidNoPix(), c.bare);
            EXPECT_EQ(gameLogins(), 1u);
            EXPECT_TRUE(PlatformManager::instance().getDefaultHelper().isLoggingIn());
        }
        TearDown();
    }
    // A player already logged in stops the road.
    SetUp();
    auto screen = serverBar();
    // The uid alone marks the player as logged in. The result that follows is a good one, so the
    // missing game login can come from nothing but this.
    Player::instance().set("uid", 100001);
    screen->onPlatformLoginDone(R"({"pid":"77"})");
    EXPECT_EQ(gameLogins(), 0u);
    EXPECT_FALSE(Player::instance().getPid());
}

// Three parts: no remembered account, a remembered one with a known prefix, and a remembered one
// with an unknown prefix. The prefix decides the stored id, "GG_" giving 600001 and "GC_" giving
// 500000, and both set the status to 1.
TEST_F(PlatformLoginTest, OnTheJapaneseEditionAFirstLoginEntersAtOnceAndALaterOneShowsItsStatus) {
    useJapaneseEdition();
    auto screen = serverBar();
    screen->onPlatformLoginDone(R"({"pid":"9","pid_prefix":"GG_"})");
    EXPECT_EQ(_loginStatus, 1);
    EXPECT_EQ(storedPlugin(), "600001");
    EXPECT_EQ(gameLogins(), 1u) << "no remembered account: the game login at once";
    EXPECT_FALSE(screen->field("loginStatusButton")->isVisible());
    TearDown();

    // With remembered accounts a GameCenter login shows its status, and the login button enters with it.
    SetUp();
    useJapaneseEdition();
    // The values are uid, nickname, zone, picture, pid and plug-in id, in the order the binding
    // test below checks them. The account is saved before the scene is built, and its presence is
    // what holds back the immediate game login.
    SaveSignedAccountInfo("100", "Ann", "2", "3", "GC_old", "500000");
    auto loginScene = std::make_shared<LoginScene>();
    engine::Director::instance().replaceScene(loginScene);
    scene = loginScene;
    screen = std::dynamic_pointer_cast<LoginSceneUi>(loginScene->loginSceneUi);
    ASSERT_NE(screen, nullptr);
    answerList(listOf({1, 2}));
    // The status changes but no game login starts: the pid waits for the tap on the login button,
    // which then enters as GC_5.
    loginCallBack("5", "GC_", std::nullopt);
    EXPECT_EQ(_loginStatus, 1);
    EXPECT_EQ(storedPlugin(), "500000");
    EXPECT_FALSE(base().isWaitShown());
    EXPECT_EQ(gameLogins(), 0u);
    EXPECT_TRUE(screen->field("loginStatusButton")->isVisible());
    // The "%s" of the edition's status text is filled with the name belonging to the login's type.
    EXPECT_EQ(title(*screen, "loginStatusButton"), "Logged in with GameCenter");
    EXPECT_EQ(title(*screen, "buttonServerList"), "Enter the game");
    ASSERT_TRUE(tap(*screen, "buttonServerList"));
    EXPECT_EQ(gameLogins(), 1u);
    EXPECT_EQ(Player::instance().getPid(), "GC_5");
    TearDown();

    // A prefix of no status with nothing stored: the wait layer goes, the screen stays.
    SetUp();
    useJapaneseEdition();
    SaveSignedAccountInfo("100", "Ann", "2", "3", "GC_old", "500000");
    screen = serverBar();
    screen->onPlatformLoginDone(R"({"pid":"9","pid_prefix":"XX_"})");
    EXPECT_EQ(_loginStatus, 0);
    EXPECT_FALSE(base().isWaitShown());
    EXPECT_FALSE(screen->field("loginStatusButton")->isVisible());
    EXPECT_EQ(gameLogins(), 0u);
}

// Calls the direct login with the same account on both editions. On the ordinary one nothing
// happens. On the "jp" one the id "0" merely marks a change of platform and turns the button back
// to "Log in", while 500000 sets the pid and enters the game.
TEST_F(PlatformLoginTest, ARememberedAccountLogsInDirectlyOnlyOnTheJapaneseEdition) {
    auto screen = serverBar();
    screen->directLoginGame("GC_5", "500000");
    EXPECT_EQ(gameLogins(), 0u);
    EXPECT_FALSE(Misc::instance().getIsPlatChange());
    TearDown();

    SetUp();
    useJapaneseEdition();
    screen = serverBar();
    screen->directLoginGame("GUEST_a", "0");
    EXPECT_EQ(gameLogins(), 0u);
    EXPECT_EQ(Misc::instance().getIsPlatChange(), true);
    EXPECT_EQ(title(*screen, "buttonServerList"), "Log in");
    screen->directLoginGame("GC_5", "500000");
    EXPECT_EQ(storedPlugin(), "500000");
    EXPECT_EQ(Player::instance().getPid(), "GC_5");
    EXPECT_EQ(gameLogins(), 1u);
}

// Shows which road a stored id takes: "0" and the unknown "123456" do nothing, "000000" goes to
// the game login without the platform, and "020160" and "600001" each ask the platform once.
TEST_F(PlatformLoginTest, TheAutomaticLoginFollowsTheStoredPluginId) {
    struct Case {
        std::string stored;
        std::size_t platformLogins;
        std::size_t gameLogins;
        bool listAsked;
    } cases[] = {
        {"0", 0, 0, false},      {"000000", 0, 1, false}, {"020160", 1, 0, true},
        {"600001", 1, 0, false}, {"123456", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SetUp();
        // Stored before the screen is shown, because the automatic login has no tap to start it
        // and reads the id by itself.
        fakes().store->setString("login_pluginId", c.stored);
        // Different from 600001 on purpose: that row must ask for the stored id and not for the
        // one in this list.
        platform->list = {"020160"};
        LoginSceneUi::isAuto = true;
        showLogin();
        answerList(listOf({1, 2}));
        EXPECT_EQ(platform->logins.size(), c.platformLogins);
        EXPECT_EQ(gameLogins(), c.gameLogins);
        if (c.stored == "600001") {
            EXPECT_EQ(platform->logins[0].plat, "600001");
            EXPECT_TRUE(platform->logins[0].isMult);
            EXPECT_TRUE(platform->logins[0].errorCall);
        }
        if (c.listAsked) {
            EXPECT_EQ(platform->logins[0].plat, "020160");
        }
        TearDown();
    }
}

TEST_F(PlatformLoginTest, TheNativeLoginNeedsAPidAndWhileBindingOnlyTheBindingRequestGoes) {
    auto screen = serverBar();
    loginCallBack(std::nullopt, "GC_", std::nullopt);
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("error_login_feild")});
    EXPECT_EQ(gameLogins(), 0u) << "nobody logs in under a made-up pid";
    EXPECT_FALSE(base().isWaitShown());

    // Without a prefix the pid stays bare, "5", unlike the platform's JSON answers, where a
    // missing prefix becomes "GUEST_". The third argument ends up as the player's `fbId`.
    loginCallBack("5", std::nullopt, "fb-1");
    EXPECT_EQ(Player::instance().getPid(), "5");
    EXPECT_EQ(Player::instance().getFbId(), "fb-1");
    EXPECT_EQ(gameLogins(), 1u);
}

// With the bind flag set, the same native callback sends a request to the gate instead of starting
// a game login. Only the answer "1" changes the pid, removes the guest and remembers the account;
// the flag and the wait layer go in all three cases.
TEST_F(PlatformLoginTest, ABindingAnswerDecidesThePidAndTheBindFlagIsClearedEveryTime) {
    struct Case {
        std::string answer;
        std::string toast;
        bool bound;
    } cases[] = {
        {"1", "bindAccout_success", true},
        {"0", "bindAccout_old_account", false},
        {"-1", "bindAccout_fail", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SetUp();
        auto screen = serverBar();
        Player::instance().update({{"uid", 100001}, {"nickname", "Ann"}, {"pic", 3}});
        Player::instance().setPid("GUEST_x");
        Misc::instance().setIsBindLogin(true);
        Misc::instance().setBindLoginType("600001");
        base().access_token = "tok/1";
        loginCallBack("a+1", "GG_", std::nullopt);
        EXPECT_EQ(gameLogins(), 0u);
        const auto sent = urlsWith("updatepid.php");
        ASSERT_EQ(sent.size(), 1u);
        // Prefix and pid are joined first and then escaped: "GG_" and "a+1" become GG_a%2B1. A
        // bare plus sign could be read as a space in a query, and the slash of the token is
        // escaped in the same way.
        EXPECT_EQ(sent[0],
                  "http://127.0.0.1:8480/gucenter/updatepid.php?uid=100001&zoneid=2&new_pid=GG_a%2B1"
                  "&access_token=tok%2F1")
            << "the gate checks the binding against the session's token";
        EXPECT_EQ(Player::instance().getPid(), "GUEST_x") << "unchanged until the answer";
        answer("updatepid.php", c.answer);
        EXPECT_EQ(toasts(), std::vector<std::string>{getlocal(c.toast)});
        EXPECT_FALSE(Misc::instance().getIsBindLogin());
        EXPECT_FALSE(base().isWaitShown());
        EXPECT_EQ(Player::instance().getPid(), c.bound ? "GG_a+1" : "GUEST_x");
        EXPECT_EQ(platform->guestsRemoved, c.bound ? 1 : 0);
        const auto accounts = GetSignedAccountList();
        if (c.bound) {
            ASSERT_EQ(accounts.size(), 1u);
            // The picture, set as the number 3, is stored as text, and the pid is the plain
            // GG_a+1, not the escaped form from the URL. The last value comes from the bind login
            // type.
            EXPECT_EQ(accounts[0], (SignedAccount{"100001", "Ann", "2", "3", "GG_a+1", "600001"}));
            EXPECT_EQ(storedPlugin(), "600001");
        } else {
            EXPECT_TRUE(accounts.empty());
        }
        // The token is searched for both as it is and escaped, because the URL holds the escaped
        // form and a logged URL would slip past a search for the plain one.
        for (const auto& line : logged)
            for (const char* secret : {"new_pid", "tok/1", "tok%2F1"})
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
        TearDown();
    }
    // Without a pid there is no platform account to bind: nothing is sent.
    SetUp();
    serverBar();
    Player::instance().update({{"uid", 100001}});
    Misc::instance().setIsBindLogin(true);
    bindUserReq(std::nullopt, "GG_");
    EXPECT_TRUE(urlsWith("updatepid.php").empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("bindAccout_fail")});
    EXPECT_FALSE(Misc::instance().getIsBindLogin());
}

// Posts calls by function name and runs them with `poll`. An array in the pid's place counts as no
// pid, while the number 12 is taken as the text "12" and gives GG_12. The third argument may be
// left out.
TEST_F(PlatformLoginTest, TheNativeSideReachesTheLoginFunctionsByNameWithTextArguments) {
    auto screen = serverBar();
    LoginScene::registerNativeCallbacks();
    auto& bridge = *fakes().bridge;
    bridge.postGlobal("loginCallBack", json::array({json::array({1}), "GG_"}));
    bridge.poll();
    EXPECT_EQ(gameLogins(), 0u) << "a pid that is no text counts as absent";
    bridge.postGlobal("loginCallBack", json::array({12, "GG_"}));
    bridge.poll();
    EXPECT_EQ(Player::instance().getPid(), "GG_12");
    // Raised by hand so that the payment callback has a wait layer to take down; otherwise the
    // check after it would pass without the callback doing anything.
    base().setWait();
    bridge.postGlobal("payfailCallBack", json::array());
    bridge.poll();
    EXPECT_FALSE(base().isWaitShown());
}

TEST_F(PlatformLoginTest, TheStatusButtonOffersTheChangeOfTypeOnceAPlatformLoginSetTheStatus) {
    useJapaneseEdition();
    platform->list = {"600001", "100106"};
    auto screen = serverBar();
    // Status and visibility are set by hand to get at the tap with status 0, a state in which the
    // login flow leaves this button hidden.
    _loginStatus = 0;
    screen->field("loginStatusButton")->setVisible(true);
    ASSERT_TRUE(tap(*screen, "loginStatusButton"));
    auto top = BaseDialog::topDialog();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->className(), "LoginSelectTypeDialog") << "status 0: the first choice";
    // Clears the first dialog, so that the top one after the second tap can only come from that
    // tap.
    BaseDialog::closeAllDialog();
    _loginStatus = 2;
    ASSERT_TRUE(tap(*screen, "loginStatusButton"));
    top = BaseDialog::topDialog();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->className(), "LoginChangeTypeDialog");
    EXPECT_FALSE(base().isWaitShown());
}

}  // namespace
}  // namespace login_screen_test

// The login road step by step on fake sockets and HTTP: the game socket, the token, the chat socket,
// "user.check" then "user.login", the scene it ends in and what the login reply sets; every way it fails,
// the operator's message, a second login while one runs, the time limit, and the recent-zone list.

#include "LoginFixture.h"
#include "app/app/MyApp.h"
#include "app/config/BuildConfig.h"
#include "app/config/ServerCfg.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/managers/AudioManger.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "support/OutOfRange.h"

using nlohmann::json;

namespace login_test {
namespace {

using Target = engine::TargetPlatform;

// The keys of `extra` land beside "user" inside "data"; a "user" among them would replace the
// first argument.
json loginReply(const json& user, const json& extra = json::object()) {
    json data = {{"user", user}};
    data.update(extra);
    return {{"ret", 0}, {"data", data}};
}

// The tests that compare audio->music call this before the login, so that both switches read as
// on.
void musicOn() {
    AudioManger::instance().setSwitches([] { return std::optional<long long>(1); },
                                        [] { return std::optional<long long>(1); });
}

// Each answer is followed by checks that the next step has begun and, at several points, that a
// later one has not. An order changed in the login therefore fails at the step where it happens,
// not just at the end.
TEST_F(LoginTest, ALoginGoesFromTheSocketThroughTokenChatCheckAndLoginToTheMainScene) {
    musicOn();
    chooseZone();
    login();
    EXPECT_TRUE(waitShown());
    ASSERT_EQ(socket->connects().size(), 1u);
    EXPECT_EQ(socket->connects()[0].host, kGameHost);
    EXPECT_EQ(socket->connects()[0].port, kGamePort);
    EXPECT_TRUE(http->requestedUrls().empty()) << "the token waits for the socket";

    connect();
    EXPECT_EQ(tokenUrls().size(), 1u);
    EXPECT_TRUE(socket->chatConnects().empty());

    // This one answer has three effects within the same deliver(): the token and client address
    // are stored, the chat socket starts to connect, and "user.check" is sent without waiting for
    // that connect to finish.
    answerToken(tokenOk());
    EXPECT_EQ(base().access_token, "tok-secret-1");
    EXPECT_EQ(base().client_ip, "10.0.0.9");
    ASSERT_EQ(socket->chatConnects().size(), 1u) << "the chat socket opens on Linux";
    EXPECT_EQ(socket->chatConnects()[0].host, kChatHost);
    EXPECT_EQ(socket->chatConnects()[0].port, kChatPort);
    ASSERT_EQ(sentCommands(), std::vector<std::string>{"user.check"});
    EXPECT_FALSE(socket->requests()[0].wait);
    EXPECT_EQ(json::parse(socket->requests()[0].text)["uid"], 501);

    answerGame("user.check", {{"ret", 0}, {"data", json::object()}});
    ASSERT_EQ(sentCommands(), (std::vector<std::string>{"user.check", "user.login"}));
    EXPECT_EQ(json::parse(socket->requests()[1].text)["uid"], 501);
    // A passed account check does not change the scene; only the "user.login" reply does.
    EXPECT_EQ(runningScene(), "Scene");

    answerGame(
        "user.login",
        loginReply({{"uid", 501}, {"nickname", "Nemo"}, {"tutorial", 10}},
                   {{"redflag", true},
                    {"switch",
                     {{"mainStats", 2}, {"comment", 1}, {"paymentflag", {1}}, {"paymentflagandroid", {2}}}},
                    {"noticeflag", 1}}));
    EXPECT_EQ(runningScene(), "MainScene");
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(road().isLoggingIn());
    EXPECT_FALSE(waitShown());
    EXPECT_EQ(audio->music, "audio/home.m4a");
    // The vector also fixes the order and number of changes: one for each badge, the second
    // reported even though it is off.
    EXPECT_EQ(redPoints, (std::vector<std::pair<std::string, bool>>{{"REDPOINT_ALLIANCE_BOSS", true},
                                                                    {"REDPOINT_ALLIANCE_IMPEACH", false}}));
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_ALLIANCE"))
        << "the alliance badge lights with its boss";
    auto& misc = Misc::instance();
    EXPECT_EQ(misc.getMainUiSwitch(), 2);
    EXPECT_EQ(misc.getIsComment(), 1);
    EXPECT_EQ(misc.getPaymentFlag(), json::array({1}));
    EXPECT_EQ(misc.getPaymentFlagAndroid(), json::array({2}));
    EXPECT_TRUE(misc.getAfficheShow());

    // The central object's loops run: the chat login follows the chat socket.
    socket->chatUp();
    deliver();
    // 70 frames of 1/60 second are about 1.17 virtual seconds. Exactly one message may come out of
    // them, so a loop that repeated the chat login at every frame would fail here.
    runFrames(70);
    ASSERT_EQ(socket->chatMessages().size(), 1u);
    EXPECT_EQ(json::parse(socket->chatMessages()[0])["type"], "login");
}

TEST_F(LoginTest, TheTutorialAndThePlatformChooseTheSceneAndTheChatSocket) {
    // `redPoints` counts badge changes, not lit badges: 2 means that the reply's flags were
    // applied, 0 that they were skipped. A new player (tutorial 0) gets "videoLayer" on Linux and
    // Android, but goes straight to "MainScene" on the Mac. The Mac rows open no chat socket at
    // this point, whatever the tutorial value.
    struct Case {
        const char* name;
        Target target;
        int tutorial;
        std::string scene;
        std::size_t chatConnects;
        std::size_t redPoints;
    } cases[] = {
        {"linux, new player", Target::Linux, 0, "videoLayer", 1, 2},
        {"linux", Target::Linux, 10, "MainScene", 1, 2},
        {"android, new player", Target::Android, 0, "videoLayer", 1, 2},
        {"mac, new player", Target::MacOS, 0, "MainScene", 0, 0},
        {"mac", Target::MacOS, 10, "MainScene", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first pass this ends the client that the test framework's own SetUp made; in
        // later passes the previous case has already torn down and the call does nothing.
        TearDown();
        SetUp();
        musicOn();
        // Has to follow SetUp, which loads the Linux manager, and precede the login, which runs on
        // the helper of the manager loaded last.
        PlatformManager::reload(c.target);
        chooseZone();
        runLogin(loginReply({{"uid", 501}, {"tutorial", c.tutorial}}, {{"noticeflag", 0}}));

        EXPECT_EQ(runningScene(), c.scene);
        EXPECT_EQ(socket->chatConnects().size(), c.chatConnects);
        EXPECT_EQ(redPoints.size(), c.redPoints) << "the desktop's new player skips the reply's flags";
        // The reply carries noticeflag 0, which turns the notice off. In the row with no badge
        // changes the flag is not read, so the value from the fresh start, true, remains.
        EXPECT_EQ(Misc::instance().getAfficheShow(), c.redPoints == 0) << "shown unless the reply says not";
        EXPECT_EQ(audio->music, c.redPoints != 0 ? "audio/home.m4a" : "");
        EXPECT_FALSE(road().isLoggingIn());
        TearDown();
    }
}

// The values are set before the login and the reply has no "switch" object, so a login that wrote
// defaults for absent fields would be caught.
TEST_F(LoginTest, ALoginReplyWithoutSwitchesLeavesThemAsTheyWere) {
    auto& misc = Misc::instance();
    misc.setMainUiSwitch(3);
    misc.setIsComment(1);
    misc.setPaymentFlag(json::array({"a"}));
    chooseZone();
    runLogin(loginReply({{"uid", 501}, {"tutorial", 10}}));
    EXPECT_EQ(runningScene(), "MainScene");
    EXPECT_EQ(misc.getMainUiSwitch(), 3);
    EXPECT_EQ(misc.getIsComment(), 1);
    EXPECT_EQ(misc.getPaymentFlag(), json::array({"a"}));
    // The notice does not follow the rule of the switches: a reply without "noticeflag" turns it
    // off instead of leaving it as it was.
    EXPECT_FALSE(misc.getAfficheShow());
}

TEST_F(LoginTest, EveryFailureEndsTheRoadAtItsStepAndReachesTheErrorCall) {
    // `play` takes the road from the started login to the failing step. `code`, `tokenRequests`
    // and `commands` then tell how far it came: a refused account check, for instance, leaves one
    // token request and "user.check", but no "user.login".
    struct Case {
        const char* name;
        bool zone;
        std::function<void(LoginTest&)> play;
        long long code;
        std::size_t tokenRequests;
        std::vector<std::string> commands;
    } cases[] = {
        {"no zone chosen", false, [](LoginTest&) {}, DefaultHelper::kConnectFailed, 0, {}},
        {"the socket does not connect",
         true,
         [](LoginTest& t) { t.connect("connection refused"); },
         DefaultHelper::kConnectFailed,
         0,
         {}},
        {"the gate refuses the password",
         true,
         [](LoginTest& t) {
             t.connect();
             // A refusal code of the gate reaches the error call unchanged, as do the codes -7 and
             // -9 of the game server further down. Failures that bring no code from a server end
             // in the helper's own constants.
             t.answerToken({{"ret", -131}, {"uid", 0}, {"client_ip", "10.0.0.9"}, {"server_msg", ""}});
         },
         -131,
         1,
         {}},
        {"the token answer is no JSON",
         true,
         [](LoginTest& t) {
             t.connect();
             t.answerTokenText("<html>busy</html>");
         },
         DefaultHelper::kNoReply,
         1,
         {}},
        {"the token request fails",
         true,
         [](LoginTest& t) {
             t.connect();
             // Answers the fake client directly, since answerTokenText() can give only a body, not
             // a failed response. The deliver() that it would have made is therefore called by
             // hand.
             ASSERT_TRUE(t.http->answer("getaccess_token.php",
                                        engine::HttpResponse{false, 502, "", "HTTP status 502"}));
             t.deliver();
         },
         DefaultHelper::kNoReply,
         1,
         {}},
        {"the account check is refused",
         true,
         [](LoginTest& t) {
             t.connect();
             t.answerToken(tokenOk());
             t.answerGame("user.check", {{"ret", -7}});
         },
         -7,
         1,
         {"user.check"}},
        {"the login is refused",
         true,
         [](LoginTest& t) {
             t.connect();
             t.answerToken(tokenOk());
             // Has no "data", unlike the answer in runLogin(); the road goes on to "user.login"
             // all the same.
             t.answerGame("user.check", {{"ret", 0}});
             t.answerGame("user.login", {{"ret", -9}});
         },
         -9,
         1,
         {"user.check", "user.login"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.zone) chooseZone();
        login();
        c.play(*this);

        // Comparing the whole list also proves that the error call came exactly once.
        EXPECT_EQ(errors, std::vector<long long>{c.code});
        EXPECT_EQ(tokenUrls().size(), c.tokenRequests);
        EXPECT_EQ(sentCommands(), c.commands);
        // The chat connect and "user.check" both follow from an accepted token, so in each row
        // either both are there or neither is.
        EXPECT_EQ(socket->chatConnects().empty(), c.commands.empty())
            << "the chat socket follows a token only";
        EXPECT_EQ(runningScene(), "Scene");
        EXPECT_FALSE(road().isLoggingIn());
        EXPECT_TRUE(toasts.empty()) << "the login screen shows the failure, not the road";
        TearDown();
    }
}

// Each number is tried in two places on one client: first as the uid of the token answer, then as
// the "ret" of the account check. Both must end in kNoReply, because a number cut down to fit
// could pass for another player's uid or for a different code, even for 0.
TEST_F(LoginTest, AUidOrACodeNoWholeNumberHoldsIsAMalformedFieldNeverAWrappedValue) {
    for (const auto& number : testing_support::outOfRangeNumbers()) {
        SCOPED_TRACE(number.dump());
        SetUp();
        chooseZone();
        login();
        connect();
        json token = tokenOk();
        token["uid"] = number;
        answerToken(token);
        EXPECT_TRUE(sentCommands().empty()) << "a token answer without a usable uid opens no session";
        EXPECT_EQ(errors, std::vector<long long>{DefaultHelper::kNoReply});
        EXPECT_TRUE(logged("\"uid\" holds a whole number out of range"));

        // Emptied so that the second failure is counted alone. That this login is taken at all
        // shows that the first one has ended, as a login is refused while another runs.
        errors.clear();
        login();
        connect();
        answerToken(tokenOk());
        answerGame("user.check", {{"ret", number}});
        EXPECT_EQ(errors, std::vector<long long>{DefaultHelper::kNoReply})
            << "a refusal without a usable code";
        EXPECT_FALSE(road().isLoggingIn());
        TearDown();
    }
}

// The message outweighs the result code. With ret 0 and a usable token the road still stops before
// the chat socket and "user.check", and no error is reported; with ret -1 the error call gets
// kOperatorMessage, not -1. The toast appears in both cases.
TEST_F(LoginTest, AnOperatorMessageInTheTokenAnswerEndsTheRoadAndIsShown) {
    struct Case {
        int ret;
        std::vector<long long> errors;
    } cases[] = {{0, {}}, {-1, {DefaultHelper::kOperatorMessage}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ret);
        SetUp();
        chooseZone();
        login();
        connect();
        json reply = tokenOk();
        reply["ret"] = c.ret;
        reply["server_msg"] = "Maintenance until 03:00";
        answerToken(reply);

        EXPECT_EQ(toasts, std::vector<std::string>{"Maintenance until 03:00"});
        EXPECT_EQ(errors, c.errors);
        EXPECT_TRUE(socket->chatConnects().empty());
        EXPECT_TRUE(sentCommands().empty());
        EXPECT_FALSE(road().isLoggingIn());
        TearDown();
    }
}

TEST_F(LoginTest, ASecondLoginIsRefusedWhileOneRunsAndTakenOnceItEnded) {
    chooseZone();
    login("first", "one");
    login("second", "two");
    EXPECT_EQ(socket->connects().size(), 1u);
    EXPECT_TRUE(logged("under way"));

    connect();
    EXPECT_NE(tokenUrls().at(0).find("pm="), std::string::npos);
    answerToken({{"ret", -131}, {"uid", 0}});
    // Both logins write their failures to the same list, so the single -131 also shows that the
    // refused login reported no code of its own.
    ASSERT_EQ(errors, std::vector<long long>{-131});

    login("second", "two");
    EXPECT_EQ(socket->connects().size(), 2u);
}

TEST_F(LoginTest, ALoginWithoutAnAnswerIsGivenUpAtItsTimeLimitAndItsLateReplyIsIgnored) {
    chooseZone();
    login();
    connect();
    answerToken(tokenOk());
    ASSERT_EQ(sentCommands(), std::vector<std::string>{"user.check"});

    // Stops one second short of the limit; the two seconds run next end one second past it. These
    // margins absorb the fraction of a frame lost in the cast. No time has passed before this
    // line, because answering does not move the clock.
    runFrames(static_cast<int>((DefaultHelper::kRoadTimeLimit - 1) / kFrame));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(road().isLoggingIn());
    runFrames(static_cast<int>(2 / kFrame));
    EXPECT_EQ(errors, std::vector<long long>{DefaultHelper::kNoReply});
    EXPECT_FALSE(road().isLoggingIn());

    // The old request is still in the fake's list, so the reply carries its "rnum" as a real late
    // answer would. If it were accepted, "user.login" would follow in the list below.
    answerGame("user.check", {{"ret", 0}});
    EXPECT_EQ(sentCommands(), std::vector<std::string>{"user.check"}) << "the late reply goes nowhere";

    login();
    EXPECT_EQ(socket->connects().size(), 2u);
    // This login's connect is never finished, so the limit covers the wait for the socket as well
    // as the wait for a reply.
    runFrames(static_cast<int>((DefaultHelper::kRoadTimeLimit + 1) / kFrame));
    EXPECT_EQ(errors.size(), 2u) << "each login has its own time limit";
}

TEST_F(LoginTest, AReplyForALoginWhoseHelperIsGoneTouchesNothing) {
    chooseZone();
    login();
    // Replaces the helper while its login still waits for the socket. The connect finished on the
    // next line then belongs to a helper that is gone, and must lead neither to a token request
    // nor to a call of its error callback.
    PlatformManager::reload(Target::Linux);
    connect();
    EXPECT_TRUE(tokenUrls().empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(LoginTest, TheTiravaEditionsReportTheDeviceOfTheLogin) {
    struct Case {
        std::string subApp;
        bool reported;
    } cases[] = {{"11007001", true}, {"11002001", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subApp);
        SetUp();
        // These globals are set after SetUp, which loads the build configuration, and before the
        // reload that brings in the iPhone's helper.
        DEBUG = 0;
        platId = "p" + c.subApp;
        PlatformManager::reload(Target::IPhone);
        updateUrlByGateUrl("gate.test");
        // The "&" is there on purpose: unescaped, it would split the device id into two query
        // parameters. The report has to carry it as %26.
        bridge->answer("getIDFA", true, "ID&FA");
        chooseZone();
        runLogin(loginReply({{"uid", 501}, {"tutorial", 10}}));

        std::vector<std::string> reports;
        for (const auto& url : http->requestedUrls())
            if (url.find("logindevice") != std::string::npos) reports.push_back(url);
        ASSERT_EQ(reports.size(), c.reported ? 1u : 0u);
        // Without a report, reports[0] would read past the end of the vector.
        if (c.reported) {
            // rfind with position 0 can match only at the very start, so a result of 0 means that
            // the URL begins with this text. What follows "appid=" is left unchecked.
            EXPECT_EQ(reports[0].rfind("https://gate.test/gamemetrics/public/index.php/user/logindevice?"
                                       "device_id=ID%26FA&uid=501&appid=",
                                       0),
                      0u)
                << reports[0];
        }
        TearDown();
    }
}

// The zone being left moves to the end, and the oldest drops out when there would be more than
// four: leaving 5 turns 3-5-7-9 into 3-7-9-5, while leaving 11 gives 5-7-9-11. Entries are
// compared as numbers, so "05" counts as 5 and 05-7 becomes 7-5. Empty pieces, as in -3--5-, are
// dropped.
TEST_F(LoginTest, LeavingAServerKeepsTheRecentZonesOldestFirst) {
    struct Case {
        std::string stored;
        long long zone;
        std::string list;
    } cases[] = {
        {"", 7, "7"},      {"3-5-7-9", 5, "3-7-9-5"}, {"3-5-7-9", 11, "5-7-9-11"},
        {"3-5", 5, "3-5"}, {"05-7", 5, "7-5"},        {"-3--5-", 9, "3-5-9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + " leaving " + std::to_string(c.zone));
        SetUp();
        store->setString("ipConfig", c.stored);
        base().curZoneID = c.zone;
        road().LeaveServer();
        EXPECT_EQ(store->getString("ipConfig"), c.list);
        TearDown();
    }
}

// --- Back from a long absence

class Relogin : public LoginTest {
  protected:
    // Only the clock moves between the two calls and no frame runs, so the app can learn of the
    // absence only by comparing times.
    void comeBackAfter(double seconds) {
        auto& app = MyApp::instance();
        app.onEnterBackground();
        clock->advance(seconds);
        app.onEnterForeground();
    }
};

TEST_F(Relogin, TheSilentLoginConnectsTheGameSocketFirstWhenItIsDown) {
    // `connects` includes the connect of the first login: 1 means that the socket was kept, 2 that
    // a new connect was begun. An empty `connectResult` means that there is no connect to finish.
    struct Case {
        const char* name;
        std::function<void(LoginTest&)> before;
        std::size_t connects;
        std::optional<std::string> connectResult;
        bool loggedIn;
    } cases[] = {
        {"the socket is up", [](LoginTest& t) {}, 1, std::nullopt, true},
        {"the connection was lost",
         [](LoginTest& t) { t.socket->raise(engine::NetEvent::Closed, "closed by peer"); }, 2, "success",
         true},
        {"the new connect fails", [](LoginTest& t) { t.socket->raise(engine::NetEvent::Error, "reset"); }, 2,
         "refused", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        chooseZone();
        runLogin(loginReply({{"uid", 501}, {"tutorial", 10}}));
        ASSERT_EQ(runningScene(), "MainScene");
        c.before(*this);
        // Brings the raised socket event into the client before it goes to the background, so the
        // loss is known by the time it returns.
        deliver();
        // Counted afresh because the first login has already sent its own commands; the checks
        // below look only at the growth.
        const auto sentBefore = sentCommands().size();

        comeBackAfter(601);
        EXPECT_EQ(socket->connects().size(), c.connects);
        if (c.connectResult) {
            EXPECT_EQ(sentCommands().size(), sentBefore) << "no login before the socket is up";
            connect(*c.connectResult);
        }
        // The silent login adds a single command, "user.login", with no second "user.check" before
        // it. When the connect fails, nothing is sent.
        EXPECT_EQ(sentCommands().size(), sentBefore + (c.loggedIn ? 1 : 0));
        if (c.loggedIn) {
            EXPECT_EQ(sentCommands().back(), "user.login");
        } else {
            EXPECT_FALSE(toasts.empty()) << "the player hears that the server is not reached";
        }
        TearDown();
    }
}

}  // namespace
}  // namespace login_test

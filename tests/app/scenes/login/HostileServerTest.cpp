// A broken or hostile server against the login screen's automatic login and the requests after it, over
// loopback: the
// test server spoils one answer at a time, and the client must neither crash nor stall nor believe it. The
// client runs on real sockets and HTTP with a virtual clock that moves a millisecond a round, so "at once"
// is measured in game time: a road that waited for its time limit would take 30 s.

#include "LoginFixture.h"
#include "app/config/ServerCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/SocketHelper.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/login/LoginSceneUi.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkPoll.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "support/FleetRun.h"
#include "support/TestServerProcess.h"
#include "support/TouchDriver.h"

using nlohmann::json;
using testing_support::TestServerProcess;

namespace login_test {
namespace {

// The same step goes to the clock and to the main loop, so both agree on the time. At this size
// the limit of 1.0 in the tests below is about 1000 rounds, and a wait of 30 s would be 30000.
constexpr double kRound = 0.001;
// Expected when the connection fails under a request sent after the login, as opposed to the
// login's own failure text below.
constexpr const char* kNetworkText =
    "The server is not answering. Please check your connection and try again.";
// What the login screen tells of a login whose answers could not be read.
constexpr const char* kConnectText = "Cannot reach the server. Please try again.";
// What it tells of a server's refusal whose code has no text of its own.
constexpr const char* kRefusedText = "The server refused the request (code -110).";

// Runs the login fixture on real sockets and HTTP, and adds the frame loop, the toasts from both
// sources and the server's record of game commands.
class HostileServerTest : public LoginTest {
  protected:
    // The fakes are taken out after the base set-up, since that is what puts them in; in the other
    // order they would come back.
    void SetUp() override {
        LoginTest::SetUp();
        engine::SocketService::install(nullptr);
        engine::HttpClient::install(nullptr);
    }
    void TearDown() override {
        // Closed before the server stops, so that it need not wait for the client.
        engine::SocketService::current().disConnect();
        LoginTest::TearDown();
    }

    // Runs rounds of the frame loop until `done` holds; the game time it took, or nothing when the
    // rounds ran out first.
    std::optional<double> runUntil(const std::function<bool()>& done) {
        // The clock moves first, so the frame, the network poll and the socket helper's tick of
        // one round all see the same new time. Without the poll no answer would arrive, and
        // without the tick the helper's timed work would stand still.
        const double start = clock->now();
        const bool reached = testing_support::pumpUntil(done, [this] {
            clock->advance(kRound);
            engine::Director::instance().mainLoop(kRound);
            engine::pollNetwork();
            SocketHelper::instance().tick();
        });
        // The optional keeps a condition that held at once, which took 0 seconds, apart from one
        // that never held.
        return reached ? std::optional(clock->now() - start) : std::nullopt;
    }

    // The network layer's toasts and the screens' toasts, in that order.
    std::vector<std::string> shownToasts() const {
        // Both sources are joined so that a test can demand exactly one message: the same failure
        // told by the network layer and again by a screen gives two entries and fails.
        std::vector<std::string> all = toasts;
        for (const auto& toast : CommonDialogTool::tipsList())
            all.push_back(toast->tipsContent());
        return all;
    }

    // Reads the commands from the server's own request log, so it shows what arrived and not what
    // the client believes it sent. The log grows as long as the server lives, so a caller that
    // shares a server between cases has to skip the earlier entries.
    std::vector<std::string> gameCommands(const TestServerProcess& server) const {
        std::vector<std::string> commands;
        for (const json& entry : server.requests())
            if (entry.value("channel", "") == "game") commands.push_back(entry.value("cmd", ""));
        return commands;
    }
};

// A token answer with `changes` merged over a good one (null removes a field).
json tokenWith(const json& changes) {
    json token = {{"ret", 0},         {"uid", 100001},           {"client_ip", "127.0.0.1"},
                  {"server_msg", ""}, {"access_token", "tok-1"}, {"logints", 1700000000}};
    // A merge patch replaces the keys it names and removes those set to null: {"access_token":
    // null} gives an answer without a token, {"uid": 1e30} one with another uid.
    token.merge_patch(changes);
    return token;
}

// One server serves all the rows. A row names the fault, when it is armed, and the scene, toast
// and game commands that must result.
TEST_F(HostileServerTest, EveryFaultOfTheServerEndsAtOnceWithWhatThePlayerShouldRead) {
    TestServerProcess server;
    // Builds a fault for one game command; extra holds the keys a kind needs besides. The kind
    // "oversize" with a "length" of 0xFFFFFFFF gives a fault with channel, match, kind and length.
    auto onGame = [](const char* command, const char* kind, json extra = json::object()) {
        extra.update({{"channel", "game"}, {"match", command}, {"kind", kind}});
        return extra;
    };
    auto token = [](const json& changes) {
        return json{{"channel", "http"},
                    {"match", "getaccess_token.php"},
                    {"kind", "reply"},
                    {"reply", tokenWith(changes)}};
    };
    // How far the login got: a fault in the check must keep user.login from being sent, and one in
    // the login comes after both. Rows with an empty list fail at the token answer, before any
    // game request.
    const std::vector<std::string> checked = {"user.check"};
    const std::vector<std::string> both = {"user.check", "user.login"};
    // Text that looks like a line of the client's own log; a row below puts it behind a line break
    // in the server's message.
    const std::string forged = "login: the login is given up";

    struct Case {
        const char* name;
        json fault;  // null: none
        // A request sent after the login, the fault armed for it; empty: the fault spoils the login.
        std::string after;
        std::string scene;
        std::string toast;  // the one toast shown; empty: none
        // The game commands of this row alone, in order; a repeated request would show up as an
        // extra entry.
        std::vector<std::string> commands;
        // Further checks for a row that needs them; left empty otherwise, and therefore tested
        // before it is called.
        std::function<void(HostileServerTest&)> also = {};
    } cases[] = {
        {"no fault", nullptr, "", "MainScene", "", both},
        {"broken JSON to the check", onGame("user.check", "broken_json"), "", "Scene", kConnectText, checked},
        {"an unclosed document", onGame("user.check", "invalid_json"), "", "Scene", kConnectText, checked},
        {"a JSON array", onGame("user.check", "not_object"), "", "Scene", kConnectText, checked},
        {"a frame of length 0", onGame("user.check", "empty"), "", "Scene", kConnectText, checked},
        {"a frame over 16 MiB", onGame("user.check", "oversize"), "", "Scene", kConnectText, checked},
        {"a length of 0xFFFFFFFF", onGame("user.check", "oversize", {{"length", 0xFFFFFFFFLL}}), "", "Scene",
         kConnectText, checked},
        {"bad UTF-8", onGame("user.check", "bad_utf8"), "", "Scene", kConnectText, checked},
        {"half a frame and a close", onGame("user.check", "truncate"), "", "Scene", kConnectText, checked},
        {"a close for the answer", onGame("user.check", "close"), "", "Scene", kConnectText, checked},
        {"a deep document to the check", onGame("user.check", "deep"), "", "Scene", kConnectText, checked},
        {"a deep document to the login", onGame("user.login", "deep"), "", "Scene", kConnectText, both},
        {"a login without its record",
         onGame("user.login", "reply", {{"reply", {{"ret", 0}, {"data", nullptr}}}}), "", "Scene",
         kConnectText, both},
        {"a login whose record is no object",
         onGame("user.login", "reply", {{"reply", {{"ret", 0}, {"data", json::array({1})}}}}), "", "Scene",
         kConnectText, both},
        {"a token answer without a token", token({{"access_token", nullptr}}), "", "Scene", kConnectText, {}},
        {"a token that is no text", token({{"access_token", 5}}), "", "Scene", kConnectText, {}},
        {"a uid out of range",
         token({{"uid", 1e30}}),
         "",
         "Scene",
         kConnectText,
         {},
         [](HostileServerTest& t) { EXPECT_TRUE(t.logged("\"uid\" holds a whole number out of range")); }},
        {"a refusal of the check", onGame("user.check", "reply", {{"reply", {{"ret", -110}}}}), "", "Scene",
         kRefusedText, checked},
        {"a refusal of the login", onGame("user.login", "reply", {{"reply", {{"ret", -110}}}}), "", "Scene",
         kRefusedText, both},
        {"a refused password",
         token({{"ret", -131}, {"access_token", nullptr}}),
         "",
         "Scene",
         "Wrong account name or password.",
         {}},
        {"an operator message that forges a log line",
         token({{"server_msg", "Closed\n" + forged}}),
         "",
         "Scene",
         "Closed\n" + forged,
         {},
         [forged](HostileServerTest& t) {
             // Searching backwards from position 0 can match only at the start of the line, so 0
             // means that the line begins with the forged text.
             for (const auto& line : t.lines)
                 EXPECT_NE(line.rfind(forged, 0), 0u) << "a forged line: " << line;
             // The log writes the line break as a backslash and an n, which keeps the message on
             // one line, while the toast shows the real break.
             EXPECT_TRUE(t.logged("Closed\\n" + forged));
         }},
        {"a close while a later request waits",
         onGame("setting.setguild", "close"),
         "setting.setguild",
         "MainScene",
         kNetworkText,
         {"user.check", "user.login", "setting.setguild"}},
        {"a deep document to a later request",
         onGame("setting.setguild", "deep"),
         "setting.setguild",
         "MainScene",
         kNetworkText,
         {"user.check", "user.login", "setting.setguild"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The server outlives the row, so a fault left over from the row before would spoil this
        // login as well.
        server.command({{"clear_faults", true}});
        // Only faults meant for the login are armed here. Those for a later request wait until the
        // main scene is reached.
        if (!c.fault.is_null() && c.after.empty()) server.command({{"fault", c.fault}});
        // Marks where this row's commands begin in the shared log: after a first row with two
        // commands this is 2, and the comparison below starts at index 2.
        const std::size_t before = gameCommands(server).size();
        // The gate's address and the automatic login have to be set before the screen is created,
        // as nothing in the loop below taps a button.
        updateUrlByGateUrl(server.url(""));
        LoginSceneUi::enableAutoLogin();
        engine::Director::instance().runningScene()->addChild(LoginSceneUi::create(nullptr));

        // Before the login begins isLoggingIn() is false too, so waiting for that alone would end
        // in the first round. The flag remembers that a login was seen under way, and only then
        // does its end count.
        bool started = false;
        auto took = runUntil([&] {
            started = started || road().isLoggingIn();
            return !shownToasts().empty() || runningScene() != "Scene" || (started && !road().isLoggingIn());
        });
        ASSERT_TRUE(took) << "the login is still under way";
        EXPECT_LT(*took, 1.0);
        if (!c.after.empty()) {
            ASSERT_EQ(runningScene(), "MainScene");
            server.command({{"fault", c.fault}});
            std::vector<json> answers;
            // Every call of the callback adds an entry, so the comparison below catches a request
            // that is answered twice as well as one answered with another code.
            GameRequests::unguarded().settingSetGuild(
                "tip", "1", [&](const engine::Reply& reply) { answers.push_back(reply.value["ret"]); });
            // Waits for both the toast and the answer, since nothing says that they come in the
            // same round.
            took = runUntil([&] { return !shownToasts().empty() && !answers.empty(); });
            ASSERT_TRUE(took) << "the loss went unseen";
            EXPECT_LT(*took, 1.0);
            EXPECT_EQ(answers, std::vector<json>{kDroppedRet}) << "the request lost, once";
        } else {
            // The toast or the new scene can appear while the login is still being wound up. The
            // result is not looked at here because the next check fails if the login never ends.
            runUntil([&] { return !road().isLoggingIn(); });
        }
        EXPECT_FALSE(road().isLoggingIn());
        EXPECT_EQ(runningScene(), c.scene);
        EXPECT_EQ(shownToasts(),
                  c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
        EXPECT_FALSE(waitShown());
        const auto commands = gameCommands(server);
        EXPECT_EQ(std::vector<std::string>(commands.begin() + static_cast<long>(before), commands.end()),
                  c.commands);
        // That text is the smallest 64-bit integer, a usual result of forcing a number such as
        // 1e30 into 64 bits. It is looked for in the whole record, HTTP and chat requests
        // included.
        for (const json& entry : server.requests())
            EXPECT_EQ(entry.dump().find("-9223372036854775808"), std::string::npos)
                << "a wrapped value went out";
        if (c.also) c.also(*this);
        TearDown();
    }
}

TEST_F(HostileServerTest, APasswordChangeReachesTheGateEncodedAndNeitherLogHoldsAPassword) {
    TestServerProcess server;
    updateUrlByGateUrl(server.url(""));
    // The first login makes the development account at the gate.
    LoginSceneUi::enableAutoLogin();
    engine::Director::instance().runningScene()->addChild(LoginSceneUi::create(nullptr));
    ASSERT_TRUE(runUntil([&] { return runningScene() == "MainScene"; })) << "the first login";

    // The first login has left for the main scene, so the password form gets a new scene with a
    // login screen of its own. Reaching state 1 means that the server list is there and the
    // buttons can be tapped.
    auto scene = std::make_shared<engine::Scene>();
    engine::Director::instance().replaceScene(scene);
    auto screen = std::static_pointer_cast<LoginSceneUi>(LoginSceneUi::create(nullptr));
    scene->addChild(screen);
    ASSERT_TRUE(runUntil([&] { return screen->state == 1; })) << "the server list";
    testing_support::TouchDriver touch;
    ASSERT_TRUE(touch.tapField("buttonServerList", screen.get())) << touch.lastError();
    ASSERT_TRUE(touch.tapField("buttonChangePass", screen.get())) << touch.lastError();
    // The new password is made of characters that mean something in a query: sent as it is, "n&=%9
    // x" would be cut at the "&".
    const std::string oldPassword = "907381", newPassword = "n&=%9 x";
    // The boxes do not hold what their names say: oldPassinput takes the account name,
    // newPassinput the old password and againPassinput the new one, as the query checked below
    // confirms.
    screen->field<engine::EditBox>("oldPassinput")->setText("user101");
    screen->field<engine::EditBox>("newPassinput")->setText(oldPassword);
    screen->field<engine::EditBox>("againPassinput")->setText(newPassword);
    ASSERT_TRUE(touch.tapField("buttonModify", screen.get())) << touch.lastError();
    ASSERT_TRUE(runUntil([&] { return !shownToasts().empty(); }));
    EXPECT_EQ(shownToasts(), std::vector<std::string>{"The password has been changed."});

    json change;
    for (const json& entry : server.requests())
        if (entry.value("path", "") == "/gucenter/updatepwd.php") change = entry;
    // The server records passwords in redacted form, so the expected values go through the same
    // function. They match only if the server decoded exactly the text typed here.
    EXPECT_EQ(change["query"], (json{{"username", "user101"},
                                     {"oldpassword", TestServerProcess::redacted(oldPassword)},
                                     {"newpassword", TestServerProcess::redacted(newPassword)},
                                     {"zoneid", "2"}}))
        << change.dump();
    // Besides the two passwords this looks for "n%26", the start of the new one once encoded, and
    // for "pm=", the parameter that carries the account.
    for (const auto& line : lines)
        for (const std::string& secret : {oldPassword, newPassword, std::string("n%26"), std::string("pm=")})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(HostileServerTest, ARefusedCheckOrLoginIsToldAndTheAccountPanelGivesTheLoginButtonBack) {
    struct Case {
        const char* name;
        std::vector<std::string> serverArgs;
        std::string account;
        // The commands of one attempt; the test makes two attempts and expects them twice.
        std::vector<std::string> commands;
        std::string told;
    } cases[] = {
        {"the check, on the scenario that refuses it",
         {"--scenario", "loginrefused"},
         "user101",
         {"user.check"},
         "The request was not valid. Please try again."},
        {"the login of an account the server refuses",
         {},
         "refused101",
         {"user.check", "user.login"},
         "The login failed. Please try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Each row has a server of its own, so its record starts empty and needs no offset. It is
        // destroyed at the end of the pass, after TearDown has closed the client's connection.
        TestServerProcess server(c.serverArgs);
        updateUrlByGateUrl(server.url(""));
        auto screen = std::static_pointer_cast<LoginSceneUi>(LoginSceneUi::create(nullptr));
        engine::Director::instance().runningScene()->addChild(screen);
        ASSERT_TRUE(runUntil([&] { return screen->state == 1; })) << "the server list";
        testing_support::TouchDriver touch;
        ASSERT_TRUE(touch.tapField("buttonServerList", screen.get())) << touch.lastError();
        screen->field<engine::EditBox>("inputUserName")->setText(c.account);
        screen->field<engine::EditBox>("inputPassword")->setText("pw-1");

        std::vector<std::string> commands;
        for (int attempt = 1; attempt <= 2; ++attempt) {
            SCOPED_TRACE(attempt);
            ASSERT_TRUE(touch.tapField("buttonLogin", screen.get())) << touch.lastError();
            // The login must be under way as soon as the tap returns; otherwise the wait in the
            // next line would end at once and prove nothing.
            ASSERT_TRUE(road().isLoggingIn());
            ASSERT_TRUE(runUntil([&] { return !road().isLoggingIn(); }));
            // The record is never cleared between attempts, so the expectation grows with it: for
            // the refused account it is check, login after the first and check, login, check,
            // login after the second.
            commands.insert(commands.end(), c.commands.begin(), c.commands.end());
            EXPECT_EQ(gameCommands(server), commands);
            // Toasts pile up in the same way, so attempt 2 expects the same text twice.
            EXPECT_EQ(shownToasts(), std::vector<std::string>(static_cast<std::size_t>(attempt), c.told))
                << "a refusal, not a server that cannot be reached";
            EXPECT_EQ(runningScene(), "Scene");
            // The second round relies on this: its tap reaches the login button only if the panel
            // is back and no wait layer lies over it.
            EXPECT_EQ(screen->state, 2) << "the account panel with its login button";
            EXPECT_FALSE(waitShown()) << "nothing covers the button";
        }
        TearDown();
    }
}

// Needs no fixture, as it starts the fleet program and reads only its exit code and error output.
// In the second address the part before the "@" is user information, so the host is
// gate.example.com and not the loopback address; the third is a private address, but still another
// machine.
TEST(HostileServer, APlainHttpGateToAnotherMachineIsRefusedAtTheCommandLine) {
    for (const char* gate :
         {"http://gate.example.com/", "http://127.0.0.1@gate.example.com/", "http://10.0.0.1:8480"}) {
        SCOPED_TRACE(gate);
        testing_support::FleetRun run =
            testing_support::runFleet(std::string("--headless --seconds 0 --gate ") + gate);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("password would travel unencrypted"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace login_test

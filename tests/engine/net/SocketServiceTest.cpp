/*
 * Drives engine::AsioSocketService against a test server process and checks what reaches the
 * game's callbacks, and when. A request goes out through sendRequest, poll moves the network, and
 * getData hands over what has arrived, so Client runs the two in that order as a frame and records
 * results, events and replies. The tests share one server with its request log, and some ask it
 * for faults such as dropped, cut or misnumbered replies. A fault or round-trip check means
 * something only once the connection is known to have succeeded.
 */
#include "engine/net/AsioSocketService.h"

#include "engine/core/Clock.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "support/TestServerProcess.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using engine::AsioSocketService;
using engine::NetEvent;
using engine::Transport;
using testing_support::TestServerProcess;

namespace {

std::string request(const std::string& command, long long rnum,
                    const nlohmann::json& params = nlohmann::json::object()) {
    return engine::encodeJson({{"cmd", command}, {"rnum", rnum}, {"params", params}});
}

// One client of the game socket with everything it heard.
struct Client {
    AsioSocketService socket;
    std::vector<std::string> connectResults;
    std::vector<std::pair<NetEvent, std::string>> events;
    std::map<long long, nlohmann::json> replies;  // by the rnum of the request answered
    // True only while getData runs, so a reply callback fired from poll or sendRequest fails the
    // check in send().
    bool insideGetData = false;

    void connect(int port, Transport transport = Transport::Plain) {
        // The handler is set before connectServer so that the Connected or Error event of this
        // very connect is recorded. Both callbacks hold this, so a Client must not be moved or
        // copied once it has connected.
        socket.registerCheckNetHandler(
            [this](NetEvent event, const std::string& detail) { events.emplace_back(event, detail); });
        socket.connectServer(
            TestServerProcess::kHost, port,
            [this](const std::string&, const std::string& result) { connectResults.push_back(result); },
            transport);
    }

    void send(const std::string& command, long long rnum,
              const nlohmann::json& params = nlohmann::json::object()) {
        socket.sendRequest(
            {command, rnum, request(command, rnum, params)}, [this, rnum](const engine::Reply& reply) {
                EXPECT_TRUE(insideGetData) << "a reply must reach its callback inside getData";
                EXPECT_EQ(reply.value, nlohmann::json::parse(reply.text)) << "a reply's value is its text";
                // Stored under the number that was sent, not the one in the reply, so a login
                // answered with another number is still found under its own.
                replies[rnum] = reply.value;
            });
    }

    // One frame of the loop: the network step, then the game's own poll of the socket.
    void frame() {
        socket.poll();
        insideGetData = true;
        socket.getData();
        insideGetData = false;
    }

    // Gives true as soon as done holds and false once the rounds are used up; a small count is how
    // tests show that nothing comes.
    bool pumpUntil(const std::function<bool()>& done, int rounds = 5000) {
        return testing_support::pumpUntil(
            done, [this] { frame(); }, rounds);
    }

    bool connected() {
        // Any result ends the wait, so a refused connect fails at once instead of using up the
        // rounds; the && keeps front() away from an empty list.
        return pumpUntil([this] { return !connectResults.empty(); }) && connectResults.front() == "success";
    }
};

class SocketServiceTest : public ::testing::Test {
  protected:
    // GoogleTest makes a new fixture object for each test, so the server lives in a static member,
    // started before the first test and stopped after the last.
    static void SetUpTestSuite() {
        server = std::make_unique<TestServerProcess>(std::vector<std::string>{"--scenario", "nettest"});
    }
    static void TearDownTestSuite() { server.reset(); }
    static std::unique_ptr<TestServerProcess> server;
};
std::unique_ptr<TestServerProcess> SocketServiceTest::server;

}  // namespace

TEST_F(SocketServiceTest, RoundTripReachesItsCallbackInsideGetDataOnALaterFrame) {
    // The server serves the whole suite: what it logged before this test is another test's.
    const std::size_t before = server->requests().size();
    Client client;
    client.connect(server->port("game"));
    ASSERT_TRUE(client.connected());
    EXPECT_EQ(client.connectResults, std::vector<std::string>{"success"});
    ASSERT_EQ(client.events.size(), 1u);
    EXPECT_EQ(client.events[0].first, NetEvent::Connected);

    client.send("test.ping", 1);
    client.insideGetData = true;
    // With no poll since the send, no answer can have been taken in: getData must hand out nothing
    // in the frame that sent the request.
    client.socket.getData();
    client.insideGetData = false;
    EXPECT_TRUE(client.replies.empty());
    ASSERT_TRUE(client.pumpUntil([&] { return client.replies.count(1); }));
    EXPECT_EQ(client.replies[1]["cmd"], "test.ping");
    EXPECT_EQ(client.replies[1]["rnum"], 1);
    EXPECT_EQ(client.replies[1]["data"]["pong"], true);

    // A callback may send the next request, as the request queue does.
    client.socket.sendRequest({"test.ping", 2, request("test.ping", 2)},
                              [&](const engine::Reply&) { client.send("test.ping", 3); });
    // Reply 2 goes to the lambda above and is not stored, so reply 3 shows that a send made from
    // inside getData went out.
    ASSERT_TRUE(client.pumpUntil([&] { return client.replies.count(3); }));

    std::vector<long long> logged;
    const auto requests = server->requests();
    for (std::size_t i = before; i < requests.size(); ++i)
        if (requests[i]["channel"] == "game" && requests[i]["cmd"] == "test.ping")
            logged.push_back(requests[i]["rnum"]);
    EXPECT_EQ(logged, (std::vector<long long>{1, 2, 3}));
}

TEST_F(SocketServiceTest, RepliesAreMatchedByNumberAndTheLoginByCommand) {
    Client client;
    client.connect(server->port("game"));
    ASSERT_TRUE(client.connected());
    // Only the login reply gets a wrong number. It must still reach callback 12, while the two
    // echoes are told apart by theirs.
    server->fault("game", "user.login", "wrong_rnum");
    client.send("test.echo", 10, {{"n", 10}});
    client.send("test.echo", 11, {{"n", 11}});
    client.send("user.login", 12);
    ASSERT_TRUE(client.pumpUntil([&] { return client.replies.size() == 3; }));
    EXPECT_EQ(client.replies[10]["data"]["n"], 10);
    EXPECT_EQ(client.replies[11]["data"]["n"], 11);
    EXPECT_EQ(client.replies[12]["cmd"], "user.login");
    EXPECT_NE(client.replies[12]["rnum"], 12);
}

TEST_F(SocketServiceTest, LargeMessagesCrossInManyReadsAndWrites) {
    Client client;
    client.connect(server->port("game"));
    ASSERT_TRUE(client.connected());
    std::string blob(2 * 1024 * 1024, 'z');  // far more than a socket buffer takes at once
    // A single odd byte makes a shift around it show, which a run of equal bytes would hide.
    blob[12345] = 'q';
    client.send("test.echo", 1, {{"blob", blob}});
    ASSERT_TRUE(client.pumpUntil([&] { return client.replies.count(1); }, 20000));
    EXPECT_EQ(client.replies[1]["data"]["blob"], blob);
}

TEST_F(SocketServiceTest, RefusedConnectReportsFailureAndAnErrorEvent) {
    Client client;
    client.connect(TestServerProcess::unusedPort());
    ASSERT_TRUE(client.pumpUntil([&] { return !client.connectResults.empty(); }));
    EXPECT_NE(client.connectResults[0], "success");
    EXPECT_NE(client.connectResults[0].find("cannot connect"), std::string::npos) << client.connectResults[0];
    ASSERT_EQ(client.events.size(), 1u);
    EXPECT_EQ(client.events[0].first, NetEvent::Error);

    bool called = false;
    // The service still takes requests after the failed connect: this one ends in a second Error
    // event, and its callback is not run.
    client.socket.sendRequest({"test.ping", 1, request("test.ping", 1)},
                              [&](const engine::Reply&) { called = true; });
    ASSERT_TRUE(client.pumpUntil([&] { return client.events.size() == 2; }));
    EXPECT_EQ(client.events[1].first, NetEvent::Error);
    EXPECT_NE(client.events[1].second.find("not connected"), std::string::npos);
    EXPECT_FALSE(called);
}

TEST_F(SocketServiceTest, ConnectTimesOutOnTheInjectedClock) {
    auto clock = std::make_shared<engine::VirtualClock>(1000);
    engine::Clock::install(clock);
    Client client;
    client.socket.setConnectTimeout(10);
    // The silent port takes the connection and never answers the TLS handshake.
    client.connect(server->port("silent"), Transport::Tls);
    // The virtual clock stands at 1000 here, so no number of rounds can use up the limit of 10. At
    // 1009.9 the connect must still be pending; 1010.1 is past the limit.
    EXPECT_FALSE(client.pumpUntil([&] { return !client.connectResults.empty(); }, 50));
    clock->advance(9.9);
    EXPECT_FALSE(client.pumpUntil([&] { return !client.connectResults.empty(); }, 5));
    clock->advance(0.2);
    ASSERT_TRUE(client.pumpUntil([&] { return !client.connectResults.empty(); }));
    EXPECT_EQ(client.connectResults, std::vector<std::string>{"connect timed out"});
    ASSERT_EQ(client.events.size(), 1u);
    EXPECT_EQ(client.events[0].first, NetEvent::Error);
}

TEST_F(SocketServiceTest, NothingIsCalledAfterDisConnect) {
    Client connecting;
    connecting.connect(server->port("game"));
    connecting.socket.disConnect();
    EXPECT_FALSE(connecting.pumpUntil(
        [&] { return !connecting.connectResults.empty() || !connecting.events.empty(); }, 100));

    Client client;
    client.connect(server->port("game"));
    ASSERT_TRUE(client.connected());
    std::size_t before = server->requests().size();
    client.send("test.ping", 7);
    // Let the reply arrive without handing it out, then close.
    testing_support::pumpUntil([&] { return server->requests().size() > before; },
                               [&] { client.socket.poll(); });
    // The log shows that the request reached the server, not that the reply came back; these extra
    // polls give it time to arrive, and with no getData it stays undelivered.
    for (int i = 0; i < 100; ++i)
        client.socket.poll();
    client.socket.disConnect();
    // The Connected event is already in the list, so only a second one counts as a late call.
    EXPECT_FALSE(client.pumpUntil([&] { return !client.replies.empty() || client.events.size() > 1; }, 100));
}

TEST_F(SocketServiceTest, FaultsAreReportedAndWhatCameBeforeIsDelivered) {
    struct Case {
        const char* kind;
        nlohmann::json extra;
        bool spoiledDelivered;  // the request whose reply is spoiled
        bool laterDelivered;    // a request sent right after it
        // Without an event the connection survives and request 3 is answered; with one it is over,
        // and request 3 is lost with the spoiled reply.
        std::optional<NetEvent> event;
        const char* detail;
    };
    const std::vector<Case> cases{
        {"oversize", {}, false, false, NetEvent::Error, "size limit"},
        {"invalid_json", {}, false, false, NetEvent::Error, "not valid JSON"},
        {"empty", {}, false, false, NetEvent::Error, "not valid JSON"},
        {"not_object", {}, false, false, NetEvent::Error, "not a JSON object"},
        {"deep", {}, false, false, NetEvent::Error, "JSON nested deeper than 512 levels"},
        {"truncate", {}, false, false, NetEvent::Error, "middle of a frame"},
        {"close", {}, false, false, NetEvent::Closed, "closed by the server"},
        {"wrong_rnum", {}, false, true, std::nullopt, ""},
        {"drop", {}, false, true, std::nullopt, ""},
        {"split", {}, true, true, std::nullopt, ""},
        {"delay", {{"ms", 100}}, true, true, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<std::string> logged;
        engine::Log::setSink([&](const std::string& line) { logged.push_back(line); });
        Client client;
        client.connect(server->port("game"));
        ASSERT_TRUE(client.connected());
        server->fault("game", "test.fault", c.kind, c.extra);
        client.send("test.ping", 1);
        client.send("test.fault", 2);
        client.send("test.ping", 3);
        // Request 1 must be answered in every row. A row with an event waits for the second one,
        // as Connected was the first; the others wait for reply 3, and for reply 2 only where it
        // is due, because a dropped or misnumbered one would never come.
        ASSERT_TRUE(client.pumpUntil([&] {
            if (!client.replies.count(1)) return false;
            if (c.event) return client.events.size() > 1;
            return client.replies.count(3) && (!c.spoiledDelivered || client.replies.count(2));
        }));
        client.pumpUntil([] { return false; }, 20);  // anything that should not come has its chance

        EXPECT_EQ(client.replies.count(1), 1u) << "a reply that came before the fault is lost";
        EXPECT_EQ(client.replies.count(2), c.spoiledDelivered ? 1u : 0u);
        EXPECT_EQ(client.replies.count(3), c.laterDelivered ? 1u : 0u);
        if (c.event) {
            ASSERT_EQ(client.events.size(), 2u);
            EXPECT_EQ(client.events[1].first, *c.event);
            EXPECT_NE(client.events[1].second.find(c.detail), std::string::npos) << client.events[1].second;
        } else {
            EXPECT_EQ(client.events.size(), 1u);
        }
        // Unlike the login, this command is not matched by its name, so the stray reply is logged
        // and discarded while reply 3 still gets through.
        if (std::string(c.kind) == "wrong_rnum") {
            bool noted = false;
            for (const auto& line : logged)
                noted = noted || line.find("matches no request") != std::string::npos;
            EXPECT_TRUE(noted);
        }
        engine::Log::setSink(nullptr);
    }
}

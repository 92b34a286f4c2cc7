// A run on a virtual clock waits, in real time, for the answers the loopback server owes it, so that the
// next frame's poll hands them on; an answer that never comes is waited for its own time-out only.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/net/AsioSocketService.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/NetworkPoll.h"
#include "support/FreshProcess.h"
#include "support/TestServerProcess.h"

using testing_support::TestServerProcess;

namespace {

constexpr double kReplyTimeout = 5;
// Long enough for a loopback answer on a busy machine, short for a test that waits it out.
constexpr double kShortTimeout = 0.3;

class NetworkWaitTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { server = std::make_unique<TestServerProcess>(); }
    static void TearDownTestSuite() { server.reset(); }
    void SetUp() override {
        // The frames stand still while the run waits.
        engine::Clock::install(std::make_shared<engine::VirtualClock>(1000));
        engine::Log::setSink([](const std::string&) {});
        sockets = std::make_shared<engine::AsioSocketService>();
        http = std::make_shared<engine::CurlHttpClient>();
        engine::SocketService::install(sockets);
        engine::HttpClient::install(http);
    }
    void TearDown() override { testing_support::startFresh(); }

    // One frame's network step and the game's own poll of the socket.
    void frame() {
        engine::pollNetwork();
        sockets->getData();
    }
    void connect(int port, engine::Transport transport = engine::Transport::Plain) {
        sockets->connectServer(
            TestServerProcess::kHost, port,
            [this](const std::string&, const std::string& result) { connectResult = result; }, transport);
    }
    void send(const std::string& command, long long rnum) {
        sockets->sendRequest(
            {command, rnum,
             engine::encodeJson({{"cmd", command}, {"rnum", rnum}, {"params", nlohmann::json::object()}})},
            [this](const engine::Reply& reply) { replies.push_back(reply.text); });
    }
    void get(const std::string& path) {
        http->get(server->url(path),
                  [this](const engine::HttpResponse& answer) { answers.push_back(answer); });
    }

    static std::unique_ptr<TestServerProcess> server;
    std::shared_ptr<engine::AsioSocketService> sockets;
    std::shared_ptr<engine::CurlHttpClient> http;
    std::optional<std::string> connectResult;
    std::vector<std::string> replies;
    std::vector<engine::HttpResponse> answers;
};
std::unique_ptr<TestServerProcess> NetworkWaitTest::server;

TEST_F(NetworkWaitTest, AfterTheWaitEveryAnswerOwedIsThereForTheNextFrame) {
    connect(server->port("game"));
    engine::awaitNetworkAnswers(kReplyTimeout);
    frame();
    ASSERT_EQ(connectResult, "success");

    // Both answers come late; one frame after the wait hands on both.
    server->fault("game", "user.sync", "delay", {{"ms", 100}});
    server->fault("http", "/zivozodazeraz/getconfig.php", "delay", {{"ms", 100}});
    send("user.sync", 1);
    get("/zivozodazeraz/getconfig.php");
    EXPECT_TRUE(sockets->awaitsAnswer(kReplyTimeout));
    EXPECT_TRUE(http->awaitsAnswer());
    engine::awaitNetworkAnswers(kReplyTimeout);
    EXPECT_FALSE(sockets->awaitsAnswer(kReplyTimeout));
    EXPECT_FALSE(http->awaitsAnswer());
    EXPECT_TRUE(replies.empty() && answers.empty()) << "the wait calls nothing";
    frame();
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(replies[0])["rnum"], 1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].ok) << answers[0].error;
}

TEST_F(NetworkWaitTest, AnAnswerThatNeverComesIsWaitedForItsOwnTimeOutOnly) {
    connect(server->port("game"));
    engine::awaitNetworkAnswers(kReplyTimeout);
    frame();
    ASSERT_EQ(connectResult, "success");

    server->fault("game", "user.sync", "drop");
    server->fault("http", "/zivozodazeraz/getconfig.php", "drop");
    http->setTimeout(kShortTimeout);
    send("user.sync", 2);
    get("/zivozodazeraz/getconfig.php");
    engine::awaitNetworkAnswers(kShortTimeout);
    EXPECT_FALSE(sockets->awaitsAnswer(kShortTimeout)) << "past its time-out the reply is not awaited";
    frame();
    EXPECT_TRUE(replies.empty());
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].error, "timed out");

    // A connect that hangs is waited for its connect time-out; it fails on the virtual clock later.
    sockets->setConnectTimeout(kShortTimeout);
    connect(server->port("silent"), engine::Transport::Tls);
    connectResult.reset();
    engine::awaitNetworkAnswers(kReplyTimeout);
    EXPECT_FALSE(sockets->awaitsAnswer(kReplyTimeout));
    frame();
    EXPECT_FALSE(connectResult);
}

}  // namespace

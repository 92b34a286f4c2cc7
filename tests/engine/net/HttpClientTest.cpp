/*
 * Runs the curl client against a local test server process shared by all tests of the suite. A
 * test may arm a fault on the server for one path, then starts a request and polls until the
 * callback has recorded an answer. Timeouts run on the engine's clock, which two tests replace
 * with a virtual one to pass ten seconds without waiting.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "support/TestServerProcess.h"
#include "support/Throwing.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

using engine::CurlHttpClient;
using engine::HttpResponse;
using testing_support::TestServerProcess;

namespace {

// Collects the answers of the requests started through get(). The callbacks capture `this`, so it
// must stay in place while requests are running.
struct Fetch {
    CurlHttpClient http;
    std::vector<HttpResponse> answers;
    bool insidePoll = false;

    void get(const std::string& url) {
        http.get(url, [this](const HttpResponse& response) {
            // Callbacks may run only from within poll(), never from get() or at another time;
            // poll() sets the flag just for its own length.
            EXPECT_TRUE(insidePoll);
            answers.push_back(response);
        });
    }
    void poll() {
        insidePoll = true;
        http.poll();
        insidePoll = false;
    }
    // Gives up and returns false after `rounds` polls. Tests use that on purpose, with a small
    // count, to show that nothing arrives.
    bool pumpUntil(const std::function<bool()>& done, int rounds = 5000) {
        return testing_support::pumpUntil(
            done, [this] { poll(); }, rounds);
    }
    bool answered() {
        return pumpUntil([this] { return !answers.empty(); });
    }
};

class HttpClientTest : public ::testing::Test {
  protected:
    // One process serves all tests, so its record of requests grows from test to test. They look
    // at its last entry or compare with an earlier size.
    static void SetUpTestSuite() { server = std::make_unique<TestServerProcess>(); }
    static void TearDownTestSuite() { server.reset(); }
    static std::unique_ptr<TestServerProcess> server;
};
std::unique_ptr<TestServerProcess> HttpClientTest::server;

}  // namespace

TEST_F(HttpClientTest, AnswerReachesItsCallbackInAPoll) {
    Fetch fetch;
    fetch.get(server->url("/zivozodazeraz/getconfig.php?packageVersion=1.0.2&platId=pdevsdk"));
    EXPECT_TRUE(fetch.answers.empty());
    ASSERT_TRUE(fetch.answered());
    const HttpResponse& answer = fetch.answers[0];
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.status, 200);
    auto list = nlohmann::json::parse(answer.body);
    std::string first = list[0]["ko"][0];
    // The entry is a comma-separated text. The commas around the port keep it from matching a part
    // of a longer number.
    EXPECT_NE(first.find("," + std::to_string(server->port("game")) + ","), std::string::npos) << first;

    auto entry = server->requests().back();
    EXPECT_EQ(entry["path"], "/zivozodazeraz/getconfig.php");
    EXPECT_EQ(entry["query"]["packageVersion"], "1.0.2");
}

TEST_F(HttpClientTest, EveryAnswerAndFailureReachesTheCallbackOnce) {
    const std::string page = "/zivozodazeraz/getconfig.php";
    // A null `fault` leaves the server as it is, and `error` is a part that the answer's error
    // text must contain.
    struct Case {
        const char* name;
        std::string url;
        const char* fault;
        nlohmann::json extra;
        bool ok;
        long status;
        long long bodySize;  // -1: not checked
        const char* error;
    };
    // The two big bodies lie on either side of the size limit: 10,000,000 bytes pass, while 17
    // MiB, 17,825,792 bytes, fail with an empty body although the status is 200. Where no HTTP
    // answer is received at all, as with a refused connection or a file URL, the status is 0.
    const std::vector<Case> cases{
        {"status 500", server->url(page), "status", {{"status", 500}}, false, 500, -1, "HTTP status 500"},
        {"empty body", server->url(page), "empty", {}, true, 200, 0, ""},
        {"10 MB body", server->url(page), "big", {{"bytes", 10'000'000}}, true, 200, 10'000'000, ""},
        {"body over the limit",
         server->url(page),
         "big",
         {{"bytes", 17 * 1024 * 1024}},
         false,
         200,
         0,
         "size limit"},
        {"missing page", server->url("/no/such/page"), nullptr, {}, false, 404, -1, "HTTP status 404"},
        {"refused",
         "http://127.0.0.1:" + std::to_string(TestServerProcess::unusedPort()) + "/",
         nullptr,
         {},
         false,
         0,
         -1,
         ""},
        {"not http", "file:///etc/hostname", nullptr, {}, false, 0, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fault) server->fault("http", page, c.fault, c.extra);
        Fetch fetch;
        fetch.get(c.url);
        ASSERT_TRUE(fetch.answered());
        // The condition never holds, so this polls 20 more rounds and gives a second call of the
        // callback time to show up.
        fetch.pumpUntil([] { return false; }, 20);
        ASSERT_EQ(fetch.answers.size(), 1u);
        const HttpResponse& answer = fetch.answers[0];
        EXPECT_EQ(answer.ok, c.ok) << answer.error;
        EXPECT_EQ(answer.status, c.status);
        // ok and an error text exclude each other, in every case.
        EXPECT_EQ(answer.ok, answer.error.empty());
        if (c.bodySize >= 0) {
            EXPECT_EQ(static_cast<long long>(answer.body.size()), c.bodySize);
        }
        EXPECT_NE(answer.error.find(c.error), std::string::npos) << answer.error;
    }
}

TEST_F(HttpClientTest, TimesOutOnTheInjectedClock) {
    auto clock = std::make_shared<engine::VirtualClock>(5000);
    engine::Clock::install(clock);
    server->fault("http", "/zivozodazeraz/getconfig.php", "drop");
    Fetch fetch;
    fetch.get(server->url("/zivozodazeraz/getconfig.php"));
    // The server leaves the request unanswered, and while the virtual clock stands still no amount
    // of polling makes it time out.
    EXPECT_FALSE(fetch.pumpUntil([&] { return !fetch.answers.empty(); }, 50));
    clock->advance(9.9);
    EXPECT_FALSE(fetch.pumpUntil([&] { return !fetch.answers.empty(); }, 5));
    // 9.9 seconds were not enough and 9.9 + 0.2 = 10.1 are, so the timeout lies between them.
    // Change both steps if it changes.
    clock->advance(0.2);
    ASSERT_TRUE(fetch.answered());
    EXPECT_FALSE(fetch.answers[0].ok);
    EXPECT_EQ(fetch.answers[0].error, "timed out");
}

// Two answers that end in one poll (both time out together): the first callback throws, which is logged,
// and the other still gets its answer in that poll.
TEST_F(HttpClientTest, AThrowingCallbackIsLoggedAndTheNextAnswerOfThePollStillArrives) {
    for (const auto& c : testing_support::throwCases()) {
        SCOPED_TRACE(c.name);
        auto clock = std::make_shared<engine::VirtualClock>(5000);
        engine::Clock::install(clock);
        std::vector<std::string> lines;
        engine::Log::setSink([&](const std::string& line) { lines.push_back(line); });
        // The fault has to hit both requests, hence two times. It is set on the path; the queries
        // only tell the two URLs apart.
        server->fault("http", "/zivozodazeraz/getconfig.php", "drop", {{"times", 2}});
        CurlHttpClient http;
        std::vector<std::string> heard;
        http.get(server->url("/zivozodazeraz/getconfig.php?first"), [&](const HttpResponse&) {
            heard.push_back("first");
            c.raise();
        });
        http.get(server->url("/zivozodazeraz/getconfig.php?second"),
                 [&](const HttpResponse& response) { heard.push_back("second " + response.error); });
        // Polls 50 rounds with a condition that never holds, so that both transfers are under way
        // before the clock moves.
        testing_support::pumpUntil([] { return false; }, [&] { http.poll(); }, 50);
        clock->advance(10.1);
        // A single poll, not a pump: the second answer must arrive in the same poll in which the
        // first callback throws.
        http.poll();
        // The sink and the clock are process-wide, and the sink refers to `lines`, so both are put
        // back before this turn ends.
        engine::Log::setSink({});
        engine::Clock::install(nullptr);
        // Both time out in one poll, in the order the transfers end.
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, (std::vector<std::string>{"first", "second timed out"}));
        bool logged = false;
        for (const auto& line : lines)
            logged = logged || line.find("the callback of an HTTP answer: " + c.logged) != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST_F(HttpClientTest, CancelledRequestsNeverAnswerAndCallbacksMayStartMore) {
    Fetch fetch;
    // The delay keeps the answer back long enough for the cancel to hit a request that is still
    // running.
    server->fault("http", "/zivozodazeraz/svrcfg/tip.htm", "delay", {{"ms", 50}});
    std::size_t before = server->requests().size();
    fetch.get(server->url("/zivozodazeraz/svrcfg/tip.htm"));
    // Waits until the server has recorded the request, so that it is cancelled after being sent
    // and not before.
    testing_support::pumpUntil([&] { return server->requests().size() > before; }, [&] { fetch.poll(); });
    fetch.http.cancelAll();
    EXPECT_FALSE(fetch.pumpUntil([&] { return !fetch.answers.empty(); }, 200));

    std::vector<std::string> bodies;
    // Calls the client directly to pass a callback of its own, which starts the second request
    // while the first answer is still being delivered. The same client is used after cancelAll(),
    // so cancelling must leave it usable.
    fetch.http.get(server->url("/zivozodazeraz/svrcfg/tip.htm"), [&](const HttpResponse& first) {
        bodies.push_back(first.body);
        fetch.http.get(server->url("/zivozodazeraz/svrcfg/notice_model.html"),
                       [&](const HttpResponse& second) { bodies.push_back(second.body); });
    });
    ASSERT_TRUE(fetch.pumpUntil([&] { return bodies.size() == 2; }));
    EXPECT_NE(bodies[0].find("guide"), std::string::npos);
    EXPECT_NE(bodies[1].find("Welcome"), std::string::npos);
}

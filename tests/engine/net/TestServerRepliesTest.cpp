// The loopback game server's reply forms as fixtures use them: a sequence folder, replies chosen by a
// parameter, a scenario's forms before the default folder's, and the server's time in a reply.

#include "engine/net/AsioSocketService.h"

#include "engine/core/JsonText.h"
#include "support/TempDir.h"
#include "support/TestServerProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using nlohmann::json;
using testing_support::TestServerProcess;

namespace {

// Sends one request at a time on the game socket and waits for its reply.
class GameClient {
  public:
    // Waits for the connect result, so ask() starts on an open connection. The checks are EXPECTs
    // because GoogleTest's ASSERT macros cannot be used in a constructor or in a function that
    // returns a value, as ask() does.
    explicit GameClient(const TestServerProcess& server) {
        std::optional<std::string> result;
        socket_.connectServer(TestServerProcess::kHost, server.port("game"),
                              [&](const std::string&, const std::string& r) { result = r; });
        EXPECT_TRUE(pump([&] { return result.has_value(); }));
        EXPECT_EQ(result.value_or(""), "success");
    }

    // Blocks for one reply: each call takes the next number, starting at 1, and runs poll and
    // getData until the callback has stored the answer. When none comes the check fails and a null
    // JSON value is returned.
    json ask(const std::string& command, const json& params = json::object()) {
        std::optional<json> reply;
        ++rnum_;
        socket_.sendRequest(
            {command, rnum_, engine::encodeJson({{"cmd", command}, {"rnum", rnum_}, {"params", params}})},
            [&](const engine::Reply& answer) { reply = answer.value; });
        EXPECT_TRUE(pump([&] { return reply.has_value(); })) << command;
        return reply.value_or(json());
    }

  private:
    bool pump(const std::function<bool()>& done) {
        return testing_support::pumpUntil(done, [this] {
            socket_.poll();
            socket_.getData();
        });
    }

    engine::AsioSocketService socket_;
    long long rnum_ = 0;
};

long long now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Writes its own fixture tree for each test, with a folder per scenario. A command's reply is a
// file named after it or a folder of numbered files, and +type=2 in the name ties a form to a
// parameter value.
class TestServerRepliesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fixtures.write("default/game/rank.get/1.json", R"({"ret": 0, "data": {"page": 1}})");
        fixtures.write("default/game/rank.get/2.json", R"({"ret": 0, "data": {"page": 2}})");
        fixtures.write("default/game/shop.buy.json", R"({"ret": 0, "data": {"form": "plain"}})");
        fixtures.write("default/game/shop.buy+type=2.json", R"({"ret": 0, "data": {"form": "type 2"}})");
        fixtures.write("default/game/shop.buy+name=gold.json", R"({"ret": 0, "data": {"form": "gold"}})");
        fixtures.write("default/game/shop.buy+name=gem/1.json", R"({"ret": 0, "data": {"form": "gem 1"}})");
        fixtures.write("default/game/shop.buy+name=gem/2.json", R"({"ret": 0, "data": {"form": "gem 2"}})");
        fixtures.write("arena/game/rank.get.json", R"({"ret": 0, "data": {"page": "arena"}})");
        // The placeholder stands without quotes, so ts becomes a JSON number once the server has
        // put in its time less 3600.
        fixtures.write("arena/game/user.login.json", R"({"ret": 0, "ts": ${now-3600}, "data": {}})");
    }

    std::vector<std::string> args(const std::string& scenario) const {
        return {"--fixtures", fixtures.path().string(), "--scenario", scenario};
    }

    testing_support::TempDir fixtures;
};

}  // namespace

TEST_F(TestServerRepliesTest, ASequenceFolderAnswersInTurnAndThenRepeatsItsLast) {
    TestServerProcess server(args("default"));
    GameClient client(server);
    std::vector<json> pages;
    for (int i = 0; i < 3; ++i)
        pages.push_back(client.ask("rank.get")["data"]["page"]);
    EXPECT_EQ(pages, (std::vector<json>{1, 2, 2}));
}

TEST_F(TestServerRepliesTest, AParameterKeyedReplyIsChosenWhenTheRequestHoldsThatValue) {
    TestServerProcess server(args("default"));
    GameClient client(server);
    struct Case {
        json params;
        const char* form;
    };
    // The rows share one server, so order matters for the gem folder: its three requests give gem
    // 1, gem 2 and gem 2. The number 2 and the string "2" select the same form. No form exists for
    // type 3, so it falls back to the plain file, or leaves the choice to name.
    for (const Case& c : {Case{{{"type", 2}}, "type 2"}, Case{{{"type", "2"}}, "type 2"},
                          Case{{{"type", 3}}, "plain"}, Case{json::object(), "plain"},
                          Case{{{"name", "gold"}, {"type", 3}}, "gold"}, Case{{{"name", "gem"}}, "gem 1"},
                          Case{{{"name", "gem"}}, "gem 2"}, Case{{{"name", "gem"}}, "gem 2"}}) {
        EXPECT_EQ(client.ask("shop.buy", c.params)["data"]["form"], c.form) << c.params.dump();
    }
}

TEST_F(TestServerRepliesTest, AScenariosFormsComeBeforeTheDefaultFolderAndTimesAreTheServers) {
    TestServerProcess server(args("arena"));
    GameClient client(server);
    EXPECT_EQ(client.ask("rank.get")["data"]["page"], "arena");
    EXPECT_EQ(client.ask("rank.get")["data"]["page"], "arena") << "the default folder's sequence stays out";
    // The arena folder has no shop.buy form, so the default folder still answers, with its
    // parameter-keyed file.
    EXPECT_EQ(client.ask("shop.buy", {{"type", 2}})["data"]["form"], "type 2");

    const json login = client.ask("user.login");
    ASSERT_TRUE(login["ts"].is_number_integer()) << login.dump();
    // The allowance of 5 covers the time between the server's reading of its clock and now() here,
    // which runs after the reply.
    EXPECT_NEAR(login["ts"].get<double>(), static_cast<double>(now() - 3600), 5);
}

TEST(TestServerDefaultLogin, TheLoginCarriesTheServersPresentTime) {
    // Started without the --fixtures argument, so the reply does not come from the files the
    // fixture class above writes.
    TestServerProcess server;
    GameClient client(server);
    const json login = client.ask("user.login");
    ASSERT_TRUE(login["ts"].is_number_integer()) << login.dump();
    EXPECT_NEAR(login["ts"].get<double>(), static_cast<double>(now()), 5);
}

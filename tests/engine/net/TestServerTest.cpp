// The loopback gate's account service and pages, as the client's login and account screens meet them.

#include "engine/net/CurlHttpClient.h"

#include "engine/core/Base64.h"
#include "engine/core/UrlEncoding.h"
#include "support/TestServerProcess.h"

#include <gtest/gtest.h>

#include <string>

using engine::CurlHttpClient;
using engine::HttpResponse;
using testing_support::TestServerProcess;

namespace {

class Gate {
  public:
    explicit Gate(const TestServerProcess& server) : server_(server) {}

    HttpResponse get(const std::string& pathAndQuery) {
        HttpResponse got;
        bool done = false;
        http_.get(server_.url(pathAndQuery), [&](const HttpResponse& response) {
            got = response;
            done = true;
        });
        EXPECT_TRUE(testing_support::pumpUntil([&] { return done; }, [&] { http_.poll(); }));
        return got;
    }

    nlohmann::json json(const std::string& pathAndQuery) {
        return nlohmann::json::parse(get(pathAndQuery).body);
    }

    // The token request: the account query in Base64 with five characters of the Base64 of a time stamp cut
    // in after its second character.
    nlohmann::json token(const std::string& username, const std::string& password) {
        std::string query = "username=" + username + "&pfuser=" + username +
                            "&zoneid=1&password=" + password +
                            "&ts=1700000000&platform=linux&device=dev-1&area=cn&version=1.0";
        std::string b = engine::base64Encode(query);
        std::string t = engine::base64Encode("1700000000");
        return json("/getaccess_token.php?pm=" +
                    engine::urlEncode(b.substr(0, 2) + t.substr(0, 5) + b.substr(2)));
    }

  private:
    const TestServerProcess& server_;
    CurlHttpClient http_;
};

}  // namespace

TEST(TestServerGate, AccountsComeIntoBeingAtTheFirstTokenRequest) {
    TestServerProcess server;
    Gate gate(server);
    auto first = gate.token("r123456789", "654321");
    EXPECT_EQ(first["ret"], 0);
    EXPECT_GT(first["uid"].get<long long>(), 0);
    EXPECT_EQ(first["client_ip"], "127.0.0.1");
    EXPECT_EQ(first["access_token"].get<std::string>().size(), 32u);
    EXPECT_TRUE(first["logints"].is_number());

    auto again = gate.token("r123456789", "654321");
    EXPECT_EQ(again["ret"], 0);
    EXPECT_EQ(again["uid"], first["uid"]);
    EXPECT_NE(again["access_token"], first["access_token"]);
    auto wrong = gate.token("r123456789", "111111");
    EXPECT_EQ(wrong["ret"], -131);
    EXPECT_FALSE(wrong.contains("access_token"));

    auto logged = server.requests().front();
    EXPECT_EQ(logged["query"]["pm"]["username"], "r123456789");
    EXPECT_EQ(logged["query"]["pm"]["password"], TestServerProcess::redacted("654321"));
    EXPECT_EQ(logged["query"]["pm"]["device"], "dev-1");
}

TEST(TestServerGate, PasswordChangeBindingAndNameLookUp) {
    TestServerProcess server;
    Gate gate(server);
    long long uid = gate.token("alice", "pw-one")["uid"];
    long long other = gate.token("bob", "pw-bob")["uid"];

    struct Change {
        const char* username;
        const char* oldPassword;
        int ret;
    };
    for (const Change& c :
         {Change{"nobody", "x", -104}, Change{"alice", "wrong", -131}, Change{"alice", "pw-one", 0}}) {
        auto reply = gate.json(std::string("/gucenter/updatepwd.php?username=") + c.username +
                               "&oldpassword=" + c.oldPassword + "&newpassword=pw-two&zoneid=1");
        EXPECT_EQ(reply["ret"], c.ret) << c.username << " " << c.oldPassword;
    }
    EXPECT_EQ(gate.token("alice", "pw-one")["ret"], -131);
    EXPECT_EQ(gate.token("alice", "pw-two")["uid"], uid);

    std::string bind = "/gucenter/updatepid.php?zoneid=1&new_pid=GG_777&uid=";
    EXPECT_EQ(gate.get(bind + std::to_string(uid)).body, "1");
    EXPECT_EQ(gate.get(bind + std::to_string(other)).body, "0");
    EXPECT_EQ(gate.get(bind + "999").body, "-1");
    EXPECT_EQ(gate.token("GG_777", "907381")["uid"], uid);  // the bound name now logs in to the same account

    EXPECT_EQ(gate.get("/gucenter/getname.php?uid=" + std::to_string(uid) + "&zoneid=1").body, "alice");
    EXPECT_EQ(gate.get("/gucenter/getname.php?uid=424242&zoneid=1").body, "");
    for (const auto& entry : server.requests()) {
        if (entry["path"] == "/gucenter/updatepwd.php") {
            EXPECT_EQ(entry["query"]["newpassword"], TestServerProcess::redacted("pw-two"));
        }
    }
}

TEST(TestServerGate, StatisticsAndPagesAreServedFromFixturesAndNothingOutsideThem) {
    TestServerProcess server;
    Gate gate(server);
    EXPECT_EQ(gate.json("/stats/user/tutorial?uid=5&step=5&lastStep=4")["ret"], 0);
    EXPECT_EQ(server.requests().back()["query"]["lastStep"], "4");
    EXPECT_EQ(gate.json("/tank-global/index.php?t=statpayuser&uid=5")["ret"], 0);
    EXPECT_EQ(gate.get("/gamemetrics/public/index.php/user/logindevice?device_id=a&uid=5").status, 200);
    EXPECT_EQ(gate.get("/%2e%2e/%2e%2e/CMakeLists.txt").status, 404);
    EXPECT_EQ(gate.get("/../../CMakeLists.txt").status, 404);
}

TEST(TestServer, StopsWhenItsInputEnds) {
    TestServerProcess server;
    int port = server.port("http");
    server.stop();
    CurlHttpClient http;
    HttpResponse got;
    bool done = false;
    http.get("http://127.0.0.1:" + std::to_string(port) + "/", [&](const HttpResponse& r) {
        got = r;
        done = true;
    });
    ASSERT_TRUE(testing_support::pumpUntil([&] { return done; }, [&] { http.poll(); }));
    EXPECT_EQ(got.status, 0);
}

// The loopback gate's account service and pages, as the client's login and account screens meet them.

#include "engine/net/CurlHttpClient.h"

#include "engine/core/Base64.h"
#include "engine/core/UrlEncoding.h"
#include "support/TestServerProcess.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using engine::CurlHttpClient;
using engine::HttpResponse;
using testing_support::TestServerProcess;

namespace {

// Makes each request look synchronous: get() starts it and polls the client until the callback has
// stored the response. The server is held by reference and must outlive the Gate.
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
        // For this query the Base64 begins dXNl and that of the stamp MTcwM, so the value sent
        // begins dXMTcwMNl. It is URL-encoded because Base64 may hold +, / and =, and a + in a
        // query can be read as a space.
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

    // The server was started for this test, so the first entry is the first token request. The log
    // holds pm taken apart into its fields, with the password replaced.
    auto logged = server.requests().front();
    EXPECT_EQ(logged["query"]["pm"]["username"], "r123456789");
    EXPECT_EQ(logged["query"]["pm"]["password"], TestServerProcess::redacted("654321"));
    EXPECT_EQ(logged["query"]["pm"]["device"], "dev-1");
}

TEST(TestServerGate, PasswordChangeBindingByTheSessionsTokenAndNameLookUp) {
    TestServerProcess server;
    Gate gate(server);
    long long uid = gate.token("alice", "pw-one")["uid"];
    const nlohmann::json bob = gate.token("bob", "pw-bob");
    long long other = bob["uid"];

    struct Change {
        const char* username;
        const char* oldPassword;
        int ret;
    };
    // The rows run in order: an unknown name, a wrong old password, then the change itself, on
    // which the logins below rest.
    for (const Change& c :
         {Change{"nobody", "x", -104}, Change{"alice", "wrong", -131}, Change{"alice", "pw-one", 0}}) {
        auto reply = gate.json(std::string("/gucenter/updatepwd.php?username=") + c.username +
                               "&oldpassword=" + c.oldPassword + "&newpassword=pw-two&zoneid=1");
        EXPECT_EQ(reply["ret"], c.ret) << c.username << " " << c.oldPassword;
    }
    EXPECT_EQ(gate.token("alice", "pw-one")["ret"], -131);
    const std::string oldToken = gate.token("alice", "pw-two")["access_token"];
    // This further login makes oldToken stale: a binding sent with the earlier token is refused
    // below.
    const nlohmann::json alice = gate.token("alice", "pw-two");
    EXPECT_EQ(alice["uid"], uid);
    const std::string token = alice["access_token"];

    auto bind = [&](long long account, const std::string& pid, const std::optional<std::string>& token) {
        std::string path =
            "/gucenter/updatepid.php?uid=" + std::to_string(account) + "&zoneid=1&new_pid=" + pid;
        // An optional without a value leaves the parameter out, while an empty string sends it
        // with no value; both must be refused.
        if (token) path += "&access_token=" + *token;
        return gate.get(path).body;
    };
    EXPECT_EQ(bind(uid, "GG_777", std::nullopt), "-2") << "without the session's token";
    EXPECT_EQ(bind(uid, "GG_777", ""), "-2");
    EXPECT_EQ(bind(uid, "GG_777", oldToken), "-2") << "an earlier session's token";
    EXPECT_EQ(bind(uid, "GG_777", bob["access_token"].get<std::string>()), "-2") << "another account's";
    // Uids are handed out in sequence and bob's was the latest, so a name that no refused call has
    // bound gets the next one. Had one of them worked, this would be alice's uid.
    EXPECT_EQ(gate.token("GG_777", "907381")["uid"], other + 1) << "nothing was bound: a new account";
    EXPECT_EQ(bind(uid, "GG_778", token), "1");
    // The token is bob's own, so the 0 comes from the name, which alice's account has just taken.
    EXPECT_EQ(bind(other, "GG_778", bob["access_token"].get<std::string>()), "0");
    // No account has uid 999, and that is answered with -1 rather than -2 although the token
    // belongs to alice.
    EXPECT_EQ(bind(999, "GG_779", token), "-1");
    EXPECT_EQ(gate.token("GG_778", "907381")["uid"], uid);  // the bound name now logs in to the same account
    for (const auto& entry : server.requests()) {
        if (entry["path"] == "/gucenter/updatepid.php" && entry["query"].contains("access_token")) {
            // rfind with position 0 looks only at the start, so this tests for the prefix.
            // Requests sent without the parameter are left out by contains().
            EXPECT_EQ(entry["query"]["access_token"].get<std::string>().rfind("redacted:", 0), 0u)
                << "the log shows no token";
        }
    }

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
    // The parent steps lead above the served tree; the answer must be 404 whether the dots are
    // percent-encoded or plain.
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
    // Status 0 means that no HTTP answer came, as the server no longer listens on the port. done
    // shows that the callback ran, so the 0 is the client's report and not the initial value of
    // got.
    EXPECT_EQ(got.status, 0);
}

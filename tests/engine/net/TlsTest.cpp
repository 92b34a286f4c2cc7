/*
 * Starts local test servers with TLS on and checks which certificates the raw socket client and
 * the HTTP client accept. Both clients answer through callbacks, so each helper starts a request,
 * pumps the client until a captured variable changes, and hands back what was captured. The first
 * test runs both clients through the same table of trust and host name; the second takes the chat
 * connection through a login.
 */
#include "engine/net/AsioSocketService.h"
#include "engine/net/CurlHttpClient.h"

#include "engine/core/JsonText.h"
#include "support/TestServerProcess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AsioSocketService;
using engine::CurlHttpClient;
using engine::HttpResponse;
using engine::NetEvent;
using engine::Transport;
using testing_support::TestServerProcess;

namespace {

// What one socket attempt left behind: an empty reply means the ping was not answered or, after a
// failed connection, never sent.
struct Outcome {
    std::string connectResult;
    std::vector<NetEvent> events;
    std::string reply;
};

// The certificate file is set and the event handler registered before connectServer, so both are
// in place when the handshake starts.
Outcome connectAndPing(const TestServerProcess& server, bool trust) {
    AsioSocketService socket;
    if (trust) socket.setTrustedCertificateFile(server.certificateFile());
    Outcome outcome;
    socket.registerCheckNetHandler(
        [&](NetEvent event, const std::string&) { outcome.events.push_back(event); });
    socket.connectServer(
        TestServerProcess::kHost, server.port("game_tls"),
        [&](const std::string&, const std::string& result) { outcome.connectResult = result; },
        Transport::Tls);
    auto frame = [&] {
        socket.poll();
        socket.getData();
    };
    // An empty result means no answer yet. If the wait gives up, the text is still empty, so the
    // next line returns and the caller's checks fail.
    testing_support::pumpUntil([&] { return !outcome.connectResult.empty(); }, frame);
    if (outcome.connectResult != "success") return outcome;
    socket.sendRequest({"user.check", 1, engine::encodeJson({{"cmd", "user.check"}, {"rnum", 1}})},
                       [&](const engine::Reply& reply) { outcome.reply = reply.text; });
    testing_support::pumpUntil([&] { return !outcome.reply.empty(); }, frame);
    return outcome;
}

// Waits on a separate flag rather than on a field of the response, so a failed request ends the
// wait too.
HttpResponse fetch(const TestServerProcess& server, bool trust) {
    CurlHttpClient http;
    if (trust) http.setTrustedCertificateFile(server.certificateFile());
    HttpResponse got;
    bool done = false;
    http.get(server.url("/zivozodazeraz/getconfig.php", "https"), [&](const HttpResponse& response) {
        got = response;
        done = true;
    });
    testing_support::pumpUntil([&] { return done; }, [&] { http.poll(); });
    return got;
}

}  // namespace

TEST(Tls, OnlyATrustedCertificateForTheRightHostIsAccepted) {
    TestServerProcess ours({"--tls"});
    // Its own certificate file is trusted in the third case, which leaves the host name as the
    // only ground for refusal.
    TestServerProcess elsewhere({"--tls", "--tls-name", "elsewhere.test"});
    struct Case {
        const char* name;
        const TestServerProcess& server;
        bool trust;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"trusted", ours, true, true},
        {"not trusted", ours, false, false},
        {"trusted but made out to another host", elsewhere, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome socket = connectAndPing(c.server, c.trust);
        HttpResponse https = fetch(c.server, c.trust);
        if (c.accepted) {
            EXPECT_EQ(socket.connectResult, "success");
            EXPECT_EQ(socket.events, std::vector<NetEvent>{NetEvent::Connected});
            EXPECT_EQ(nlohmann::json::parse(socket.reply)["ret"], 0);
            EXPECT_TRUE(https.ok) << https.error;
            EXPECT_EQ(https.body.front(), '[');
        } else {
            // Looks for the phrase within the text, so further detail around it is allowed.
            EXPECT_NE(socket.connectResult.find("certificate rejected"), std::string::npos)
                << socket.connectResult;
            EXPECT_EQ(socket.events, std::vector<NetEvent>{NetEvent::Error});
            EXPECT_TRUE(socket.reply.empty());
            EXPECT_FALSE(https.ok);
            // The handshake fails before any HTTP answer arrives, so there is no status code to
            // report.
            EXPECT_EQ(https.status, 0);
        }
    }
}

TEST(Tls, ChatSocketOverTls) {
    TestServerProcess server({"--tls"});
    AsioSocketService socket;
    socket.setTrustedCertificateFile(server.certificateFile());
    int connects = 0;
    std::vector<std::string> messages;
    socket.setChatHandlers([&](const std::string&) { ++connects; },
                           [&](const engine::Reply& message) { messages.push_back(message.text); });
    socket.connectChatServer(TestServerProcess::kHost, server.port("chat_tls"), Transport::Tls);
    // A fatal check, because the login below needs the open connection.
    ASSERT_TRUE(testing_support::pumpUntil([&] { return connects == 1; }, [&] { socket.poll(); }));
    socket.sendChatRequest("{\"type\":\"login\",\"uid\":1}");
    ASSERT_TRUE(testing_support::pumpUntil([&] { return !messages.empty(); }, [&] { socket.poll(); }));
    EXPECT_EQ(nlohmann::json::parse(messages[0])["type"], "login");
}

/*
 * Runs the real socket service against a test server process, one per test or case, over the
 * server's chat port. ChatClient's handlers record connects and messages, and the tests poll the
 * socket through pumpUntil or heard until what they wait for has been recorded. A test must see
 * the connect before it sends its login, since requests sent while the socket is down are dropped.
 * Log lines are caught through a sink where the log is the only sign of what happened.
 */
#include "engine/net/AsioSocketService.h"

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "support/TestServerProcess.h"
#include "support/Throwing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::AsioSocketService;
using testing_support::TestServerProcess;

namespace {

// The handlers capture `this`, so a client must stay where it was built and not be copied or
// moved.
struct ChatClient {
    AsioSocketService socket;
    int connects = 0;
    std::vector<nlohmann::json> messages;

    ChatClient() {
        socket.setChatHandlers([this](const std::string&) { ++connects; },
                               [this](const engine::Reply& message) { messages.push_back(message.value); });
    }

    bool pumpUntil(const std::function<bool()>& done) {
        return testing_support::pumpUntil(done, [this] { socket.poll(); });
    }

    // Searches all messages recorded so far on every round, so it also finds one that came before
    // the call. It is false if none matches before the pumping gives up.
    bool heard(const std::function<bool(const nlohmann::json&)>& match) {
        return pumpUntil([&] {
            for (const auto& message : messages)
                if (match(message)) return true;
            return false;
        });
    }
};

}  // namespace

// The login's burst of messages arrives together: a handler that throws on each is logged every time, and
// every message of the burst still reaches it.
TEST(ChatSocket, AThrowingMessageHandlerIsLoggedAndTheMessagesAfterItArrive) {
    for (const auto& c : testing_support::throwCases()) {
        SCOPED_TRACE(c.name);
        TestServerProcess server;
        std::vector<std::string> lines;
        engine::Log::setSink([&](const std::string& line) { lines.push_back(line); });
        ChatClient client;
        // Replaces the handlers that ChatClient set in its constructor. The message is stored
        // before the throw, so it counts as having arrived although its handler fails.
        client.socket.setChatHandlers([&](const std::string&) { ++client.connects; },
                                      [&](const engine::Reply& message) {
                                          client.messages.push_back(message.value);
                                          c.raise();
                                      });
        client.socket.connectChatServer(TestServerProcess::kHost, server.port("chat"));
        ASSERT_TRUE(client.pumpUntil([&] { return client.connects == 1; }));
        client.socket.sendChatRequest(engine::encodeJson(
            {{"type", "login"}, {"uid", 100001}, {"nickname", "Ann"}, {"access_token", "chat-secret"}}));
        // The login's answer and the eight messages that follow it.
        EXPECT_TRUE(client.pumpUntil([&] { return client.messages.size() == 9; }));
        // The sink refers to `lines`, which ends with this turn of the loop, so it is taken off
        // first.
        engine::Log::setSink({});
        std::size_t dropped = 0;
        for (const auto& line : lines)
            dropped += line.find("a chat message: " + c.logged) != std::string::npos;
        // Equal counts mean one log line for each throw: nine messages, nine lines.
        EXPECT_EQ(dropped, client.messages.size());
    }
}

TEST(ChatSocket, ConnectsHearsPushesAndGetsItsOwnMessagesRelayed) {
    TestServerProcess server;
    ChatClient client;
    client.socket.connectChatServer(TestServerProcess::kHost, server.port("chat"));
    ASSERT_TRUE(client.pumpUntil([&] { return client.connects == 1; }));

    client.socket.sendChatRequest(engine::encodeJson({{"type", "login"},
                                                      {"uid", 100001},
                                                      {"nickname", "Ann"},
                                                      {"access_token", "chat-secret"},
                                                      {"ts", 5}}));
    ASSERT_TRUE(client.heard([](const nlohmann::json& m) { return m["type"] == "login"; }));
    // The login's answer comes ahead of what the channels hold.
    EXPECT_EQ(client.messages.front()["ret"], 0);
    EXPECT_TRUE(client.messages.front()["logdt"].is_number());
    // After the answer, what the channels hold, the war map's change last.
    ASSERT_TRUE(
        client.heard([](const nlohmann::json& m) { return m.value("sender", nlohmann::json()) == 2000; }));
    // The answer plus eight messages; waiting for the last of them, the one from sender 2000,
    // makes this count final.
    EXPECT_EQ(client.messages.size(), 9u);
    EXPECT_TRUE(client.messages[1]["content"]["sendtime"].is_number());

    // Makes the server itself send a chat message, which the client hears without having asked for
    // anything.
    server.command({{"chat_push",
                     {{"type", "chat"},
                      {"sender", 10000},
                      {"channel", 1},
                      {"content", {{"message", "servers restart at noon"}}}}}});
    // contains() comes first because operator[] on a const json needs the key to exist, and not
    // every message need have a content.
    ASSERT_TRUE(client.heard([](const nlohmann::json& m) {
        return m.contains("content") && m["content"].value("message", "") == "servers restart at noon";
    }));

    // The server stamps who speaks from the login, and lets no client speak as the server itself.
    for (const nlohmann::json& forged :
         {nlohmann::json{{"sender", 2000}, {"content", {{"param", {1, 2}}}}},
          nlohmann::json{{"sender", 10000}, {"content", {{"cty", 5}, {"param", {"Ann"}}}}}}) {
        // update() lays the forged fields over an ordinary chat message, so only the sender and
        // the content differ from one that would be relayed.
        nlohmann::json message = {{"type", "chat"}, {"channel", 1}};
        message.update(forged);
        client.socket.sendChatRequest(engine::encodeJson(message));
    }
    // This message also claims a false sender, 7 named "Admin", but it is relayed with the login's
    // uid and nickname in their place. It goes out after the two forged ones on the same
    // connection, so once it has come back, a relayed forgery would have been heard as well.
    client.socket.sendChatRequest(engine::encodeJson({{"type", "chat"},
                                                      {"channel", 1},
                                                      {"sender", 7},
                                                      {"sendername", "Admin"},
                                                      {"content", {{"message", "hello all"}}}}));
    ASSERT_TRUE(client.heard([](const nlohmann::json& m) {
        return m.contains("content") && m["content"].value("message", "") == "hello all";
    }));
    EXPECT_EQ(client.messages.back()["sender"], 100001);
    EXPECT_EQ(client.messages.back()["sendername"], "Ann");
    // The defaults let messages without a content or param be compared too: they give null, which
    // differs from the array ["Ann"].
    for (const auto& message : client.messages)
        EXPECT_NE(message.value("content", nlohmann::json::object()).value("param", nlohmann::json()),
                  nlohmann::json{"Ann"})
            << "the notice a client built was not relayed";
    EXPECT_EQ(client.connects, 1);

    bool loginLogged = false;
    int refused = 0;
    // The server keeps a record of what it received. Refusals are counted before the filter, which
    // lets only chat logins through to the token check.
    for (const auto& entry : server.requests()) {
        if (entry.contains("refused")) ++refused;
        if (entry["channel"] != "chat" || entry["type"] != "login") continue;
        loginLogged = true;
        // The recorded login must hold the redacted form of the token, not the token as sent.
        EXPECT_EQ(entry["request"]["access_token"], TestServerProcess::redacted("chat-secret"));
    }
    EXPECT_TRUE(loginLogged);
    EXPECT_EQ(refused, 2);
}

TEST(ChatSocket, MessagesWhileDownAreDroppedAndABrokenMessageClosesTheSocket) {
    TestServerProcess server;
    ChatClient client;
    std::vector<std::string> logged;
    engine::Log::setSink([&](const std::string& line) { logged.push_back(line); });
    // Nothing has been connected yet, so the request is dropped with a single log line.
    client.socket.sendChatRequest("{\"type\":\"chat\"}");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("dropped"), std::string::npos);

    struct Case {
        const char* kind;
        const char* said;
    } cases[] = {{"not_object", "protocol error: a message that is not a JSON object"},
                 {"deep", "protocol error: a message that is JSON nested deeper than 512 levels"}};
    // One client reconnects for each case and its count is not reset, so the first turn waits for
    // 1 and the second for 2.
    int connects = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        logged.clear();
        client.socket.connectChatServer(TestServerProcess::kHost, server.port("chat"));
        ASSERT_TRUE(client.pumpUntil([&] { return client.connects == connects + 1; }));
        ++connects;
        // Set before the login is sent, so that the answer to this login is the broken message.
        server.fault("chat", "login", c.kind);
        client.socket.sendChatRequest("{\"type\":\"login\"}");
        // The log was cleared at the start of the turn, so any line here comes from this
        // connection. The broken message must be reported without reaching the message handler.
        ASSERT_TRUE(client.pumpUntil([&] { return !logged.empty(); }));
        EXPECT_NE(logged.back().find(c.said), std::string::npos) << logged.back();
        EXPECT_TRUE(client.messages.empty());
        // Cleared again so that the one line counted below can only come from the request sent
        // after the close.
        logged.clear();
        client.socket.sendChatRequest("{\"type\":\"quit\"}");
        EXPECT_EQ(logged.size(), 1u);  // the socket is closed now
    }
    // The sink refers to `logged`, a local of this test, so it must not outlive it.
    engine::Log::setSink(nullptr);
}

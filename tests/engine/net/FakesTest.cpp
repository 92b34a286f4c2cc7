/*
 * Pins down how the socket and HTTP fakes behave, so that tests built on them see the order of
 * events they model. What a test plays as the server is held back: connects, network events and
 * chat reach their handlers in poll(), replies to requests in getData(), and HTTP answers in the
 * client's poll(). The tests check that nothing arrives before those calls, and what is forgotten
 * after a close, a disconnect or a cancel.
 */
#include "engine/net/FakeHttpClient.h"
#include "engine/net/FakeSocketService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::FakeHttpClient;
using engine::FakeSocketService;
using engine::HttpResponse;
using engine::NetEvent;

TEST(FakeSocketService, PlaysTheServerAsTheRealServiceWould) {
    FakeSocketService socket;
    std::vector<std::string> seen;
    socket.registerCheckNetHandler(
        [&](NetEvent event, const std::string&) { seen.push_back(engine::netEventName(event)); });
    socket.connectServer("game.test", 7001,
                         [&](const std::string&, const std::string& result) { seen.push_back(result); });
    // Only queues the outcome. The poll then tells the network handler "connected" before the
    // connect callback hears "success".
    socket.finishConnect();
    EXPECT_TRUE(seen.empty());
    socket.poll();
    EXPECT_EQ(seen, (std::vector<std::string>{"connected", "success"}));

    auto record = [&](const engine::Reply& reply) { seen.push_back(reply.text); };
    socket.sendRequest({"task.gettask", 4, R"({"cmd":"task.gettask","rnum":4})"}, record);
    socket.sendRequest({"user.login", 5, R"({"cmd":"user.login","rnum":5})", false}, record);
    ASSERT_EQ(socket.requests().size(), 2u);
    EXPECT_FALSE(socket.requests()[1].wait);
    seen.clear();
    // Three replies, two deliveries. The login's arrives although its rnum is 99 and not the 5
    // that was sent; task.gettask with rnum 3 is discarded because 4 is awaited; the one with 4
    // arrives.
    socket.reply(R"({"cmd":"user.login","rnum":99,"ret":0})");
    socket.reply(R"({"cmd":"task.gettask","rnum":3,"ret":0})");
    socket.reply(R"({"cmd":"task.gettask","rnum":4,"ret":0})");
    // A poll alone delivers no replies; they wait for getData().
    socket.poll();
    EXPECT_TRUE(seen.empty());
    socket.getData();
    EXPECT_EQ(seen, (std::vector<std::string>{R"({"cmd":"user.login","rnum":99,"ret":0})",
                                              R"({"cmd":"task.gettask","rnum":4,"ret":0})"}));

    seen.clear();
    socket.sendRequest({"shop.buyitem", 6, R"({"cmd":"shop.buyitem","rnum":6})"}, record);
    // The close forgets the waiting request, so the reply queued after it finds no callback and
    // nothing is left pending.
    socket.raise(NetEvent::Closed, "gone");
    socket.reply(R"({"cmd":"shop.buyitem","rnum":6,"ret":0})");
    socket.poll();
    socket.getData();
    EXPECT_EQ(seen, std::vector<std::string>{"closed"});
    EXPECT_EQ(socket.pendingCount(), 0u);
}

TEST(FakeSocketService, NothingAfterDisConnectAndChatGoesToItsHandlers) {
    FakeSocketService socket;
    int calls = 0;
    socket.connectServer("h", 1, [&](const std::string&, const std::string&) { ++calls; });
    socket.sendRequest({"a.b", 1, R"({"cmd":"a.b","rnum":1})"}, [&](const engine::Reply&) { ++calls; });
    socket.finishConnect();
    // The connect result and this reply are both queued by now, and disConnect() must drop the two
    // of them: `calls` stays 0 through poll() and getData().
    socket.reply(R"({"cmd":"a.b","rnum":1})");
    socket.disConnect();
    socket.poll();
    socket.getData();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(socket.disconnects(), 1);

    std::vector<std::string> chat;
    socket.setChatHandlers([&](const std::string&) { chat.push_back("up"); },
                           [&](const engine::Reply& message) { chat.push_back(message.text); });
    socket.connectChatServer("chat.test", 7002);
    socket.chatUp();
    socket.pushChat(R"({"type":"chat"})");
    socket.sendChatRequest(R"({"type":"login"})");
    // Chat needs no getData(). The handlers hear what the server side did, while the client's own
    // request is only recorded.
    socket.poll();
    EXPECT_EQ(chat, (std::vector<std::string>{"up", R"({"type":"chat"})"}));
    EXPECT_EQ(socket.chatMessages(), std::vector<std::string>{R"({"type":"login"})"});
    EXPECT_EQ(socket.chatConnects().at(0).port, 7002);
}

TEST(FakeHttpClient, AnswersByAddressInAPoll) {
    FakeHttpClient http;
    std::vector<std::string> bodies;
    auto keep = [&](const HttpResponse& response) { bodies.push_back(response.body); };
    http.get("http://gate.test/zivozodazeraz/getconfig.php?platId=p1", keep);
    http.get("http://gate.test/getaccess_token.php?pm=x", keep);
    // A waiting request is picked by a part of its URL, and the result tells whether one was
    // found. The callback runs in the next poll, not here.
    EXPECT_FALSE(http.answer("nowhere", "1"));
    EXPECT_TRUE(http.answer("getaccess_token", "{\"ret\":0}"));
    EXPECT_TRUE(bodies.empty());
    http.poll();
    EXPECT_EQ(bodies, std::vector<std::string>{"{\"ret\":0}"});
    EXPECT_EQ(http.waiting(), 1u);
    // Cancelled requests can no longer be answered, but the list of requested URLs still holds
    // both.
    http.cancelAll();
    EXPECT_FALSE(http.answer("getconfig", "[]"));
    EXPECT_EQ(http.requestedUrls().size(), 2u);
}

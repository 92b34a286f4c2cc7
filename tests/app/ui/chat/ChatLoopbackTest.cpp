// The whole chat road over loopback against the test server: the chat login, the messages the channels
// already hold landing in their buffers, a world message relayed back once with the server's stamp, and a
// game reply's events coming back as system lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/WzCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/Player.h"
#include "app/network/ChatServerMessages.h"
#include "app/network/base.h"
#include "app/ui/chat/controller/ChatController.h"
#include "engine/net/AsioSocketService.h"
#include "engine/net/NetworkPoll.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"
#include "support/TestServerProcess.h"

namespace {

using nlohmann::json;
using testing_support::TestServerProcess;

// The same account serves as the Player's uid, the chat login and the expected addressee of the
// stored private message, so it has to agree with what the test server holds.
constexpr long long kUid = 100001;

// Runs the chat code against a server process through real sockets. Answers arrive while the
// network is polled, so a test starts an action, pumps until its visible effect is there, and only
// then reads the buffers.
class ChatLoopback : public testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        // Camp 1 talks on channel 3; the fixture's alliance line is on 5001.
        Player::instance().update({{"uid", kUid}, {"nickname", "Admiral"}, {"country", 1}, {"mygid", 5001}});
        // Code that asks for SocketService::current() gets this real service, so it must be
        // installed before the test connects.
        engine::SocketService::install(std::make_shared<engine::AsioSocketService>());
    }
    // The connection is closed first, while the service installed by SetUp is still the current
    // one; the reset of the shared state follows.
    void TearDown() override {
        engine::SocketService::current().disConnect();
        testing_support::startFresh();
    }

    // Gives back whether the condition came true within the rounds, so callers wrap it in
    // ASSERT_TRUE: what follows would otherwise read messages that never arrived.
    static bool pump(const std::function<bool()>& done, int rounds = 5000) {
        return testing_support::pumpUntil(
            done, [] { engine::pollNetwork(); }, rounds);
    }
    static ChatController& chat() { return ChatController::instance(); }
    static std::size_t size(int tab) { return chat().getChatByChannel(tab).size(); }
    // The buffer must not be empty, as back() of an empty array is undefined; the tests wait for a
    // size first. The result refers into the buffer, so read it before pumping again.
    static const json& newest(int tab) { return chat().getChatByChannel(tab).back(); }
};

TEST_F(ChatLoopback, FixtureMessagesFillTheBuffersAndSentLinesComeBackStampedOnce) {
    TestServerProcess server;
    ChatServerMessages::instance().chatSocketConnect(TestServerProcess::kHost, server.port("chat"));
    // The login goes over this connection, so it is sent only once the socket reports the chat
    // line as up.
    ASSERT_TRUE(pump([] { return engine::SocketService::current().chatConnected(); }));
    ChatServerMessages::instance().chatServerLogin(kUid, std::string("tok"), 1700000000, 1);

    // Seven stored: the war-map change is not.
    ASSERT_TRUE(pump([] { return size(ChatController::kAllChannels) == 7; }));
    EXPECT_GT(base().logdt, 0) << "the login answer's time";
    // The indexes below rely on the order in which the stored messages landed.
    const json& world = chat().getChatByChannel(ChatController::kWorldTab);
    EXPECT_EQ(world[0]["sendername"], "Mara");
    EXPECT_EQ(chatRichText(world[1]), "\\[color=ff0000\\]red\\[/color\\] means hurry");
    EXPECT_EQ(chat().getChatByChannel(ChatController::kCampTab)[0]["sendername"], "Ilse");
    EXPECT_EQ(chat().getChatByChannel(ChatController::kAllianceTab)[0]["sendername"], "Oren");
    EXPECT_EQ(chat().getChatByChannel(ChatController::kPrivateTab)[0]["reciver"], kUid);
    const json& system = chat().getChatByChannel(ChatController::kSystemTab);
    ASSERT_EQ(system.size(), 2u);
    EXPECT_EQ(system[0]["sendername"], getlocal("chat_system"));
    EXPECT_TRUE(system[0]["content"]["message"].is_string()) << "the notice was built";
    EXPECT_EQ(chatRichText(system[1]), "Maintenance tonight at 02:00.");

    // The server stamps who sent it from the chat login, whatever the message claims.
    EXPECT_EQ(chat().sendChatMsg(json(1), json(kUid), json("Someone else"), std::nullopt, std::nullopt,
                                 "Fair winds"),
              ChatController::SendOutcome::Sent);
    // The world tab already held all seven stored messages, so one relayed line makes 8.
    ASSERT_TRUE(pump([] { return size(ChatController::kWorldTab) == 8; }));
    EXPECT_EQ(newest(ChatController::kWorldTab)["sender"], kUid);
    EXPECT_EQ(newest(ChatController::kWorldTab)["sendername"], "Admiral");
    EXPECT_EQ(newest(ChatController::kWorldTab)["content"]["message"], "Fair winds");

    // A reply's events become a system line, which the server relays as sender 10000.
    const auto [ok, data] = base().checkServerData(json{{"cmd", "arena.battle"},
                                                        {"rnum", 1},
                                                        {"ret", 0},
                                                        {"data", {{"chatinfo", {{1, 21, "Admiral", 3}}}}}}
                                                       .dump(),
                                                   false);
    ASSERT_TRUE(ok);
    // Two system lines were stored, so the relayed event is the third.
    ASSERT_TRUE(pump([] { return size(ChatController::kSystemTab) == 3; }));
    EXPECT_EQ(newest(ChatController::kSystemTab)["sender"], ChatController::kSystemSender);
    EXPECT_EQ(newest(ChatController::kSystemTab)["content"]["message"],
              getlocal("chat_msg_21", {"Admiral", "3"}));
    // 7 stored, 1 world message and 1 system line make 9; a message added both on sending and on
    // its return would give 10.
    EXPECT_EQ(size(ChatController::kWorldTab), 9u) << "the world message came back once";

    const auto requests = server.requests();
    // Counts what the server accepted on the chat line: the type leaves out the login, and refused
    // entries are skipped. The two left are the world message and the system line.
    const auto chats = std::count_if(requests.begin(), requests.end(), [](const json& e) {
        return e["channel"] == "chat" && e["type"] == "chat" && !e.contains("refused");
    });
    EXPECT_EQ(chats, 2);
}

}  // namespace

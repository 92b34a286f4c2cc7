// The chat server's messages: the login with its country channel and scrambled stamp, the quit, the chat
// message and its system-notice form, and what the chat server's answers set.

#include "LoginFixture.h"
#include "app/models/Player.h"
#include "app/network/ChatServerMessages.h"
#include "app/network/base.h"
#include "engine/core/Base64.h"
#include "engine/core/Random.h"
#include "support/OutOfRange.h"

using nlohmann::json;

namespace login_test {
namespace {

// Gives the newest chat message the fake socket recorded, parsed. With nothing sent it returns
// JSON null, because back() on an empty list would be undefined behaviour.
json lastChat(const engine::FakeSocketService& socket) {
    if (socket.chatMessages().empty()) return nullptr;
    return json::parse(socket.chatMessages().back());
}

// Each row is one full worked result. The first number is written in front of the stamp and that
// text is Base64 encoded; the second number times 2.3 is encoded separately, and up to five of its
// characters go in after the first two. For 10 and 10, "101699990000" gives "MTAxNjk5OTkwMDAw" and
// "23" gives "MjM=", so the result is "MT" + "MjM=" + "AxNjk5OTkwMDAw".
TEST_F(LoginTest, TheStampScrambleTakesTwoCharactersOfTheFirstTextThenFiveOfTheSecond) {
    struct Case {
        long long first, second;
        std::string pstr;
    } cases[] = {
        // 10 x 2.3 = 23: a text of two characters, whose Base64 has only four.
        {10, 10, "MTMjM=AxNjk5OTkwMDAw"},
        {99, 1000000, "OTMjMwMkxNjk5OTkwMDAw"},
        // 7 x 2.3 is written as 16.1.
        {42, 7, "NDMTYuMIxNjk5OTkwMDAw"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ", " << c.second);
        // For 42 and 7, "16.1" encodes to "MTYuMQ==", of which "MTYuM" is used, so the result
        // reads "ND" + "MTYuM" + "IxNjk5OTkwMDAw".
        EXPECT_EQ(ChatServerMessages::scrambledStamp("1699990000", c.first, c.second), c.pstr);
    }
}

TEST_F(LoginTest, TheChatLoginTellsWhoThePlayerIsWithTheChannelsAndAFreshScramble) {
    Player::instance().update({{"uid", 42}, {"nickname", "Nemo"}, {"country", 2}, {"mygid", 88}});
    // The installed generator and the local twin share the seed 99, so the twin foretells what the
    // login will draw. This holds only while the login draws these two ranges, in this order, and
    // takes nothing else from the generator before them.
    engine::Random::install(std::make_shared<engine::Random>(99));
    engine::Random drawn(99);
    const auto first = static_cast<long long>(drawn.between(10, 99));
    const auto second = static_cast<long long>(drawn.between(5, 1000000));

    ChatServerMessages::instance().chatServerLogin(42, std::string("tok"), 1699990000, 0);
    const json login = lastChat(*socket);
    EXPECT_EQ(login["type"], "login");
    EXPECT_EQ(login["uid"], 42);
    EXPECT_EQ(login["nickname"], "Nemo");
    EXPECT_EQ(login["access_token"], "tok");
    EXPECT_EQ(login["reloginchannel"], 0);
    EXPECT_EQ(login["ts"], 1699990000);
    // The player's country 2 goes out as 4, since the message carries the country plus two.
    EXPECT_EQ(login["country"], 4);
    EXPECT_EQ(login["channel"], 88);
    const std::string pstr = login["pstr"];
    EXPECT_EQ(pstr, ChatServerMessages::scrambledStamp("1699990000", first, second));
    // A two-digit number and a ten-digit stamp make 12 characters, which Base64 turns into 16
    // without padding. With five inserted the scramble has 21, and the rest of the first text
    // resumes at index 7. The plus five needs a second text of at least three characters, as a
    // shorter one encodes to only four; the fixed seed keeps this draw stable.
    const std::string a = engine::base64Encode(std::to_string(first) + "1699990000");
    EXPECT_EQ(pstr.size(), a.size() + 5);
    EXPECT_EQ(pstr.substr(0, 2), a.substr(0, 2));
    EXPECT_EQ(pstr.substr(7), a.substr(2));

    // The arguments are the same as before, so only the generator, which has moved on since the
    // first login, can make the scramble differ.
    ChatServerMessages::instance().chatServerLogin(42, std::string("tok"), 1699990000, 0);
    EXPECT_NE(lastChat(*socket)["pstr"], pstr) << "each login draws anew";
}

TEST_F(LoginTest, ChatMessagesGoOutAsTheseBytes) {
    Player::instance().update({{"uid", 42}, {"nickname", "Nemo"}, {"country", 2}, {"mygid", 88}});
    // The quit takes its token and its "ts" from these two session fields, so they have to be set
    // before it is sent.
    base().access_token = "tok";
    base().logints = 1699990000;
    ChatServerMessages::instance().chatServerLogout(42, std::string("tok"), 1);
    ChatServerMessages::instance().sendChatMsg(1, 42, nullptr, 7, std::string("Bo"),
                                               std::string("hi \"there\""));
    ASSERT_EQ(socket->chatMessages().size(), 2u);
    // The raw text is compared, not parsed JSON, so a change in field order, spacing or escaping
    // fails here even when the values stay the same.
    EXPECT_EQ(socket->chatMessages()[0],
              R"({"type":"quit","uid":42,"nickname":"Nemo","access_token":"tok","ts":1699990000,"country":4,)"
              R"("channel":88})");
    // The fields in the order they are set, the content's keys sorted.
    EXPECT_EQ(
        socket->chatMessages()[1],
        R"({"type":"chat","channel":1,"sender":42,"logdt":0,"sendername":"Nemo","reciver":7,"recivername":"Bo",)"
        R"("content":{"contentType":1,"message":"hi \"there\"","pic":null,"rank":0,"sendtime":0,"vip":null}})");
}

TEST_F(LoginTest, LoginAndQuitSendTheCountryPlusTwoOrNoCountry) {
    struct Case {
        json country;
        // The value expected under the message's "country" key, not under its "channel" key, which
        // is 88 for every row.
        json channel;
    } cases[] = {{1, 3}, {2, 4}, {3, 5}, {nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country.dump());
        // Each row needs a fixture of its own, because the count of two messages below holds only
        // on a socket that has recorded nothing yet. The framework also calls SetUp before the
        // test body and TearDown after it, so both must bear being called twice in a row.
        SetUp();
        json user = {{"uid", 42}, {"nickname", "Nemo"}, {"mygid", 88}};
        // For the null row the key is left out of the player's record altogether rather than set
        // to null.
        if (!c.country.is_null()) user["country"] = c.country;
        Player::instance().update(user);
        base().access_token = "tok";
        base().logints = 1699990000;

        ChatServerMessages::instance().chatServerLogin(42, std::string("tok"), 1699990000, 1);
        // The uid 7 and the token "other" differ from the player's on purpose: the expected quit
        // below still holds 42 and "tok".
        ChatServerMessages::instance().chatServerLogout(7, std::string("other"), 1);
        ASSERT_EQ(socket->chatMessages().size(), 2u);
        for (const auto& text : socket->chatMessages()) {
            const json message = json::parse(text);
            SCOPED_TRACE(message["type"].get<std::string>());
            // Without a country the key must be missing from the message; a null value under it
            // would fail here.
            EXPECT_EQ(message.contains("country"), !c.channel.is_null());
            if (!c.channel.is_null()) {
                EXPECT_EQ(message["country"], c.channel);
            }
        }
        json expectedQuit = {{"type", "quit"},        {"uid", 42},        {"nickname", "Nemo"},
                             {"access_token", "tok"}, {"ts", 1699990000}, {"channel", 88}};
        if (!c.channel.is_null()) expectedQuit["country"] = c.channel;
        EXPECT_EQ(json::parse(socket->chatMessages()[1]), expectedQuit)
            << "the quit reads the player and the session, not its arguments";
        TearDown();
    }
}

TEST_F(LoginTest, AChatMessageNamesItsSenderAndCarriesTheContentRecord) {
    struct Case {
        // The sender decides both the name and the content type: the player's own uid gives the
        // nickname and type 1, the system sender gives "System" and type 4.
        long long sender;
        std::string sendername;
        int contentType;
    } cases[] = {{42, "Nemo", 1}, {ChatServerMessages::kSystemSender, "System", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender);
        SetUp();
        Player::instance().update({{"uid", 42}, {"nickname", "Nemo"}, {"vip", 3}, {"pic", 5}});
        // The rank comes from this callback and the send time from the server clock, while "logdt"
        // comes from the session. The three values differ so that a mix-up between them shows.
        ChatServerMessages::setRankSource([] { return json(6); });
        base().logdt = 1699990005;
        base().setServerTime(1'700'000'100);

        // The name "Whoever" must not appear in the message: the expected "sendername" is chosen
        // from the sender's uid and the argument is passed over.
        ChatServerMessages::instance().sendChatMsg(0, c.sender, std::string("Whoever"), 77,
                                                   std::string("Kestrel"), std::string("Fair winds"));
        EXPECT_EQ(lastChat(*socket), (json{{"type", "chat"},
                                           {"channel", 0},
                                           {"sender", c.sender},
                                           {"logdt", 1699990005},
                                           {"sendername", c.sendername},
                                           {"reciver", 77},
                                           {"recivername", "Kestrel"},
                                           {"content",
                                            {{"message", "Fair winds"},
                                             {"vip", 3},
                                             {"pic", 5},
                                             {"rank", 6},
                                             {"sendtime", 1700000100},
                                             {"contentType", c.contentType}}}}));
        TearDown();
    }
}

TEST_F(LoginTest, TheChatServersAnswersReachTheCentralObject) {
    Player::instance().update({{"uid", 42}, {"nickname", "Nemo"}});
    ChatServerMessages::instance().chatSocketConnect(kChatHost, kChatPort);
    ASSERT_EQ(socket->chatConnects().size(), 1u);
    // The connection's success has to be polled before it counts; only then does the central
    // object ask for the chat login.
    socket->chatUp();
    socket->poll();
    EXPECT_TRUE(base().needLoginChatServer);

    socket->pushChat(R"({"type":"login","ret":0,"logdt":1700000005})");
    socket->poll();
    EXPECT_EQ(base().logdt, 1700000005);
    // Sent after an answer that set 1700000005, so the 0 shows that a missing "logdt" resets the
    // field instead of leaving the old value.
    socket->pushChat(R"({"type":"login","ret":0})");
    socket->poll();
    EXPECT_EQ(base().logdt, 0) << "a login answer without logdt";
    ChatServerMessages::instance().sendChatMsg(1, 42, std::nullopt, 0, std::string(""), std::string("hi"));
    EXPECT_EQ(lastChat(*socket)["logdt"], 0);
    EXPECT_EQ(lastChat(*socket)["content"]["rank"], 0) << "no military rank known yet";

    socket->pushChat(R"({"type":"chat","ret":-101})");
    socket->poll();
    EXPECT_EQ(toasts, std::vector<std::string>{"This player does not exist."});

    for (const auto& number : testing_support::outOfRangeNumbers()) {
        SCOPED_TRACE(number.dump());
        // A value other than 0 is put back for each number, and the log is emptied, so that the
        // reset and the log line both belong to this answer and not to the one before.
        base().logdt = 1700000005;
        lines.clear();
        socket->pushChat(json{{"type", "login"}, {"ret", 0}, {"logdt", number}}.dump());
        socket->poll();
        EXPECT_EQ(base().logdt, 0) << "a login answer whose logdt no whole number holds";
        EXPECT_TRUE(logged("\"logdt\" holds a whole number out of range"));
    }
}

}  // namespace
}  // namespace login_test

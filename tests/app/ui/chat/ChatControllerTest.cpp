// The chat controller: the buffers and their flags by tab, the order of storing, the receiving road, the
// notices built from kinds and values, and the two sending rules with their outcomes.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/WzCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/models/Player.h"
#include "app/network/NetworkToast.h"
#include "app/network/base.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/chat/controller/ChatNotice.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

namespace {

using nlohmann::json;
using Outcome = ChatController::SendOutcome;

// Builds a plain chat message with the fields the controller needs to store it. Tests for the odd
// cases start from it and then erase or replace a field, so that only that one thing differs from
// a message that would be kept.
json message(long long channel, long long sender, const std::string& text) {
    return {{"type", "chat"},
            {"channel", channel},
            {"sender", sender},
            {"sendername", "Bo"},
            {"content", {{"message", text}}}};
}

// Keeps the buffer's order, oldest first. Each entry must have content.message: reading a missing
// key from a const json object is undefined.
std::vector<std::string> texts(const json& buffer) {
    std::vector<std::string> out;
    for (const auto& entry : buffer)
        out.push_back(entry["content"]["message"].get<std::string>());
    return out;
}

// Gives each test a player with known numbers and a live chat connection, and gathers log lines
// and toasts for the whole test. Both lists grow until a test clears them, so the expected sizes
// are totals and not counts for the last call.
class ChatControllerTest : public testing::Test {
  protected:
    void SetUp() override {
        // The resource root is set ahead of the loads that follow, and the texts are needed
        // because the expectations are worded through getlocal.
        engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        Player::instance().set("uid", 42);
        // Country 2 makes 4 the camp channel, as 2 + 2 = 4, and mygid makes 1234 the alliance
        // channel. The channel numbers in the tests rest on these two values.
        Player::instance().set("country", 2);
        Player::instance().set("mygid", 1234);
        // Both lambdas capture the fixture, so they may only be called while this test object
        // lives.
        engine::Log::setSink([this](const std::string& line) { logged.push_back(line); });
        NetworkToast::setPresenter([this](const std::string& text) { toasts.push_back(text); });
        // Sending needs the chat connection up: without it sendChatMsg answers Offline, as one of
        // the tests below shows.
        testing_support::fakes().socket->chatUp();
        testing_support::fakes().socket->poll();
    }
    // The controller, the player and the config are singletons, so buffers, shields and send times
    // would otherwise carry over into the next test.
    void TearDown() override { testing_support::startFresh(); }

    ChatController& chat() { return ChatController::instance(); }
    // Moves the fake clock, so the waits in the pace tests take no real time.
    void advance(double seconds) { testing_support::fakes().clock->advance(seconds); }
    std::size_t sent() const { return testing_support::fakes().socket->chatMessages().size(); }
    // The default sender is the player's own uid. Passing 10000 instead sends a system line, which
    // the pace rule treats differently.
    Outcome send(long long channel, const std::string& text, long long sender = 42) {
        return chat().sendChatMsg(json(channel), json(sender), json("Bo"), std::nullopt, std::nullopt, text);
    }

    std::vector<std::string> logged;
    std::vector<std::string> toasts;
};

TEST_F(ChatControllerTest, EachChannelReachesItsBuffersAndEveryMessageTheWorldAndAllChannels) {
    struct Case {
        const char* what;
        long long channel, sender;
        // Holds only what a case adds to the common tabs. Channel 999 is neither the camp nor the
        // player's alliance, so its message shows up in the common tabs alone.
        std::vector<int> tabs;  // besides world (1, 5) and all channels (7)
    } cases[] = {
        {"world", 1, 7, {}},
        {"the player's camp (country 2 + 2)", 4, 7, {ChatController::kCampTab}},
        {"a foreign camp, logged", 3, 7, {}},
        {"the player's alliance", 1234, 7, {ChatController::kAllianceTab}},
        {"another alliance", 999, 7, {}},
        {"private", 0, 7, {ChatController::kPrivateTab}},
        {"a system line", 1, 10000, {ChatController::kSystemTab}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing also lowers the flags, without which a tab filled by one case would still look
        // changed in the next.
        chat().clear();
        logged.clear();
        chat().addChat(message(c.channel, c.sender, "x"));
        for (int tab : {1, 2, 3, 4, 5, 6, 7}) {
            const bool expected = tab == 1 || tab == 5 || tab == 7 ||
                                  std::find(c.tabs.begin(), c.tabs.end(), tab) != c.tabs.end();
            // The flag is read before the buffer, because taking a tab's buffer lowers its flag.
            // Tabs 5 and 7 are checked by their buffers alone; the flag of tab 5 follows a rule of
            // its own, shown in the next test.
            if (tab != 5 && tab != 7) {
                EXPECT_EQ(chat().getCurChannelIsChanged(tab), expected) << "flag of tab " << tab;
            }
            EXPECT_EQ(chat().getChatByChannel(tab).size(), expected ? 1u : 0u) << "tab " << tab;
        }
        // A camp channel that is not the player's own is still stored in the common tabs, but
        // leaves one error line in the log.
        EXPECT_EQ(logged.size(), c.channel == 3 ? 1u : 0u) << testing::PrintToString(logged);
        if (c.channel == 3) {
            EXPECT_EQ(logged[0], "[error] chat return country error");
        }
    }
    chat().clear();
    // Without an alliance, channel 1234 matches nothing, so the message reaches the common tabs
    // and not the alliance tab. An unknown tab such as 8 gives an empty buffer, not an error.
    Player::instance().set("mygid", 0);
    chat().addChat(message(1234, 7, "no alliance"));
    EXPECT_TRUE(chat().getChatByChannel(ChatController::kAllianceTab).empty());
    EXPECT_EQ(chat().getChatByChannel(ChatController::kWorldTab).size(), 1u);
    EXPECT_TRUE(chat().getChatByChannel(8).empty());
}

TEST_F(ChatControllerTest, FlagsRiseOnStoringAndFallWhenTheTabIsTaken) {
    chat().addChat(message(4, 7, "rally"));
    EXPECT_TRUE(chat().getCurChannelIsChanged(ChatController::kCampTab)) << "reading the flag keeps it";
    EXPECT_TRUE(chat().getCurChannelIsChanged(ChatController::kCampTab));
    // For the camp tab it is taking the buffer that lowers the flag; the two reads above left it
    // up.
    chat().getChatByChannel(ChatController::kCampTab);
    EXPECT_FALSE(chat().getCurChannelIsChanged(ChatController::kCampTab));

    // Tab 5 works the other way round: taking its buffer leaves its flag up, and reading the flag
    // lowers it. The world flag is untouched by either, so the world tab can still show that it
    // has something new.
    chat().getChatByChannel(ChatController::kMainUiTab);
    EXPECT_TRUE(chat().worldChannelFlag) << "the main screen's read leaves the world flag";
    EXPECT_TRUE(chat().getCurChannelIsChanged(ChatController::kMainUiTab));
    EXPECT_FALSE(chat().getCurChannelIsChanged(ChatController::kMainUiTab)) << "tab 5's read clears it";
    // Lowers the flag without taking the buffer.
    chat().setChannelFlag(ChatController::kWorldTab);
    EXPECT_FALSE(chat().worldChannelFlag);
    EXPECT_FALSE(chat().getCurChannelIsChanged(9));
}

TEST_F(ChatControllerTest, BuffersDropTheirOldestWhenFull) {
    // Messages 1 to 21 are system lines and 22 to 51 come from a player. The world buffer holds
    // 50, so the 51st pushes out "1". The system buffer holds 20, so the 21st system line pushes
    // out "1" there as well and leaves "2" to "21".
    for (int i = 1; i <= 51; ++i)
        chat().addChat(message(1, i <= 21 ? 10000 : 7, std::to_string(i)));
    const auto world = texts(chat().getChatByChannel(ChatController::kWorldTab));
    ASSERT_EQ(world.size(), 50u);
    EXPECT_EQ(world.front(), "2");
    EXPECT_EQ(texts(chat().getChatByChannel(ChatController::kAllChannels)).front(), "2");
    const auto system = texts(chat().getChatByChannel(ChatController::kSystemTab));
    ASSERT_EQ(system.size(), 20u);
    EXPECT_EQ(system.front(), "2");
    EXPECT_EQ(system.back(), "21");
    EXPECT_EQ(chat().tenChatList().size(), 10u);
}

TEST_F(ChatControllerTest, AShieldedSenderIsDroppedAndItsStoredMessagesStay) {
    chat().addChat(message(1, 7, "before"));
    // The shield works at the moment of storing, so it stops "after" and leaves "before" where it
    // is.
    chat().shieldPlayer(7);
    chat().addChat(message(1, 7, "after"));
    chat().addChat(message(1, 8, "other"));
    // Sender 8 is not shielded, but this entry has neither a message nor a notice kind, so it is
    // not stored.
    chat().addChat({{"channel", 1}, {"sender", 8}, {"content", {{"vip", 1}}}});
    EXPECT_EQ(texts(chat().getChatByChannel(ChatController::kWorldTab)),
              (std::vector<std::string>{"before", "other"}));
}

TEST_F(ChatControllerTest, ReceivingFollowsTheServersWordInOrder) {
    chat().addChat(message(1, 7, "old"));
    // Starts from a value that is not 0, so that the check below proves the login answer reset it.
    base().logdt = 99;
    chat().chatMsgFromServer({{"type", "login"}, {"ret", 0}});
    EXPECT_EQ(base().logdt, 0) << "a login answer without logdt";
    // A login answer also empties the buffers: "old" is gone.
    EXPECT_TRUE(chat().getChatByChannel(ChatController::kAllChannels).empty());
    chat().chatMsgFromServer({{"type", "login"}, {"ret", 0}, {"logdt", 1700}});
    EXPECT_EQ(base().logdt, 1700);

    // A quit is not stored although it carries a message.
    chat().chatMsgFromServer({{"type", "quit"}, {"ret", 0}, {"content", {{"message", "q"}}}});
    json refused = message(0, 7, "hello?");
    // A negative answer to a private message is told to the player in a toast, and the message
    // itself is not stored.
    refused["ret"] = -101;
    chat().chatMsgFromServer(refused);
    EXPECT_EQ(toasts, std::vector<std::string>{getlocal("chat_user_not_exists")});

    json noChannel = message(1, 7, "lost");
    noChannel.erase("channel");
    chat().chatMsgFromServer(noChannel);
    // A sender must be a whole number. 7.5 is refused and not cut down to 7, which would credit
    // the line to another player.
    json fraction = message(1, 7, "half");
    fraction["sender"] = 7.5;
    chat().chatMsgFromServer(fraction);
    EXPECT_EQ(logged.size(), 2u);
    EXPECT_TRUE(chat().getChatByChannel(ChatController::kAllChannels).empty());

    // The refusals above leave nothing behind that would stop a sound message.
    chat().chatMsgFromServer(message(1, 7, "kept"));
    EXPECT_EQ(chat().getChatByChannel(ChatController::kAllChannels).size(), 1u);
}

TEST_F(ChatControllerTest, CountryWarChangesGoToTheWarMapOnlyAndAreNeverStored) {
    // A node change has a param and a sendtime, with no message and no contentType. The claims
    // further down each carry at least one of the latter two.
    json change = {{"type", "chat"},
                   {"channel", 1},
                   {"sender", 2000},
                   {"content", {{"param", {5, 2, 14}}, {"sendtime", 1700000000}}}};
    // With no receiver set, the change is logged and dropped. It is not held back: the receiver
    // set later gets only the change that arrives after it.
    ChatController::setCountryBattlePush(nullptr);
    chat().chatMsgFromServer(change);
    EXPECT_EQ(logged.size(), 1u) << "without the war map: one line";
    std::vector<json> pushed;
    // The receiver is set on the class and captures a local by reference, so it must not be called
    // once this test has ended.
    ChatController::setCountryBattlePush([&](long long sender, const json& param) {
        EXPECT_EQ(sender, 2000);
        pushed.push_back(param);
    });
    chat().chatMsgFromServer(change);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0], json({5, 2, 14}));
    EXPECT_TRUE(chat().getChatByChannel(ChatController::kAllChannels).empty());

    // A player's line that claims the war map's sender is no node change, and is shown nowhere.
    const json claims[] = {
        {{"param", {5, 2, 14}}, {"message", "node 14 is ours"}, {"contentType", 1}},
        {{"param", {5, 2, 14}}, {"message", "node 14 is ours"}},
        {{"param", {5, 2, 14}}, {"contentType", 1}},
        {{"message", "hello"}},
    };
    for (const json& content : claims) {
        SCOPED_TRACE(content.dump());
        json claim = message(1, 2000, "");
        claim["content"] = content;
        // Cleared for each claim, so that the count below means exactly one line for this claim.
        // The count of pushed stays at 1 from the true change above.
        logged.clear();
        chat().chatMsgFromServer(claim);
        EXPECT_EQ(pushed.size(), 1u);
        EXPECT_TRUE(chat().getChatByChannel(ChatController::kAllChannels).empty());
        EXPECT_EQ(logged.size(), 1u);
    }
}

TEST_F(ChatControllerTest, NoticesAreBuiltFromTheClientsTemplatesWithPlainValues) {
    // The second value picks the tier: 0 gives 1, 61 gives 4 and 101 gives 6. A missing one counts
    // as 0 for the tier but prints as empty text. With a node the key changes to
    // chat_countrybattlenew, and the node's place among the values depends on the tier: first in
    // tier 4, second in tier 6. In a list of names each separator takes the colour of the name
    // before it.
    struct Case {
        const char* what;
        json cty, param;
        std::optional<std::string> text;
    } cases[] = {
        {"p2 61 with a node: tier 4, node first",
         1,
         {"[b]Ann", 61, 7, 2},
         getlocal(
             "chat_countrybattlenew_4",
             {"[color=e32314]" + escapeRichText(getlocal("countryMap_7")) + "[/color]", "\\[b\\]Ann", "61"})},
        {"p2 61 without a node: tier 4", 1, {"Ann", 61}, getlocal("chat_countrybattle_4", {"Ann", "61"})},
        {"p2 0: tier 1", 1, {"Ann", 0}, getlocal("chat_countrybattle_1", {"Ann", "0"})},
        {"p2 none counts 0", 0, {"Ann"}, getlocal("chat_countrybattle_1", {"Ann", ""})},
        {"p2 101 with a node: tier 6, node second",
         1,
         {"Ann", 101, 7, 9},
         getlocal("chat_countrybattlenew_6", {"Ann", escapeRichText(getlocal("countryMap_7")), "101"})},
        {"one name", 4, {"A"}, getlocal("chat_msg2_2", {"[color=ffc12c]A[/color]"})},
        {"three names",
         4,
         {"A", "B", "C"},
         getlocal("chat_msg2_2", {"[color=ffc12c]A[/color][color=ffc12c]、[/color][color=8f54fe]B[/color]"
                                  "[color=8f54fe]、[/color][color=00c6ff]C[/color]"})},
        {"no names", 4, json::array(), std::nullopt},
        {"the champion", 5, {"Ann"}, getlocal("chat_msg2_1", {"Ann", ""})},
        {"a kind without a rule", 7, {"Ann"}, std::nullopt},
        {"a kind that is no whole number", 1.5, {"Ann"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Compares optionals, so a case without text demands that no notice is built at all; an
        // empty string would fail it.
        EXPECT_EQ(chatNoticeText(c.cty, c.param), c.text);
    }
}

TEST_F(ChatControllerTest, NoticeVariantsAreDrawnFromTheRandomSource) {
    const auto draw = [] {
        // Seeded inside the lambda, so both calls draw from the same starting point.
        testing_support::fakes().random->seed(3);
        return chatNoticeText(2, {1, 2, 5, "Raider"});
    };
    const auto first = draw();
    ASSERT_TRUE(first);
    EXPECT_EQ(draw(), first) << "the same seed, the same variant";
    EXPECT_NE(first->find("Raider"), std::string::npos);
    EXPECT_NE(first->find("[color=2a8eff]"), std::string::npos) << "camp 1 coloured";

    // The server sends only the kind and its values, with no message and no sender name. The
    // client adds both on storing, and the brackets in the name come out escaped so that they show
    // as typed.
    json notice = {
        {"type", "chat"}, {"channel", 1}, {"sender", 10000}, {"content", {{"cty", 5}, {"param", {"[x]"}}}}};
    chat().chatMsgFromServer(notice);
    const json& stored = chat().getChatByChannel(ChatController::kSystemTab);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["sendername"], getlocal("chat_system"));
    EXPECT_EQ(chatRichText(stored[0]), getlocal("chat_msg2_1", {"\\[x\\]", ""}));
    // A kind without a rule gives no text, so the notice is not stored and the count stays at 1.
    notice["content"]["cty"] = 9;
    chat().chatMsgFromServer(notice);
    EXPECT_EQ(chat().getChatByChannel(ChatController::kSystemTab).size(), 1u) << "a kind without a rule";
}

// Needs no fixture, as the result depends only on the entry passed in. A player's tags are
// escaped, a system line's tags are stripped, and with a cty the tags stay, because such a text
// was put together by the client from its own templates.
TEST(ChatRichText, APlayersTagsShowAsTypedASystemLinesArePlain) {
    EXPECT_EQ(chatRichText(message(1, 7, "[color=ff0000]red[/color]")), "\\[color=ff0000\\]red\\[/color\\]");
    EXPECT_EQ(chatRichText(message(1, 10000, "[color=ff0000]red[/color] alert")), "red alert");
    json notice = message(1, 10000, "[color=ffd200]Ann[/color] won");
    notice["content"]["cty"] = 5;
    EXPECT_EQ(chatRichText(notice), "[color=ffd200]Ann[/color] won");
}

TEST_F(ChatControllerTest, TheWorldPaceCountsFromTheLastSendOfAnyKind) {
    EXPECT_EQ(send(1, "first"), Outcome::Sent);
    // The wait is 6 seconds: a send at 5.9 is held, one at 6.0 goes out. The held attempt at 5.9
    // does not restart the wait, or the third send would be held too.
    advance(5.9);
    EXPECT_EQ(send(1, "second"), Outcome::Paced);
    EXPECT_EQ(toasts, std::vector<std::string>{getlocal("chat_world_limit_time")});
    advance(0.1);
    EXPECT_EQ(send(1, "third"), Outcome::Sent);

    advance(10);
    EXPECT_EQ(send(4, "camp"), Outcome::Sent);
    advance(3);
    EXPECT_EQ(send(1, "world"), Outcome::Paced) << "the camp send restarted the wait";

    advance(10);
    // Two system lines go out at the same moment, yet they set the time from which the player's
    // own next line is counted.
    EXPECT_EQ(send(1, "a system line", 10000), Outcome::Sent);
    EXPECT_EQ(send(1, "another", 10000), Outcome::Sent) << "system lines are never held";
    EXPECT_EQ(send(1, "mine"), Outcome::Paced) << "and restart the wait";
    // The five are "first", "third", "camp" and the two system lines; held lines never reach the
    // socket.
    EXPECT_EQ(sent(), 5u);
}

TEST_F(ChatControllerTest, ATextStoredTwiceAmongTheLastTenIsNotSent) {
    // Texts are compared without the white space around them, so " hello\t", "hello\n" and "
    // hello " are all the same line.
    chat().addChat(message(1, 7, " hello\t"));
    EXPECT_FALSE(chat().checkRepeatChatMsg("hello"));
    EXPECT_EQ(send(1, "hello\n"), Outcome::Sent) << "one earlier copy";
    // A send does not enter the list of the last ten by itself, so the second copy has to arrive
    // as a received message.
    chat().addChat(message(1, 8, "hello"));
    // Long enough that the pace rule cannot be what stops the next send.
    advance(10);
    EXPECT_EQ(send(1, "  hello "), Outcome::Repeated);
    EXPECT_EQ(sent(), 1u);
    // A repeat is refused silently, unlike a paced send, which shows a toast.
    EXPECT_TRUE(toasts.empty());
}

TEST_F(ChatControllerTest, ASendWhileTheChatSocketIsDownIsOfflineAndTakesNoTurn) {
    testing_support::fakes().socket->disConnect();
    EXPECT_EQ(send(1, "lost?"), Outcome::Offline);
    EXPECT_EQ(sent(), 0u);
    // The failed send leaves the time at 0, so the player need not wait before trying again once
    // the connection is back.
    EXPECT_EQ(chat().lastWorldSendTime(), 0);
}

TEST_F(ChatControllerTest, ClearEmptiesBuffersAndFlagsAndKeepsTheRest) {
    chat().addChat(message(0, 7, "a"));
    chat().shieldPlayer(9);
    // A camp send sets the last send time as well, which the final check relies on.
    send(4, "b");
    chat().clear();
    for (int tab : {1, 2, 3, 4, 5, 6, 7})
        EXPECT_TRUE(chat().getChatByChannel(tab).empty());
    EXPECT_FALSE(chat().privateChannelFlag || chat().worldChannelFlag || chat().mainUiChannelFlag);
    EXPECT_EQ(chat().shieldList(), std::vector<long long>{9});
    // Only the received "a" is in the list of the last ten. It outlives clear, so repeats are
    // still recognised afterwards, just as the shields and the send time are kept.
    EXPECT_EQ(chat().tenChatList().size(), 1u);
    EXPECT_GT(chat().lastWorldSendTime(), 0);
}

}  // namespace

// The system lines of the player's events: which event gives which line on which channel, the values as
// plain text, the world boss's rewards, and how the lines go out through the chat controller.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/WzCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/chat/controller/ChatInfo.h"
#include "app/ui/chat/controller/ChatNotice.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

namespace {

using nlohmann::json;

// Loads the real config and the English texts, and brings the chat connection up, since a line
// sent while it is down would never reach the fake socket. Tests that only ask lineFor need the
// config and texts but not the connection.
class ChatInfoTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        Player::instance().set("uid", 42);
        testing_support::fakes().socket->chatUp();
        testing_support::fakes().socket->poll();
    }
    void TearDown() override { testing_support::startFresh(); }

    // Parses all messages sent since the test began, on each call, so sizes are running totals.
    // Text that is no valid JSON throws and fails the test.
    std::vector<json> sent() const {
        std::vector<json> out;
        for (const auto& text : testing_support::fakes().socket->chatMessages())
            out.push_back(json::parse(text));
        return out;
    }
};

TEST_F(ChatInfoTest, EachEventGivesItsLineOnItsChannel) {
    // An event is a list: the group, the kind, then the kind's values. Groups 1 and 1234 are also
    // the channels their lines go out on. In the first case the 10 selects the limited activity as
    // the source and 101 names the ship through the key tank101. A kind may use fewer values than
    // it gets: the alliance's kind 8 takes only the name.
    struct Case {
        const char* what;
        json event;
        std::optional<ChatInfo::Line> line;
    } cases[] = {
        {"a ship of the limited activity: always variant 1",
         {1, 2, "[b]Ann", 10, 101},
         ChatInfo::Line{1, getlocal("chat_msg_2_1", {"\\[b\\]Ann",
                                                     escapeRichText(getlocal("limActivity_limtank") +
                                                                    getlocal("activeTitle")),
                                                     escapeRichText(getlocal("tank101"))})}},
        {"kind 21 has no variant",
         {1, 21, "Ann", 3},
         ChatInfo::Line{1, getlocal("chat_msg_21", {"Ann", "3"})}},
        {"an alliance's event on its channel",
         {1234, 8, "Ann", 2, 9},
         ChatInfo::Line{1234, getlocal("chat_alliance_8", {"Ann"})}},
        {"group 1 kind 1 has no line", {1, 1, "Ann"}, std::nullopt},
        {"group 5 has none", {5, 2, "Ann", 10, 101}, std::nullopt},
        {"a group that is no whole number", {1.5, 21, "Ann", 3}, std::nullopt},
        {"an event that is no list", json{{"group", 1}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto line = ChatInfo::lineFor(c.event);
        // Asserted first, so that past the next line both optionals are known to hold a line.
        ASSERT_EQ(line.has_value(), c.line.has_value());
        if (!line) continue;
        EXPECT_EQ(line->channel, c.line->channel);
        EXPECT_EQ(line->text, c.line->text);
    }
}

TEST_F(ChatInfoTest, EveryLineAndNoticeFindsItsTextWithEveryPlaceholderFilled) {
    // Kind 1 of group 1 is left out because it has no line, as the test above pins down. A kind
    // added to the tables here must accept the shared values used below.
    struct Kinds {
        long long group;
        std::vector<long long> kinds;
    } tables[] = {
        {1, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21}},
        {1234, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    // Enough seeds that every variant of five is drawn.
    for (int seed = 0; seed < 40; ++seed) {
        // Seeded once for each round, so the kinds in a round draw on from one another and a
        // failing seed named in the trace can be repeated.
        testing_support::fakes().random->seed(static_cast<unsigned>(seed));
        for (const auto& table : tables)
            for (long long kind : table.kinds) {
                SCOPED_TRACE(testing::Message() << table.group << "/" << kind << " seed " << seed);
                // The same values serve all kinds, whether a kind reads them as a number, a source
                // or an id.
                const auto line = ChatInfo::lineFor({table.group, kind, "Ann", 1, 101, 3});
                ASSERT_TRUE(line);
                // A text of "**" stands for a key that was not found, and a "%s" left in the line
                // for a placeholder that got no value.
                EXPECT_NE(line->text, "**");
                EXPECT_EQ(line->text.find("%s"), std::string::npos) << line->text;
            }
        for (int cty = 1; cty <= 5; ++cty) {
            SCOPED_TRACE(testing::Message() << "cty " << cty << " seed " << seed);
            const auto notice = chatNoticeText(cty, {1, 2, 3, 1, 5});
            ASSERT_TRUE(notice);
            EXPECT_NE(*notice, "**");
            EXPECT_EQ(notice->find("%s"), std::string::npos) << *notice;
        }
    }
}

TEST_F(ChatInfoTest, TheSourcesNamedByTheirOwnKeysReadInEnglish) {
    // The value after the name selects the source: 5 to 8 for the officers, 1 to 4 for the crew
    // calls. A source's name comes from a key of its own and is set into the finished sentence.
    struct Case {
        const char* what;
        json event;
    } cases[] = {
        {"a ship of the limited activity", {1, 2, "Ann", 10, 10100}},
        {"ten officers from the store", {1, 15, "Ann", 5, 1001}},
        {"an officer from pieces", {1, 15, "Ann", 6, 1001}},
        {"an officer from the exchange", {1, 15, "Ann", 7, 1001}},
        {"an officer of the limited activity", {1, 15, "Ann", 8, 1001}},
        {"a crew member hired by one gold call", {2, 3, "Ann", 1, "c104"}},
        {"crew hired by ten gold calls", {2, 3, "Ann", 2, "c101"}},
        {"a crew member hired by one gem call", {2, 3, "Ann", 3, "c102"}},
        {"crew hired by ten gem calls", {2, 3, "Ann", 4, "c103"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto line = ChatInfo::lineFor(c.event);
        ASSERT_TRUE(line);
        // Searched for anywhere in the line, not compared with the whole, because a missing source
        // name would sit in the middle of a sentence that was itself found.
        EXPECT_EQ(line->text.find("**"), std::string::npos) << line->text;
    }
}

TEST_F(ChatInfoTest, TheWorldBossLineListsTheKillRewardsInTheirColours) {
    // The three rewards are worded differently: the first puts its amount in front, "150" and then
    // the title, in the colour of quality 2, while the others put "x5" behind and take their own
    // quality. The slash between rewards belongs to the reward before it, inside its colour tag,
    // and the last has none.
    const RewardList rewards = parseReward("4_150|1_5_1014|1_5_1018");
    // Asserted, because the expected text indexes all three entries.
    ASSERT_EQ(rewards.size(), 3u);
    const std::string expected =
        "[color=" + getQualityColor0x(2) + "]" + escapeRichText("150" + rewards[0].title) + "/[/color]" +
        "[color=" + getQualityColor0x(rewards[1].quality) + "]" + escapeRichText(rewards[1].title + "x5") +
        "/[/color]" + "[color=" + getQualityColor0x(rewards[2].quality) + "]" +
        escapeRichText(rewards[2].title + "x5") + "[/color]";
    // The sinker's name is the player's own text: its markup shows as text.
    const std::string name = "Ann[color=FF0000]";
    // The event names only the sinker, so lineFor has to find the rewards by itself.
    const auto line = ChatInfo::lineFor({2, 1, name});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, getlocal("chat_msg2_1", {escapeRichText(name), expected}));
}

TEST_F(ChatInfoTest, ACrewMemberIsColouredByItsQuality) {
    // Read from the config, so the expected colour follows the table when the member's quality
    // changes.
    const int quality = GameConfigStore::instance().table("crewCfg").get("c1")["quality"].get<int>();
    const auto line = ChatInfo::lineFor({2, 4, "Ann", 5, "c1"});
    ASSERT_TRUE(line);
    // Looks only for the coloured name within the line, so the check does not depend on the
    // sentence around it.
    EXPECT_NE(line->text.find("[color=" + getQualityColor0x(quality) + "]" +
                              escapeRichText(getlocal("crewName_c1")) + "[/color]"),
              std::string::npos)
        << line->text;
}

TEST_F(ChatInfoTest, LinesGoOutAsTheSystemsThroughTheRepeatFilter) {
    // Neither an empty list nor an object sends anything.
    ChatInfo::update(json::array());
    ChatInfo::update(json{{"a", 1}});
    EXPECT_TRUE(sent().empty());

    // Goes in through the model centre, as a server answer would, and not through a direct call of
    // update. The second event has no line, so only one message goes out and the event without a
    // line does not stop the other.
    ModelCenter::instance().fill({{"chatinfo", {{1, 21, "Ann", 3}, {5, 1}}}});
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0]["sender"], ChatController::kSystemSender);
    EXPECT_EQ(sent()[0]["channel"], 1);
    EXPECT_EQ(sent()[0]["content"]["message"], getlocal("chat_msg_21", {"Ann", "3"}));
    EXPECT_GT(ChatController::instance().lastWorldSendTime(), 0) << "the line restarts the world wait";

    json relayed = {
        {"channel", 1}, {"sender", 10000}, {"content", {{"message", getlocal("chat_msg_21", {"Ann", "3"})}}}};
    // The line's own send is not among the last ten, so the two copies have to come back as
    // received messages before the filter sees a repeat.
    ChatController::instance().addChat(relayed);
    ChatController::instance().addChat(relayed);
    // The clock has not been moved since the first line, but system lines are exempt from the
    // wait, so it is the repeat filter that stops this one.
    ChatInfo::update({{1, 21, "Ann", 3}});
    EXPECT_EQ(sent().size(), 1u) << "a third identical line is not sent";
}

}  // namespace

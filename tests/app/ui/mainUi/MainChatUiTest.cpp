// The main screens' one-line chat strip: what the newest message shows as, when the line is redrawn, and
// its buttons; and how chat messages reach it from the chat socket.

#include "MainUiFixture.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/network/ChatServerMessages.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/mainUi/MainChatUi.h"

using nlohmann::json;

namespace main_ui_test {
namespace {

// Purple is for private messages, dune for system notices, white for the world, light blue for the
// camp and blue for the alliance.
constexpr engine::Color3B kPurple{143, 84, 254}, kDune{202, 192, 124}, kWhite{255, 255, 255},
    kLightBlue{52, 224, 255}, kBlue{42, 144, 255};

// Builds a record in the form the chat controller takes, with the text nested under `content`. The
// receiver matters only for a private message the player sent, which shows that name instead of
// the sender's.
json message(int channel, long long sender, const std::string& text, const std::string& name = "Bo",
             const std::string& receiver = "Ann") {
    return {{"channel", channel},
            {"sender", sender},
            {"sendername", name},
            {"recivername", receiver},
            {"content", {{"message", text}}}};
}

class MainChatUiTest : public MainUiTest {
  protected:
    std::shared_ptr<MainChatUi> showStrip() {
        auto strip = show<MainChatUi>();
        runFrames(1);
        return strip;
    }
};

TEST_F(MainChatUiTest, TheNewestMessageShowsItsNamePartInTheColourOfItsChannel) {
    // All rows run on one strip, so their order counts: the system notice expects tab 4 only
    // because the private messages before it set that tab. Sender 42 is the player, which makes
    // the first row an outgoing message. The notice comes on channel 1 like the world message
    // after it, so its sender is what sets it apart.
    struct Case {
        const char* name;
        json message;
        std::string text;
        engine::Color3B colour;
        int tab;
    } cases[] = {
        {"a private message the player sent", message(0, 42, "hi"), "To Ann:hi", kPurple, 4},
        {"a private message received", message(0, 7, "yo"), "Bo to you:yo", kPurple, 4},
        {"a system notice keeps the tab", message(1, 10000, "maintenance", "System"), "System:maintenance",
         kDune, 4},
        {"a world message", message(1, 7, "ahoy"), "Bo:ahoy", kWhite, 1},
        {"a camp message", message(5, 7, "rally"), "Bo:rally", kLightBlue, 2},
        {"any other channel is the alliance's", message(88, 7, "guild"), "Bo:guild", kBlue, 3},
        {"camp channel 3", message(3, 7, "front"), "Bo:front", kLightBlue, 2},
    };
    auto strip = showStrip();
    EXPECT_EQ(strip->channel(), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChatController::instance().addChat(c.message);
        // The strip picks up new messages on its own timer, so a second passes before it is read.
        runFor(1);
        EXPECT_EQ(strip->chatInfoNode()->text(), c.text);
        EXPECT_EQ(strip->chatInfoNode()->style().color, c.colour);
        EXPECT_EQ(strip->channel(), c.tab);
    }
}

TEST_F(MainChatUiTest, TheLineIsRedrawnOnlyWhenTheNameOrTheTextChangedAndShowsMarkupAsText) {
    auto strip = showStrip();
    runFor(1);
    EXPECT_EQ(strip->chatInfoNode()->text(), "") << "an empty buffer leaves the line empty";
    EXPECT_TRUE(ChatController::instance().mainUiChannelFlag);

    ChatController::instance().addChat(message(1, 7, "ahoy"));
    runFor(1);
    ASSERT_EQ(strip->chatInfoNode()->text(), "Bo:ahoy");
    // Marked as drawn; the same name and text again leave it as it is.
    strip->chatInfoNode()->setRichText("drawn");
    ChatController::instance().addChat(message(1, 7, "ahoy"));
    runFor(1);
    EXPECT_EQ(strip->chatInfoNode()->text(), "drawn");
    // The text is the same and the name is new, which is enough for a redraw.
    ChatController::instance().addChat(message(1, 8, "ahoy", "Cy"));
    runFor(1);
    EXPECT_EQ(strip->chatInfoNode()->text(), "Cy:ahoy");

    // A player's markup shows as typed.
    ChatController::instance().addChat(message(1, 7, "[color=ff0000]red[/color]", "[b]Eve"));
    runFor(1);
    std::string shown;
    // The runs are joined to get what is really displayed. Had the tags been parsed as formatting,
    // they would be missing from the runs.
    for (const auto& run : strip->chatInfoNode()->runs())
        shown += run.text;
    EXPECT_EQ(shown, "[b]Eve:[color=ff0000]red[/color]");
}

TEST_F(MainChatUiTest, BothButtonsOpenTheChatWindowAndCountIt) {
    auto strip = showStrip();
    ASSERT_TRUE(tap(*strip, "chatButton"));
    ASSERT_TRUE(tap(*strip, "chatButtonOld"));
    EXPECT_EQ(opened, (std::vector<std::string>{"ChatDialog", "ChatDialog"}));
    EXPECT_EQ(clicks(18), 2);
}

TEST_F(MainChatUiTest, ChatLinesFromTheChatServerReachTheStripAndTheLoginEmptiesThem) {
    // The chat messages must be connected before anything is pushed, since the pushes below reach
    // the buffer through them.
    ChatServerMessages::instance().chatSocketConnect("127.0.0.1", 9);
    auto strip = showStrip();
    for (int i = 1; i <= 51; ++i)
        socket->pushChat(message(1, 7, "line " + std::to_string(i)).dump());
    // Neither a war-map push nor a record without a message is a chat line.
    socket->pushChat(json{{"type", "chat"}, {"sender", 2000}, {"content", {{"message", "node"}}}}.dump());
    socket->pushChat(json{{"type", "chat"}, {"sender", 7}, {"content", {{"cty", 9}}}}.dump());
    socket->poll();
    const json& buffer = ChatController::instance().getChatByChannel(ChatController::kAllChannels);
    ASSERT_EQ(buffer.size(), 50u);
    EXPECT_EQ(buffer.front()["content"]["message"], "line 2");
    runFor(1);
    EXPECT_EQ(strip->chatInfoNode()->text(), "Bo:line 51");

    // A successful login reply empties the stored lines and resets the strip's flag, so lines from
    // before the login are not kept.
    socket->pushChat(R"({"type":"login","ret":0,"logdt":1700000005})");
    socket->poll();
    EXPECT_TRUE(ChatController::instance().getChatByChannel(ChatController::kAllChannels).empty());
    EXPECT_FALSE(ChatController::instance().mainUiChannelFlag);
}

}  // namespace
}  // namespace main_ui_test

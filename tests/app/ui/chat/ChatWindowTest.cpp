// The chat window: its opening tab, the tabs built and kept up to date, the send checks of the public and
// private tabs, the rows of new messages, the look of a message row, and the popup of a row's sender.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/PictureSizeTable.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/ui/chat/ChatCellUi.h"
#include "app/ui/chat/ChatDialog.h"
#include "app/ui/chat/ChatIconClickTipDialog.h"
#include "app/ui/chat/ChatPrivateChannelUi.h"
#include "app/ui/chat/ChatPublicChannelUi.h"
#include "app/ui/chat/controller/ChatColours.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/net/FakeSocketService.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace {

using nlohmann::json;

// SetUp gives this uid to the Player and message() addresses its records to it, so a record sent
// by it counts as the player's own.
constexpr long long kOwnUid = 42;
// The server time of each test; the ban cases set their end relative to it.
constexpr long long kNow = 1'700'000'000;

// Builds a chat record as the controller takes it. The keys of extra are merged into content last,
// so they win over the text and the send time. Sender 7 becomes "Bo7", and 10000 is named
// "System". The addressee is the own player even on public channels.
json message(long long channel, long long sender, const std::string& text, long long sendtime = 0,
             json extra = json::object()) {
    json content = {{"message", text}, {"sendtime", sendtime}};
    content.update(extra);
    return {
        {"type", "chat"},
        {"channel", channel},
        {"sender", sender},
        {"sendername", sender == ChatController::kSystemSender ? "System" : "Bo" + std::to_string(sender)},
        {"reciver", kOwnUid},
        {"recivername", "Nemo"},
        {"content", content}};
}

// Runs the chat screens on a fake socket. A test puts records into the controller with addChat,
// runs a frame so the tabs take them, and reads rows(); for the other direction it taps a button
// and reads sent() and toasts(). Some tests call TearDown and SetUp themselves between cases, so
// both must bear repeated calls.
class ChatWindowTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BaseDialog::resetShared();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        loadPictureSizeTable();
        // Country 2 talks on camp channel 4, and the alliance channel is the alliance's own id,
        // here 1234. The expected channels in the tests follow from these two values.
        Player::instance().update(
            {{"uid", kOwnUid}, {"nickname", "Nemo"}, {"level", 30}, {"country", 2}, {"mygid", 1234}});
        base().serverTime = kNow;
        socket = testing_support::fakes().socket;
        // With the chat line down a send ends in the network error, so the line is brought up
        // before a test starts.
        socket->chatUp();
        socket->poll();
    }
    void TearDown() override {
        // The shared dialog state is reset before the base class takes the screen down, in the
        // reverse order of SetUp.
        BaseDialog::resetShared();
        ScreenTest::TearDown();
    }

    ChatController& chat() { return ChatController::instance(); }

    // Runs two frames because a public tab is built one frame after it is chosen. The caller keeps
    // the returned pointer for as long as it uses tabs taken from the window.
    std::shared_ptr<ChatDialog> openWindow() {
        auto window = BaseUi::make<ChatDialog>();
        window->show();
        runFrames(2);
        return window;
    }
    // Null while the tab has not been built, which the tests use to tell when building happens.
    static ChatPublicChannelUi* publicTab(ChatDialog& window, const std::string& button) {
        return dynamic_cast<ChatPublicChannelUi*>(window.tabViewComponent()->getTab(button));
    }
    static ChatPrivateChannelUi* privateTab(ChatDialog& window) {
        return dynamic_cast<ChatPrivateChannelUi*>(window.tabViewComponent()->getTab("TabPrivateButton"));
    }
    // The messages of the rows, top to bottom.
    static std::vector<std::string> rows(ListView& list) {
        std::vector<std::string> texts;
        for (const auto& holder : list.cells()) {
            auto* cell = dynamic_cast<ListViewCell*>(holder.get());
            // A cell may not have loaded its row yet; loading it here makes the list complete
            // whatever has been drawn so far.
            if (cell && !cell->ui()) cell->uiLoad();
            auto* row = cell ? dynamic_cast<ChatCellUi*>(cell->ui()) : nullptr;
            // A cell that is no chat row yields "?", so the count stays right and a comparison of
            // the texts fails visibly.
            texts.push_back(row ? row->data()["content"]["message"].get<std::string>() : "?");
        }
        return texts;
    }
    // What went out on the chat line, parsed, in the order of sending. It covers everything since
    // the last SetUp, so a test counts on from its own earlier sends.
    std::vector<json> sent() const {
        std::vector<json> out;
        for (const auto& text : socket->chatMessages())
            out.push_back(json::parse(text));
        return out;
    }
    // Newest first, so front() is the latest toast and back() the oldest one.
    static std::vector<std::string> toasts() { return testing_support::toastsNewestFirst(); }
    // Shows a single message row outside any list and runs one frame before its parts are read.
    // The caller must keep the result while it uses labels or nodes taken from it.
    std::shared_ptr<ChatCellUi> row(const json& record) {
        auto cell = show<ChatCellUi>(record);
        runFrames(1);
        return cell;
    }
    // Looks at direct children only. Null means either that no child has the name or that the
    // first one with it is not a label.
    static engine::Label* label(ChatCellUi& cell, const std::string& name) {
        for (const auto& child : cell.children())
            if (child->name() == name) return dynamic_cast<engine::Label*>(child.get());
        return nullptr;
    }
    // Like label(), but for a child of any type; null means the row did not create it, which is
    // different from a child that is merely hidden.
    static engine::Node* child(ChatCellUi& cell, const std::string& name) {
        for (const auto& node : cell.children())
            if (node->name() == name) return node.get();
        return nullptr;
    }

    // Taken anew from the fakes in each SetUp, so a test that repeats SetUp has to go through this
    // member and not a saved copy.
    std::shared_ptr<engine::FakeSocketService> socket;
};

TEST_F(ChatWindowTest, TheWindowOpensOnTheTabOfTheNewestMessage) {
    struct Case {
        const char* what;
        std::optional<json> newest;
        int tab;
    } cases[] = {
        {"no message", std::nullopt, ChatController::kWorldTab},
        {"a system line on the world channel", message(1, 10000, "notice"), ChatController::kWorldTab},
        {"a camp channel", message(4, 7, "camp"), ChatController::kCampTab},
        {"an alliance id", message(1234, 7, "guild"), ChatController::kAllianceTab},
        {"a private message", message(0, 7, "psst"), ChatController::kPrivateTab},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The controller is shared by the whole process, so messages of the previous case have to
        // go first.
        chat().clear();
        // An older world message comes first, so a case passes only if the newest message decides
        // and not the first one.
        chat().addChat(message(1, 8, "older"));
        if (c.newest) chat().addChat(*c.newest);
        // The case without a message needs an empty buffer, so "older" is taken out again.
        if (!c.newest) chat().clear();
        EXPECT_EQ(ChatDialog::openingTab(), c.tab);
    }
    chat().addChat(message(0, 7, "psst"));
    auto window = openWindow();
    EXPECT_EQ(window->showChannel(), ChatController::kPrivateTab);
    EXPECT_EQ(window->tabViewComponent()->getCurrentTabName(), "TabPrivateButton");
    EXPECT_EQ(window->currentDim(), 0) << "the window adds no dim";
}

TEST_F(ChatWindowTest, ThePrivateTabIsBuiltAtOnceAndThePublicTabsOneFrameAfterTheirFirstChoice) {
    chat().addChat(message(1, 7, "ahoy"));
    auto window = BaseUi::make<ChatDialog>();
    // The window has only been made and not shown, so the private tab must come from its
    // construction.
    EXPECT_TRUE(BaseUi::getGlobalUiForName("ChatPrivateChannelUi")) << "before any tab is chosen";
    // No tab has been chosen yet; the world tab follows once the window is shown and one frame has
    // run.
    EXPECT_EQ(publicTab(*window, "TabWorldButton"), nullptr);
    window->show();
    runFrames(1);
    auto* world = publicTab(*window, "TabWorldButton");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(rows(*world->listView()), std::vector<std::string>{"ahoy"});
    EXPECT_EQ(BaseUi::getGlobalUiForName("ChatPublicChannelUi").get(), world);

    // Shown elsewhere, the world tab still takes its messages.
    ASSERT_TRUE(tap(*window, "TabCampButton"));
    runFrames(2);
    // The tab is hidden but still there, so the pointer stays good and its list can be read below.
    EXPECT_FALSE(world->isVisible());
    chat().addChat(message(1, 8, "while away"));
    runFrames(1);
    EXPECT_EQ(rows(*world->listView()), (std::vector<std::string>{"ahoy", "while away"}));

    window->close();
    runFrames(1);
    // The fake cache logs sheet releases under this prefix. The test looks for the one sheet in
    // the log and does not compare it whole, as closing may release others too.
    const auto unloaded = cache->callsOf("sheet- ");
    EXPECT_NE(std::find(unloaded.begin(), unloaded.end(), ChatDialog::kVipSheet), unloaded.end());
}

TEST_F(ChatWindowTest, TheAllianceTabWithoutAnAllianceSaysSoEachTimeItShows) {
    // An alliance id of 0 means that the player has none.
    Player::instance().set("mygid", 0);
    auto window = openWindow();
    ASSERT_TRUE(tap(*window, "TabAllianceButton"));
    runFrames(2);
    // Compared as a whole list, so a second toast for the same opening would fail.
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("chat_noAlliance")});
    ASSERT_NE(publicTab(*window, "TabAllianceButton"), nullptr) << "the tab shows all the same";
}

TEST_F(ChatWindowTest, SendChecksRefuseInOrderAndKeepTheInput) {
    // One byte more than the 102 bytes of the wide text below; together they fix the limit between
    // 102 and 103.
    const std::string tooLong(103, 'a');
    std::string thirtyFourWide;
    // Each character takes three bytes in UTF-8, so 34 of them make 102 bytes. The text must pass,
    // which shows that the limit lies above 102 bytes.
    for (int i = 0; i < 34; ++i)
        thirtyFourWide += "\xe6\xb5\xb7";
    // Each case names either a toast, meaning the text is refused, or a channel, meaning it is
    // sent; never both and never neither. The checks below branch on the toast and read the
    // channel only without one.
    struct Case {
        const char* what;
        int tab;
        std::string text;
        json player;
        double banEnd;
        std::optional<std::string> toast;
        std::optional<long long> channel;
    } cases[] = {
        {"level 9", 1, "hi", {{"level", 9}}, 0, getlocal("chat_level_limit", {10}), std::nullopt},
        {"a ban with time left",
         1,
         "hi",
         {},
         kNow + 90,
         getlocal("chat_shield_message", {formatSecond(90)}),
         std::nullopt},
        {"a ban ending now", 1, "hi", {}, kNow, std::nullopt, 1},
        {"an empty input", 1, "", {}, 0, getlocal("chat_inputHolder"), std::nullopt},
        {"spaces only go unchanged", 1, "   ", {}, 0, std::nullopt, 1},
        {"a blocked word", 1, "you bastard", {}, 0, getlocal("content_shiled"), std::nullopt},
        {"34 three-byte characters", 1, thirtyFourWide, {}, 0, std::nullopt, 1},
        {"103 bytes", 1, tooLong, {}, 0, getlocal("error_chat_content_too_long"), std::nullopt},
        {"the camp channel", 2, "rally", {}, 0, std::nullopt, 4},
        {"the alliance channel", 3, "guild", {}, 0, std::nullopt, 1234},
        {"no alliance", 3, "guild", {{"mygid", 0}}, 0, getlocal("chat_noAlliance"), std::nullopt},
        {"private without an addressee", 4, "psst", {}, 0, getlocal("chat_privateHolder"), std::nullopt},
        {"level 9 in private",
         4,
         "psst",
         {{"level", 9}},
         0,
         getlocal("chat_level_limit", {10}),
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh state: world messages are paced, and sent() and toasts() would
        // still hold the results of earlier cases. The last SetUp is matched by the TearDown that
        // the framework calls itself.
        TearDown();
        SetUp();
        // An empty player value loops over nothing and leaves the level 30 player of SetUp as it
        // is.
        for (const auto& [key, value] : c.player.items())
            Player::instance().set(key, value);
        // The end of the ban is measured against kNow: kNow + 90 leaves 90 seconds and refuses,
        // while kNow itself leaves none and lets the text go.
        Setting::instance().update({{"banet", c.banEnd}});
        std::shared_ptr<BaseUi> tab;
        engine::EditBox* input = nullptr;
        // The two tabs are different types, so the input is fetched before the screen is kept as a
        // plain BaseUi. The tab pointer keeps the screen alive, as input is only a raw pointer
        // into it.
        if (c.tab == ChatController::kPrivateTab) {
            auto screen = show<ChatPrivateChannelUi>(c.tab);
            input = screen->chatInput();
            tab = screen;
        } else {
            auto screen = show<ChatPublicChannelUi>(c.tab);
            input = screen->chatInput();
            tab = screen;
        }
        runFrames(1);
        ASSERT_NE(input, nullptr);
        input->setText(c.text);
        ASSERT_TRUE(tap(*tab, "sendButton"));
        if (c.toast) {
            // Exactly one toast: the first failing check ends the send, and later checks add
            // nothing.
            EXPECT_EQ(toasts(), std::vector<std::string>{*c.toast});
            EXPECT_TRUE(sent().empty());
            EXPECT_EQ(input->text(), c.text) << "the input keeps a refused text";
        } else {
            // An ASSERT, because the lines below read the first entry.
            ASSERT_EQ(sent().size(), 1u);
            EXPECT_EQ(sent()[0]["channel"], *c.channel);
            EXPECT_EQ(sent()[0]["content"]["message"], c.text);
            EXPECT_EQ(sent()[0]["sender"], kOwnUid);
            EXPECT_EQ(input->text(), "") << "a sent text leaves the input";
        }
    }
}

TEST_F(ChatWindowTest, TheInputEmptiesOnlyWhenTheControllerSent) {
    auto tab = show<ChatPublicChannelUi>(ChatController::kWorldTab);
    runFrames(1);
    engine::EditBox& input = *tab->chatInput();
    EXPECT_EQ(input.maxLength(), 34);
    // Old toasts are removed before the tap, so toasts() afterwards shows what this one send
    // caused.
    const auto sendText = [&](const std::string& text) {
        input.setText(text);
        CommonDialogTool::removeAllTips();
        tap(*tab, "sendButton");
    };

    sendText("first");
    EXPECT_EQ(input.text(), "");
    // The clock has not moved since "first", so the pacing of the world channel refuses this one.
    sendText("second");
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("chat_world_limit_time")}) << "paced";
    EXPECT_EQ(input.text(), "second");

    // The same text from two other players is enough for the repeat check, although the own player
    // has not sent it.
    chat().addChat(message(1, 7, "again"));
    chat().addChat(message(1, 8, "again"));
    // Moves past the pacing, so that the refusal below can only come from the repeated text.
    testing_support::fakes().clock->advance(10);
    sendText("again");
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("chat_repeat_msg")});
    EXPECT_EQ(input.text(), "again");

    // With the line down the controller cannot send, and the text must stay in the input for
    // another try.
    socket->disConnect();
    sendText("anyone?");
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("network_error_text")});
    EXPECT_EQ(input.text(), "anyone?");
    // Of the four texts only "first" went out.
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(ChatWindowTest, EveryNewMessageGetsItsRowUpToTheCap) {
    auto tab = show<ChatPublicChannelUi>(ChatController::kWorldTab);
    runFrames(1);
    ListView& list = *tab->listView();

    // Both have send time 100 but different senders, so they count as two messages.
    chat().addChat(message(1, 7, "one", 100));
    chat().addChat(message(1, 8, "two", 100));
    runFrames(1);
    EXPECT_EQ(rows(list), (std::vector<std::string>{"one", "two"})) << "two in one frame";

    // "two again" has sender 8 and time 100, just like "two", and is dropped although its text
    // differs. "three" has the same sender but time 101, so it gets a row.
    chat().addChat(message(1, 8, "two again", 100));
    chat().addChat(message(1, 8, "three", 101));
    runFrames(1);
    EXPECT_EQ(rows(list), (std::vector<std::string>{"one", "two", "three"}))
        << "the same sender and send time gets no second row";

    // Adds 49 messages to the three rows, 52 in all. Each has its own send time, so none is
    // dropped as a double, and the cap of 50 pushes out "one" and "two".
    for (int i = 4; i <= 52; ++i)
        chat().addChat(message(1, 9, "m" + std::to_string(i), i * 10));
    runFrames(1);
    const auto shown = rows(list);
    ASSERT_EQ(shown.size(), 50u);
    EXPECT_EQ(shown.front(), "three") << "the two oldest rows went";
    EXPECT_EQ(shown.back(), "m52");
    EXPECT_EQ(shown[shown.size() - 2], "m51");

    // A second tab has no rows of its own to start from, so this checks what it builds from the
    // controller's messages.
    auto reopened = show<ChatPublicChannelUi>(ChatController::kWorldTab);
    runFrames(1);
    EXPECT_EQ(rows(*reopened->listView()).size(), 50u) << "a new tab shows the buffer whole";
    EXPECT_EQ(rows(*reopened->listView()).back(), "m52");

    // The tab's rows and the controller's messages are emptied by separate calls. The message
    // added afterwards must then stand alone in the same list.
    tab->emptyChatList();
    chat().clear();
    chat().addChat(message(1, 7, "after the login", 999));
    runFrames(1);
    EXPECT_EQ(rows(list), std::vector<std::string>{"after the login"});
}

TEST_F(ChatWindowTest, ThePrivateTabAddressesTheChosenPlayer) {
    auto tab = show<ChatPrivateChannelUi>(ChatController::kPrivateTab);
    runFrames(1);
    auto* to = dynamic_cast<engine::Label*>(tab->findField("name_input"));
    ASSERT_NE(to, nullptr);
    // Without an addressee the label shows the hint; the send check refuses with the same text.
    EXPECT_EQ(to->string(), getlocal("chat_privateHolder"));

    // Name and uid are set together here, and both must show up in the message sent below.
    tab->setReceiver("Bo7", 7);
    runFrames(1);
    EXPECT_EQ(to->string(), "Bo7");
    tab->chatInput()->setText("psst");
    tap(*tab, "sendButton");
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0]["channel"], 0);
    EXPECT_EQ(sent()[0]["reciver"], 7);
    EXPECT_EQ(sent()[0]["recivername"], "Bo7");

    // Setting only a name has to drop uid 7 as well, or the text meant for "Member" would still be
    // addressed to Bo7.
    tab->setReceiverName("Member");
    tab->chatInput()->setText("hello");
    tap(*tab, "sendButton");
    // Both texts went out with no clock step between them, so the private tab is not held back by
    // the pacing of the world channel.
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[1]["reciver"], "") << "a name alone goes without a uid";
    EXPECT_EQ(sent()[1]["recivername"], "Member");

    // Received and own messages share one list. The last two have the same sender and send time 6,
    // so only the first of them gets a row.
    chat().addChat(message(0, 7, "back to you", 5));
    chat().addChat(message(0, kOwnUid, "mine", 6));
    chat().addChat(message(0, kOwnUid, "mine relayed twice", 6));
    runFrames(1);
    EXPECT_EQ(rows(*tab->listView()), (std::vector<std::string>{"back to you", "mine"}));
}

TEST_F(ChatWindowTest, ARowShowsTheSenderInTheColoursOfTheChannel) {
    const engine::Color3B dune = chatNamedColour("colorDune");
    // The record carries a vip and a rank on purpose: for the system sender both must be ignored.
    // The rank parts are not created at all, while the vip mark exists and is hidden.
    auto system = row(message(1, 10000, "[color=ff0000]Storm[/color] ahead", 0, {{"vip", 5}, {"rank", 8}}));
    EXPECT_EQ(child(*system, "rankIcon"), nullptr);
    EXPECT_EQ(label(*system, "rankLabel"), nullptr);
    EXPECT_FALSE(child(*system, "vipMark")->isVisible());
    EXPECT_EQ(label(*system, "nameLabel")->color(), dune);
    EXPECT_EQ(dynamic_cast<engine::Sprite*>(child(*system, "portrait"))->scaleX(), 1.1);
    auto* systemText = dynamic_cast<RichTextNode*>(child(*system, "messageText"));
    EXPECT_EQ(systemText->text(), "Storm ahead") << "a system text line shows no colour tag";

    json noticeRecord = message(1, 10000, "[color=ff0000]Ann[/color] won", 0);
    // With this cty value the line is treated as a notice, whose colour tags are applied; the
    // system line above has none, and its tags are only stripped.
    noticeRecord["content"]["cty"] = 5;
    auto notice = row(noticeRecord);
    // A reference into the row's text node, good only while notice is held.
    const auto& runs = dynamic_cast<RichTextNode*>(child(*notice, "messageText"))->runs();
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].text, "Ann");
    EXPECT_EQ(runs[0].color, (engine::RichTextColor{255, 0, 0})) << "a notice keeps its colours";

    auto player = row(message(1, 7, "[color=ff0000]red[/color]", 0));
    EXPECT_EQ(dynamic_cast<RichTextNode*>(child(*player, "messageText"))->runs()[0].text,
              "[color=ff0000]red[/color]")
        << "a player's tag shows as typed";

    // On the private channel the own row names the addressee, taken from recivername, which
    // message() sets to "Nemo". A received one names the sender and adds the label that it is for
    // you.
    auto own = row(message(0, kOwnUid, "to Ann", 0));
    EXPECT_EQ(label(*own, "nameLabel")->string(), getlocal("chat_sendTo") + " Nemo");
    EXPECT_EQ(label(*own, "sendToYouLabel"), nullptr);
    auto received = row(message(0, 7, "for you", 0));
    EXPECT_EQ(label(*received, "nameLabel")->string(), "Bo7");
    EXPECT_EQ(label(*received, "sendToYouLabel")->string(), getlocal("chat_sendToYou"));
    // The label's colour has an alpha part that the named colours lack, so only red, green and
    // blue are compared.
    const engine::Color4B toYou = label(*received, "sendToYouLabel")->textColor();
    EXPECT_EQ((engine::Color3B{toYou.r, toYou.g, toYou.b}), chatNamedColour("colorPurple"));

    // Vip 0 counts as no vip: the mark is hidden and the number label is not created.
    auto plain = row(message(1, 7, "hi", 0, {{"vip", 0}}));
    EXPECT_FALSE(child(*plain, "vipMark")->isVisible());
    EXPECT_EQ(label(*plain, "vipNumber"), nullptr);
    auto vip = row(message(1, 7, "hi", 0, {{"vip", 12}}));
    EXPECT_TRUE(child(*vip, "vipMark")->isVisible());
    EXPECT_EQ(label(*vip, "vipNumber")->string(), "12");
    EXPECT_EQ(label(*vip, "nameLabel")->textColor().r, chatNamedColour("colorOrange").r);
    // The values come from another player's message and may be anything. A vip far too large falls
    // back to 0, a rank that is no number to 1 and a negative picture to 1.
    auto forged = row(message(1, 7, "hi", 0, {{"vip", 1e9}, {"rank", "x"}, {"pic", -3}}));
    EXPECT_EQ(forged->vip(), 0);
    EXPECT_EQ(forged->rank(), 1);
    EXPECT_EQ(forged->pic(), 1);

    // Ranks 4 and 5 lie on either side of a colour change, and 16 falls in a higher group.
    for (const auto& [rank, colour] : std::vector<std::pair<int, const char*>>{
             {4, "colorWhite"}, {5, "colorGreen2"}, {16, "colorOrange"}}) {
        SCOPED_TRACE(rank);
        auto ranked = row(message(1, 7, "hi", 0, {{"rank", rank}}));
        const engine::Color3B want = chatNamedColour(colour);
        const engine::Color4B got = label(*ranked, "rankLabel")->textColor();
        EXPECT_EQ((engine::Color3B{got.r, got.g, got.b}), want);
    }
}

TEST_F(ChatWindowTest, APortraitTapOpensThePopupOnlyForAnotherPlayer) {
    // Neither the own player nor the system is someone to address or shield, so their portraits
    // open nothing.
    for (long long sender : {kOwnUid, ChatController::kSystemSender}) {
        SCOPED_TRACE(sender);
        auto cell = row(message(1, sender, "hi"));
        // Calls the handler directly, without a tap, so the result does not depend on where the
        // portrait lies.
        cell->iconButtonClick();
        EXPECT_EQ(BaseDialog::getDialogForName("ChatIconClickTipDialog"), nullptr);
    }
    auto other = row(message(1, 7, "hi"));
    other->iconButtonClick();
    runFrames(1);
    EXPECT_NE(BaseDialog::getDialogForName("ChatIconClickTipDialog"), nullptr);
}

TEST_F(ChatWindowTest, ShieldingASenderHidesTheirNewLinesEverywhereAndKeepsTheOld) {
    chat().addChat(message(1, 7, "before", 1));
    // The newest message is on the world channel, so the window opens there and the world tab is
    // built.
    auto window = openWindow();
    auto* world = publicTab(*window, "TabWorldButton");
    ASSERT_NE(world, nullptr);
    // The second round shields a sender who is already shielded; the popup must still close as
    // before.
    for (int twice = 0; twice < 2; ++twice) {
        auto popup = BaseUi::make<ChatIconClickTipDialog>(message(1, 7, "before", 1));
        popup->show();
        runFrames(1);
        ASSERT_TRUE(tap(*popup, "shieldButton"));
        runFrames(1);
        // The popup can still be asked for its parent because the test holds it; a null parent
        // shows that it left the screen.
        EXPECT_EQ(popup->parent(), nullptr) << "taken off the screen";
    }
    ASSERT_FALSE(toasts().empty());
    // The list is newest first, so back() is the toast of the first round.
    EXPECT_EQ(toasts().back(), getlocal("chat_shield_success"));
    // Sender 7 writes on the world and the camp channel and both lines must vanish, while sender 8
    // on the world channel still gets a row. "before" arrived ahead of the shielding and keeps its
    // row.
    chat().addChat(message(1, 7, "after", 2));
    chat().addChat(message(4, 7, "camp after", 3));
    chat().addChat(message(1, 8, "someone else", 4));
    runFrames(1);
    EXPECT_EQ(rows(*world->listView()), (std::vector<std::string>{"before", "someone else"}));
    EXPECT_EQ(chat().getChatByChannel(ChatController::kAllChannels).back()["content"]["message"],
              "someone else")
        << "the strip's newest line is another's";
}

TEST_F(ChatWindowTest, TheInviteFollowsTheFriendsSwitch) {
    // The switch has three outcomes: -1 hides the button, a missing entry shows it but answers
    // with a toast, and 1 sends the invite.
    struct Case {
        const char* what;
        json switches;
        bool shown;
        std::optional<std::string> toast;
        bool invited;
    } cases[] = {
        {"switched off", {{"funFriends", -1}}, false, std::nullopt, false},
        {"absent", json::object(), true, getlocal("notOpen"), false},
        {"switched on", {{"funFriends", 1}}, true, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new state for each case, so that switches, toasts and requests of the previous one do
        // not count here.
        TearDown();
        SetUp();
        SwitchRecord::instance().update(c.switches);
        auto popup = show<ChatIconClickTipDialog>(message(1, 7, "hi"));
        runFrames(1);
        EXPECT_EQ(popup->findField("InvitedButton")->isVisible(), c.shown);
        // A hidden button cannot be tapped, so the case ends here.
        if (!c.shown) continue;
        ASSERT_TRUE(tap(*popup, "InvitedButton"));
        runFrames(1);
        if (c.toast) {
            EXPECT_EQ(toasts(), std::vector<std::string>{*c.toast});
        }
        // An ASSERT, because the invited case reads the first request below.
        ASSERT_EQ(socket->requests().size(), c.invited ? 1u : 0u);
        if (!c.invited) continue;
        const json request = json::parse(socket->requests()[0].text);
        EXPECT_EQ(request["cmd"], "friends.sendfriendinvite");
        // The invite goes to the sender of the record the popup was opened with.
        EXPECT_EQ(request["params"]["fuid"], 7);
    }
}

TEST_F(ChatWindowTest, ThePrivateButtonAddressesTheSenderInTheOpenWindow) {
    // The window has to stay open during the test, as the popup's button acts on its private tab.
    auto window = openWindow();
    auto popup = BaseUi::make<ChatIconClickTipDialog>(message(1, 7, "hi"));
    popup->show();
    runFrames(1);
    ASSERT_TRUE(tap(*popup, "privateButton"));
    runFrames(1);
    EXPECT_EQ(window->tabViewComponent()->getCurrentTabName(), "TabPrivateButton");
    // Name and uid both come from the popup's record, so a text sent now would be addressed to uid
    // 7.
    EXPECT_EQ(privateTab(*window)->receiverName(), "Bo7");
    EXPECT_EQ(privateTab(*window)->receiverUid(), 7);
    EXPECT_EQ(BaseDialog::getDialogForName("ChatIconClickTipDialog"), nullptr);
}

}  // namespace

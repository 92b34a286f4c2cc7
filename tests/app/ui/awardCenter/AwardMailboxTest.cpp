// The mailbox tab and its rows: the titles and bodies by type, the NEW mark, the replay of an arena record,
// the delete request, and the read request sent when the player leaves the mail while its badge is set.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/awardCenter/AwardCenterDialog.h"
#include "app/ui/awardCenter/AwardCenterFixture.h"
#include "app/ui/awardCenter/AwardMailboxCellUi.h"
#include "app/ui/awardCenter/AwardMailboxUi.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace award_test {
namespace {

using nlohmann::json;

// Feeds mails to the mailbox tab and its rows, then checks the texts, pictures and requests that
// come out. Where a test needs mail, rewards() must run before the row, the tab or the dialog is
// built, since the screens take their mails from what it filled in. Rows are tested alone through
// row(); deletion goes through the tab; marking as read needs the whole dialog, because leaving
// the tab or closing the centre triggers it. Requests pile up on the fake socket for the length of
// a test, and answer() settles the last one.
class MailboxTest : public AwardCenterTest {
  protected:
    // Makes the mail the only one in the list and shows the cell for index 1, as mails are counted
    // from 1. The default read time of 0 leaves the mail unread.
    std::shared_ptr<AwardMailboxCellUi> row(const json& mail, double readtime = 0) {
        rewards(json::array(), json::array({mail}), readtime);
        return show<AwardMailboxCellUi>(1LL, AwardMailboxCellUi::Callback{});
    }
    static std::string text(BaseUi& screen, const char* name) {
        return screen.field<engine::Label>(name)->string();
    }
    // Counts over all the requests of the test, each comparison adding 0 or 1, so the expected
    // numbers build up from one dialog to the next.
    long long readRequests() const {
        long long count = 0;
        for (const auto& request : requests())
            count += request["cmd"] == "user.readmail";
        return count;
    }
};

// Runs one row per case and compares title, body and button. An empty title falls back to a text
// chosen by type, while a given one wins even on an arena record.
TEST_F(MailboxTest, TitlesAndBodiesFollowTheMailsType) {
    const std::string piece = getlocal("parts6") + getlocal("piece") + "3";
    struct Case {
        const char* name;
        // Positions counted from 1: sent time, type, title, body, id, activity name, then the
        // activity's figures. In the warpoint case with 3, 900 and "4_10", position 7 is the
        // place, 8 the points and 9 the reward; type 3 uses 7 and 9 and leaves the "x" at 8 out of
        // its text.
        json mail;
        std::string title, body;
        // With rich set, the body is read from the label's rich text instead of the label itself;
        // with replay set, the button is visible and carries the replay caption.
        bool rich, replay;
    } cases[] = {
        {"a defence won",
         {kNow, 21, "", "true|Bob|0|fk1"},
         getlocal("awardCenter_arena_Battlefield"),
         "Bob attacked you and lost.",
         true,
         true},
        {"\"True\" is a loss",
         {kNow, 21, "", "True|Bob|12|fk1"},
         getlocal("awardCenter_arena_Battlefield"),
         "Bob attacked you and won; your rank fell to 12.",
         true,
         true},
        {"a defence lost",
         {kNow, 21, "", "false|Bob|12|fk1"},
         getlocal("awardCenter_arena_Battlefield"),
         "Bob attacked you and won; your rank fell to 12.",
         true,
         true},
        {"a given title on an arena record",
         {kNow, 21, "Revenge!", "false|Bob|12|fk1"},
         "Revenge!",
         "Bob attacked you and won; your rank fell to 12.",
         true,
         true},
        {"a piece robbed",
         {kNow, 22, "", "Eve|100603"},
         getlocal("awardCenter_plunder_Battlefield"),
         "Eve robbed you of " + piece + ".",
         true,
         false},
        {"a piece the table lacks",
         {kNow, 22, "", "Eve|999999"},
         getlocal("awardCenter_plunder_Battlefield"),
         "Eve robbed you of " + getlocal("piece") + "9.",
         true,
         false},
        {"an activity mail with a body",
         {kNow, 3, "", "Well done", 5, "luckyturn"},
         getlocal("limActivity_luckyturn") + " results",
         "Well done",
         false,
         false},
        {"an activity mail without one",
         {kNow, 3, "", "", 5, "luckyturn", 40, "x", "1_1_1010"},
         getlocal("limActivity_luckyturn") + " results",
         getlocal("limActivity_luckyturn") +
             " is over: you reached 40; your reward (1_1_1010) waits in the reward centre.",
         false,
         false},
        {"type 4 adds position 8",
         {kNow, 4, "", "", 5, "warpoint", 3, 900, "4_10"},
         getlocal("limActivity_warpoint") + " results",
         getlocal("limActivity_warpoint") + " is over: you placed 3 with reward 4_10 and 900 points.",
         false,
         false},
        {"type 4 with a body",
         {kNow, 4, "", "Ranked", 5, "warpoint"},
         getlocal("limActivity_warpoint") + " results",
         "Ranked",
         false,
         false},
        {"type 7 without a body",
         {kNow, 7, "", "", 5, "x"},
         getlocal("limActivity_x") + " results",
         "",
         false,
         false},
        {"a notice", {kNow, 1}, "Notice", getlocal("mailboxRewardDesc1"), false, false},
        {"a given title", {kNow, 2, "Hello", "Body"}, "Hello", "Body", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = row(c.mail);
        EXPECT_EQ(text(*cell, "rewardTitleLabel"), c.title);
        auto* body = cell->field<engine::Label>("rewardInfoTitleLabel");
        auto rich = labelRich(*body);
        EXPECT_EQ(rich != nullptr, c.rich);
        std::string shown;
        // The rich text holds markup, so its parsed runs are joined to get the words a player
        // sees.
        if (rich)
            for (const auto& run : RichTextNode::parseString(rich->text()))
                shown += run.text;
        else
            shown = body->string();
        EXPECT_EQ(shown, c.body);
        // The button is named for deleting, but on a row it stands only for arena records, type
        // 21, where it starts the replay.
        auto* button = cell->field<engine::Button>("deleteButton");
        EXPECT_EQ(button->isVisible(), c.replay);
        if (c.replay) {
            EXPECT_EQ(button->titleText(), getlocal("arena_loglen_Button"));
        }
        cell->removeFromParent();
    }
    // Comes from the 999999 case: an unknown piece is logged, yet its row still shows a body with
    // the piece's own name left out.
    EXPECT_TRUE(loggedLineWith("no piece 999999"));
}

// Player names go into rich text, so brackets typed in a name must survive the parser as plain
// characters and not turn into formatting.
TEST_F(MailboxTest, ANameWithMarkupShowsAsTyped) {
    auto cell = row({kNow, 22, "", "[color=ff0000]Eve[/color]|100603"});
    auto rich = labelRich(*cell->field<engine::Label>("rewardInfoTitleLabel"));
    ASSERT_NE(rich, nullptr);
    const auto runs = RichTextNode::parseString(rich->text());
    ASSERT_FALSE(runs.empty());
    // The typed name is 25 characters long: 14 for the opening tag, 3 for the name and 8 for the
    // closing tag.
    EXPECT_EQ(runs.front().text.substr(0, 25), "[color=ff0000]Eve[/color]");
    for (const auto& run : runs)
        EXPECT_FALSE(run.color.has_value());
}

TEST_F(MailboxTest, TheNewMarkStandsRightOfTheTitleOfMailSentAfterTheReadTime) {
    // Both sides of the limit: mail sent exactly at the read time counts as read, and mail sent
    // one second later is new.
    for (long long sent : {kNow - 100, kNow - 99}) {
        SCOPED_TRACE(sent);
        auto cell = row({sent, 1}, static_cast<double>(kNow - 100));
        // The mark exists on read mail too; only its visibility changes.
        auto* mark = cell->newImage();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->pictureName(), "languageRes/" + getPlatLanguage() + "/newA.png");
        const bool isNew = sent > kNow - 100;
        EXPECT_EQ(mark->isVisible(), isNew);
        if (isNew) {
            auto* title = cell->field<engine::Label>("rewardTitleLabel");
            // The x follows the title's measured width, so a longer title pushes the mark further
            // right, with a gap of 26.
            EXPECT_DOUBLE_EQ(mark->position().x, title->position().x + title->boundingBox().size.width + 26);
            EXPECT_DOUBLE_EQ(mark->position().y, title->position().y);
        }
        cell->removeFromParent();
    }
}

TEST_F(MailboxTest, AnArenaRecordReplaysItsFightAndTheDeleteSendsTheMailsId) {
    auto cell = row({kNow, 21, "", "true|Bob|0|fk77", 4242});
    // The fight key is the fourth part of the body split at "|", here fk77, and goes out as the
    // request's fk.
    ASSERT_TRUE(tap(*cell, "deleteButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "arena.getarenafightlog"}, {"params", {{"fk", "fk77"}}}}));
    // A refusal settles the replay request before the tab is shown over the same mail list.
    answer({}, 1);

    auto view = show<AwardMailboxUi>();
    runFrames(1);
    // The index counts from 1, and the tab translates it into the mail's id, the 4242 at the fifth
    // position.
    view->deleteCellButton(1);
    EXPECT_EQ(lastRequest(), (json{{"cmd", "user.delmail"}, {"params", {{"mailId", 4242}}}}));
    const auto sent = socket->requests().size();
    // Index 2 lies past the only mail, so the number of requests must stay as it was.
    view->deleteCellButton(2);
    EXPECT_EQ(socket->requests().size(), sent) << "no mail there";
}

// The read request needs two things: the mail was shown, and its badge is still set when the
// player switches tab or closes. Sending the request does not clear the badge; the server's reply
// does.
TEST_F(MailboxTest, TheMailIsMarkedReadWhenThePlayerLeavesItWhileItsBadgeIsSet) {
    rewards(json::array(), json::array({json::array({kNow, 1})}), 0);
    // The argument 2 opens the centre on the mailbox tab, so the mail counts as shown from the
    // start.
    auto dialog = BaseUi::make<AwardCenterDialog>(2);
    dialog->show();
    runFrames(2);
    auto* view =
        dynamic_cast<AwardMailboxUi*>(dialog->tabViewComponent()->getTab(AwardCenterDialog::kMailboxTab));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->listView()->cells().size(), 1u);
    EXPECT_EQ(readRequests(), 0) << "showing the mail marks nothing";

    dialog->tabViewComponent()->switchTab(AwardCenterDialog::kRewardTab);
    EXPECT_EQ(readRequests(), 1);
    EXPECT_EQ(lastRequest(), (json{{"cmd", "user.readmail"}}));
    // The reply moves the read time to kNow, the mail's own sent time, so nothing is newer than it
    // and the badge goes.
    answer({{"sysreward", {{"minfo", json::array({json::array({kNow, 1})})}, {"readtime", kNow}}}});
    // Visits and leaves the mail again, then closes: both are occasions for a request, and neither
    // may send one now.
    dialog->tabViewComponent()->switchTab(AwardCenterDialog::kMailboxTab);
    dialog->tabViewComponent()->switchTab(AwardCenterDialog::kRewardTab);
    dialog->close();
    runFrames(1);
    EXPECT_EQ(readRequests(), 1) << "the badge went with the reply";

    // A read time of 0 makes the same mail unread again for the second dialog.
    rewards(json::array(), json::array({json::array({kNow, 1})}), 0);
    auto again = BaseUi::make<AwardCenterDialog>(2);
    again->show();
    runFrames(1);
    again->tabViewComponent()->switchTab(AwardCenterDialog::kRewardTab);
    EXPECT_EQ(readRequests(), 2);
    answer({}, 1);
    // The reward tab is in front here, so this request comes from the close alone, on account of
    // the earlier visit to the mail.
    again->close();
    runFrames(1);
    EXPECT_EQ(readRequests(), 3) << "refused, so the badge was still set at the close";
}

// The mail is unread, but without the argument the centre opens on another tab. Closing it must
// not mark as read what the player never saw.
TEST_F(MailboxTest, ACentreThatNeverShowedTheMailSendsNoRead) {
    rewards(json::array(), json::array({json::array({kNow, 1})}), 0);
    auto dialog = BaseUi::make<AwardCenterDialog>();
    dialog->show();
    runFrames(2);
    dialog->close();
    runFrames(1);
    EXPECT_EQ(readRequests(), 0);
}

TEST_F(MailboxTest, NoMailShowsTheListsMessage) {
    auto view = show<AwardMailboxUi>();
    runFrames(2);
    ASSERT_NE(view->listView()->emptyMessageUi(), nullptr);
    EXPECT_EQ(view->listView()->emptyMessageUi()->string(), getlocal("awardCenter_noMailbox"));
    EXPECT_TRUE(view->listView()->emptyMessageUi()->isVisible());
    // The message belongs to the list, so the layout's own label stays blank and the text does not
    // appear twice.
    EXPECT_EQ(view->field<engine::Label>("labelNoInfo")->string(), "");
}

}  // namespace
}  // namespace award_test

// The own-alliance dialog and its information tab: the tabs and the audit gate, the facts and the badge
// as the model holds them, the log rows, leaving, the gated buttons, the ranking, and the alliance opener.

#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Alliance.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/alliance/AllianceLogText.h"
#include "app/ui/alliance/AllianceMyAllianceCardUi.h"
#include "app/ui/alliance/AllianceMyAllianceDialog.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "support/TimeZone.h"

using nlohmann::json;

namespace {

// Keys in `changes` replace the defaults one by one, since json::update overwrites only the keys
// it is given: {{"mn", 1}} still leaves maxmn at 40 and pic at 7.
json allianceMe(json changes = json::object()) {
    json me = {{"id", 7001},    {"name", "Loopback Fleet"}, {"level", 12}, {"mn", 6}, {"maxmn", 40},
               {"ctv", 120000}, {"intr", "Sail at dawn."},  {"pic", 7}};
    me.update(changes);
    return me;
}

class AllianceMyAllianceTest : public alliance_test::AllianceScreenTest {
  protected:
    // Every test starts as position 2, the one whose log label is alliance_po_2, unless it calls
    // setAlliance again with another `po`.
    void SetUp() override {
        AllianceScreenTest::SetUp();
        setAlliance(allianceMe(), 2);
    }
    // The player's position travels in myguild, beside the alliance's own facts. The two ctv
    // values differ on purpose for the checks: 120000 belongs to the alliance and 500 to the
    // member, so a label reading the wrong one would show.
    static void setAlliance(const json& me, int po) {
        Alliance::instance().update({{"alliance_me", me}, {"myguild", {{"po", po}, {"ctv", 500}}}});
    }
    // The two frames run before the dialog is handed back, so callers can look up the tab, tap and
    // read labels straight away.
    std::shared_ptr<AllianceMyAllianceDialog> openDialog() {
        auto dialog = BaseUi::make<AllianceMyAllianceDialog>();
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // Finds the card by its registered name rather than through the dialog. The result is null
    // when nothing is registered under that name or when it is of another type.
    static std::shared_ptr<AllianceMyAllianceCardUi> tab() {
        return std::dynamic_pointer_cast<AllianceMyAllianceCardUi>(
            BaseUi::getGlobalUiForName("AllianceMyAllianceCardUi"));
    }
    // Needs an open information tab, because tab() is dereferenced unchecked. A missing label and
    // an empty one both read as "", so only a non-empty expectation proves that the label exists.
    std::string label(const char* name) const {
        auto* node = tab()->field<engine::Label>(name);
        return node ? node->string() : "";
    }
    // The confirmation boxes on the scene.
    std::vector<CommonDialog*> boxes() const {
        // Only direct children of the scene are looked at. The pointers are borrowed from the
        // scene and dangle once a box is removed and released, so call boxes() again after each
        // step that may close one.
        std::vector<CommonDialog*> found;
        for (const auto& child : scene->children())
            if (auto* box = dynamic_cast<CommonDialog*>(child.get())) found.push_back(box);
        return found;
    }
    // Counts over every chat message the socket still holds, so a test that runs several cases has
    // to compare against a count taken beforehand. A message without a type adds 0.
    int chatQuits() const {
        int quits = 0;
        for (const auto& message : socket->chatMessages())
            quits += json::parse(message)["type"] == "quit";
        return quits;
    }
};

TEST_F(AllianceMyAllianceTest, TheDialogOpensOnTheInformationTabWithTheAlliancesFacts) {
    auto dialog = openDialog();
    EXPECT_EQ(dialog->tabViewComponent()->getCurrentTabName(), AllianceMyAllianceDialog::kInfoTab);
    ASSERT_NE(tab(), nullptr);
    EXPECT_EQ(label("allianceTitleLabel"), "Loopback Fleet");
    EXPECT_EQ(label("allianceLevel"), "12");
    EXPECT_EQ(label("allianceNumLabel"), "6/40");
    // The expected text comes from the shared formatter, so this pins which number is shown and
    // not how thousands are written.
    EXPECT_EQ(label("constructionNumLabel"), utilsNumTranslateThousand(120000));
    EXPECT_EQ(label("allianceDescLabel"), "Sail at dawn.");
}

TEST_F(AllianceMyAllianceTest, AnOrdinaryMemberIsRefusedTheAuditTabAndAnOfficersIsBuiltOnce) {
    int built = 0;
    // A counting double stands in for the audit card. The factory runs once per construction,
    // which lets `built` tell a reused card from one built again on the second visit.
    engine::ClassRegistry::instance().add<BaseUi>(
        "AllianceCheckCardUi", [&built](const json& args) -> std::shared_ptr<BaseUi> {
            ++built;
            return BaseUi::make<main_ui_test::ScreenDouble>("AllianceCheckCardUi", args);
        });
    // Position 0 is refused: the tap itself lands, but it ends in a toast and the information tab
    // stays both current and visible.
    setAlliance(allianceMe(), 0);
    auto member = openDialog();
    ASSERT_TRUE(tap(*member, "tabAllianceAuditButton"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{getlocal("alliance_no_permission")}));
    EXPECT_EQ(member->tabViewComponent()->getCurrentTabName(), AllianceMyAllianceDialog::kInfoTab);
    EXPECT_TRUE(tab()->isVisible());
    // The first dialog has to be gone before the second opens, since tab() searches by name and
    // should find the officer's card from here on.
    member->close();
    runFrames(2);

    // Position 1 already passes the gate. Going audit, information, audit visits the audit tab
    // twice, so a count of 1 below shows that the card was kept in between.
    setAlliance(allianceMe(), 1);
    auto officer = openDialog();
    ASSERT_TRUE(tap(*officer, "tabAllianceAuditButton"));
    ASSERT_TRUE(tap(*officer, "tabAllianceButton"));
    ASSERT_TRUE(tap(*officer, "tabAllianceAuditButton"));
    EXPECT_EQ(officer->tabViewComponent()->getCurrentTabName(), AllianceMyAllianceDialog::kAuditTab);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(tab()->isVisible());
    ASSERT_NE(tab(), nullptr) << "the hidden information tab stays registered";
    // The update arrives while the information tab is hidden. Two entries of type 8 must give two
    // rows, so the card has to go on listening to the model when it is not on screen.
    Alliance::instance().update(
        {{"baselogs", json::array({json::array({0, 8, 3}), json::array({0, 8, 4})})}});
    EXPECT_EQ(tab()->logList()->items().size(), 2u) << "and rebuilds its log when a reply brings one";
}

TEST_F(AllianceMyAllianceTest, TheSwitchesHideTheirButtonsAtBuildingAndGateTheTap) {
    struct Case {
        json value;
        bool shown;
        std::vector<std::string> opened, toasts;
    };
    // Only -1 hides the button. A null value stands for a switch the server never sent, and it
    // behaves like 0: the button is there, but tapping it only says notOpen. With 1 the dialog
    // opens.
    const Case cases[] = {
        {-1, false, {}, {}},
        {nullptr, true, {}, {getlocal("notOpen")}},
        {0, true, {}, {getlocal("notOpen")}},
        {1, true, {"AllianceBossDialog"}, {}},
    };
    for (const Case& c : cases) {
        // Switches, opened dialogs and tips all outlive a pass of the loop, so each is emptied
        // first; otherwise the null case would still see the -1 set before it.
        SwitchRecord::instance().clear();
        if (!c.value.is_null()) SwitchRecord::instance().update({{"funABoss", c.value}});
        opened.clear();
        CommonDialogTool::removeAllTips();
        // The card is made after the switch is set, and each case gets its own, because visibility
        // is settled while the card is being built.
        auto card = show<AllianceMyAllianceCardUi>();
        runFrames(1);
        EXPECT_EQ(card->field("bossButton")->isVisible(), c.shown) << c.value;
        // A hidden button is not tapped, yet the two checks below still run and confirm that
        // building the card alone opens and reports nothing.
        if (c.shown) {
            ASSERT_TRUE(tap(*card, "bossButton"));
        }
        EXPECT_EQ(opened, c.opened) << c.value;
        EXPECT_EQ(toasts(), c.toasts) << c.value;
        card->removeFromParent();
    }
    // Even with its switch at 1, the contest button answers notOpen, unlike the boss button in the
    // last case above.
    SwitchRecord::instance().update({{"funAllianceStruggle", 1}});
    auto card = show<AllianceMyAllianceCardUi>();
    runFrames(1);
    CommonDialogTool::removeAllTips();
    ASSERT_TRUE(tap(*card, "attackContestButton"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{getlocal("notOpen")})) << "the contest never opens";
}

TEST_F(AllianceMyAllianceTest, LeavingAsksFirstAndClosesOnlyOnASuccessfulExit) {
    // `boxStays` counts only together with `asks`. The box that merely informs is closed by its
    // own button, so the leader of two ends with no box although the flag is true.
    struct Case {
        const char* what;
        int po, members;
        bool asks;  // the leave box with a confirm that sends
        json data;
        int ret;
        std::vector<std::string> toasts;
        bool boxStays, dialogStays;
        int quits;
    };
    // Position 2 with another member left may not leave, and nothing is sent. Success is a reply
    // whose alliance_me is an empty array. When alliance_update comes back instead, box and dialog
    // stay, yet the chat quit is still sent; a non-zero ret sends none.
    const Case cases[] = {
        {"a leader of two", 2, 2, false, nullptr, 0, {}, true, true, 0},
        {"a leader alone",
         2,
         1,
         true,
         {{"alliance", {{"alliance_me", json::array()}}}},
         0,
         {getlocal("alliance_leaveAllianceTip")},
         false,
         false,
         1},
        {"a member, the alliance changed",
         0,
         6,
         true,
         {{"alliance_update", 1}},
         0,
         {getlocal("alliance_data_changed")},
         true,
         true,
         1},
        {"a refused exit", 0, 6, true, json::object(), 1, {Base::refusalText("1")}, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last two cases leave their box and dialog open. Without this sweep the check for
        // exactly one box would fail in the case that follows them.
        BaseDialog::closeAllDialog();
        // boxes() returns a separate list, so removing a box here does not disturb the scene's
        // children while they are being walked.
        for (CommonDialog* box : boxes())
            box->removeFromParent();
        CommonDialogTool::removeAllTips();
        // The socket keeps its messages and requests across cases, so both are measured as
        // differences from these starting counts.
        const int quitsBefore = chatQuits();
        const std::size_t sentBefore = socket->requests().size();
        setAlliance(allianceMe({{"mn", c.members}}), c.po);
        auto dialog = openDialog();
        ASSERT_TRUE(tap(*tab(), "leaveButton"));
        ASSERT_EQ(boxes().size(), 1u);
        const std::string content = boxes()[0]->content();
        EXPECT_EQ(content, getlocal(c.asks ? "alliance_leaveinfo" : "alliance_quit"));
        // The asking box confirms with bottomButton3, while the informing one has its single
        // answer on bottomButton2.
        ASSERT_TRUE(tap(*boxes()[0], c.asks ? "bottomButton3" : "bottomButton2"));
        if (c.asks) {
            ASSERT_EQ(socket->requests().size(), sentBefore + 1);
            EXPECT_EQ(lastRequest()["cmd"], "alliance.exitalliance");
            answer(c.data, c.ret);
            runFrames(1);
        } else {
            EXPECT_EQ(socket->requests().size(), sentBefore) << "nothing is sent";
        }
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(boxes().size(), c.boxStays && c.asks ? 1u : 0u);
        EXPECT_EQ(BaseDialog::getDialogForName("AllianceMyAllianceDialog") != nullptr, c.dialogStays);
        EXPECT_EQ(chatQuits() - quitsBefore, c.quits);
    }
}

// The reply is the same one that closes everything for a lone leader above. Here the dialog is
// already gone when it arrives, so it must neither toast nor remove the box.
TEST_F(AllianceMyAllianceTest, AnExitAnsweredAfterTheDialogClosedTouchesNothing) {
    auto dialog = openDialog();
    // One member at position 2 is the combination that gets the asking box; with the default six
    // members the box would only inform and no request would go out.
    setAlliance(allianceMe({{"mn", 1}}), 2);
    ASSERT_TRUE(tap(*tab(), "leaveButton"));
    ASSERT_TRUE(tap(*boxes()[0], "bottomButton3"));
    dialog->close();
    runFrames(2);
    // The box is a child of the scene and not of the dialog, so it is still there after the dialog
    // closes.
    ASSERT_EQ(boxes().size(), 1u);
    answer({{"alliance", {{"alliance_me", json::array()}}}});
    EXPECT_EQ(toasts(), std::vector<std::string>{});
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(AllianceMyAllianceTest, TheBadgeShowsItsPictureAndTheGlowOfItsColourGroup) {
    struct Case {
        json pic;
        std::string picture, glow;
    };
    // The picture number is padded to two digits, so 3 becomes legion_03. Both 0 and a value that
    // is no number fall back to picture 01, and then no glow is added at all.
    const Case cases[] = {
        {15, "ccs/UiImages/icon/legion_15.webp", "ccs/Particle/blue.plist"},
        {3, "ccs/UiImages/icon/legion_03.webp", "ccs/Particle/red.plist"},
        {10, "ccs/UiImages/icon/legion_10.webp", "ccs/Particle/green.plist"},
        {0, "ccs/UiImages/icon/legion_01.webp", ""},
        {"x", "ccs/UiImages/icon/legion_01.webp", ""},
    };
    for (const Case& c : cases) {
        setAlliance(allianceMe({{"pic", c.pic}}), 2);
        auto card = show<AllianceMyAllianceCardUi>();
        runFrames(1);
        auto* badge = card->field<engine::Sprite>("legionSprite");
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->pictureName(), c.picture) << c.pic;
        // Stays empty when the badge has no particle child, which is what the two fallback cases
        // expect.
        std::string glow;
        for (const auto& child : badge->children())
            if (auto* particles = dynamic_cast<engine::ParticleSystem*>(child.get()))
                glow = particles->file();
        EXPECT_EQ(glow, c.glow) << c.pic;
        card->removeFromParent();
    }
}

TEST_F(AllianceMyAllianceTest, AClearedNoticeKeepsTheLastOneShown) {
    openDialog();
    // The first change shows that the label follows the model while the dialog is open. Without
    // it, the second check could not tell a kept notice from a label that never updates.
    setAlliance(allianceMe({{"intr", "Dawn patrol"}}), 2);
    runFrames(1);
    EXPECT_EQ(label("allianceDescLabel"), "Dawn patrol");
    setAlliance(allianceMe({{"intr", ""}}), 2);
    runFrames(1);
    EXPECT_EQ(label("allianceDescLabel"), "Dawn patrol");
}

TEST_F(AllianceMyAllianceTest, EachLogTypeFillsItsTextWithTheLocalTimeAndItsValues) {
    // Log lines print local time, so the zone is fixed to UTC; on a machine set to another zone
    // the hour, and perhaps the day, would differ from the expected values.
    testing_support::TimeZone zone("UTC");
    std::tm at{};
    // std::tm counts years from 1900 and months from 0, so this is 3 March 2026, 09:05. timegm
    // reads it as UTC, and `when` holds the same moment as two-digit strings.
    at.tm_year = 2026 - 1900;
    at.tm_mon = 2;
    at.tm_mday = 3;
    at.tm_hour = 9;
    at.tm_min = 5;
    const long long t = timegm(&at);
    const std::vector<std::string> when = {"03", "03", "09", "05"};
    // Each text takes the four time strings first and its own values after them, so with({"13"})
    // passes 03, 03, 09, 05, 13.
    auto with = [&when](std::vector<std::string> values) {
        std::vector<LocalValue> all(when.begin(), when.end());
        all.insert(all.end(), values.begin(), values.end());
        return all;
    };
    struct Case {
        json entry;
        std::string expected;
    };
    const std::string leader = getlocal("alliance_po_2"), member = getlocal("alliance_po_0");
    // An entry is time, type, then values. For type 10, the 2 yields 300 unless a further number,
    // 450, overrides it, and 9 yields an empty value. For type 11 a sixth element, 9000, selects
    // alliance_log11_2 and moves ahead of the privilege name. Missing values and an unknown
    // position become empty strings; an unknown type, a type sent as a string or an entry that is
    // no list gives an empty line.
    const Case cases[] = {
        {{t, 1, 2, "Ann", "Bo"}, getlocal("alliance_log1", with({leader, "Ann", "Bo"}))},
        {{t, 6, 0, "Cy"}, getlocal("alliance_log6", with({member, "Cy"}))},
        {{t, 8, 13}, getlocal("alliance_log8", with({"13"}))},
        {{t, 10, "Di", 2}, getlocal("alliance_log10", with({"Di", "300"}))},
        {{t, 10, "Di", 2, 450}, getlocal("alliance_log10", with({"Di", "450"}))},
        {{t, 10, "Di", 9}, getlocal("alliance_log10", with({"Di", ""}))},
        {{t, 11, 1, "Ed", "s3", 4},
         getlocal("alliance_log11",
                  with({getlocal("alliance_po_1"), "Ed", getlocal("alliance_Tech_PrivilegeName_s3"), "4"}))},
        {{t, 11, 1, "Ed", "s3", 4, 9000},
         getlocal("alliance_log11_2", with({getlocal("alliance_po_1"), "Ed", "9000",
                                            getlocal("alliance_Tech_PrivilegeName_s3"), "4"}))},
        {{t, 12, "Fay"}, getlocal("alliance_log12", with({"Fay"}))},
        {{t, 7, 5, "Gus"}, getlocal("alliance_log7", with({"", "Gus"}))},
        {{t, 9}, getlocal("alliance_log9", with({"", ""}))},
        {{t, 13, "x"}, ""},
        {{t, "1", "x"}, ""},
        {"not a list", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllianceLogText::line(c.entry), c.expected) << c.entry;
}

TEST_F(AllianceMyAllianceTest, ALogRowShowsANameAsTyped) {
    const std::string name = "[color=ff0000]Red[/color]";
    // The name looks like colour markup. The second entry has type 13, for which
    // AllianceLogText::line gives an empty text.
    Alliance::instance().update(
        {{"baselogs", json::array({json::array({0, 6, 0, name}), json::array({0, 13})})}});
    openDialog();
    engine::ListView* list = tab()->logList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->items().size(), 2u) << "an entry of an unknown type still adds its row";
    // `row` is assigned on every pass, so it ends as the first rich text child, or null if the row
    // has none.
    RichTextNode* row = nullptr;
    for (const auto& child : list->items()[0]->children())
        if ((row = dynamic_cast<RichTextNode*>(child.get()))) break;
    ASSERT_NE(row, nullptr);
    // A rich text is split into runs, so the pieces are joined before the search. Had the name
    // been parsed as markup, its bracketed tags would be missing from the result.
    std::string shown;
    for (const auto& run : row->runs())
        shown += run.text;
    EXPECT_NE(shown.find(name), std::string::npos) << shown;
}

TEST_F(AllianceMyAllianceTest, TheRankingOpensTheBoardOrSaysItHasNoData) {
    openDialog();
    ASSERT_TRUE(tap(*tab(), "rankButton"));
    EXPECT_EQ(lastRequest()["cmd"], "alliancebattle.getabattlerank");
    answer({{"list", json::array()}});
    // `opened` records the dialog's name followed by its arguments as JSON, and the last argument
    // is the reply itself. An empty list is still a valid answer and opens the board.
    EXPECT_EQ(opened, (std::vector<std::string>{R"(RankDialog [8,null,{"list":[]}])"}));
    ASSERT_TRUE(tap(*tab(), "rankButton"));
    // A refusal gives two toasts, the general refusal first and the missing data second. `opened`
    // was not cleared, so a size of 1 means that no second board was opened.
    answer(json::object(), 1);
    EXPECT_EQ(toasts(), (std::vector<std::string>{Base::refusalText("1"), getlocal("error_rank_noData")}));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(AllianceMyAllianceTest, TheOpenerFetchesTheStateAndOpensTheScreenForTheMembership) {
    struct Case {
        json alliance;
        int ret;
        std::vector<std::string> opened;
    };
    // An object in alliance_me means the player is a member, an empty array that there is no
    // alliance. The last two cases differ only in ret, which shows that a refused request opens
    // neither screen.
    const Case cases[] = {
        {{{"alliance_me", allianceMe()}}, 0, {"AllianceMyAllianceDialog"}},
        {{{"alliance_me", json::array()}}, 0, {"AllianceJoinDialog"}},
        {{{"alliance_me", json::array()}}, 1, {}},
    };
    for (const Case& c : cases) {
        opened.clear();
        // Opening by this name sends the request first; which screen appears is decided only when
        // the answer arrives.
        BaseDialog::openDialogUi(AllianceScreens::kOpener);
        EXPECT_EQ(lastRequest()["cmd"], "alliance.initalliance");
        answer({{"alliance", c.alliance}}, c.ret);
        EXPECT_EQ(opened, c.opened) << c.alliance;
    }
}

}  // namespace

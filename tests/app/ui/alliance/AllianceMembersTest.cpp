// The member list and the member detail: rows and their rebuilds, the permission table, paging, the rank
// actions with their confirm boxes, the line-up and the private chat.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Alliance.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/alliance/AllianceMemberCardUi.h"
#include "app/ui/alliance/AllianceMyAllianceCardCellUi.h"
#include "app/ui/alliance/AllianceUserDetailDialog.h"
#include "app/ui/chat/ChatDialog.h"
#include "app/ui/chat/ChatPrivateChannelUi.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/TouchDriver.h"

using nlohmann::json;
using Detail = AllianceUserDetailDialog;

namespace {

// The player (uid 42, from the fixture) is `ownPo`; the leader 100001 (unless the player leads), officers
// and members follow.
json member(long long uid, const char* name, int po, int level, double warpoint = 1000, double joint = 0,
            int day = 1) {
    // Rank 2 is the leader, 1 an officer and 0 a plain member. Total contribution is fixed at 900
    // and differs from the 10 in the other contribution field, so a row showing the wrong one is
    // noticed.
    return {{"uid", uid},     {"name", name},         {"pic", 2},      {"mililevel", 3},
            {"level", level}, {"warpoint", warpoint}, {"ctv", 10},     {"tctv", 900},
            {"po", po},       {"day", day},           {"joint", joint}};
}

class AllianceMembersTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        // Registers the real card under its name, after the base set-up, so that opening it by
        // name builds the screen under test.
        engine::ClassRegistry::instance().add<BaseUi>("AllianceMemberCardUi", [](const json&) {
            return std::static_pointer_cast<BaseUi>(BaseUi::make<AllianceMemberCardUi>());
        });
    }
    // An alliance of these members; the player's own rank `ownPo`.
    static void setMembers(const std::vector<json>& members, int ownPo) {
        // The table is keyed by the uid as text, so two records with one uid would become a single
        // entry. It also loses the order of the list passed in; the order of the rows is the
        // model's work.
        json mds = json::object();
        for (const json& record : members)
            mds[std::to_string(record["uid"].get<long long>())] = record;
        Alliance::instance().update({{"alliance_me",
                                      {{"id", 7001},
                                       {"name", "Loopback Fleet"},
                                       {"mn", members.size()},
                                       {"maxmn", 40},
                                       {"mds", mds}}},
                                     {"myguild", {{"po", ownPo}}}});
    }
    // A leader, two officers (one the player when `ownPo` is 1) and members.
    static void setStandard(int ownPo) {
        setMembers({member(ownPo == 2 ? 42 : 100001, "Admiral", 2, 60),
                    member(ownPo == 1 ? 42 : 100002, "Captain", 1, 50), member(100003, "Mate", 1, 45),
                    member(ownPo == 0 ? 42 : 100004, "Deckhand", 0, 40), member(100005, "Cook", 0, 30)},
                   ownPo);
    }
    std::shared_ptr<AllianceMemberCardUi> showCard() {
        auto card = show<AllianceMemberCardUi>();
        // The list joins the refresh loop a moment after it enters.
        runFor(0.5);
        return card;
    }
    // Rows count from 1, and a number outside the list gives null. The pointer belongs to the list
    // and goes stale when the list is rebuilt, so tests fetch the row again after a change.
    static AllianceMyAllianceCardCellUi* row(const AllianceMemberCardUi& card, std::size_t n) {
        const auto& cells = card.listView()->cells();
        if (n < 1 || n > cells.size()) return nullptr;
        auto* holder = dynamic_cast<ListViewCell*>(cells[n - 1].get());
        return holder ? dynamic_cast<AllianceMyAllianceCardCellUi*>(holder->ui()) : nullptr;
    }
    // The detail of the member at that place of the model's order.
    std::shared_ptr<Detail> openDetail(std::size_t place) {
        // Places count from 1 like the dialog's own index, so place 5 reads entry 4. The checked
        // access throws for a place beyond the members instead of opening a detail without a
        // record.
        const std::string& key = Alliance::instance().allianceMembers().at(place - 1);
        auto dialog =
            BaseUi::make<Detail>(static_cast<int>(place), Alliance::instance().getAlianceMe()["mds"][key]);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    static std::string label(const BaseUi& screen, const char* name) {
        auto* node = screen.field<engine::Label>(name);
        return node ? node->string() : "";
    }
    // Returns the first confirm box directly under the scene, or null. With two boxes open it
    // might be the older one, so tests close what is left before opening the next.
    CommonDialog* box() const {
        for (const auto& child : scene->children())
            if (auto* found = dynamic_cast<CommonDialog*>(child.get())) return found;
        return nullptr;
    }
    static bool isOpen(const char* name = "AllianceUserDetailDialog") {
        return BaseDialog::getDialogForName(name) != nullptr;
    }
    std::size_t sent() const { return socket->requests().size(); }
    // Looks up the configured colour by name, so the tests hold no colour values of their own. An
    // unknown name gives the default colour.
    static engine::Color3B named(const char* colour) {
        const auto rgb = commonCfg::instance().colour(colour);
        return rgb ? engine::Color3B{rgb->r, rgb->g, rgb->b} : engine::Color3B{};
    }
};

TEST_F(AllianceMembersTest, OneMemberIsOneRowShowingTheRecordWithoutAnOnlineState) {
    // The smallest list: the player alone, as leader. The power of 48200 differs from the helper's
    // default, so the label must come from this record.
    setMembers({member(42, "Admiral", 2, 60, 48200, 0, 0)}, 2);
    auto card = showCard();
    ASSERT_EQ(card->listView()->cells().size(), 1u);
    auto* first = row(*card, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(label(*first, "memberNameLabel"), "Admiral");
    EXPECT_EQ(label(*first, "memberPositionTitleLabel"), Alliance::getAlliancePo(2).value());
    EXPECT_EQ(label(*first, "fightingNumLabel"), "48200");
    EXPECT_EQ(label(*first, "memberLevelLabel"), "60");
    // This is the total contribution, not the 10 of the other contribution field.
    EXPECT_EQ(label(*first, "contributionNumLabel"), "900");
    EXPECT_EQ(label(*first, "fightingTitleLabel"), getlocal("alliance_fighting") + ":");
    EXPECT_FALSE(first->field("onlineLabel")->isVisible());
    EXPECT_EQ(BaseUi::getGlobalUiForName("AllianceMemberCardUi"), card);
}

TEST_F(AllianceMembersTest, RowsFollowTheModelOrderAndTheRecencyColour) {
    // Given in the reverse of the expected order. The Admiral has the lowest level and power of
    // the three and still comes first, so rank counts before both. The other two are equal in all
    // three, and joining at 1000 comes before 2000.
    setMembers({member(100003, "Later", 0, 40, 3000, 2000, 2),
                member(100002, "Earlier", 0, 40, 3000, 1000, 0), member(42, "Admiral", 2, 10, 10, 5000, 1)},
               2);
    auto card = showCard();
    ASSERT_EQ(card->listView()->cells().size(), 3u);
    EXPECT_EQ(label(*row(*card, 1), "memberNameLabel"), "Admiral");
    EXPECT_EQ(label(*row(*card, 2), "memberNameLabel"), "Earlier") << "equal rank, level and power: joint";
    EXPECT_EQ(label(*row(*card, 3), "memberNameLabel"), "Later");
    // The colour depends on the day value: 0 is drawn in yellow and 2 in white, each with the text
    // that carries the same number.
    auto* yellow = row(*card, 2)->field<engine::Label>("contributionDescLabel");
    EXPECT_EQ(yellow->string(), getlocal("alliance_constructionDay_0"));
    EXPECT_EQ(yellow->color(), named("colorYellow"));
    auto* white = row(*card, 3)->field<engine::Label>("contributionDescLabel");
    EXPECT_EQ(white->string(), getlocal("alliance_constructionDay_2"));
    EXPECT_EQ(white->color(), named("colorWhite"));
    EXPECT_TRUE(row(*card, 1)->field("REDPOINT_ALLIANCE_IMPEACH") != nullptr);
    RedPointCenter::instance().set("REDPOINT_ALLIANCE_IMPEACH", true);
    runFrames(1);
    EXPECT_FALSE(row(*card, 2)->field("REDPOINT_ALLIANCE_IMPEACH")->isVisible()) << "only the leader's row";
    EXPECT_EQ(row(*card, 1)->field("REDPOINT_ALLIANCE_IMPEACH")->opacity(), 0);
}

TEST_F(AllianceMembersTest, TheListIsRebuiltOnceWhenTheModelReplacesTheTableAndNeverPerFrame) {
    setStandard(2);
    auto card = showCard();
    // The count is taken once the list stands, so the first build is not part of the comparison.
    // Five idle frames must leave it as it is.
    const unsigned builds = card->builds();
    runFrames(5);
    EXPECT_EQ(card->builds(), builds);
    auto* before = row(*card, 1);
    // Feeds the model its own record back. The contents are equal but the table is a new one, and
    // the replacement is what triggers the rebuild, not a difference in the data.
    Alliance::instance().update({{"alliance_me", Alliance::instance().getAlianceMe()}});
    runFrames(3);
    EXPECT_EQ(card->builds(), builds + 1) << "equal contents rebuild too";
    // The old row may already be destroyed, so its address is only compared and never followed.
    EXPECT_NE(row(*card, 1), before);
}

TEST_F(AllianceMembersTest, ATapOnARowOpensTheDetailAndADragDoesNot) {
    setStandard(2);
    auto card = showCard();
    auto* button = row(*card, 2)->field("clickButton");
    const engine::Vec2 at = testing_support::TouchDriver::centreOf(*button);
    // Starts on the button like a tap but moves 30 units in four steps, so it must count as
    // scrolling and not as a click.
    touch.drag(at, {at.x, at.y + 30}, 4);
    runFrames(1);
    EXPECT_FALSE(isOpen());
    // The button is looked up again instead of using the earlier pointer, which would be stale if
    // the list had been rebuilt meanwhile.
    ASSERT_TRUE(touch.tap(row(*card, 2)->field("clickButton")));
    runFrames(1);
    auto detail = std::dynamic_pointer_cast<Detail>(BaseDialog::getDialogForName("AllianceUserDetailDialog"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->index(), 2);
    EXPECT_EQ(detail->data()["name"], "Captain");
}

TEST_F(AllianceMembersTest, ThePermissionTable) {
    using B = Detail::Button;
    using A = Detail::Action;
    // The first five values are the input: the viewer's rank, whether it is the viewer's own page,
    // the rank of the member shown, the impeach key and the member count. The rest is the expected
    // state, title and action of the buttons.
    struct Case {
        long long viewer;
        bool own;
        long long member;
        bool impeach;
        double mn;
        B transfer;
        std::string transferTitle;
        A transferAction;
        B check;
        B remove;
        std::string removeTitle;
        A removeAction;
        B chat;
        bool redPoint;
    };
    // On the own page leaving is open to everyone but a leader with others still in the alliance:
    // disabled at 5 members, enabled at 1. On other pages a plain member can only view and chat.
    // An officer kicks members, and impeaches the leader while the key is set. The leader promotes
    // or kicks a member, and hands over to or demotes an officer.
    const Case cases[] = {
        {0, true, 0, false, 5, B::Hidden, "alliance_transferP2", A::None, B::Hidden, B::Enabled,
         "alliance_leaveAlliance", A::Leave, B::Disabled, false},
        {1, true, 1, true, 5, B::Hidden, "alliance_transferP2", A::None, B::Hidden, B::Enabled,
         "alliance_leaveAlliance", A::Leave, B::Disabled, false},
        {2, true, 2, false, 5, B::Hidden, "alliance_transferP2", A::None, B::Hidden, B::Disabled,
         "alliance_leaveAlliance", A::None, B::Disabled, false},
        {2, true, 2, false, 1, B::Hidden, "alliance_transferP2", A::None, B::Hidden, B::Enabled,
         "alliance_leaveAlliance", A::Leave, B::Disabled, false},
        {0, false, 1, true, 5, B::Disabled, "alliance_transferP2", A::None, B::Enabled, B::Disabled,
         "alliance_tick", A::None, B::Enabled, false},
        {0, false, 2, false, 5, B::Disabled, "alliance_transferP2", A::None, B::Enabled, B::Disabled,
         "alliance_transferP3", A::None, B::Enabled, false},
        {1, false, 2, true, 5, B::Disabled, "alliance_transferP2", A::None, B::Enabled, B::Enabled,
         "alliance_transferP3", A::Impeach, B::Enabled, true},
        {1, false, 0, false, 5, B::Disabled, "alliance_transferP2", A::None, B::Enabled, B::Enabled,
         "alliance_tick", A::Kick, B::Enabled, false},
        {1, false, 1, false, 5, B::Disabled, "alliance_transferP2", A::None, B::Enabled, B::Disabled,
         "alliance_tick", A::None, B::Enabled, false},
        {2, false, 0, false, 5, B::Enabled, "alliance_transferP2", A::Promote, B::Enabled, B::Enabled,
         "alliance_tick", A::Kick, B::Enabled, false},
        {2, false, 1, false, 5, B::Enabled, "alliance_transferP1", A::HandOver, B::Enabled, B::Enabled,
         "alliance_remove", A::Demote, B::Enabled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.viewer) + (c.own ? " own " : " on ") + std::to_string(c.member) +
                     (c.impeach ? " impeach" : "") + " mn " + std::to_string(c.mn));
        // The decision takes all its input as arguments, so each combination can be tried without
        // an alliance, a dialog or a red point being set up.
        const Detail::Permissions page = Detail::permissions(c.viewer, c.own, c.member, c.impeach, c.mn);
        EXPECT_EQ(page.transfer, c.transfer);
        EXPECT_EQ(page.transferTitle, c.transferTitle);
        EXPECT_EQ(page.transferAction, c.transferAction);
        EXPECT_EQ(page.check, c.check);
        EXPECT_EQ(page.remove, c.remove);
        EXPECT_EQ(page.removeTitle, c.removeTitle);
        EXPECT_EQ(page.removeAction, c.removeAction);
        EXPECT_EQ(page.chat, c.chat);
        EXPECT_EQ(page.redPoint, c.redPoint);
    }
}

TEST_F(AllianceMembersTest, TheLeaderPromotesOnlyBelowTwoOfficersAndAppointsByRank) {
    // The standard alliance already has two officers. The limit is checked on the tap itself, so
    // the leader sees only a toast, with no box and no request.
    setStandard(2);
    auto detail = openDetail(5);
    ASSERT_EQ(detail->data()["name"], "Cook");
    const std::size_t before = sent();
    ASSERT_TRUE(tap(*detail, "transferButton"));
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(sent(), before);
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("alliance_p2_limit")});

    struct Case {
        std::size_t place;
        const char* button;
        int po;
        const char* title;
    };
    // One officer leaves room for a second. The places are now 1 Admiral, 2 Captain and 3 Cook.
    setMembers(
        {member(42, "Admiral", 2, 60), member(100002, "Captain", 1, 50), member(100005, "Cook", 0, 30)}, 2);
    // Promotion, hand-over and demotion all use the same command and differ only in the rank sent:
    // Cook becomes 1, the Captain 2, and in the last case the Captain 0.
    const Case cases[] = {{3, "transferButton", 1, "alliance_transferP2_info"},
                          {2, "transferButton", 2, "alliance_transferP1_info"},
                          {2, "removeButton", 0, "alliance_remove_info"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Clears what the previous case left open. Otherwise the search for the box could find the
        // old one and check its text.
        BaseDialog::closeAllDialog();
        runFrames(1);
        detail = openDetail(c.place);
        ASSERT_TRUE(tap(*detail, c.button));
        runFrames(1);
        ASSERT_NE(box(), nullptr);
        EXPECT_EQ(box()->content(), getlocal(c.title));
        ASSERT_TRUE(tap(*box(), "bottomButton3"));
        ASSERT_EQ(lastRequest()["cmd"], "alliance.appoint");
        EXPECT_EQ(lastRequest()["params"], json({{"auid", detail->data()["uid"]}, {"po", c.po}}));
        // A failed answer is enough, since only the request matters here, and it lets every case
        // start from the same ranks.
        answer(json::object(), 1);
        runFrames(1);
    }
}

TEST_F(AllianceMembersTest, ImpeachFollowsTheKeyAndClearsItOnSuccess) {
    // The player is an officer here, the rank that can impeach, and place 1 is the leader with uid
    // 100001.
    setStandard(1);
    // The order matters: the round with the key set comes last and leaves its dialog open, and the
    // steps after the loop go on with that dialog.
    for (bool set : {false, true}) {
        SCOPED_TRACE(set);
        RedPointCenter::instance().set("REDPOINT_ALLIANCE_IMPEACH", set);
        BaseDialog::closeAllDialog();
        runFrames(1);
        auto detail = openDetail(1);
        auto* remove = detail->field<engine::Button>("removeButton");
        EXPECT_EQ(remove->titleText(), getlocal("alliance_transferP3"));
        EXPECT_EQ(remove->isEnabled(), set);
        EXPECT_EQ(detail->field("redPoint")->isVisible(), set);
    }
    auto detail = std::dynamic_pointer_cast<Detail>(BaseDialog::getDialogForName("AllianceUserDetailDialog"));
    ASSERT_TRUE(tap(*detail, "removeButton"));
    runFrames(1);
    ASSERT_TRUE(tap(*box(), "bottomButton3"));
    ASSERT_EQ(lastRequest()["cmd"], "alliance.impeach");
    EXPECT_EQ(lastRequest()["params"]["auid"], 100001);
    answer(json::object());
    runFrames(1);
    // Success clears the key on the client as well. That is why the detail opened again below has
    // its button disabled, although the test never resets the key.
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_ALLIANCE_IMPEACH"));
    EXPECT_EQ(box(), nullptr);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(toasts().back(), getlocal("alliance_transferP3_success"));
    detail = openDetail(1);
    EXPECT_FALSE(detail->field<engine::Button>("removeButton")->isEnabled());
}

TEST_F(AllianceMembersTest, TheArrowsStopAtTheEndsAndAPageTurnResetsTheButtons) {
    // With a single member, place 1 is both the first and the last, so neither arrow shows.
    setMembers({member(42, "Admiral", 2, 60)}, 2);
    auto detail = openDetail(1);
    EXPECT_FALSE(detail->field("leftButton")->isVisible());
    EXPECT_FALSE(detail->field("rightButton")->isVisible());

    setStandard(2);
    BaseDialog::closeAllDialog();
    runFrames(1);
    detail = openDetail(1);
    EXPECT_FALSE(detail->field("leftButton")->isVisible());
    EXPECT_TRUE(detail->field("rightButton")->isVisible());
    EXPECT_FALSE(detail->field<engine::Button>("removeButton")->isEnabled()) << "the leader of five";
    // Called directly because the hidden arrow cannot be tapped. The handler has to stop at the
    // first place by itself.
    detail->leftButtonClick();
    EXPECT_EQ(detail->index(), 1);
    // Four steps lead from place 1 to place 5, across the pages of officers and members.
    for (int step = 0; step < 4; ++step)
        ASSERT_TRUE(tap(*detail, "rightButton"));
    runFrames(1);
    EXPECT_EQ(detail->index(), 5);
    EXPECT_EQ(detail->data()["name"], "Cook");
    EXPECT_TRUE(detail->field("leftButton")->isVisible());
    EXPECT_FALSE(detail->field("rightButton")->isVisible());
    detail->rightButtonClick();
    EXPECT_EQ(detail->index(), 5);
    // The paging began on the leader's own page, where this button was disabled and the transfer
    // button hidden. Both must be set afresh for the new member, or the old state would remain on
    // his page.
    auto* kick = detail->field<engine::Button>("removeButton");
    EXPECT_TRUE(kick->isEnabled());
    EXPECT_TRUE(kick->isTouchEnabled());
    EXPECT_EQ(kick->titleText(), getlocal("alliance_tick"));
    EXPECT_TRUE(detail->field("transferButton")->isVisible());
    // The flags alone do not show that the button reacts, so a real tap follows.
    ASSERT_TRUE(tap(*detail, "removeButton"));
    runFrames(1);
    EXPECT_NE(box(), nullptr) << "responsive after the own page";
}

TEST_F(AllianceMembersTest, AKickClosesOnlyOnSuccessAndRebuildsTheList) {
    setStandard(2);
    auto card = showCard();
    auto detail = openDetail(5);
    ASSERT_TRUE(tap(*detail, "removeButton"));
    runFrames(1);
    ASSERT_TRUE(tap(*box(), "bottomButton3"));
    ASSERT_EQ(lastRequest()["cmd"], "alliance.kick");
    // Counted after the request has gone out, so any later rebuild can only come from handling the
    // answer.
    const unsigned builds = card->builds();
    // A failure changes nothing: the box, the detail and the list all stay, and the player can
    // confirm again in the same box.
    answer(json::object(), 1);
    runFrames(1);
    EXPECT_NE(box(), nullptr);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(card->builds(), builds);

    ASSERT_TRUE(tap(*box(), "bottomButton3"));
    answer(json::object());
    runFrames(1);
    EXPECT_EQ(box(), nullptr);
    EXPECT_FALSE(isOpen());
    // The successful answer carries no member table, so this one rebuild comes from handling the
    // success and not from new data in the reply.
    EXPECT_EQ(card->builds(), builds + 1);
    EXPECT_EQ(toasts().back(), getlocal("alliance_tick_success"));
}

TEST_F(AllianceMembersTest, ALeaveThatSucceedsClosesTheOwnAllianceDialog) {
    // A leader may leave only as the last member, so the alliance has just the player.
    setMembers({member(42, "Admiral", 2, 60)}, 2);
    // The alliance dialog has to be open beneath the detail, because leaving must close both.
    showDialog("AllianceMyAllianceDialog");
    auto detail = openDetail(1);
    ASSERT_TRUE(tap(*detail, "removeButton"));
    runFrames(1);
    EXPECT_EQ(box()->content(), getlocal("alliance_leaveinfo"));
    ASSERT_TRUE(tap(*box(), "bottomButton3"));
    ASSERT_EQ(lastRequest()["cmd"], "alliance.exitalliance");
    answer(json::object());
    runFrames(1);
    EXPECT_FALSE(isOpen("AllianceMyAllianceDialog"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(toasts().back(), getlocal("alliance_leaveAllianceTip"));
}

TEST_F(AllianceMembersTest, TheLineUpOpensOnSuccessOnly) {
    setStandard(2);
    auto detail = openDetail(2);
    // The failure comes first. The list of opened dialogs is compared as a whole afterwards, so an
    // opening on failure would show up as a second entry.
    for (int ret : {1, 0}) {
        ASSERT_TRUE(tap(*detail, "checkButton"));
        ASSERT_EQ(lastRequest()["cmd"], "lineup.getotherlineup");
        // The request names the member shown at place 2, the Captain, and not the player.
        EXPECT_EQ(lastRequest()["params"]["otherid"], 100002);
        answer(json::object(), ret);
        runFrames(1);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"CampDialog [true]"});
    EXPECT_TRUE(isOpen()) << "the detail stays";
}

TEST_F(AllianceMembersTest, ChatOpensThePrivateTabAddressedToTheMember) {
    SceneDialogs::install({}, {});
    // The real chat dialog is registered in place of any double, because the test looks inside it
    // for the current tab and the receiver.
    engine::ClassRegistry::instance().add<BaseUi>("ChatDialog", [](const json&) {
        return std::static_pointer_cast<BaseUi>(BaseUi::make<ChatDialog>());
    });
    setStandard(2);
    // Place 3 is the Mate, whose name must arrive in the private tab as the receiver.
    auto detail = openDetail(3);
    ASSERT_TRUE(tap(*detail, "chatButton"));
    runFrames(1);
    auto chat = std::dynamic_pointer_cast<ChatDialog>(BaseDialog::getDialogForName("ChatDialog"));
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->tabViewComponent()->getCurrentTabName(), "TabPrivateButton");
    auto tab =
        std::dynamic_pointer_cast<ChatPrivateChannelUi>(BaseUi::getGlobalUiForName("ChatPrivateChannelUi"));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->receiverName(), "Mate");
    // The chat opens on top and the detail stays open under it.
    EXPECT_TRUE(isOpen());
}

}  // namespace

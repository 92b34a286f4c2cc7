/*
 * Drives the invite page, its reward tiers and the friend list dialog with faked server replies
 * and a recording phone bridge. A test puts activity or friend data into the models, runs some
 * frames so that the lists build their cells, then reads labels and buttons and compares the
 * recorded requests and bridge calls. A friend list enters through fbgetFriendCallBack, goes out
 * as a request and comes back as the rows of a dialog on the scene. Friend is a singleton, so both
 * the dialog and the logout test work on the same stored lists.
 */
#include <nlohmann/json.hpp>

#include "app/core/ui/lists/ListView.h"
#include "app/models/Friend.h"
#include "app/scenes/LoginScene.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/social/FirendListCellUi.h"
#include "app/ui/active/social/FirendListDialog.h"
#include "app/ui/active/social/InviteFriendsCellUi.h"
#include "app/ui/active/social/InviteFriendsUi.h"
#include "engine/device/RecordingPhoneBridge.h"

namespace active_test {
namespace {

class InviteFriendsTest : public ActiveTest {
  protected:
    // The bridge and the friends handler go in once the base fixture is up. Without the handler,
    // fbgetFriendCallBack would not be tied to FirendListDialog::fbFriendsArrived, which the
    // dialog tests depend on.
    void SetUp() override {
        ActiveTest::SetUp();
        engine::PhoneBridge::install(bridge);
        setFbFriendsHandler(&FirendListDialog::fbFriendsArrived);
    }
    // Undoes SetUp in reverse: the bridge goes first, while the base fixture still stands.
    void TearDown() override {
        engine::PhoneBridge::install(nullptr);
        ActiveTest::TearDown();
    }
    // Looks one level below each holder and keeps the children that really are a T, in list order.
    // The pointers are borrowed from the list, so fetch them again after anything that rebuilds
    // its cells.
    template <class T>
    static std::vector<T*> built(ListView& list) {
        std::vector<T*> found;
        for (const auto& holder : list.cells())
            for (const auto& child : holder->children())
                if (auto* cell = dynamic_cast<T*>(child.get())) found.push_back(cell);
        return found;
    }
    // Searches the scene's direct children and returns every match instead of the first, so that a
    // test can tell one refilled dialog from two stacked ones.
    std::vector<FirendListDialog*> friendDialogs() const {
        std::vector<FirendListDialog*> found;
        for (const auto& child : scene->children())
            if (auto* dialog = dynamic_cast<FirendListDialog*>(child.get())) found.push_back(dialog);
        return found;
    }
    // The counts are deliberately mixed, numbers in tiers 1 and 3 but text in tier 2 and in
    // totalinvit, so the page has to read both forms. With 5 friends invited, tiers 1 and 2 (1 and
    // 5 needed) are reached and tier 3 (6 needed) is not. The keys of hadget are the claimed
    // tiers.
    static nlohmann::json inviteState(const nlohmann::json& hadget) {
        return {{"facebookinvit",
                 {{"rewardscfg",
                   {{"inviteRewards",
                     {{"1", {{"num", 1}, {"r", "3_1000"}}},
                      {"2", {{"num", "5"}, {"r", "4_50|3_2000"}}},
                      {"3", {{"num", 6}, {"r", "3_3000"}}}}}}},
                  {"totalinvit", "5"},
                  {"hadget", hadget}}}};
    }
    // st drives the send button and rt the collect button; the rows test below walks through their
    // values. The id doubles as fb_id, which is what a collect request names.
    static nlohmann::json friendRow(const char* id, int st, int rt) {
        return {{"nickname", std::string("Cap ") + id},
                {"level", 30},
                {"fb_name", id},
                {"warpoint", 1200},
                {"server_name", "S7"},
                {"fb_id", id},
                {"st", st},
                {"rt", rt}};
    }
    std::shared_ptr<engine::RecordingPhoneBridge> bridge = std::make_shared<engine::RecordingPhoneBridge>();
};

TEST_F(InviteFriendsTest, TiersOpenByFriendsInvitedAndAClaimDisablesAtOnce) {
    activity(inviteState({{"1", 1}}));
    auto page = std::static_pointer_cast<InviteFriendsUi>(this->page("InviteFriendsUi"));
    runFrames(3);
    auto tiers = built<InviteFriendsCellUi>(*page->list());
    ASSERT_EQ(tiers.size(), 3u);
    struct Case {
        bool enabled;
        const char* buttonTitle;
        std::vector<LocalValue> values;
    };
    // Tier 1 is reached but already in hadget, so its button is off with the claimed title. Tier 2
    // needs exactly 5 of 5 and is open, which fixes the comparison as inclusive. Tier 3 needs 6
    // and is off, yet keeps the ordinary title. The title values are needed, invited, needed, as
    // 6, 5, 6 shows.
    const Case cases[] = {{false, "GrowthPlanCellGet2", {1, 5, 1}},
                          {true, "GrowthPlanCellGet", {5, 5, 5}},
                          {false, "GrowthPlanCellGet", {6, 5, 6}}};
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        EXPECT_EQ(enabled(*tiers[i], "GetButton"), cases[i].enabled) << "tier " << i + 1;
        EXPECT_EQ(title(*tiers[i], "GetButton"), getlocal(cases[i].buttonTitle)) << "tier " << i + 1;
        EXPECT_EQ(text(*tiers[i], "TitleLabel"), getlocal("inviteFriends_cellTitle", cases[i].values));
    }
    EXPECT_EQ(text(*page, "Text_20"), getlocal("inviteFriend_num", {5}));

    ASSERT_TRUE(tap(*tiers[1], "GetButton"));
    ASSERT_EQ(sent("limactive.getfacebookinviterewards").size(), 1u);
    EXPECT_EQ(sent("limactive.getfacebookinviterewards")[0]["params"]["mark"], 2);
    // The reply carries rewards but no new activity state, so the button has to go off through the
    // claim itself and not through a refreshed hadget.
    answer({{"rewards", "4_50|3_2000"}});
    EXPECT_FALSE(enabled(*tiers[1], "GetButton"));
    EXPECT_EQ(newestToast(), getlocal("GetSuccess"));

    // Now the state also lists tier 2 as claimed. The cells are collected anew because the old
    // pointers may not outlive the refresh.
    activity(inviteState({{"1", 1}, {"2", 1}}));
    runFrames(3);
    auto rebuilt = built<InviteFriendsCellUi>(*page->list());
    ASSERT_EQ(rebuilt.size(), 3u);
    EXPECT_EQ(title(*rebuilt[1], "GetButton"), getlocal("GrowthPlanCellGet2"));
}

// One page is kept while the platform changes under it, so the platform has to be looked up at
// each tap and not when the page is built.
TEST_F(InviteFriendsTest, ThePhoneButtonsCallTheBridgeOfTheSystem) {
    activity(inviteState({}));
    onDevice(engine::TargetPlatform::Android);
    auto page = this->page("InviteFriendsUi");
    ASSERT_TRUE(tap(*page, "InviteFriendsButton"));
    ASSERT_TRUE(tap(*page, "friendListButton"));
    ASSERT_EQ(bridge->calls().size(), 2u);
    EXPECT_EQ(bridge->calls()[0].method, "fbInviteFriend");
    EXPECT_EQ(bridge->calls()[0].args[1], "code");
    EXPECT_EQ(bridge->calls()[1].method, "fbGetFriendsInfo");

    // On the iPhone the invite goes through a general operation call with named arguments, where
    // idx 1 picks the invite; Android has a method of its own with arguments by position.
    onDevice(engine::TargetPlatform::IPhone);
    ASSERT_TRUE(tap(*page, "InviteFriendsButton"));
    ASSERT_EQ(bridge->calls().size(), 3u);
    EXPECT_EQ(bridge->calls()[2].method, "onSocialOperation");
    EXPECT_EQ(bridge->calls()[2].args["idx"], 1);

    // On the desktop the tap still lands on the button, but the count stays at 3 because no bridge
    // call is made.
    onDesktop();
    ASSERT_TRUE(tap(*page, "InviteFriendsButton"));
    EXPECT_EQ(bridge->calls().size(), 3u);
}

TEST_F(InviteFriendsTest, FriendRowsShowTheirOilStates) {
    fbgetFriendCallBack(R"([{"id": "a"}])");
    runFor(0.4);
    ASSERT_EQ(sent("fbinvite.getmyfbfriends").size(), 1u);
    EXPECT_EQ(sent("fbinvite.getmyfbfriends")[0]["params"]["fbfriends"],
              nlohmann::json::parse(R"([{"id": "a"}])"));
    // Row a has nothing sent and nothing to collect, b has been sent to and can be collected from,
    // c has already been collected from. So st 1 turns sending off, and of the rt values 0, 1 and
    // 2 only 1 turns collecting on.
    answer({{"friend", {{"c", {friendRow("a", 0, 0), friendRow("b", 1, 1), friendRow("c", 0, 2)}}}}});
    runFrames(3);
    auto dialogs = friendDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    auto rows = built<FirendListCellUi>(*dialogs[0]->list());
    ASSERT_EQ(rows.size(), 3u);
    struct Case {
        const char* sendTitle;
        bool sendOn;
        const char* collectTitle;
        bool collectOn;
    };
    const Case cases[] = {{"inviteFriends_sendOil", true, "inviteFriends_getOil", false},
                          {"inviteFriends_sendOil_already", false, "inviteFriends_getOil", true},
                          {"inviteFriends_sendOil", true, "GrowthPlanCellGet2", false}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(title(*rows[i], "zengSongButton"), getlocal(cases[i].sendTitle)) << i;
        EXPECT_EQ(enabled(*rows[i], "zengSongButton"), cases[i].sendOn) << i;
        EXPECT_EQ(title(*rows[i], "lingQuButton"), getlocal(cases[i].collectTitle)) << i;
        EXPECT_EQ(enabled(*rows[i], "lingQuButton"), cases[i].collectOn) << i;
    }
    EXPECT_EQ(text(*rows[1], "labelUserLv"), "LV.30");
    EXPECT_EQ(text(*dialogs[0], "labelNumber"), getlocal("inviteFriends_getCount", {0}));

    // Collecting from one row sends ftype 1 with that friend's id, and the stored Facebook list
    // goes along again.
    ASSERT_TRUE(tap(*rows[1], "lingQuButton"));
    EXPECT_EQ(
        sent("fbinvite.getfriendsoil").back()["params"],
        (nlohmann::json{{"ftype", 1}, {"fbid", "b"}, {"fbfriends", Friend::instance().getFbFriends()}}));
}

TEST_F(InviteFriendsTest, ASecondFriendListRefillsTheOpenDialog) {
    fbgetFriendCallBack("[]");
    runFor(0.4);
    // This reply has a count but no rows: the label must show 2 while the list stays empty.
    answer({{"friend", {{"num", 2}}}});
    runFor(1.1);
    auto dialogs = friendDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs[0]->list()->cells().empty());
    EXPECT_EQ(text(*dialogs[0], "labelNumber"), getlocal("inviteFriends_getCount", {2}));

    // With the dialog already open, the new list must go out as a second request without a second
    // dialog appearing on the scene.
    fbgetFriendCallBack(R"(["x"])");
    runFrames(2);
    EXPECT_EQ(friendDialogs().size(), 1u);
    ASSERT_EQ(sent("fbinvite.getmyfbfriends").size(), 2u);
    EXPECT_EQ(sent("fbinvite.getmyfbfriends")[1]["params"]["fbfriends"], nlohmann::json::array({"x"}));
}

TEST_F(InviteFriendsTest, AShrunkListDrawsNothingPastItsEndAndThenRebuilds) {
    fbgetFriendCallBack("[]");
    runFor(0.4);
    answer({{"friend", {{"c", {friendRow("a", 0, 0), friendRow("b", 0, 1)}}}}});
    runFrames(3);
    auto* dialog = friendDialogs().front();
    // This borrowed pointer is good until the list rebuilds, so it is read after a single frame
    // and not touched after the longer run.
    auto* second = built<FirendListCellUi>(*dialog->list()).at(1);
    // The model drops to one friend while two cells still exist. For that moment the second cell
    // has no record behind it and must blank its name and hide its button instead of reading past
    // the end.
    fill({{"friend", {{"c", {friendRow("a", 0, 0)}}}}});
    runFrames(1);
    EXPECT_EQ(text(*second, "labelUserName"), "");
    EXPECT_FALSE(button(*second, "zengSongButton")->isVisible());
    runFor(1.1);
    EXPECT_EQ(dialog->list()->cells().size(), 1u);

    // Collecting from everyone uses ftype 2, against 1 for a single row. The reply with code 1
    // then has to bring up the failure toast.
    ASSERT_TRUE(tap(*dialog, "allLingQuButton"));
    EXPECT_EQ(sent("fbinvite.getfriendsoil").back()["params"]["ftype"], 2);
    answer({}, 1);
    EXPECT_EQ(newestToast(), getlocal("inviteFriends_getOils_fail"));
}

// Fills both lists Friend keeps, the ids from the phone and the rows from the server, since a
// logout that cleared just one would carry friends over to the next account.
TEST_F(InviteFriendsTest, TheLogoutForgetsTheFriends) {
    Friend::instance().setFbFriends(nlohmann::json::array({"a"}));
    fill({{"friend", {{"c", {friendRow("a", 0, 0)}}}}});
    ModelCenter::instance().clearForLogout();
    EXPECT_TRUE(Friend::instance().getFbFriends().empty());
    EXPECT_TRUE(Friend::instance().getFriends().empty());
}

}  // namespace
}  // namespace active_test

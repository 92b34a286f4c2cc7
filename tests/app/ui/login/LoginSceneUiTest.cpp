// The login screen: the server list and its reply (zone choice, migration, the tutorial-skip key, the
// maintenance notice, a failed list), the reply pump, the server dialog's way back, and the automatic
// login of the development driver.

#include "LoginScreenFixture.h"
#include "app/config/AccountUtils.h"
#include "app/config/loginCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/scenes/LoginScene.h"
#include "app/ui/login/LoginSelectServerDialog.h"
#include "engine/net/FakeSocketService.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace login_screen_test {
namespace {

// Drives the login screen against the fake HTTP, socket and settings services and reads the
// outcome from the screen's fields, the shared server state and the stored keys. A test seeds the
// settings, shows the screen, answers the waiting list request and then checks, because the zone,
// the panel and the automatic login follow from that reply. Where one test walks through
// independent cases, it calls TearDown and SetUp by hand, so that settings and requests of one
// case do not reach the next.
class LoginSceneUiTest : public LoginScreenTest {
  protected:
    // The order of the vector is the order of saving, so its last zone is the newest account. The
    // player id is 100 plus the zone: zones 3 and 40 give the players 103 and 140, which keeps the
    // records apart. An empty vector writes nothing at all, which is a different state from a
    // stored empty list.
    void saveAccountsInZones(const std::vector<long long>& zones) {
        for (long long zone : zones)
            SaveSignedAccountInfo(std::to_string(100 + zone), "Ann", std::to_string(zone), "3", "GUEST_a",
                                  "0");
    }
    std::string mark(LoginSceneUi& screen) { return screen.field<engine::Label>("titleLabel")->string(); }
};

// The saved zones are tried from the newest back: with 3, 40 and 7 saved and 7 and 40 unlisted, 3
// is offered. If none is listed the first entry is taken, but with no saved text the last one is.
// The mark depends on the place in the list alone: in 101, 205, 150 the last entry 150 is "NEW",
// although 205 is larger.
TEST_F(LoginSceneUiTest, TheZoneOfferedIsTheNewestRememberedOneStillListedElseTheListsEdge) {
    struct Case {
        const char* name;
        std::vector<long long> saved;  // oldest first; none: no saved-account text
        std::vector<long long> listed;
        long long zone;
        std::string mark;
    } cases[] = {
        {"no saved text: the newest server", {}, zonesUpTo(12), 12, "NEW"},
        {"the newest saved zone that is listed", {3, 40, 7}, zonesUpTo(12), 7, "HOT"},
        {"the next one when it is gone too", {3, 40, 7}, {1, 2, 3, 4, 5, 6, 8}, 3, "HOT"},
        {"all gone: the first server", {3, 40, 7}, {1, 2}, 1, "HOT"},
        {"all gone and one server: it is the newest", {3, 40, 7}, {1}, 1, "NEW"},
        {"zone ids not 1 to N: the last entry is the newest", {}, {101, 205, 150}, 150, "NEW"},
        {"the largest id is not the newest", {205}, {101, 205, 150}, 205, "HOT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        saveAccountsInZones(c.saved);
        auto screen = showLogin();
        // The zone is picked when the reply is handled, so the accounts have to be in the store
        // before this point.
        answerList(listOf(c.listed));
        EXPECT_EQ(base().curZoneID, c.zone);
        const std::string name = "Harbour " + std::to_string(c.zone);
        EXPECT_EQ(screen->field<engine::Label>("serverName")->string(), name);
        EXPECT_EQ(base().curZoneServerName, name);
        EXPECT_EQ(mark(*screen), c.mark);
        EXPECT_EQ(screen->state, 1);
        EXPECT_TRUE(shown(*screen, "loginPanel"));
        TearDown();
    }
}

// The old text lies under "ipConfig" with "-" between records and "," between fields; the accounts
// in use lie under "userConfig" as a JSON array of arrays.
TEST_F(LoginSceneUiTest, TheOldRecentZoneTextIsMigratedOnlyIntoAnEmptyAccountList) {
    // Bare zone ids, as the leave-server step writes them, keep nothing: the first server is offered.
    fakes().store->setString("ipConfig", "3-5");
    auto screen = showLogin();
    // "3-5" splits into two records of one field each, so neither carries a zone field. The
    // migration still writes "[]", and from then on saved text exists: the offer is the first
    // server, 1, and not the newest, 6.
    answerList(listOf(zonesUpTo(6)));
    EXPECT_EQ(fakes().store->getString("userConfig"), "[]");
    EXPECT_EQ(base().curZoneID, 1);
    TearDown();

    // Records of the old layout keep those whose zone is listed.
    SetUp();
    // The third field is the zone. Ann's 4 is among the listed 1 to 6 and her record is kept; Bo's
    // 9 is not, and his is dropped.
    fakes().store->setString("ipConfig", "100,Ann,4,2,GUEST_a,0-101,Bo,9,1,GUEST_b,0");
    screen = showLogin();
    answerList(listOf(zonesUpTo(6)));
    EXPECT_EQ(json::parse(fakes().store->getString("userConfig")),
              json::parse(R"([["100","Ann","4","2","GUEST_a","0"]])"));
    EXPECT_EQ(base().curZoneID, 4);
    TearDown();

    // A non-empty account list leaves the old text unread.
    SetUp();
    saveAccountsInZones({2});
    // Taken before the old text is stored, so the comparison of the whole string shows that the
    // account list was neither merged nor rewritten.
    const std::string accounts = fakes().store->getString("userConfig");
    fakes().store->setString("ipConfig", "100,Ann,4,2,GUEST_a,0");
    screen = showLogin();
    answerList(listOf(zonesUpTo(6)));
    EXPECT_EQ(fakes().store->getString("userConfig"), accounts);
    EXPECT_EQ(base().curZoneID, 2);
}

// Of the stored values only the two markers survive the arrival of the list; an unset key, 0 and 5
// are all overwritten with the hidden marker.
TEST_F(LoginSceneUiTest, TheTutorialSkipKeyBecomesTheHiddenMarkerUnlessItHoldsAMarker) {
    const long long shownMarker = loginCfg::instance().skipShownMarker();
    const long long hidden = loginCfg::instance().skipHiddenMarker();
    ASSERT_NE(shownMarker, 0);
    // The read at the end of each case falls back to 0, so a hidden marker of 0 would let the
    // check pass with nothing written.
    ASSERT_NE(hidden, 0);
    struct Case {
        std::optional<long long> stored;
        long long after;
    } cases[] = {
        {std::nullopt, hidden}, {0, hidden}, {5, hidden}, {shownMarker, shownMarker}, {hidden, hidden}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "unset");
        SetUp();
        if (c.stored) fakes().store->setInteger("JUMP_OVER_LEAD", *c.stored);
        showLogin();
        answerList(listOf({1}));
        EXPECT_EQ(fakes().store->getInteger("JUMP_OVER_LEAD", 0), c.after);
        TearDown();
    }
}

// The mode counts as on when the setting holds the engineering marker. It has to be stored before
// the screen is shown, because the request goes out on showing. Comparing the whole vector also
// pins that exactly one request was made.
TEST_F(LoginSceneUiTest, TheListComesFromTheTestPageOnlyWhileTheEngineeringModeIsOn) {
    showLogin();
    EXPECT_EQ(
        fakes().http->requestedUrls(),
        std::vector<std::string>{
            "http://127.0.0.1:8480/zivozodazeraz/getconfig.php?packageVersion=1.0.0&platId=pdevsdk_en"});
    TearDown();
    SetUp();
    fakes().store->setInteger(LoginScene::kTestEnvironmentKey, loginCfg::instance().engineeringMarker());
    showLogin();
    EXPECT_EQ(
        fakes().http->requestedUrls(),
        std::vector<std::string>{"http://127.0.0.1:8480/zivozodazeraz/getconfig_test.php?packageVersion=1.0.0"
                                 "&platId=pdevsdk_en"});
}

TEST_F(LoginSceneUiTest, MaintenanceInAnyGroupBlocksUntilATapOnTheNoticeBringsAnOpenList) {
    // Arming the automatic login first lets isAuto tell whether it has run: it stays true under
    // the notice and turns false when the login is carried out.
    LoginSceneUi::enableAutoLogin();
    auto screen = showLogin();
    json list = listOf({1, 2});
    // This second group has no servers and only says closed. It is enough to raise the notice
    // although the group before it is open.
    list.push_back({{"openserver", 0}});
    answerList(list);
    ASSERT_NE(screen->maintainLayer(), nullptr);
    EXPECT_EQ(screen->maintainLayer()->parent(), scene.get()) << "on the scene, above the screen";
    EXPECT_EQ(screen->field<engine::Label>("serverName")->string(), "Harbour 2")
        << "the bar beneath names it";
    EXPECT_FALSE(SocketHelper::instance().isReplyPumpRunning());
    EXPECT_TRUE(LoginSceneUi::isAuto) << "no automatic login under the notice";
    EXPECT_TRUE(fakes().socket->connects().empty());
    // The dim takes every touch: the server bar beneath cannot be reached.
    EXPECT_TRUE(touch.tap(screen->field("buttonSelectServer")));
    // The tap above reports true because something took it, so the empty dialog stack is what
    // shows that the server button was not reached.
    EXPECT_EQ(BaseDialog::showingDialog().size(), 0u);

    // Still closed: the notice stays, once.
    ASSERT_TRUE(touch.tap(screen->maintainLayer()->getChildByName("maintainPlate")));
    // The tap on the plate asked for the list again, which is why a request is waiting here to be
    // answered.
    answerList(list);
    EXPECT_NE(screen->maintainLayer(), nullptr);
    // The two children are the login screen and one notice; a notice added for each closed reply
    // would make three.
    EXPECT_EQ(scene->childCount(), 2u);
    EXPECT_TRUE(fakes().socket->connects().empty());

    ASSERT_TRUE(touch.tap(screen->maintainLayer()->getChildByName("maintainPlate")));
    answerList(listOf({1, 2}));
    EXPECT_EQ(screen->maintainLayer(), nullptr);
    EXPECT_EQ(scene->getChildByName("maintainLayer"), nullptr);
    EXPECT_TRUE(SocketHelper::instance().isReplyPumpRunning());
    EXPECT_FALSE(LoginSceneUi::isAuto);
    EXPECT_EQ(fakes().socket->connects().size(), 1u) << "the automatic login ran once the servers opened";
}

// Three different failures have to end alike: state 0, a hidden login panel and one message box
// whose button asks for the list again.
TEST_F(LoginSceneUiTest, AFailedListOrOneWithoutServersAsksAgainThroughAMessageBox) {
    struct Case {
        const char* name;
        std::function<void(LoginSceneUiTest&)> fail;
    } cases[] = {
        {"no answer", [](LoginSceneUiTest& t) { t.failList(); }},
        {"not JSON", [](LoginSceneUiTest& t) { t.answer("platId=", "<html>"); }},
        {"no group with servers",
         [](LoginSceneUiTest& t) {
             // This reply is valid JSON with an open group, but no group carries a server array,
             // so there is nothing to offer.
             t.answerList(json::array({{{"openserver", 1}}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        auto screen = showLogin();
        c.fail(*this);
        EXPECT_EQ(screen->state, 0);
        EXPECT_FALSE(shown(*screen, "loginPanel"));
        auto box = BaseDialog::topDialog();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->className(), "CommonMsgBoxDialog");
        EXPECT_EQ(box->field<engine::Label>("lbDesc")->string(), getlocal("connect_error"));
        EXPECT_FALSE(box->findField("closeButton")->isVisible()) << "the list is the only way on";
        // A second failure adds no second box.
        runFor(0.5);
        ASSERT_TRUE(tap(*box, "msgBoxButton1"));
        // The button press sent a new request; this failure uses it up, and the box it raises has
        // to be the only one.
        c.fail(*this);
        EXPECT_EQ(BaseDialog::showingDialog().size(), 1u);
        runFor(0.5);
        ASSERT_TRUE(tap(*BaseDialog::topDialog(), "msgBoxButton1"));
        answerList(listOf({1, 2}));
        EXPECT_EQ(BaseDialog::showingDialog().size(), 0u);
        EXPECT_EQ(screen->state, 1);
        // One request came from showing the screen and one from each of the two button presses.
        EXPECT_EQ(urlsWith("platId=").size(), 3u);
        TearDown();
    }
}

// Counts the passes of the reply pump.
class CountingSocket : public engine::FakeSocketService {
  public:
    void getData() override {
        // The call is passed on after counting, so the fake goes on working as it does without the
        // counter.
        ++passes;
        FakeSocketService::getData();
    }
    int passes = 0;
};

// Checks that a login screen does not start a second pump beside a running one, and that the pump
// does not belong to the screen that started it.
TEST_F(LoginSceneUiTest, OneReplyPumpRunsForTheAppWhateverLoginScreenCameAfterALogout) {
    auto socket = std::make_shared<CountingSocket>();
    engine::SocketService::install(socket);
    SocketHelper::instance().startReplyPump();  // the app's start
    auto first = showLogin();
    answerList(listOf({1}));
    first->removeFromParent();
    first.reset();
    auto second = showLogin();
    answerList(listOf({1}));
    // Zeroed after the list is answered, because deliver() ticks the socket helper outside the
    // frames and those passes must not count.
    socket->passes = 0;
    runFrames(3);
    // Three frames give three passes with one pump; a second one started by either screen would
    // raise the number.
    EXPECT_EQ(socket->passes, 3);
    // Without the app's, the first screen that gets a list starts it, and the pump outlives the screen.
    SocketHelper::instance().stopReplyPump();
    second->removeFromParent();
    auto third = showLogin();
    answerList(listOf({1}));
    third->removeFromParent();
    // The screen that started the pump is let go before the count, so the two passes below cannot
    // depend on it.
    third.reset();
    socket->passes = 0;
    runFrames(2);
    EXPECT_EQ(socket->passes, 2);
}

TEST_F(LoginSceneUiTest, TheServerDialogHidesTheLogoAndInfoUntilItIsLeftByAnyWay) {
    auto logo = std::make_shared<engine::Sprite>();
    scene->addChild(logo);
    auto screen = show<LoginSceneUi>(logo);
    answerList(listOf({1, 2}));
    // The three ways share one screen, so each turn also shows that the logo and the info panel
    // came back and can be hidden again.
    for (const char* way : {"backButton", "server", "account"}) {
        SCOPED_TRACE(way);
        // The account has to be stored before the dialog opens, as its list of remembered accounts
        // must have a cell to tap.
        if (std::string(way) == "account") SaveSignedAccountInfo("100", "Ann", "1", "2", "GUEST_a", "0");
        ASSERT_TRUE(tap(*screen, "buttonSelectServer"));
        auto dialog = std::dynamic_pointer_cast<LoginSelectServerDialog>(BaseDialog::topDialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(logo->isVisible());
        EXPECT_FALSE(shown(*screen, "infoPanel"));
        if (std::string(way) == "backButton") {
            ASSERT_TRUE(tap(*dialog, "backButton"));
        } else {
            ListView* list = std::string(way) == "server" ? dialog->serverList() : dialog->recentList();
            // A list cell is a holder whose first child is the real cell. The servers run from the
            // newest down, so the last one is zone 1 of the two listed.
            auto* cell = dynamic_cast<BaseUi*>(list->cells().back()->children().front().get());
            ASSERT_TRUE(tap(*cell, "ServerButton"));
        }
        EXPECT_EQ(BaseDialog::showingDialog().size(), 0u);
        EXPECT_TRUE(logo->isVisible());
        EXPECT_TRUE(shown(*screen, "infoPanel"));
    }
    // The last two chose zone 1 (the oldest server; then the account's): the bar follows.
    EXPECT_EQ(base().curZoneID, 1);
    EXPECT_EQ(screen->field<engine::Label>("serverName")->string(), "Harbour 1");
    EXPECT_EQ(mark(*screen), "HOT");
}

// With no plug-in id stored, enabling the automatic login stores "000000". The list's arrival then
// logs in with the configured default user name, opens one connection and shows the wait display,
// without any tap.
TEST_F(LoginSceneUiTest, TheAutomaticLoginTakesTheDevelopmentAccountForEmptyFields) {
    LoginSceneUi::enableAutoLogin();
    EXPECT_EQ(fakes().store->getString("login_pluginId"), "000000");
    showLogin();
    answerList(listOf({1, 2}));
    EXPECT_FALSE(LoginSceneUi::isAuto);
    EXPECT_EQ(Player::instance().getPid(), loginCfg::instance().defaultUserName());
    EXPECT_EQ(fakes().socket->connects().size(), 1u);
    EXPECT_TRUE(base().isWaitShown());
    TearDown();

    // A stored plug-in id stays; the automatic login follows it.
    SetUp();
    fakes().store->setString("login_pluginId", "0");
    LoginSceneUi::enableAutoLogin();
    EXPECT_EQ(fakes().store->getString("login_pluginId"), "0");
    showLogin();
    answerList(listOf({1, 2}));
    // With the stored id "0" the arrival of the list leads to no connection, unlike the case
    // above.
    EXPECT_TRUE(fakes().socket->connects().empty());
}

// The request outlives the screen that sent it, so its callback runs with the screen gone and must
// leave the zone and the server table untouched.
TEST_F(LoginSceneUiTest, AListThatArrivesAfterTheScreenIsGoneDoesNothing) {
    auto screen = showLogin();
    screen->removeFromParent();
    // The scene's hold on the screen ended with the removal; this drops the test's own, so nothing
    // here keeps the screen alive when the answer comes.
    screen.reset();
    answerList(listOf({1, 2}));
    EXPECT_FALSE(base().curZoneID);
    EXPECT_EQ(serverCfg().serverTable(), json::array());
}

}  // namespace
}  // namespace login_screen_test

// The login screen's account panel: the login press, the errors it hears, the registration box and the
// password change at the gate; the remembered password lives in the secure store only.

#include "LoginScreenFixture.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/platform/default/DefaultHelper.h"
#include "app/ui/login/LoginRegistUserDialog.h"
#include "engine/core/SecureRandom.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/Button.h"

namespace login_screen_test {
namespace {

// Drives the login screen's account panel over fake settings, secure store, HTTP and socket.
// accountPanel() brings the screen to its starting point: the server list is answered first, then
// the panel is opened. The account name goes to the plain settings and the password to the secure
// store, and the tests look for stray copies of it in the settings, the scene dump and the log.
// Tests with a table call SetUp() and TearDown() around each row, so that toasts, stores and
// requests start empty every time.
class AccountPanelTest : public LoginScreenTest {
  protected:
    // The screen with its server list (zone 2 chosen), on the account panel.
    std::shared_ptr<LoginSceneUi> accountPanel() {
        // The answered list also fixes the zone that later requests carry: the password change
        // below ends in zoneid=2.
        auto screen = showLogin();
        answerList(listOf({1, 2}));
        EXPECT_TRUE(tap(*screen, "buttonServerList"));
        EXPECT_TRUE(shown(*screen, "userPanel"));
        return screen;
    }
    // The values of the plain settings that a login writes.
    std::string allSettings() const {
        std::string all;
        // The plain store is also asked for the password's key, so a password written to the wrong
        // store would be found. The bars keep neighbouring values from running together into a
        // false match.
        for (const char* key : {"account_uname", "account_passward", "login_pluginId", "userConfig"})
            all += fakes().store->getString(key) + "|";
        return all;
    }
    // Returns the box as a plain dialog, and the tests press its buttons by name: msgBoxButton2
    // confirms and msgBoxButton1 cancels.
    std::shared_ptr<BaseDialog> registrationBox(LoginSceneUi& screen) {
        EXPECT_TRUE(tap(screen, "buttonRegist"));
        auto box = BaseDialog::topDialog();
        EXPECT_NE(box, nullptr);
        EXPECT_EQ(box->parent(), &screen) << "on the screen itself";
        return box;
    }
};

TEST_F(AccountPanelTest, TheRememberedAccountFillsThePanelBeforeAnyPress) {
    // Both stores are filled before the screen is built, since the fields must have their text
    // without any press.
    fakes().store->setString("account_uname", "ann");
    fakes().secrets->set("account_passward", "pw-1");
    auto screen = showLogin();
    EXPECT_EQ(box(*screen, "inputUserName").text(), "ann");
    // Despite its name, oldPassinput holds the account name, so it gets "ann" as well.
    EXPECT_EQ(box(*screen, "oldPassinput").text(), "ann");
    EXPECT_EQ(box(*screen, "inputPassword").text(), "pw-1");
    EXPECT_TRUE(box(*screen, "inputPassword").isPasswordEnabled());
    // The dump is the whole scene as text; a password field must not give its content away there.
    EXPECT_EQ(engine::dumpScene(*scene).find("pw-1"), std::string::npos);
}

TEST_F(AccountPanelTest, ALoginWithoutANameOrPasswordSendsAndRemembersNothing) {
    for (const auto& [name, password] : {std::pair{"ann", ""}, {"", "pw-1"}}) {
        SCOPED_TRACE(std::string(name) + "/" + password);
        // gtest has already run SetUp() once and will run TearDown() once more after the last row,
        // so both must bear being called again.
        SetUp();
        auto screen = accountPanel();
        box(*screen, "inputUserName").setText(name);
        box(*screen, "inputPassword").setText(password);
        ASSERT_TRUE(tap(*screen, "buttonLogin"));
        EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("error_user_pwd_none")});
        EXPECT_TRUE(fakes().socket->connects().empty());
        EXPECT_FALSE(fakes().store->contains("account_uname"));
        // The list of writes is checked and not a stored value, so saving an empty password would
        // fail the test too.
        EXPECT_TRUE(fakes().secrets->writes().empty());
        EXPECT_TRUE(shown(*screen, "userPanel"));
        TearDown();
    }
}

TEST_F(AccountPanelTest, ALoginRemembersTheNameInSettingsAndThePasswordInTheSecureStoreOnly) {
    auto screen = accountPanel();
    box(*screen, "inputUserName").setText("ann");
    box(*screen, "inputPassword").setText("pw&1");
    ASSERT_TRUE(tap(*screen, "buttonLogin"));
    EXPECT_EQ(fakes().store->getString("account_uname"), "ann");
    EXPECT_EQ(fakes().store->getString("login_pluginId"), "000000");
    EXPECT_EQ(fakes().secrets->get("account_passward"), "pw&1");
    // The joined settings include the password's own key, so this fails if the password also lands
    // in the plain store.
    EXPECT_EQ(allSettings().find("pw&1"), std::string::npos);
    EXPECT_EQ(Player::instance().getPid(), "ann");
    // No reply has come yet, so the wait display must still be up while the one connection is
    // open.
    EXPECT_TRUE(base().isWaitShown());
    ASSERT_EQ(fakes().socket->connects().size(), 1u) << "the game login runs";
    EXPECT_TRUE(PlatformManager::instance().getDefaultHelper().isLoggingIn());
}

TEST_F(AccountPanelTest, AnErrorShowsThePanelAndTellsAWrongPasswordATakenNameARefusalAndAnUnreachableServer) {
    struct Case {
        // An empty optional stands for an error reported without any code; such a row expects no
        // toast.
        std::optional<long long> code;
        // The value of isRegist before the error. It decides how the wrong-password code reads:
        // during a registration the name is taken, otherwise the password is wrong.
        bool registered;
        std::string toast;  // empty: none
    } cases[] = {
        {DefaultHelper::kWrongPassword, true, getlocal("login_same_name")},
        {DefaultHelper::kWrongPassword, false, getlocal("error_pwd_error")},
        {DefaultHelper::kConnectFailed, false, getlocal("connect_error")},
        {DefaultHelper::kNoReply, true, getlocal("connect_error")},
        {-36, false, getlocal("error_code_-36")},
        // A refusal whose code has no text of its own names the code, as every request's refusal does.
        {-110, false, getlocal("error_server_refused", {"-110"})},
        {DefaultHelper::kOperatorMessage, false, ""},
        {kDroppedRet, false, ""},
        {std::nullopt, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code ? std::to_string(*c.code) : "no code");
        SetUp();
        auto screen = showLogin();
        answerList(listOf({1}));
        screen->isRegist = c.registered;
        // The wait display is raised first, so that the check below proves that onError() takes it
        // down.
        base().setWait();
        screen->onError(c.code);
        EXPECT_FALSE(base().isWaitShown());
        EXPECT_EQ(toasts(), c.toast.empty() ? std::vector<std::string>{} : std::vector{c.toast});
        // Only the wrong-password code ends a registration. In the first row true becomes false,
        // while kNoReply and the row without a code leave it true.
        EXPECT_EQ(screen->isRegist, c.registered && c.code != DefaultHelper::kWrongPassword);
        EXPECT_EQ(screen->state, 2);
        TearDown();
    }
}

TEST_F(AccountPanelTest, RegistrationProposesAnAccountThatTheConfirmPutsIntoThePanel) {
    // The sizes of the two ranges: 900000000 possible numbers for names and 900000 for passwords.
    const std::uint64_t names = 999999999 - 100000000 + 1, passwords = 999999 - 100000 + 1;
    // The name is drawn first, then the password. Each raw value is one full range too large and
    // must wrap: 23456789 is left and added to 100000000, which gives r123456789, and 554321 added
    // to 100000 gives 654321.
    engine::SecureRandom::install(std::make_shared<engine::FixedSecureRandom>(
        std::vector<std::uint64_t>{names + 23456789, passwords + 554321}));
    auto screen = accountPanel();
    auto box = registrationBox(*screen);
    ASSERT_TRUE(screen->isRegist);
    const std::string dump = engine::dumpScene(*scene);
    EXPECT_NE(dump.find("r123456789"), std::string::npos);
    EXPECT_EQ(dump.find("654321"), std::string::npos) << "the proposed password stays out of the dump";
    runFor(0.5);
    ASSERT_TRUE(tap(*box, "msgBoxButton2"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("login_regist_ok")});
    // The local variable box hides the fixture's function of that name, hence the qualified call.
    EXPECT_EQ(LoginScreenTest::box(*screen, "inputUserName").text(), "r123456789");
    EXPECT_EQ(LoginScreenTest::box(*screen, "inputPassword").text(), "654321");
    EXPECT_TRUE(shown(*screen, "userPanel"));
    // The one requested address is the server list's, from accountPanel().
    EXPECT_TRUE(fakes().http->requestedUrls().size() == 1 && fakes().socket->connects().empty())
        << "the registration itself sends nothing";

    // Cancel only closes the box.
    engine::SecureRandom::install(nullptr);
    box = registrationBox(*screen);
    runFor(0.5);
    ASSERT_TRUE(tap(*box, "msgBoxButton1"));
    EXPECT_EQ(BaseDialog::showingDialog().size(), 0u);
    // The second box proposed an account of its own; after the cancel the panel must still hold
    // the first one.
    EXPECT_EQ(LoginScreenTest::box(*screen, "inputUserName").text(), "r123456789");
}

TEST_F(AccountPanelTest, ThePasswordChangeSendsEncodedValuesInOrderAndLogsNoneOfThem) {
    fakes().store->setString("account_uname", "ann");
    auto screen = accountPanel();
    ASSERT_TRUE(tap(*screen, "buttonChangePass"));
    EXPECT_TRUE(shown(*screen, "changePasswordPanel"));
    EXPECT_EQ(box(*screen, "oldPassinput").text(), "ann");
    // The fields are shifted against their names: oldPassinput is sent as username, newPassinput
    // as oldpassword and againPassinput as newpassword.
    box(*screen, "newPassinput").setText("a&b=c%");
    box(*screen, "againPassinput").setText("n=1&x%2");
    ASSERT_TRUE(tap(*screen, "buttonModify"));
    const auto sent = urlsWith("/gucenter/updatepwd.php");
    ASSERT_EQ(sent.size(), 1u);
    // Without encoding, the & and = inside the passwords would split the query into other
    // parameters. In the values & becomes %26, = becomes %3D and % becomes %25, so "x%2" is sent
    // as "x%252".
    EXPECT_EQ(sent[0],
              "http://127.0.0.1:8480/gucenter/updatepwd.php?username=ann&oldpassword=a%26b%3Dc%25"
              "&newpassword=n%3D1%26x%252&zoneid=2");
    answer("updatepwd.php", R"({"ret":0})");
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("login_modify_success")});
    // After success the new password is put into the login field and the secure store, so the next
    // login does not use the old one.
    EXPECT_EQ(box(*screen, "inputPassword").text(), "n=1&x%2");
    EXPECT_EQ(fakes().secrets->get("account_passward"), "n=1&x%2");
    EXPECT_EQ(fakes().store->getString("account_uname"), "ann");
    EXPECT_EQ(allSettings().find("n=1"), std::string::npos);
    EXPECT_TRUE(shown(*screen, "userPanel"));
    // Each password is searched for both raw and encoded. The last entry ends in a question mark,
    // so a log line may name the page but not its query.
    for (const auto& line : logged)
        for (const char* secret : {"a&b", "a%26b", "n=1", "n%3D1", "updatepwd.php?"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(AccountPanelTest, ARefusedPasswordChangeKeepsThePanelWithItsFields) {
    struct Case {
        // Two codes have a message of their own. Any other code here, such as -7, and a reply that
        // is not JSON end in the general connection message.
        std::string reply;
        std::string toast;
    } cases[] = {
        {R"({"ret":-104})", "error_user_not_found"},
        {R"({"ret":-131})", "error_pwd_error"},
        {R"({"ret":-7})", "connect_error"},
        {"<html>busy</html>", "connect_error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        SetUp();
        auto screen = accountPanel();
        ASSERT_TRUE(tap(*screen, "buttonChangePass"));
        box(*screen, "oldPassinput").setText("ann");
        box(*screen, "newPassinput").setText("old");
        box(*screen, "againPassinput").setText("new");
        ASSERT_TRUE(tap(*screen, "buttonModify"));
        answer("updatepwd.php", c.reply);
        EXPECT_EQ(toasts(), std::vector<std::string>{getlocal(c.toast)});
        EXPECT_TRUE(shown(*screen, "changePasswordPanel"));
        // The typed values stay in place after a refusal, so the player can correct one field and
        // press again.
        EXPECT_EQ(box(*screen, "againPassinput").text(), "new");
        // The remembered password may only change once the server has accepted the new one.
        EXPECT_TRUE(fakes().secrets->writes().empty());
        TearDown();
    }
    // An empty field sends nothing.
    SetUp();
    auto screen = accountPanel();
    ASSERT_TRUE(tap(*screen, "buttonChangePass"));
    // Only the account name is filled in; both password fields are left empty, and the check
    // happens before any request is built.
    box(*screen, "oldPassinput").setText("ann");
    ASSERT_TRUE(tap(*screen, "buttonModify"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("error_pwd_none")});
    EXPECT_TRUE(urlsWith("updatepwd").empty());
}

TEST_F(AccountPanelTest, ThePanelsLeadToEachOtherAndTheBackImageToTheServerBar) {
    auto screen = accountPanel();
    // Text is put into the field while its panel is still hidden, so that the emptying on the way
    // in can be seen.
    box(*screen, "newPassinput").setText("stale");
    ASSERT_TRUE(tap(*screen, "buttonChangePass"));
    EXPECT_EQ(box(*screen, "newPassinput").text(), "") << "emptied on the way in";
    ASSERT_TRUE(tap(*screen, "buttonBack"));
    EXPECT_TRUE(shown(*screen, "userPanel"));
    auto* back = screen->field("backButton");
    const engine::Vec2 at =
        back->convertToWorldSpace({back->contentSize().width / 2, back->contentSize().height / 2});
    // Press and release are sent separately and not as one tap, because the image's size is
    // checked in between: 0.6 while held and 0.5 at rest. The panel changes with the release.
    touch.down(0, at);
    EXPECT_DOUBLE_EQ(back->scaleX(), 0.6);
    touch.up(0, at);
    EXPECT_DOUBLE_EQ(back->scaleX(), 0.5);
    EXPECT_TRUE(shown(*screen, "loginPanel"));
    EXPECT_FALSE(shown(*screen, "userPanel"));

    // The name is stored after the screen was built, so setDebugModel() has to read the settings
    // again to show it.
    fakes().store->setString("account_uname", "tester7");
    screen->setDebugModel();
    EXPECT_TRUE(shown(*screen, "userPanel"));
    EXPECT_EQ(box(*screen, "inputUserName").text(), "tester7");
}

}  // namespace
}  // namespace login_screen_test

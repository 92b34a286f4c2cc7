// The engineering mode's dialog: the account-name lookup and the login preparation, the update deletion,
// the two switches, the frame-rate display, the push test by platform, and the edition list.

#include <filesystem>

#include "app/config/PlatCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/loginCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/scenes/LoginScene.h"
#include "app/ui/debugModel/ChangeLanguageUi.h"
#include "app/ui/debugModel/DebugModelDialog.h"
#include "app/ui/login/LoginScreenFixture.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/FrameRateDisplay.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"

namespace login_screen_test {
namespace {

// Drives the engineering mode's dialog against a fake store, gate and platform bridge, and checks
// what it stores, toasts and writes on its buttons. Values are put into the store before open(),
// because the dialog fills its fields and titles from there. Where a test runs through a table
// with changing start values, it calls SetUp() and TearDown() itself around each case, so toasts
// and stored values do not carry over. DEBUG, the error-tips flag and the platform are shared by
// the whole process, so the tests set them at a chosen moment.
class DebugModelDialogTest : public LoginScreenTest {
  public:
    std::shared_ptr<DebugModelDialog> open() {
        auto dialog = BaseUi::make<DebugModelDialog>();
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    static std::string title(BaseUi& dialog, const char* button) {
        return dialog.field<engine::Button>(button)->titleText();
    }
    static std::string language(BaseUi& dialog) {
        return dialog.field<engine::Label>("languageState")->string();
    }
};

TEST_F(DebugModelDialogTest, TheLookupStoresItsKeysAtOnceAndTakesOnlyALineOfANameFromTheGate) {
    // Both stored keys must appear in their fields, while the out id has no stored value and shows
    // its placeholder.
    fakes().store->setString("DEBUG_MODEL_ZONEID", "2");
    fakes().store->setString("DEBUG_MODEL_UID", "100001");
    auto dialog = open();
    EXPECT_EQ(dialog->zoneIdTextField()->text(), "2");
    EXPECT_EQ(dialog->uidTextField()->text(), "100001");
    EXPECT_EQ(dialog->outIdTextField()->text(), "");
    EXPECT_EQ(dialog->outIdTextField()->placeHolder(), "out id");
    EXPECT_EQ(dialog->field<engine::Button>("changeLanguageButton")->titleText(), "changeLanguage");

    // The space and the ampersand must arrive escaped, as 10%200%261. A bare ampersand would end
    // the uid and begin another query parameter.
    dialog->uidTextField()->setText("10 0&1");
    ASSERT_TRUE(tap(*dialog, "uidToOutIdButton"));
    EXPECT_EQ(urlsWith("getname.php"),
              std::vector<std::string>{"http://127.0.0.1:8480/gucenter/getname.php?uid=10%200%261&zoneid=2"});
    EXPECT_EQ(fakes().store->getString("DEBUG_MODEL_UID"), "10 0&1") << "stored before the answer";
    answer("getname.php", "user101");
    EXPECT_EQ(dialog->outIdTextField()->text(), "user101");

    // One byte over the limit; a name of 64 is accepted further down.
    const std::string tooLong(65, 'a');
    // Refused are a line break, an excess length, a control character, an empty answer and a UTF-8
    // lead byte without its continuation.
    for (const std::string& bad : {std::string("two\nlines"), tooLong,
                                   std::string("\x01"
                                               "x"),
                                   std::string(""), std::string("\xC3")}) {
        SCOPED_TRACE(bad);
        ASSERT_TRUE(tap(*dialog, "uidToOutIdButton"));
        answer("getname.php", bad);
        // The good name from the first answer has to survive each bad one.
        EXPECT_EQ(dialog->outIdTextField()->text(), "user101");
    }
    EXPECT_TRUE(DebugModelDialog::isAccountName(std::string(64, 'a')));
    // Letters of several bytes are allowed as long as the encoding is complete.
    EXPECT_TRUE(DebugModelDialog::isAccountName("船長-7"));

    // An answer after the dialog closed is dropped.
    ASSERT_TRUE(tap(*dialog, "uidToOutIdButton"));
    // The test drops its own reference and lets the closing run out before answering, so the reply
    // finds no open dialog. There is nothing to compare: the test passes when the late answer does
    // no harm.
    dialog->close();
    dialog.reset();
    runFor(0.5);
    answer("getname.php", "late");
}

TEST_F(DebugModelDialogTest, TheLoginPreparationPutsTheNameIntoTheLoginScreensAccountPanel) {
    auto loginScene = std::make_shared<LoginScene>();
    engine::Director::instance().replaceScene(loginScene);
    // Keeps the fixture's scene the same as the one the director runs.
    scene = loginScene;
    auto* screen = dynamic_cast<LoginSceneUi*>(loginScene->loginSceneUi.get());
    ASSERT_NE(screen, nullptr);
    auto dialog = open();
    ASSERT_TRUE(tap(*dialog, "loginButton"));
    // With an empty out id the press only toasts, and the dialog stays open for another try.
    EXPECT_EQ(toasts(), std::vector<std::string>{"Logon account cannot be empty"});
    EXPECT_EQ(BaseDialog::showingDialog().size(), 1u);

    dialog->outIdTextField()->setText("tester7");
    ASSERT_TRUE(tap(*dialog, "loginButton"));
    // A valid name has to do three things: be stored as the account name, close the dialog, and
    // bring the login screen to the state whose input box shows it.
    EXPECT_EQ(fakes().store->getString("account_uname"), "tester7");
    EXPECT_TRUE(BaseDialog::showingDialog().empty());
    EXPECT_EQ(screen->state, 2);
    EXPECT_EQ(box(*screen, "inputUserName").text(), "tester7");
}

TEST_F(DebugModelDialogTest, TheUpdateDeletionRemovesTheVersionFolderAndResetsTheCodes) {
    const auto folder = engine::FileUtils::instance().writablePath() / getPlatVersion();
    // The folder gets a subfolder, so the deletion has to be recursive to succeed.
    std::filesystem::create_directories(folder / "UpdatePlist");
    fakes().store->setString("current-version-code", "12");
    auto dialog = open();
    ASSERT_TRUE(tap(*dialog, "deleteUpdateButton"));
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(fakes().store->getString("current-version-code"), "0");
    // This code was not set by the test, so the zero shows that both codes are written.
    EXPECT_EQ(fakes().store->getString("current-version-svn"), "0");
    EXPECT_EQ(toasts(), std::vector<std::string>{"delete update success, restart game."});
}

TEST_F(DebugModelDialogTest, TheSwitchesFlipTheirStoredValuesAndTheirTitlesSayWhatAPressWillDo) {
    struct Tips {
        // No value means the switch was never stored, which must count as off: the title then
        // offers to open the tips.
        std::optional<long long> stored;
        long long after;
        bool flag;
        std::string before, title, toast;
    } tips[] = {
        {std::nullopt, 1, true, "open error tips", "close error tips", "open success, is effected."},
        {1, 0, false, "close error tips", "open error tips", "close success, is effected."},
    };
    for (const Tips& c : tips) {
        SCOPED_TRACE(c.before);
        // Each case starts from a fresh fixture, which the exact toast list below depends on. The
        // framework calls SetUp() before the body and TearDown() after it as well, so both must
        // stand being called repeatedly.
        SetUp();
        if (c.stored) fakes().store->setInteger("_ERROR_TIPS_ENABLED_", *c.stored);
        auto dialog = open();
        EXPECT_EQ(title(*dialog, "errorTipsButton"), c.before);
        ASSERT_TRUE(tap(*dialog, "errorTipsButton"));
        EXPECT_EQ(fakes().store->getInteger("_ERROR_TIPS_ENABLED_", 0), c.after);
        // The running flag has to change together with the stored value, since the toast says the
        // change is already in effect.
        EXPECT_EQ(_ERROR_TIPS_ENABLED_, c.flag);
        EXPECT_EQ(title(*dialog, "errorTipsButton"), c.title);
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        // The next start reads the switch back.
        loadBuildConfig();
        EXPECT_EQ(_ERROR_TIPS_ENABLED_, c.flag);
        TearDown();
    }

    SetUp();
    // The markers are read between their own SetUp() and TearDown(), because the table below needs
    // them before its first case begins.
    const long long shownMarker = loginCfg::instance().skipShownMarker();
    const long long hidden = loginCfg::instance().skipHiddenMarker();
    // If the shown marker were 0, the third case below would be the same value as the first with a
    // different expected result.
    ASSERT_NE(shownMarker, 0);
    TearDown();
    // The press swaps the two markers. A stored value that is neither of them, such as 0 or 5,
    // reads as hidden and is left untouched by the press.
    struct Skip {
        long long stored, after;
        std::string before, title;
    } skips[] = {
        {shownMarker, hidden, "closeJOLButton", "openJOLButton"},
        {hidden, shownMarker, "openJOLButton", "closeJOLButton"},
        {0, 0, "openJOLButton", "openJOLButton"},
        {5, 5, "openJOLButton", "openJOLButton"},
    };
    for (const Skip& c : skips) {
        SCOPED_TRACE(c.stored);
        SetUp();
        // Stored before the dialog opens, since the title is checked before anything is pressed.
        fakes().store->setInteger("JUMP_OVER_LEAD", c.stored);
        auto dialog = open();
        EXPECT_EQ(title(*dialog, "openJOLButton"), c.before);
        ASSERT_TRUE(tap(*dialog, "openJOLButton"));
        EXPECT_EQ(fakes().store->getInteger("JUMP_OVER_LEAD", 0), c.after);
        EXPECT_EQ(title(*dialog, "openJOLButton"), c.title);
        TearDown();
    }
}

TEST_F(DebugModelDialogTest, TheFrameRateShowsOnTopOfTheSceneForTheRestOfTheRun) {
    auto dialog = open();
    ASSERT_TRUE(tap(*dialog, "showFPSButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"show fps, only current session effected."});
    // A second of frames gives the counter something to measure before its text is read.
    runFor(1);
    auto* counter = engine::FrameRateDisplay::counter();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->parent(), scene.get());
    EXPECT_EQ(counter->localZOrder(), engine::FrameRateDisplay::kZOrder);
    EXPECT_EQ(counter->string(), "FPS 60.0");
    // A new scene gets it too; a second press changes nothing.
    auto next = std::make_shared<engine::Scene>();
    engine::Director::instance().replaceScene(next);
    runFrames(1);
    // The counter itself has moved to the new scene; the pointer taken before the change is still
    // the one in use.
    EXPECT_EQ(counter->parent(), next.get());
    engine::FrameRateDisplay::show();
    EXPECT_EQ(engine::FrameRateDisplay::counter(), counter);
}

TEST_F(DebugModelDialogTest, ThePushTestSendsALocalNotificationOnIosAndTellsOtherPlatformsItCannot) {
    // The texts are compared letter by letter, spelling included, so they must change together
    // with the dialog's own.
    struct Case {
        engine::TargetPlatform target;
        std::string toast;
        bool pushed;
    } cases[] = {
        {engine::TargetPlatform::IPhone, "pushed, please look after 2s, is not recived, means fail.", true},
        {engine::TargetPlatform::Android, "android can't test push.", false},
        {engine::TargetPlatform::MacOS, "mac(player) can't test push.", false},
        {engine::TargetPlatform::Linux, "mac(player) can't test push.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.target));
        SetUp();
        // Comes after SetUp() and before open(), so the dialog runs on the chosen platform from
        // its first frame.
        PlatformManager::reload(c.target);
        auto dialog = open();
        // Counted after opening, so bridge calls made while the dialog opens are not taken for the
        // push.
        const std::size_t before = fakes().bridge->calls().size();
        ASSERT_TRUE(tap(*dialog, "pushTestButton"));
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        const auto& calls = fakes().bridge->calls();
        ASSERT_EQ(calls.size(), before + (c.pushed ? 1 : 0));
        if (c.pushed) {
            EXPECT_EQ(calls.back().method, "pushMessage");
            // The delay of 2 in the call matches the 2s that the toast tells the tester to wait.
            EXPECT_EQ(
                calls.back().args,
                (json{{"fireDate", 2}, {"tag", 3}, {"msg", "you recived push message"}, {"key", "oil"}}));
        }
        TearDown();
    }
}

TEST_F(DebugModelDialogTest, TheEditionListMarksTheRunningEditionAndAChoiceChangesOnlyTheLine) {
    auto dialog = open();
    EXPECT_EQ(language(*dialog), "currentLanguage: en");
    ASSERT_TRUE(tap(*dialog, "changeLanguageButton"));
    runFor(0.5);
    auto list = std::dynamic_pointer_cast<ChangeLanguageUi>(BaseDialog::topDialog());
    ASSERT_NE(list, nullptr);
    auto keys = platCfg().keys();
    // The list is expected in sorted order, so the keys are sorted here before being compared row
    // by row.
    std::ranges::sort(keys);
    const auto& rows = list->listView()->items();
    ASSERT_EQ(rows.size(), keys.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(rows[i]->name(), keys[i]);
        auto* inner = rows[i]->getChildByName<engine::Panel>("rowPanel");
        const bool running = keys[i] == getPlatId();
        // Yellow marks the one running edition; every other row must be black.
        EXPECT_EQ(inner->backgroundColor(),
                  running ? (engine::Color3B{255, 255, 0}) : (engine::Color3B{0, 0, 0}));
    }
    auto* row = list->listView()->items()[0]->getChildByName("rowPanel");
    // Pins the first key, because the column text and the language expected below belong to this
    // edition alone.
    ASSERT_EQ(keys[0], "p11002001");
    EXPECT_EQ(row->getChildByName<engine::Label>("column3")->string(), "w7");
    ASSERT_TRUE(touch.tap(row->getChildByName("changeButton")));
    // A choice is written to the store and to the language line and closes the list, while the
    // running id stays as it was.
    EXPECT_EQ(fakes().store->getString("DEBUGMODEL_PLATID"), "p11002001");
    EXPECT_EQ(language(*dialog), "currentLanguage: hk");
    EXPECT_EQ(getPlatId(), "pdevsdk_en") << "the running edition stays";
    EXPECT_EQ(BaseDialog::topDialog(), dialog);

    // Outside the development build the button does nothing.
    DEBUG = 1;
    // The press is still delivered, so the dialog remaining on top shows that the button itself
    // declines.
    ASSERT_TRUE(tap(*dialog, "changeLanguageButton"));
    EXPECT_EQ(BaseDialog::topDialog(), dialog);
}

TEST_F(DebugModelDialogTest, TheHiddenEntryOpensTheDialogOnlyWhileTheBuildIsNoRelease) {
    // The entry also needs this stored marker; with it in place DEBUG alone decides between the
    // two rounds.
    fakes().store->setInteger(LoginScene::kTestEnvironmentKey, loginCfg::instance().engineeringMarker());
    for (int debug : {2, 0}) {
        SCOPED_TRACE(debug);
        auto loginScene = std::make_shared<LoginScene>();
        engine::Director::instance().replaceScene(loginScene);
        scene = loginScene;
        // Set after the scene is built and before the touch, so the outcome depends on the value
        // at the time of the gesture.
        DEBUG = debug;
        const auto centre = testing_support::TouchDriver::centreOf(*loginScene->deleteUpdateResourceButton);
        // The gesture starts on the update button and ends at another point, so it is a drag and
        // not a tap on the button.
        touch.down(1, centre);
        touch.up(1, {320, 480});
        auto top = BaseDialog::topDialog();
        // With no dialog at all the left side is false, so the round with DEBUG at 0 needs no
        // separate null check.
        EXPECT_EQ(top && top->className() == "DebugModelDialog", debug != 0);
        // Closes the dialog of the first round, which the second would otherwise find on top, and
        // sets DEBUG back to 2.
        BaseDialog::closeAllDialog();
        DEBUG = 2;
    }
}

}  // namespace
}  // namespace login_screen_test

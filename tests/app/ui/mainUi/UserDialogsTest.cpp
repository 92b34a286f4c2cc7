// The player detail sheet and the rename dialog: how they close, what the sheet shows of the player, and
// the rename's checks and the server's answer.

#include "MainUiFixture.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/ui/mainUi/MainUserDetailDialog.h"
#include "app/ui/mainUi/MainUserRenameDialog.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

using nlohmann::json;

namespace main_ui_test {
namespace {

// A fixed server time from which the stored refill times are set, so that the expected countdowns
// are exact to the second.
constexpr long long kNow = 1'700'000'000;

// Each test starts from the same known player and a fixed clock, opens a dialog through `open`,
// and reads its labels or taps its controls. Server answers are played by hand: a tap sends the
// request to the fake socket, and `answer` then delivers the reply to the latest request.
class UserDialogsTest : public MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        base().serverTime = kNow;
        // Written over the player of the base fixture, whose level of 60, for example, becomes 3.
        // It must therefore follow the base SetUp.
        Player::instance().update({{"uid", 100001},
                                   {"nickname", "Admiral Loopback"},
                                   {"level", 3},
                                   {"exp", 300},
                                   {"gem", 1250},
                                   {"gold", 98000},
                                   {"vip", 2},
                                   {"country", 1},
                                   {"pic", 6},
                                   {"warpoint", 45210},
                                   {"tutorial", 10},
                                   {"oil", 100},
                                   {"oilst", kNow - 100},
                                   {"rob", 20},
                                   {"robst", kNow}});
    }
    // Makes and shows a dialog, then lets half a second pass before the test reads or taps it.
    template <class T>
    std::shared_ptr<T> open() {
        auto dialog = BaseUi::make<T>();
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    std::string text(BaseUi& ui, const std::string& label) {
        return ui.field<engine::Label>(label)->string();
    }
};

TEST_F(UserDialogsTest, TheDetailSheetShowsThePlayerAndItsRefills) {
    auto sheet = open<MainUserDetailDialog>();
    EXPECT_EQ(text(*sheet, "nicknameLabel"), "Admiral Loopback");
    EXPECT_EQ(text(*sheet, "levelLabel"), "3");
    // Level 4 asks for 630.
    EXPECT_EQ(text(*sheet, "progressLabel"), "300/630");
    // 300 of 630 is about 47.6 percent; the bar must hold the exact ratio and not a rounded one.
    EXPECT_NEAR(sheet->field<engine::ProgressTimer>("levelLoadingBar")->percentage(), 100.0 * 300 / 630,
                1e-9);
    EXPECT_EQ(text(*sheet, "idLabel"), "100001");
    EXPECT_EQ(text(*sheet, "gemLabel"), "1250");
    EXPECT_EQ(text(*sheet, "goldLabel"), "98000");
    EXPECT_EQ(text(*sheet, "dpsLabel"), "45210");
    EXPECT_EQ(text(*sheet, "countryLabel"), "Northern Union");
    EXPECT_NE(
        sheet->field<engine::Sprite>("vipLabelSprite2")->pictureName().find("commonPanelParts_txt_vip_2"),
        std::string::npos);
    EXPECT_EQ(sheet->field<engine::Sprite>("userPhotoSprite")->pictureName(),
              Player::instance().getIcon(nullptr, true));
    EXPECT_EQ(sheet->findField("vipLabelSprite2")->contentSize(), (engine::Size{30, 30}))
        << "its design size";
    // Oil: 100 stored 100 s ago, one more every 300 s up to 120; orders full.
    EXPECT_EQ(text(*sheet, "oilLabel"), "100/120");
    // Of the 300 s for the next oil 100 have passed, which leaves 200 s, or 00:03:20. The full
    // tank lacks 20: the first comes after those 200 s and the other 19 take 300 s each, so 200 +
    // 5700 = 5900 s, or 01:38:20.
    EXPECT_EQ(text(*sheet, "oliSpeedLabel"), "00:03:20");
    EXPECT_EQ(text(*sheet, "oliSpeedAllLabel"), "01:38:20");
    EXPECT_EQ(text(*sheet, "orderLabel"), "20/20");
    EXPECT_EQ(text(*sheet, "orderSpeedAllLabel"), "00:00:00");
    EXPECT_FALSE(sheet->findField("speedPanel")->isVisible());
    EXPECT_EQ(text(*sheet, "oilTitleLabel"), "Oil:");

    // A second later the times have moved on.
    base().serverTime = kNow + 1;
    // Moving the server time alone changes no label; the sheet needs running time to write its
    // texts again.
    runFor(1);
    EXPECT_EQ(text(*sheet, "oliSpeedLabel"), "00:03:19");

    // The top level compares with its own row.
    Player::instance().set("level", 100);
    runFor(1);
    // The experience is still 300, and the sheet takes up the new level while it stays open.
    EXPECT_EQ(text(*sheet, "progressLabel"), "300/" + levelCfg::row(100)["exp"].dump());
}

// The order of `opened` follows the order of the taps, and the sheet must survive all three of
// them, since its close button is tapped afterwards.
TEST_F(UserDialogsTest, TheDetailSheetClosesByItsFrameOrTheBackKeyAndItsButtonsOpenTheirScreens) {
    auto sheet = open<MainUserDetailDialog>();
    touch.tapAt({320, 300});
    EXPECT_TRUE(sheet->isRunning()) << "a tap beside the buttons does nothing";
    ASSERT_TRUE(tap(*sheet, "modifyButton"));
    ASSERT_TRUE(tap(*sheet, "systemButton"));
    ASSERT_TRUE(tap(*sheet, "TipsButton"));
    EXPECT_EQ(opened, (std::vector<std::string>{"MainUserRenameDialog", "OptionDialog", "StrongerDialog"}));
    ASSERT_TRUE(tap(*sheet, "CommonNewUi.closeButton"));
    EXPECT_FALSE(sheet->isRunning());

    // The back key closes it once no guide runs.
    Player::instance().set("tutorial", 5);
    // The same sheet refuses the back key at tutorial step 5 and accepts it at 10, so the step is
    // looked at when the key is pressed, not when the sheet opens.
    sheet = open<MainUserDetailDialog>();
    BaseDialog::androidKeyBack();
    EXPECT_TRUE(sheet->isRunning());
    Player::instance().set("tutorial", 10);
    BaseDialog::androidKeyBack();
    EXPECT_FALSE(sheet->isRunning());
}

// Two tables drive the one open dialog: names that are turned down before anything is sent, then
// answers that refuse a name which was sent. The accepted answer comes last, because it closes the
// dialog.
TEST_F(UserDialogsTest, TheRenameStartsWithTheNameChecksItAndReadsTheServersAnswer) {
    auto dialog = open<MainUserRenameDialog>();
    ASSERT_NE(dialog->input(), nullptr);
    EXPECT_EQ(dialog->input()->text(), "Admiral Loopback");
    EXPECT_EQ(dialog->input()->maxLength(), 15);
    EXPECT_EQ(dialog->input()->contentSize(), (engine::Size{250, 50}));
    EXPECT_EQ(dialog->input()->placeHolder(), "Tap to type");

    struct Check {
        const char* name;
        const char* toast;
    } checks[] = {{"", "Please enter a name."},
                  {"you bastard", "That text contains a word that is not allowed."},
                  {" Nemo", "That name cannot be used."}};
    for (const auto& c : checks) {
        SCOPED_TRACE(c.name);
        // Earlier toasts would still be on screen, and the comparison below wants this name's
        // toast alone.
        CommonDialogTool::removeAllTips();
        dialog->input()->setText(c.name);
        ASSERT_TRUE(tap(*dialog, "okButton"));
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        // These names are refused on the client, so no request may have gone out.
        EXPECT_TRUE(socket->requests().empty());
    }

    // Flags 1 and 4 have texts of their own. Another flag, such as 7, and a failed request, such
    // as `ret` -3 with no data, both give the general text.
    struct Answer {
        json data;
        int ret;
        const char* toast;
    } answers[] = {{{{"nameflag", 1}}, 0, "That name is taken."},
                   {{{"nameflag", 4}}, 0, "That name cannot be used."},
                   {{{"nameflag", 7}}, 0, "The name could not be changed."},
                   {json::object(), -3, "The name could not be changed."}};
    dialog->input()->setText("Nemo");
    for (const auto& a : answers) {
        SCOPED_TRACE(a.toast);
        CommonDialogTool::removeAllTips();
        // The dialog stays open after a refusal, and its button must send the same name again for
        // the next answer.
        ASSERT_TRUE(tap(*dialog, "okButton"));
        EXPECT_EQ(lastRequest()["cmd"], "user.changename");
        EXPECT_EQ(lastRequest()["params"], (json{{"nickname", "Nemo"}}));
        answer(a.data, a.ret);
        const auto shown = toasts();
        // Compares the newest toast; with none shown the text is empty, so the check fails without
        // reading from an empty list.
        EXPECT_EQ(shown.empty() ? "" : shown.back(), a.toast);
        EXPECT_TRUE(dialog->isRunning());
    }
    CommonDialogTool::removeAllTips();
    ASSERT_TRUE(tap(*dialog, "okButton"));
    // Flag 0 with the default `ret` of 0 is the success: one toast, and the dialog closes by
    // itself.
    answer({{"nameflag", 0}});
    EXPECT_EQ(toasts(), std::vector<std::string>{"Your name has been changed."});
    EXPECT_FALSE(dialog->isRunning());
}

TEST_F(UserDialogsTest, TheDiceRollsANameAnOutsideTapClosesWithoutARequestAndALateReplyDoesNothing) {
    auto dialog = open<MainUserRenameDialog>();
    ASSERT_TRUE(tap(*dialog, "diceImage"));
    // The roll only has to give some other name that is not empty; which one is left open.
    EXPECT_NE(dialog->input()->text(), "Admiral Loopback");
    EXPECT_FALSE(dialog->input()->text().empty());
    // This point lies outside the dialog, so the tap closes it and the rolled name is dropped
    // unsent.
    touch.tapAt({320, 100});
    runFrames(2);
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_TRUE(socket->requests().empty());
    dialog = open<MainUserRenameDialog>();
    BaseDialog::androidKeyBack();
    EXPECT_FALSE(dialog->isRunning()) << "the back key closes it too, once no guide runs";

    dialog = open<MainUserRenameDialog>();
    dialog->input()->setText("Nemo");
    ASSERT_TRUE(tap(*dialog, "okButton"));
    // The request is under way when the dialog closes. The test then gives up its own reference
    // too, so that it does not keep the dialog alive for the reply.
    dialog->close();
    dialog.reset();
    CommonDialogTool::removeAllTips();
    // With the dialog open this answer would bring the success toast, so an empty list shows that
    // the late reply was not acted on.
    answer({{"nameflag", 0}});
    EXPECT_TRUE(toasts().empty());
}

}  // namespace
}  // namespace main_ui_test

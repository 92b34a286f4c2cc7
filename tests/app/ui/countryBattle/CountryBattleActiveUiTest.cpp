// The camp battle's activity panel and dialog: the notice before a start, the standings and time left
// while a battle runs, the second at its end where the two readers part, the standings fill, the peak
// war's takeover of the dialog, and the peak war's clock in both modes.

#include <gtest/gtest.h>

#include "WarMapScreenTest.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/CountryBattle.h"
#include "app/models/ServerBattle.h"
#include "app/ui/countryBattle/CountryBattleActiveUi.h"
#include "app/ui/countryBattle/CountryBattleCountdownUi.h"
#include "app/ui/countryBattle/CountryBattleFeelingActiveUi.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;

// Drives the panel and the dialog side by side from one camp battle, so that a test can move the
// clock and compare what the two show at the same second. The battle starts 600 s after the
// fixture's now and lasts 1800 s.
class CountryBattleActiveUiTest : public testing_support::WarMapScreenTest {
  protected:
    void SetUp() override {
        WarMapScreenTest::SetUp();
        // The starts lie two days (172800 s) apart. A standing is [points, nodes, camp], and the
        // rows come in the order 3, 1, 2, so a label filled by row instead of by camp would show
        // the wrong number.
        map({{"activest", {s, s + 172800, s + 345600}},
             {"active", json::array({json::array({18400, 7, 3}), json::array({15200, 6, 1}),
                                     json::array({9800, 5, 2})})}});
    }
    // The frame after showing gives both a first update before their labels are read.
    void openBoth() {
        panel = show<CountryBattleActiveUi>();
        dialog = BaseUi::make<CountryBattleFeelingActiveUi>();
        dialog->show();
        runFrames(1);
    }
    static std::string text(BaseUi& ui, const std::string& label) {
        return ui.field<engine::Label>(label)->string();
    }
    static bool visible(BaseUi& ui, const std::string& node) { return ui.field(node)->isVisible(); }

    // Exactly 600 s ahead, so the countdown before the start has a known value.
    const double s = now + 600;
    std::shared_ptr<CountryBattleActiveUi> panel;
    std::shared_ptr<CountryBattleFeelingActiveUi> dialog;
};

TEST_F(CountryBattleActiveUiTest, TheNoticeBeforeAStartThenTheStandingsUntilTheEnd) {
    openBoth();
    EXPECT_EQ(text(*panel, "timeNumber"), formatSecond(600));
    EXPECT_EQ(text(*dialog, "timeNumber"), formatSecond(600));
    // BaseUi is the type through which one loop can read both the panel and the dialog.
    for (BaseUi* ui : {static_cast<BaseUi*>(panel.get()), static_cast<BaseUi*>(dialog.get())}) {
        EXPECT_FALSE(visible(*ui, "activePanel"));
        EXPECT_TRUE(visible(*ui, "showInfoPanel"));
        EXPECT_EQ(text(*ui, "showInfoLable"), getlocal("showInfoLableFont"));
    }
    EXPECT_TRUE(visible(*panel, "bigPanel"));

    // The start second already belongs to the battle: the countdown changes from the time until
    // the start to the full 1800 s.
    setClock(s);
    runFrames(1);
    for (BaseUi* ui : {static_cast<BaseUi*>(panel.get()), static_cast<BaseUi*>(dialog.get())}) {
        EXPECT_EQ(text(*ui, "timeNumber"), formatSecond(1800));
        EXPECT_TRUE(visible(*ui, "activePanel"));
        EXPECT_FALSE(visible(*ui, "showInfoPanel"));
        // Camp 1 stands in the second row and still fills label 1.
        EXPECT_EQ(text(*ui, "resFontLable1"), "15200");
        EXPECT_EQ(text(*ui, "resFontLable3"), "18400");
    }
    // The two write the same node count differently: the panel as a bare number, the dialog inside
    // a translated text.
    EXPECT_EQ(text(*panel, "NodeNumberLable2"), "5");
    EXPECT_EQ(text(*dialog, "NodeNumberLable2"), getlocal("countryNumber_font", {5}));

    // One frame at 1799 leaves 1 s on both. Without this step the dialog's kept text at 1800 could
    // not be told from a fresh one.
    setClock(s + 1799);
    runFrames(1);
    setClock(s + 1800);
    runFrames(1);
    EXPECT_EQ(text(*panel, "timeNumber"), formatSecond(0)) << "the older panel counts the end second in";
    EXPECT_TRUE(visible(*panel, "activePanel"));
    EXPECT_EQ(text(*dialog, "timeNumber"), formatSecond(1)) << "the dialog keeps what it showed";

    // One second past the end both agree again. The next start is still 170999 s away, so the
    // notice stays hidden too.
    setClock(s + 1801);
    runFrames(1);
    EXPECT_FALSE(visible(*panel, "bigPanel"));
    EXPECT_FALSE(visible(*panel, "showInfoPanel"));
    EXPECT_FALSE(visible(*dialog, "showInfoPanel"));
}

TEST_F(CountryBattleActiveUiTest, TheStandingsFill) {
    openBoth();
    setClock(s + 10);
    runFrames(1);
    // Camp 2 is left out on purpose. Rows 1 and 2 fill labels 1 and 3, while camp 2 keeps its 9800
    // points and 5 nodes from before.
    map({{"active", json::array({json::array({500, 2, 1}), json::array({400, 1, 3})})}});
    runFrames(1);
    EXPECT_EQ(text(*panel, "resFontLable1"), "500");
    EXPECT_EQ(text(*panel, "resFontLable3"), "400");
    EXPECT_EQ(text(*panel, "resFontLable2"), "9800") << "a camp the list lacks keeps its text";
    EXPECT_EQ(text(*dialog, "NodeNumberLable2"), getlocal("countryNumber_font", {5}));

    // An empty list is not the same as a list lacking a camp: here the points and node counts of
    // the three camps are reset to the placeholder in both views.
    map({{"active", json::array()}});
    runFrames(1);
    for (BaseUi* ui : {static_cast<BaseUi*>(panel.get()), static_cast<BaseUi*>(dialog.get())})
        for (int camp = 1; camp <= 3; ++camp) {
            EXPECT_EQ(text(*ui, "resFontLable" + std::to_string(camp)), CountryBattleActiveUi::kNoStanding);
            EXPECT_EQ(text(*ui, "NodeNumberLable" + std::to_string(camp)),
                      CountryBattleActiveUi::kNoStanding);
        }
}

TEST_F(CountryBattleActiveUiTest, WithoutStartTimesNothingCountsDownAndThePanelHides) {
    // SetUp has already filled a battle, so it has to be cleared before the two are opened.
    CountryBattle::instance().clear();
    openBoth();
    // No start times give an empty optional, which stays distinct from a countdown that has
    // reached 0.
    EXPECT_EQ(CountryBattleActiveUi::overTime(), std::nullopt);
    EXPECT_EQ(CountryBattleFeelingActiveUi::ShowTime(), std::nullopt);
    EXPECT_FALSE(visible(*panel, "bigPanel"));
    EXPECT_FALSE(visible(*panel, "showInfoPanel"));
    EXPECT_FALSE(visible(*dialog, "showInfoPanel"));
}

TEST_F(CountryBattleActiveUiTest, ARunningPeakWarFillsTheDialog) {
    // With the camp battle cleared, whatever the dialog shows must come from the peak war.
    CountryBattle::instance().clear();
    // Started 100 s ago, so 1800 - 100 = 1700 s remain. Camp 2 leads the list, and its 700 points
    // still belong in label 2.
    ModelCenter::instance().fill(
        {{"gcountrybattle",
          {{"activest", {now - 100}},
           {"active", json::array({json::array({700, 9, 2}), json::array({600, 8, 1})})}}}});
    openBoth();
    EXPECT_TRUE(visible(*dialog, "activePanel"));
    EXPECT_FALSE(visible(*dialog, "showInfoPanel"));
    EXPECT_EQ(text(*dialog, "resFontLable2"), "700");
    EXPECT_EQ(text(*dialog, "NodeNumberLable1"), getlocal("countryNumber_font", {8}));
    EXPECT_EQ(text(*dialog, "timeNumber"), formatSecond(1700));
    EXPECT_FALSE(visible(*panel, "bigPanel")) << "the older panel knows only the camp battle";
}

// Calls the static clock directly, without opening a widget. The default mode gives the seconds
// left of a running war, and the mode with true gives the seconds until a start at most 600 s
// ahead.
TEST_F(CountryBattleActiveUiTest, ThePeakWarsClockInBothModes) {
    const double S = now;
    struct Case {
        const char* name;
        json starts;
        // In the default mode 0 means that no listed war is running and -1 that there are no
        // starts. In the entrance mode 0 covers a war at or after its start, and -1 a start more
        // than 600 s ahead or an empty list. With two overlapping wars the first listed decides:
        // at S + 100, a first entry of S - 1000 leaves 1800 - 1100 = 700 s.
        double at, running, entrance;
    } cases[] = {
        {"at the start", {S}, S, 1800, 0},
        {"at the end", {S}, S + 1800, 0, 0},
        {"600 s before", {S}, S - 600, 0, 600},
        {"601 s before", {S}, S - 601, 0, -1},
        {"overlapping, the first decides", {S, S - 1000}, S + 100, 1700, 0},
        {"overlapping, the earlier listed second", {S - 1000, S}, S + 100, 700, 0},
        {"a start ahead listed first", {S + 300, S - 100}, S, 1700, 300},
        {"no start times", json::array(), S, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew in each round, so the starts of the case before no longer count.
        ServerBattle::instance().update({{"activest", c.starts}});
        setClock(c.at);
        EXPECT_EQ(CountryBattleCountdownUi::checkPeakWarTime(), c.running);
        EXPECT_EQ(CountryBattleCountdownUi::checkPeakWarTime(true), c.entrance);
    }
}

TEST_F(CountryBattleActiveUiTest, TheButtonFoldsTheBoxAndTheDialogClosesByButtonOrOutsideTap) {
    openBoth();
    EXPECT_EQ(dialog->actionType(), BaseDialog::kPopAction);
    EXPECT_TRUE(panel->showInfo());
    // The dialog was opened after the panel, so it is closed first to leave the panel's button
    // free for the tap.
    dialog->close();
    runFrames(1);
    // The first tap folds the box and the second brings it back. The flag and the background's
    // visibility have to change together.
    ASSERT_TRUE(tap(*panel, "countryAactiveButton"));
    EXPECT_FALSE(panel->showInfo());
    EXPECT_FALSE(visible(*panel, "backGround"));
    ASSERT_TRUE(tap(*panel, "countryAactiveButton"));
    EXPECT_TRUE(visible(*panel, "backGround"));

    panel->removeFromParent();
    dialog = BaseUi::make<CountryBattleFeelingActiveUi>();
    dialog->show();
    // Thirty frames instead of one give the opening action time to run before a tap is aimed at
    // the dialog.
    runFrames(30);
    ASSERT_TRUE(tap(*dialog, "backGround"));
    runFrames(1);
    EXPECT_NE(BaseDialog::getDialogForName("CountryBattleFeelingActiveUi"), nullptr) << "the body keeps it";
    // A point near the screen's corner, outside the body, where the same kind of tap does close
    // the dialog.
    touch.tapAt({20, 20});
    runFrames(1);
    EXPECT_EQ(BaseDialog::getDialogForName("CountryBattleFeelingActiveUi"), nullptr);

    // The outside tap closed the previous dialog, so the close button needs a new one.
    dialog = BaseUi::make<CountryBattleFeelingActiveUi>();
    dialog->show();
    runFrames(30);
    ASSERT_TRUE(tap(*dialog, "closeButton"));
    runFrames(1);
    EXPECT_EQ(BaseDialog::getDialogForName("CountryBattleFeelingActiveUi"), nullptr);
}

}  // namespace

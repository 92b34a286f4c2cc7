// The peak war's screens that sit beside the hub: the server panel in its host, the bracket reward
// dialog and the settlement card.

#include <gtest/gtest.h>

#include "ContestScreenTest.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/ui/contest/ContesResCell.h"
#include "app/ui/contest/ContestBalanceAccountsDialog.h"
#include "app/ui/contest/ContestServerResDialog.h"
#include "app/ui/contest/ContestServerUi.h"
#include "app/ui/contest/ContestTexts.h"
#include "engine/scene/Sprite.h"
#include "support/TimeZone.h"

namespace {

using nlohmann::json;

// Drives the server panel, the bracket reward dialog and the settlement card from two sources: the
// peak war's model, filled through peakMap, and the bracket and reward tables in GameConfigStore.
// SetUp gives a base state of level 45, one war start and last standings, and a test adds its own
// parts before it builds a screen. Filling merges at the top level, so standings from SetUp are
// still there after a test fills lastrank. Dialogs opened by name are replaced by empty ones that
// record their arguments, while the screens under test are real.
class ContestPeakPanelsTest : public testing_support::ContestScreenTest {
  protected:
    void SetUp() override {
        // The base fixture has to be ready before names are registered and models filled on top of
        // it.
        ContestScreenTest::SetUp();
        for (const char* name : {"CountryBattleDialog", "RankDialog", "ContestServerResDialog"})
            standIn(name);
        // Level 45 falls into the 40 to 49 bracket used below, which is the one expected when
        // lastglv is 0.
        Player::instance().set("level", 45);
        // A row of lastactive is score, a number shown with countryNumber_font, and camp id. The
        // order of the rows gives the place, so camp 2 is first with 8800.
        peakMap({{"activest", {s1}}, {"lastactive", {{8800, 12, 2}, {6100, 8, 3}, {3000, 5, 1}}}});
    }
    static void brackets(const json& battlelevel) {
        GameConfigStore::instance().set("globalCountryMapActiveCfg", "battlelevel", battlelevel);
    }
    // Both bounds belong to the bracket. The reward string is not a gift but the key of another
    // table in the same configuration, which holds the bands.
    static json bracket(int down, int up, const std::string& reward) {
        return {{"levelDown", down}, {"levelUp", up}, {"reward", reward}};
    }
    // Makes bands of a single rank keyed from "1", so bands(3) gives rows for ranks 1, 2 and 3.
    // The count is what lets a test tell which table was read.
    static json bands(int count) {
        json table = json::object();
        for (int n = 1; n <= count; ++n)
            table[std::to_string(n)] = {{"rankUp", n}, {"rankDown", n}, {"gift", "3_1000"}};
        return table;
    }
    // The panel is built against a host dialog and then added to it as a child. The host is kept
    // in the fixture, so a second call replaces the earlier host; the returned pointer is a
    // separate reference to the panel.
    std::shared_ptr<ContestServerUi> serverPanel() {
        hostDialog = BaseUi::make<testing_support::NamedDialog>("HostDialog");
        hostDialog->show();
        auto panel = ContestServerUi::create(*hostDialog);
        hostDialog->addChild(panel);
        runFrames(1);
        return panel;
    }
    std::shared_ptr<ContestServerResDialog> rewards() {
        auto dialog = BaseUi::make<ContestServerResDialog>();
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // Loads each cell before reading it, so the titles do not depend on which rows were already
    // built. No list view at all counts as no rows, which is the case outside every bracket.
    static std::vector<std::string> rowTitles(ContestServerResDialog& dialog) {
        std::vector<std::string> titles;
        if (!dialog.listView()) return titles;
        for (const auto& holder : dialog.listView()->cells()) {
            auto* cell = dynamic_cast<ListViewCell*>(holder.get());
            cell->uiLoad();
            titles.push_back(text(*dynamic_cast<BaseUi*>(cell->ui()), "RankLable"));
        }
        return titles;
    }
    // A field that does not exist counts as not shown, so a false result does not prove that the
    // node is there.
    static bool shown(BaseUi& ui, const std::string& name) {
        engine::Node* node = ui.findField(name);
        return node && node->isVisible();
    }
    // The title label belongs to the nested frame, which is a BaseUi of its own, so it is not
    // looked up on the dialog itself.
    static std::string frameTitle(BaseUi& dialog) {
        return text(*dynamic_cast<BaseUi*>(dialog.findField("commonDialogFrame3Ui")), "dialogTitleLabel");
    }

    // Fixes local time to UTC, so 20:00 in the start time below does not depend on the machine.
    testing_support::TimeZone zone{"UTC0"};
    // 1987200 is 23 whole days, thus a midnight in UTC; 20 hours more give 2059200. Members are
    // initialised before SetUp runs, which already uses this value.
    const double s1 = 1987200 + 20 * 3600;
    std::shared_ptr<testing_support::NamedDialog> hostDialog;
};

TEST_F(ContestPeakPanelsTest, TheServerPanelWithoutLastPlayersShowsOnlyItsNoDataText) {
    auto panel = serverPanel();
    ASSERT_NE(panel->noDataLable(), nullptr);
    EXPECT_TRUE(panel->noDataLable()->isVisible());
    for (const char* node : {"rankNumber1", "countryNumber2", "UserSp3", "No1Sprite", "firstHonourSp"})
        EXPECT_FALSE(shown(*panel, node)) << node;
    // The button swaps the two left panels, and its title names the view it would lead to next.
    // The second tap must bring back both the first panel and the first title.
    ASSERT_TRUE(tap(*panel, "millitaryShopButton"));
    runFrames(1);
    EXPECT_FALSE(shown(*panel, "leftPanel"));
    EXPECT_TRUE(shown(*panel, "Left2Panel"));
    EXPECT_EQ(title(*panel, "millitaryShopButton"), getlocal("UperRankButtonFont"));
    ASSERT_TRUE(tap(*panel, "millitaryShopButton"));
    runFrames(1);
    EXPECT_TRUE(shown(*panel, "leftPanel"));
    EXPECT_EQ(title(*panel, "millitaryShopButton"), getlocal("ServerRankButtonFont"));
}

TEST_F(ContestPeakPanelsTest, TheServerPanelFillsOnePlayerAndTheCampsByCampId) {
    // Element 0 is the rank, 1 the name, 2 the picture id and 4 the points. json::array keeps the
    // single row wrapped in an outer list.
    peakMap({{"lastrank", json::array({{3, "Ana", 6, 0, 4100}})}});
    auto panel = serverPanel();
    EXPECT_FALSE(panel->noDataLable()->isVisible());
    EXPECT_EQ(text(*panel, "rankNumber1"), getlocal("ServerUserRankNameFont", {3, "Ana"}));
    EXPECT_EQ(text(*panel, "countryNumber1"), getlocal("ServerUserRankResFont", {4100}));
    EXPECT_EQ(panel->field<engine::Sprite>("UserSp1")->pictureName(), Player::instance().getIcon(6, true));
    EXPECT_TRUE(shown(*panel, "firstHonourSp"));
    // One row fills the first slot; the nodes of the second and third stay hidden instead of
    // showing blanks.
    for (const char* node : {"rankNumber2", "UserSp2", "No3Sprite", "countryNumber3"})
        EXPECT_FALSE(shown(*panel, node)) << node;
    // Camp 2 won: column 2 holds place 1.
    EXPECT_EQ(text(*panel, "CrankNumber2"), getlocal("rankNumber_font", {1}));
    EXPECT_EQ(text(*panel, "CresNumber2"), getlocal("ServerResRankFont", {8800}));
    // Columns go by camp id and not by place: the row {3000, 5, 1} stands third in the list, so
    // column 1 reads place 3. Camp 3 stands second, and its 8 appears in column 3.
    EXPECT_EQ(text(*panel, "CrankNumber1"), getlocal("rankNumber_font", {3}));
    EXPECT_EQ(text(*panel, "CcountryNumber3"), getlocal("countryNumber_font", {8}));
}

TEST_F(ContestPeakPanelsTest, TheServerPanelsBracketComesFromTheLastPlacingLevel) {
    brackets({{"1", bracket(40, 49, "rewards1")}, {"2", bracket(50, 100, "rewards1")}});
    struct Case {
        json lastglv;
        // 0 gives the bracket that also holds the player's level 45, 55 overrides that level, and
        // 120 lies above the last bracket and gives 0 and 0 rather than the nearest one.
        std::string range;
    } cases[] = {{0, getlocal("ServerFirstLevelLableFont", {40, 49})},
                 {55, getlocal("ServerFirstLevelLableFont", {50, 100})},
                 {120, getlocal("ServerFirstLevelLableFont", {0, 0})}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastglv.dump());
        peakMap({{"countryinfo", {{"lastglv", c.lastglv}}}});
        auto panel = serverPanel();
        EXPECT_EQ(text(*panel, "ServerFirstLable"), c.range);
        // The next pass builds a new host, so this one is closed to keep the cases apart.
        hostDialog->close();
    }
}

TEST_F(ContestPeakPanelsTest, GoIsOnlyForAWarAndClosesTheHostBeforeTheMapArrives) {
    auto panel = serverPanel();
    // The button is off while the countdown runs and comes on once the clock is past the start.
    EXPECT_FALSE(panel->field<engine::Button>("gotoButton")->isEnabled());
    EXPECT_EQ(text(*panel, "timeOutLable"), formatSecond(s1 - now));
    setClock(s1 + 60);
    runFrames(1);
    EXPECT_EQ(text(*panel, "timeOutLable"), getlocal("countryBattleActiveStart"));
    ASSERT_TRUE(tap(*panel, "gotoButton"));
    // No frame runs between the tap and this check: the host closes within the tap, while the map
    // has to wait for its reply.
    EXPECT_EQ(BaseDialog::getDialogForName("HostDialog"), nullptr);
    EXPECT_EQ(openedCount("CountryBattleDialog"), 0);
    EXPECT_EQ(commands().back(), "gcountrybattle.getmapinfo");
    // With the host closed and this reference dropped, opening the map must not depend on the
    // panel.
    panel.reset();
    answer({{"gcountrybattle", json::object()}});
    // The map is opened with 2 for the peak war; the in-server tab opens the same dialog with 1.
    EXPECT_EQ(opened.back(), (Opened{"CountryBattleDialog", {2}}));
}

TEST_F(ContestPeakPanelsTest, TheServerPanelsFullRankingToastsAFailedLastRanking) {
    auto panel = serverPanel();
    ASSERT_TRUE(tap(*panel, "rankInfoButton"));
    // A result code of -1 makes the request fail, which ends in a toast and no dialog.
    answer(json::object(), -1);
    EXPECT_EQ(toasts().back(), getlocal("error_rank_noData"));
    ASSERT_TRUE(tap(*panel, "rankInfoButton"));
    // An empty ranking is still a successful reply, so the dialog opens.
    answer({{"activeData", json::array()}});
    EXPECT_EQ(opened.back().name, "RankDialog");
    ASSERT_TRUE(tap(*panel, "rankButton"));
    EXPECT_EQ(opened.back().name, "ContestServerResDialog");
}

TEST_F(ContestPeakPanelsTest, TheRewardDialogOpensOnTheOwnBracketAndPages) {
    brackets({{"1", bracket(40, 49, "rewards1")}, {"2", bracket(50, 100, "rewards2")}});
    // Two bands against three make the row count show which bracket's table the page has read.
    GameConfigStore::instance().set("globalCountryMapActiveCfg", "rewards1", bands(2));
    GameConfigStore::instance().set("globalCountryMapActiveCfg", "rewards2", bands(3));
    struct Case {
        json lastglv;
        // Index 1 is the first bracket, so no pager leads left from it; index 2 is the last, so
        // none leads right.
        long long index;
        bool left, right;
        std::size_t rows;
    } cases[] = {{0, 1, false, true, 2}, {55, 2, true, false, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastglv.dump());
        peakMap({{"countryinfo", {{"lastglv", c.lastglv}, {"info", {{"rank", 12}, {"score", 3400}}}}}});
        auto dialog = rewards();
        EXPECT_EQ(dialog->showresIndex(), c.index);
        EXPECT_EQ(shown(*dialog, "LiftButton"), c.left);
        EXPECT_EQ(shown(*dialog, "LiftinfoLable"), c.left);
        EXPECT_EQ(shown(*dialog, "RightButton"), c.right);
        EXPECT_EQ(rowTitles(*dialog).size(), c.rows);
        dialog->close();
        runFrames(30);
    }
    // The model still holds the last case, lastglv 55 with rank 12 and score 3400, so this dialog
    // opens on bracket 2.
    auto dialog = rewards();
    EXPECT_EQ(text(*dialog, "LiftinfoLable"), getlocal("contestResMenuFont", {40, 49}));
    const std::string info = getlocal("contestResInfoFont", {50, 100, "12", "3400"});
    EXPECT_EQ(text(*dialog, "infoLable"), info);
    EXPECT_EQ(frameTitle(*dialog), getlocal("contestResTitle", {50, 100}));
    ASSERT_TRUE(tap(*dialog, "LiftButton"));
    runFrames(1);
    EXPECT_EQ(frameTitle(*dialog), getlocal("contestResTitle", {40, 49}));
    EXPECT_EQ(rowTitles(*dialog), (std::vector<std::string>{getlocal("limtankrankingnum", {1}),
                                                            getlocal("limtankrankingnum", {2})}));
    // Paging changes the title and the rows, but this line keeps describing the player's own
    // bracket, 50 to 100.
    EXPECT_EQ(text(*dialog, "infoLable"), info);
    EXPECT_TRUE(shown(*dialog, "RightButton"));
}

TEST_F(ContestPeakPanelsTest, TheRewardDialogOutsideEveryBracketAndWithOneBracket) {
    GameConfigStore::instance().set("globalCountryMapActiveCfg", "rewards1", bands(2));
    brackets({{"1", bracket(40, 100, "rewards1")}});
    // Level 30 is below the first bracket. The index is then 0, one before bracket 1, which is why
    // the right pager shows although there are no rows.
    Player::instance().set("level", 30);
    auto none = rewards();
    EXPECT_EQ(none->showresIndex(), 0);
    EXPECT_TRUE(rowTitles(*none).empty());
    EXPECT_FALSE(shown(*none, "LiftButton"));
    EXPECT_TRUE(shown(*none, "RightButton")) << "to bracket 1";
    EXPECT_EQ(text(*none, "infoLable"), getlocal("contestResInfoFont", {0, 0, getlocal("norank"), "0"}));
    none->close();
    runFrames(30);

    Player::instance().set("level", 60);
    auto one = rewards();
    EXPECT_EQ(rowTitles(*one).size(), 2u);
    // With a single bracket the own page is both first and last, so neither pager has a target.
    EXPECT_FALSE(shown(*one, "LiftButton"));
    EXPECT_FALSE(shown(*one, "RightButton"));
    EXPECT_FALSE(shown(*one, "RightinfoLable"));
}

TEST_F(ContestPeakPanelsTest, TheSettlementCardWithAndWithoutRankAndFigures) {
    // None of the figures is zero, so a zero found after they are removed cannot be left over from
    // here.
    const json figures = {{"a", 9}, {"k", 4}, {"d", 3}, {"r", 2}, {"n", 5}};
    peakMap({{"myinfo", {{"country", 2}, {"info", {{"active", figures}}}}}});
    // The constructor's argument is the rank: it appears in labelInfo6, and its presence brings
    // out the note labels.
    auto ranked = BaseUi::make<ContestBalanceAccountsDialog>(json(12));
    ranked->show();
    runFrames(1);
    EXPECT_TRUE(shown(*ranked, "dialogPanel"));
    EXPECT_TRUE(shown(*ranked, "labelInfoNote1"));
    EXPECT_EQ(text(*ranked, "labelInfo1"), getlocal("peakWar_BalanceInfo1", {9}));
    EXPECT_EQ(text(*ranked, "labelInfo5"), getlocal("peakWar_BalanceInfo5", {5}));
    EXPECT_EQ(text(*ranked, "labelInfo6"), getlocal("peakWar_BalanceInfo6", {12}));
    EXPECT_EQ(text(*ranked, "labelInfoCamp7"), getlocal("Country_2_name"));
    EXPECT_EQ(text(*ranked, "labelNo1"), getlocal("peakWar_BalanceRewardContent", {30}));
    EXPECT_EQ(text(*ranked, "labelNo3"), "");
    // The camp colours: camp 2 (first) blue, camp 3 yellow, camp 1 red.
    EXPECT_EQ(ranked->field<engine::Sprite>("spriteRanking1")->pictureName(),
              "ccs/UiImages/contest/Blue.webp");
    EXPECT_EQ(ranked->field<engine::Sprite>("spriteRanking2")->pictureName(),
              "ccs/UiImages/contest/Yellow.webp");
    EXPECT_EQ(ranked->field<engine::Sprite>("spriteRanking3")->pictureName(),
              "ccs/UiImages/contest/Red.webp");
    ranked->close();
    runFrames(30);

    // The empty info object replaces the earlier one, figures included. Without figures and
    // without a rank argument the card shows zeros and hides both notes.
    peakMap({{"myinfo", {{"country", 2}, {"info", json::object()}}}});
    auto plain = BaseUi::make<ContestBalanceAccountsDialog>();
    plain->show();
    runFrames(1);
    EXPECT_FALSE(shown(*plain, "labelInfoNote1"));
    EXPECT_FALSE(shown(*plain, "labelInfoNote2"));
    EXPECT_EQ(text(*plain, "labelInfo6"), getlocal("peakWar_BalanceInfo6", {0}));
    EXPECT_EQ(text(*plain, "labelInfo3"), getlocal("peakWar_BalanceInfo3", {0}));
}

TEST_F(ContestPeakPanelsTest, TheSettlementCardsButtonClosesEveryDialog) {
    auto other = BaseUi::make<testing_support::NamedDialog>("Below");
    other->show();
    // The rank is passed as a string here, where the test above passes a number.
    auto card = BaseUi::make<ContestBalanceAccountsDialog>(json("3"));
    card->show();
    runFrames(1);
    ASSERT_TRUE(tap(*card, "backMainButton"));
    runFrames(30);
    // The dialog beneath was never touched, so its absence shows that the button closes more than
    // its own card.
    EXPECT_EQ(BaseDialog::getDialogForName("Below"), nullptr);
    EXPECT_EQ(BaseDialog::getDialogForName("ContestBalanceAccountsDialog"), nullptr);
}

}  // namespace

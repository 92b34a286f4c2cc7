// The country war's hub: which tab it opens on and how the cross-server tab is locked or hidden, the
// ranking-only mode, the rules box in local time and the frame's close.

#include <gtest/gtest.h>

#include "ContestScreenTest.h"
#include "app/models/CountryBattle.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/contest/ContestDialog.h"
#include "app/ui/contest/ContestInnerRankInfo.h"
#include "app/ui/contest/ContestWorldUi.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "support/TimeZone.h"

namespace {

using nlohmann::json;
using testing_support::NamedDialog;

class ContestDialogTest : public testing_support::ContestScreenTest {
  protected:
    void SetUp() override {
        ContestScreenTest::SetUp();
        map({{"activest", {now - 100, now + 172800, now + 345600}}});
        // The hub gets an empty view for its cross-server tab, and the factory counts each one
        // made, so legendViews tells whether that tab was built at all.
        engine::ClassRegistry::instance().addWith<BaseUi, BaseUi&>(
            ContestDialog::kLegendClass, [this](BaseUi&) {
                ++legendViews;
                return std::static_pointer_cast<BaseUi>(BaseUi::make<BaseUi>());
            });
    }
    // The first argument picks the tab or war, and a second argument of 1 switches to the
    // ranking-only mode.
    std::shared_ptr<ContestDialog> hub(std::optional<int> openDialog = std::nullopt,
                                       std::optional<int> specialVar = std::nullopt) {
        auto dialog = BaseUi::make<ContestDialog>(openDialog, specialVar);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // The explanation text of the open rules box.
    std::string rulesText() {
        auto box = BaseDialog::getDialogForName("CommonMsgBoxDialog");
        if (!box) return "<no rules box>";
        // Walks the box's tree with an explicit stack. The raw pointers stay valid because box
        // holds the tree until the function returns.
        std::vector<engine::Node*> open{box.get()};
        while (!open.empty()) {
            engine::Node* node = open.back();
            open.pop_back();
            if (auto* explanation = dynamic_cast<const CommonExplainUi*>(node))
                return explanation->pLabel()->string();
            for (const auto& child : node->children())
                open.push_back(child.get());
        }
        return "<no explanation>";
    }
    // Needs a hub with tabs: in the ranking-only mode tabViewComponent() is null.
    static std::string currentTab(const ContestDialog& dialog) {
        return dialog.tabViewComponent()->getCurrentTabName().value_or("<none>");
    }

    int legendViews = 0;
};

// Both 0 and 2 ask for the cross-server tab; 1 or nothing asks for the in-server one. The level
// lock wins over the switch: level 39 with peak -1 reports the level text, yet the button is
// hidden as for any -1 here. A peak of 0 or an absent switch locks the tab but leaves its button
// showing.
TEST_F(ContestDialogTest, OpensOnTheTabAskedForUnlessTheCrossServerTabIsLocked) {
    const std::string levelLock = getlocal("longMarch_unLockTick", {40});
    const std::string closed = getlocal("unopened");
    struct Case {
        std::optional<int> openDialog;
        int level;
        json peak;  // null: the switch is absent
        const char* tab;
        std::optional<std::string> lock;
        bool worldShown;
    } cases[] = {
        {std::nullopt, 55, 1, "contestButton", std::nullopt, true},
        {1, 55, 1, "contestButton", std::nullopt, true},
        {2, 40, 1, "worldButton", std::nullopt, true},
        {0, 40, 1, "worldButton", std::nullopt, true},
        {2, 39, 1, "contestButton", levelLock, true},
        {1, 39, 1, "contestButton", levelLock, true},
        {2, 39, -1, "contestButton", levelLock, false},
        {2, 40, 0, "contestButton", closed, true},
        {0, 40, nullptr, "contestButton", closed, true},
        {1, 40, -1, "contestButton", closed, false},
        {2, 40, -1, "contestButton", closed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.openDialog.value_or(-9) << " level " << c.level << " peak " << c.peak);
        // Cleared before each case, otherwise the null case would still see the peak value set by
        // the case before it.
        SwitchRecord::instance().clear();
        if (!c.peak.is_null()) switches({{"starcraftPeak", c.peak}});
        Player::instance().set("level", c.level);
        legendViews = 0;
        CommonDialogTool::removeAllTips();
        auto dialog = hub(c.openDialog);
        EXPECT_EQ(currentTab(*dialog), c.tab);
        EXPECT_EQ(dialog->worldLock(), c.lock);
        EXPECT_EQ(dialog->field("worldButton")->isVisible(), c.worldShown);
        // Compared as a std::string, since comparing two const char pointers would compare
        // addresses.
        const bool onWorld = std::string(c.tab) == "worldButton";
        EXPECT_EQ(legendViews, onWorld ? 1 : 0);
        // The in-server view exists just when the hub opened on it, so a tab's content is built on
        // selection and not up front.
        EXPECT_EQ(
            dynamic_cast<ContestWorldUi*>(dialog->tabViewComponent()->getTab("contestButton")) != nullptr,
            !onWorld);
        // Asked for the locked tab, the player is told why once.
        const bool toldOnOpen = c.lock && c.openDialog.value_or(1) != 1;
        // A lock alone gives no toast: {1, 39} is locked but silent, while {2, 39} and {0, 40,
        // null} asked for the locked tab and are told.
        EXPECT_EQ(toasts(), toldOnOpen ? std::vector<std::string>{*c.lock} : std::vector<std::string>{});
        dialog->close();
        runFrames(1);
    }
}

TEST_F(ContestDialogTest, ALockedCrossServerTabOnlyToastsWhyWhenTapped) {
    Player::instance().set("level", 39);
    switches({{"starcraftPeak", 1}});
    auto dialog = hub();
    ASSERT_TRUE(tap(*dialog, "worldButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("longMarch_unLockTick", {40})});
    EXPECT_EQ(currentTab(*dialog), "contestButton");
    EXPECT_EQ(legendViews, 0);

    // The raised level is checked on a newly opened hub; nothing here says that the hub already on
    // screen would unlock.
    Player::instance().set("level", 40);
    auto open = hub();
    ASSERT_TRUE(tap(*open, "worldButton"));
    EXPECT_EQ(currentTab(*open), "worldButton");
    EXPECT_EQ(legendViews, 1);
    // Leaving the in-server tab hides its view and keeps it, so getTab must still return it.
    EXPECT_FALSE(open->tabViewComponent()->getTab("contestButton")->isVisible());
}

TEST_F(ContestDialogTest, RankingOnlyShowsTheRankPanelWithoutTabsAndPicksTheRulesByWar) {
    switches({{"starcraftPeak", 1}});
    struct Case {
        int openDialog;
        std::string rules;
    } cases[] = {{1, "in-server"}, {2, "cross-server"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.openDialog);
        // The controller's type and the hub's argument are set to the same war before the hub is
        // built, and the panel must report that number.
        CountryBattleController::instance().countryType = c.openDialog;
        auto dialog = hub(c.openDialog, 1);
        EXPECT_EQ(dialog->tabViewComponent(), nullptr);
        auto* content = dialog->field("tablePanel");
        ASSERT_EQ(content->children().size(), 1u);
        auto* panel = dynamic_cast<ContestInnerRankInfo*>(content->children().front().get());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->countryType(), c.openDialog);
        for (const char* hidden : {"contestButton", "worldButton", "commonArticleBox"})
            EXPECT_FALSE(dialog->field(hidden)->isVisible()) << hidden;
        ASSERT_TRUE(tap(*dialog, "infoButton"));
        runFrames(1);
        const bool inServer = c.rules == "in-server";
        // find() == 0 means "starts with": the cross-server rules begin with serverInfoFont and
        // the in-server rules must not.
        EXPECT_EQ(rulesText().find(getlocal("serverInfoFont")) == 0, !inServer) << rulesText();
        // rulesText() looks the box up by name, so the old box has to be gone before the next pass
        // opens its own.
        BaseDialog::closeAllDialog();
        runFrames(30);
    }
}

TEST_F(ContestDialogTest, TheRulesNameTheWeekdaysAndTheLastStartInLocalTime) {
    // Five hours behind UTC without summer time. The zone changes the weekday too: 1798594200 is
    // Wednesday 1:30 in UTC but Tuesday 20:30 here.
    testing_support::TimeZone zone{"EST5"};
    struct Case {
        json starts;
        std::string days, clock;
    } cases[] = {
        // Tuesday, Thursday and Saturday at 20:30 there.
        {{1798594200, 1798767000, 1798939800},
         getlocal("week2") + "," + getlocal("week4") + "," + getlocal("week6"),
         "20:30"},
        // Monday at 0:10 and Wednesday at 9:05: the last start's time, unpadded.
        {{1798434000 + 600, 1798606800 + 9 * 3600 + 300}, getlocal("week1") + "," + getlocal("week3"), "9:5"},
        {json::array(), "", "\u2014--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        map({{"activest", c.starts}});
        auto dialog = hub();
        ASSERT_TRUE(tap(*dialog, "infoButton"));
        runFrames(1);
        EXPECT_EQ(rulesText(), getlocal("contest_Desc", {c.days, c.clock}));
        BaseDialog::closeAllDialog();
        runFrames(30);
    }
}

TEST_F(ContestDialogTest, TheFrameNamesTheWarAndItsCloseButtonClosesTheHub) {
    auto dialog = hub();
    EXPECT_EQ(text(*dialog->commonNewUi(), "dialogTitleLabel"), getlocal("building_countryBattle"));
    EXPECT_EQ(title(*dialog, "contestButton"), getlocal("contestButtonFont"));
    EXPECT_EQ(title(*dialog, "worldButton"), getlocal("worldButtonFont"));
    ASSERT_TRUE(tap(*dialog, "commonNewUi.closeButton"));
    runFrames(30);
    // The test still holds the dialog, so this proves that it left the open dialogs, not that it
    // was destroyed.
    EXPECT_EQ(BaseDialog::getDialogForName("ContestDialog"), nullptr);
}

}  // namespace

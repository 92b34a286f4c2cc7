// The activity hub: the keys of each bar in their orders, the pre-selected key's tab and page, a tap that
// replaces the page, the rebuilds, the tutorial's level page, a key without a page, a page that left by
// itself, the privilege tab and its badge, the pictures released on close and the development driver's form.

#include <gtest/gtest.h>

#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/Misc.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/hub/ActiveBottonUi.h"
#include "app/ui/active/hub/ActiveDialog.h"
#include "app/ui/active/recharge/RechargeRebateUi.h"
#include "app/ui/active/recharge/SevenchargeUi.h"

namespace active_test {
namespace {

using nlohmann::json;

// The helpers read the hub from several sides: its tabs, which of them are selected, and the pages
// really attached to its panel. Tests compare these because a wrong rebuild can leave one right
// and another stale.
class ActiveDialogTest : public ActiveTest {
  protected:
    // Eight entries, chosen to split over both bars. Place 0 together with an mshow field puts
    // armydaycharge, sevencharge and resetcharge on the limited bar. onermbgift has place 0 but no
    // mshow, and twfirstcharge has mshow but place 2, so both belong to the permanent bar.
    void SetUp() override {
        ActiveTest::SetUp();
        activity({
            {"level", {{"seq", 5}}},
            {"privilege", {{"seq", 8}}},
            {"sevenday", {{"seq", 2}}},
            {"armydaycharge", {{"place", 0}, {"seq", 3}, {"mshow", 2}, {"st", kNow}, {"et", kNow + 600}}},
            {"sevencharge", {{"place", 0}, {"seq", 4}, {"mshow", 1}, {"st", kNow + 5}, {"et", kNow + 600}}},
            {"resetcharge", {{"place", 0}, {"seq", 6}, {"mshow", 1}, {"st", kNow}, {"et", kNow + 600}}},
            {"onermbgift", {{"place", 0}, {"seq", 7}, {"st", kNow}, {"et", kNow + 600}}},
            {"twfirstcharge", {{"place", 2}, {"seq", 9}, {"mshow", 0}}},
        });
    }
    // Opens a hub on the limited or the permanent bar and runs one frame so that it can settle. A
    // nullopt key means no pre-selection, which normally leaves the first tab selected. The bar is
    // not derived from the key, so tests can pair a key with the bar it does not belong to.
    std::shared_ptr<ActiveDialog> hub(std::optional<std::string> key, bool limited) {
        auto dialog = BaseUi::make<ActiveDialog>(std::move(key), limited);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // Reads the cells really built, not the key lists, so a key that is listed but gets no tab,
    // such as sevenday, is absent here.
    static std::vector<std::string> tabs(const ActiveDialog& dialog) {
        std::vector<std::string> keys;
        for (const auto& cell : dialog.cells())
            keys.push_back(cell->activeName());
        return keys;
    }
    // Returns a list instead of one key so that a test also notices two selected tabs, or none.
    static std::vector<std::string> selected(const ActiveDialog& dialog) {
        std::vector<std::string> keys;
        for (const auto& cell : dialog.cells())
            if (cell->isSelected()) keys.push_back(cell->activeName());
        return keys;
    }
    // Counts the attached pages by their tag. showView() gives just the current one and would not
    // reveal an old page left behind in the panel.
    static int pages(ActiveDialog& dialog) {
        int count = 0;
        for (const auto& child : dialog.field("contentPanel")->children())
            count += child->tag() == ActiveDialog::kPageTag;
        return count;
    }
};

// The permanent bar follows seq after the month sign-in: 2, 5, 7, 8, 9 for sevenday, level,
// onermbgift, privilege and twfirstcharge.
TEST_F(ActiveDialogTest, EachBarListsItsKeysInItsOrder) {
    auto permanent = hub(std::nullopt, false);
    EXPECT_EQ(permanent->permanentKeys(),
              (std::vector<std::string>{"monthSign", "sevenday", "level", "onermbgift", "privilege",
                                        "twfirstcharge"}));
    EXPECT_EQ(tabs(*permanent),
              (std::vector<std::string>{"monthSign", "level", "onermbgift", "privilege", "twfirstcharge"}))
        << "sevenday gets no tab; privilege does";
    EXPECT_EQ(selected(*permanent), std::vector<std::string>{"monthSign"});
    permanent->close();

    auto limited = hub(std::nullopt, true);
    // resetcharge and sevencharge share mshow 1 and are parted by their start, kNow against kNow +
    // 5; armydaycharge follows with mshow 2. Ordering by seq (6, 4, 3) would give exactly the
    // reverse, so the two rules cannot be confused.
    EXPECT_EQ(tabs(*limited), (std::vector<std::string>{"resetcharge", "sevencharge", "armydaycharge"}))
        << "by mshow, then by start";
    EXPECT_EQ(selected(*limited), std::vector<std::string>{"resetcharge"});
    EXPECT_EQ(limited->showView()->className(), "RestFirstChargeUi");
}

// sevencharge is the second tab of the limited bar, so finding it selected shows that the key was
// honoured and not the default first tab.
TEST_F(ActiveDialogTest, APreSelectedKeyShowsItsPageAndATapReplacesIt) {
    auto dialog = hub("sevencharge", true);
    EXPECT_EQ(selected(*dialog), std::vector<std::string>{"sevencharge"});
    ASSERT_TRUE(dynamic_cast<SevenchargeUi*>(dialog->showView()));
    EXPECT_EQ(pages(*dialog), 1);

    ASSERT_TRUE(tap(*dialog, "tab armydaycharge"));
    EXPECT_EQ(selected(*dialog), std::vector<std::string>{"armydaycharge"});
    ASSERT_TRUE(dynamic_cast<RechargeRebateUi*>(dialog->showView()));
    EXPECT_EQ(pages(*dialog), 1) << "the new page replaces the old";

    ASSERT_TRUE(tap(*dialog, "tab armydaycharge"));
    EXPECT_TRUE(dynamic_cast<RechargeRebateUi*>(dialog->showView())) << "the selected tab ignores a tap";
}

// onermbgift belongs to the permanent bar, but the limited one is opened. The hub still shows its
// page and does not fall back to selecting the first tab.
TEST_F(ActiveDialogTest, AKeyWithoutATabInTheBarShowsItsPageWithNoTabSelected) {
    auto dialog = hub("onermbgift", true);
    EXPECT_TRUE(selected(*dialog).empty());
    EXPECT_EQ(dialog->showView()->className(), "OneRmbgIftUi");
}

TEST_F(ActiveDialogTest, ThePrivilegeTabShowsItsBadge) {
    // Set before the hub is built, so the tab has to pick up the current value on creation.
    // Switching it off later checks the other way, an update of a tab that already exists.
    RedPointCenter::instance().set("REDPOINT_ACTIVE_VIPPRIVAGE", true);
    auto dialog = hub("privilege", false);
    EXPECT_EQ(dialog->showView()->className(), "VipPrivilegeUi");
    const auto& cells = dialog->cells();
    // The tab is looked up by key because its index depends on how many entries before it get a
    // tab.
    const auto privilege = std::find_if(cells.begin(), cells.end(),
                                        [](const auto& cell) { return cell->activeName() == "privilege"; });
    ASSERT_NE(privilege, cells.end());
    EXPECT_TRUE((*privilege)->field("redpointSprite")->isVisible());
    EXPECT_EQ(text(**privilege, "active1Label"), getlocal("limActivity_privilege"));
    RedPointCenter::instance().set("REDPOINT_ACTIVE_VIPPRIVAGE", false);
    runFrames(1);
    EXPECT_FALSE((*privilege)->field("redpointSprite")->isVisible());
}

// The form receives a key and no bar, so it has to work out the bar itself. Three tabs mean the
// limited one; the permanent bar of the same data has five.
TEST_F(ActiveDialogTest, TheDriverOpensTheHubOnTheBarOfItsKey) {
    const DevOpener::Form* form = DevOpener::find("ActiveDialog");
    ASSERT_TRUE(form && form->make);
    auto dialog = std::dynamic_pointer_cast<ActiveDialog>(form->make(json::array({"sevencharge"})));
    ASSERT_TRUE(dialog);
    dialog->show();
    runFrames(1);
    EXPECT_EQ(selected(*dialog), std::vector<std::string>{"sevencharge"});
    EXPECT_EQ(tabs(*dialog).size(), 3u) << "the limited bar";
}

// One row of the rule table: the activity data and switches to load, and the keys expected on each
// bar, in order.
struct BarCase {
    const char* name;
    json block;
    json switches;
    std::vector<std::string> permanent;
    std::vector<std::string> limited;
};

// Place 0 plus an mshow field, even one of 0, makes a key limited; with either missing it stays
// permanent. grow with limited data appears on neither bar, and wechat appears when its switch is
// 1 but not when the switch is 0 or absent.
TEST_F(ActiveDialogTest, EachRuleOfTheBarsPlacesItsKey) {
    // Switch data that does not mention wechat, which makes it the "switch absent" case as well as
    // the neutral setting for the other rows.
    const json pay = {{"funcPay", 1}};
    // A state that meets both conditions of the limited bar. Used for resetcharge and for grow, it
    // shows that the key itself also has a say.
    const json limited = {{"place", 0}, {"mshow", 1}, {"st", kNow}, {"et", kNow + 600}};
    const std::vector<BarCase> cases = {
        {"follow account, switch absent", {{"wechat", {{"seq", 3}}}}, pay, {"monthSign"}, {}},
        {"follow account, switch 0", {{"wechat", {{"seq", 3}}}}, {{"wechat", 0}}, {"monthSign"}, {}},
        {"follow account, switch 1",
         {{"wechat", {{"seq", 3}}}},
         {{"wechat", 1}},
         {"monthSign", "wechat"},
         {}},
        {"place 0 without mshow",
         {{"onermbgift", {{"place", 0}, {"seq", 2}}}},
         pay,
         {"monthSign", "onermbgift"},
         {}},
        {"place 0 with mshow", {{"resetcharge", limited}}, pay, {"monthSign"}, {"resetcharge"}},
        {"place 0 with mshow 0",
         {{"resetcharge", {{"place", 0}, {"mshow", 0}}}},
         pay,
         {"monthSign"},
         {"resetcharge"}},
        {"a fixed key with place 0 and mshow", {{"grow", limited}}, pay, {"monthSign"}, {}},
        {"mshow with place 2",
         {{"turnover", {{"place", 2}, {"mshow", 1}, {"seq", 4}}}},
         pay,
         {"monthSign", "turnover"},
         {}},
        {"equal mshow by start",
         {{"luckycat", {{"place", 0}, {"mshow", 1}, {"st", kNow + 20}}},
          {"wishwell", {{"place", 0}, {"mshow", 1}, {"st", kNow + 10}}},
          {"arenapoint", {{"place", 0}, {"mshow", "0"}, {"st", kNow + 30}}}},
         pay,
         {"monthSign"},
         {"arenapoint", "wishwell", "luckycat"}},
        {"the month sign-in first",
         {{"level", {{"seq", 2}}}, {"grow", {{"seq", 1}}}},
         pay,
         {"monthSign", "grow", "level"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Switches and activities are both in place before a hub is built from them. activity()
        // replaces the whole table, so the eight entries of SetUp() do not show up in the expected
        // lists.
        fill({{"switch", c.switches}});
        activity(c.block);
        // Both key lists must come out the same whichever bar is open; the flag merely decides
        // which of them becomes tabs.
        for (bool limitedBar : {false, true}) {
            auto dialog = hub(std::nullopt, limitedBar);
            EXPECT_EQ(dialog->permanentKeys(), c.permanent);
            EXPECT_EQ(dialog->limitedKeys(), c.limited);
            EXPECT_EQ(tabs(*dialog), limitedBar ? c.limited : c.permanent);
            dialog->closeNoLead();
        }
    }
}

// sevenday and newcharge take positions 2 and 3 without getting a tab. level is thus the second
// cell, at index 1, but keeps position 4.
TEST_F(ActiveDialogTest, SkippedKeysCountInTheTabPositionsAndAnEmptyBarShowsNothing) {
    activity({{"sevenday", {{"seq", 1}}}, {"newcharge", {{"seq", 2}}}, {"level", {{"seq", 3}}}});
    auto permanent = hub(std::nullopt, false);
    ASSERT_EQ(tabs(*permanent), (std::vector<std::string>{"monthSign", "level"}));
    EXPECT_EQ(permanent->cells()[1]->positionIndex(), 4);
    permanent->closeNoLead();

    // None of the three entries has place 0 and mshow, so the limited bar has nothing to select.
    // showView() is then null, and callers must be ready for that.
    auto limited = hub(std::nullopt, true);
    EXPECT_TRUE(limited->cells().empty());
    EXPECT_EQ(limited->showView(), nullptr);
    EXPECT_EQ(pages(*limited), 0);
}

// The hub puts monthSign at the front of its own key list. The shared table must stay at the eight
// entries of SetUp(), because other readers would otherwise see an activity that was never loaded.
TEST_F(ActiveDialogTest, TheActivityTableNeverHoldsTheMonthSignInEntry) {
    auto dialog = hub("monthSign", true);
    EXPECT_TRUE(Activity::instance().getActivityDataByKey("monthSign").is_null());
    EXPECT_EQ(Activity::instance().getActivityDateKeys().size(), 8u);
    EXPECT_EQ(dialog->permanentKeys().front(), "monthSign");
}

// A pre-selected key that finds no tab is never used up. It stays pending, so a rebuild brings its
// page back even over a page the player has tapped since.
TEST_F(ActiveDialogTest, AKeyWithoutATabShowsItsPageAgainAfterEveryRebuild) {
    auto dialog = hub("onermbgift", true);
    ASSERT_EQ(dialog->showView()->className(), "OneRmbgIftUi");
    ASSERT_TRUE(tap(*dialog, "tab sevencharge"));
    ASSERT_EQ(dialog->showView()->className(), "SevenchargeUi");

    // A copy of the current table with one entry added: the count goes from eight to nine, which
    // is what triggers the rebuild.
    json block = Activity::instance().getActivityDate();
    block["luckycat"] = {{"place", 0}, {"mshow", 9}, {"st", kNow}, {"et", kNow + 600}};
    activity(block);
    runFrames(1);
    EXPECT_EQ(dialog->showView()->className(), "OneRmbgIftUi") << "the pending key, again";
    EXPECT_TRUE(selected(*dialog).empty());
    EXPECT_EQ(pages(*dialog), 1);
}

// The count compared is that of the whole table, not of the open bar. Swapping the permanent
// onermbgift for the limited luckycat keeps it at eight, so the tabs stay although the limited bar
// would now have four keys.
TEST_F(ActiveDialogTest, OnlyAChangedKeyCountRebuildsTheTabs) {
    auto dialog = hub("sevencharge", true);
    ASSERT_EQ(selected(*dialog), std::vector<std::string>{"sevencharge"});
    // This has to be a copy. A reference would follow the hub's own list, and the comparisons
    // below would compare it with itself.
    const auto before = dialog->cells();

    json block = Activity::instance().getActivityDate();
    block.erase("onermbgift");
    block["luckycat"] = {{"place", 0}, {"mshow", 9}, {"st", kNow}, {"et", kNow + 600}};
    activity(block);
    runFrames(1);
    EXPECT_EQ(dialog->cells(), before) << "same count, other keys: no rebuild";

    // The ninth entry changes the count. The rebuild then also brings in luckycat, which the
    // earlier swap had left without a tab.
    block["wishwell"] = {{"place", 0}, {"mshow", 10}, {"st", kNow}, {"et", kNow + 600}};
    activity(block);
    runFrames(1);
    EXPECT_NE(dialog->cells(), before);
    EXPECT_EQ(tabs(*dialog), (std::vector<std::string>{"resetcharge", "sevencharge", "armydaycharge",
                                                       "luckycat", "wishwell"}));
    // sevencharge had a tab, so its pre-selection was spent at opening. The rebuild therefore
    // selects the first tab, in contrast to a key without a tab, which stays pending.
    EXPECT_EQ(selected(*dialog), std::vector<std::string>{"resetcharge"}) << "the pre-selection was used";
    EXPECT_EQ(dialog->showView()->className(), "RestFirstChargeUi");
}

// While the guide step is 18, the permanent bar opens on the level page with no tab selected and
// its strip scrolled to the far end. The limited bar, opened under the same step, behaves as
// usual.
TEST_F(ActiveDialogTest, TheActivityGuideShowsTheLevelPageOnThePermanentBarOnly) {
    Misc::instance().setLeadNextTo(18);
    auto permanent = hub(std::nullopt, false);
    EXPECT_EQ(permanent->showView()->className(), "LevelUpgradeUi");
    EXPECT_TRUE(selected(*permanent).empty());
    ListView* strip = permanent->strip();
    // The tabs must be wider than the strip, or there would be nothing to scroll. The end position
    // is then negative: a strip of 500 with 800 of content would rest at -300.
    ASSERT_GT(strip->innerContainerSize().width, strip->contentSize().width);
    EXPECT_DOUBLE_EQ(strip->innerContainerPosition().x,
                     strip->contentSize().width - strip->innerContainerSize().width);
    permanent->closeNoLead();

    auto limited = hub(std::nullopt, true);
    EXPECT_EQ(selected(*limited), std::vector<std::string>{"resetcharge"});
    EXPECT_EQ(limited->showView()->className(), "RestFirstChargeUi");
}

TEST_F(ActiveDialogTest, AKeyWithoutAPageEmptiesThePageAreaAndNamesTheKey) {
    auto dialog = hub("sevencharge", true);
    for (const char* key : {"facebookshare", "tankcollect", "serverscore"}) {
        SCOPED_TRACE(key);
        // A real page is opened before each key. Without it the second and third rounds would
        // start from an empty panel, and finding it empty afterwards would prove nothing.
        dialog->creatRigthPlan("sevencharge");
        dialog->creatRigthPlan(key);
        EXPECT_EQ(dialog->showView(), nullptr);
        EXPECT_EQ(pages(*dialog), 0);
        EXPECT_TRUE(loggedLineWith(std::string("no page for the activity ") + key));
    }
}

// The hub has to check that the page is still its own child before removing it. Here the page has
// moved to the scene, and a blind removal would take it away from its new parent.
TEST_F(ActiveDialogTest, APageThatLeftByItselfIsNotRemovedAgain) {
    auto dialog = hub("sevencharge", true);
    // Holding a shared pointer keeps the page alive once it is detached, so that it can be added
    // to the scene on the next lines.
    auto gone = dialog->showView()->shared_from_this();
    gone->removeFromParent();
    scene->addChild(gone);
    ASSERT_TRUE(tap(*dialog, "tab armydaycharge"));
    EXPECT_EQ(gone->parent(), scene.get()) << "the hub leaves a page it no longer holds alone";
    EXPECT_EQ(dialog->showView()->className(), "RechargeRebateUi");
    EXPECT_EQ(pages(*dialog), 1);
}

TEST_F(ActiveDialogTest, ClosingReleasesTheActivityPicturesAndSheet) {
    auto dialog = hub(std::nullopt, true);
    // Drops the calls recorded while the hub was opening, so the counts below cover the closing
    // alone.
    cache->calls.clear();
    dialog->close();
    const auto frames = cache->callsOf("frame- ");
    EXPECT_EQ(frames.size(), 46u);
    for (const char* name : {"ccs/BigImages/background/egg.webp", "ccs/BigImages/background/treasure1.webp",
                             "languageRes/en/newactivity/active_newyear5.webp",
                             "languageRes/en/newactivity/newactivity_zhanlichongb.webp"})
        EXPECT_NE(std::find(frames.begin(), frames.end(), name), frames.end()) << name;
    // Comparing with a one-element list checks the number as well as the name: a second release of
    // the sheet, or of its texture below, would fail.
    EXPECT_EQ(cache->callsOf("sheet- "), std::vector<std::string>{"ccs/plist/newactivity.plist"});
    EXPECT_EQ(cache->callsOf("texture- "), std::vector<std::string>{"ccs/plist/newactivity.webp"});
}

}  // namespace
}  // namespace active_test

// The pages that pay at levels and days: the growth plan (rows by step, dimmed until bought and reached,
// the purchase's refusals in their order, a claim that refills the list), the level rewards (level order,
// rows enabled by the player's level, the rebuild by claimed count, the activity guide's taps and the flag
// cleared when the hub closes mid-guide) and the thirty-day log-in (the days listed from the next one, the
// one claimable day, the claim).

#include <gtest/gtest.h>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/hub/ActiveDialog.h"
#include "app/ui/active/milestones/GrowthPlanUi.h"
#include "app/ui/active/milestones/LevelUpgradeCellUi.h"
#include "app/ui/active/milestones/LevelUpgradeUi.h"
#include "app/ui/active/milestones/ThirtyDaysCellUi.h"
#include "app/ui/active/milestones/ThirtyDaysUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"

namespace active_test {
namespace {

using nlohmann::json;

class MilestonePagesTest : public ActiveTest {
  protected:
    void TearDown() override {
        // The guide state lives in a singleton and would carry over into the next test, so it is
        // reset even for tests that never set it, before the base class tears down.
        Misc::instance().setLeadNextTo(LevelUpgradeUi::kNoGuide);
        ActiveTest::TearDown();
    }
    template <typename Page>
    std::shared_ptr<Page> open(const std::string& className) {
        // The cast gives null if the class name and `Page` do not match. Two frames run before the
        // caller sees the page, so its rows have had time to appear.
        auto ui = std::dynamic_pointer_cast<Page>(page(className));
        runFrames(2);
        return ui;
    }
    // A row made alone, as a list makes it, after one frame.
    std::shared_ptr<BaseUi> lone(const std::string& className, const json& argument) {
        // The registry takes constructor arguments as a json array, so the single argument is
        // wrapped in one.
        auto cell = engine::ClassRegistry::instance().create<BaseUi>(className, json::array({argument}));
        scene->addChild(cell);
        runFrames(1);
        return cell;
    }
    static bool shown(BaseUi& ui, const std::string& name) { return ui.field(name)->isVisible(); }
    // Does nothing when no popup is open.
    static void closePopup() {
        if (auto popup = std::dynamic_pointer_cast<CommonRewardNewUi>(
                BaseDialog::getDialogForName("CommonRewardNewUi")))
            popup->closeNoLead();
    }
    // The number of rewards the open reward popup lists; -1 without one.
    static int popupItems() {
        // The count of -1 keeps a missing popup apart from a popup with an empty list.
        auto popup =
            std::dynamic_pointer_cast<CommonRewardNewUi>(BaseDialog::getDialogForName("CommonRewardNewUi"));
        return popup ? static_cast<int>(popup->listView()->cells().size()) : -1;
    }
};

// --- Growth plan

TEST_F(MilestonePagesTest, AnUnboughtPlanDimsEveryRowAndOffersItsPrice) {
    // The plan is not bought, so the dimmed rows below come from that and not from the player's
    // level.
    activity({{"grow", {{"buy", 0}, {"r", json::object()}}}});
    auto ui = open<GrowthPlanUi>("GrowthPlanUi");
    EXPECT_EQ(ui->numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The first two rows and the last stand for the eight.
    for (int n : {1, 2, 8}) {
        SCOPED_TRACE(n);
        auto* row = dynamic_cast<BaseUi*>(find(*ui, "row g" + std::to_string(n)));
        ASSERT_NE(row, nullptr) << "the rows are made at once";
        EXPECT_FALSE(enabled(*row, "GetButton"));
    }
    EXPECT_EQ(text(*dynamic_cast<BaseUi*>(find(*ui, "row g1")), "levelLable"),
              getlocal("GrowthPlanCellLevelLable", {15}));
    EXPECT_EQ(text(*dynamic_cast<BaseUi*>(find(*ui, "row g1")), "TitleLabel"),
              getlocal("GrowthPlanCellTitle", {300}));
    // The price display and the bought label exclude each other: while `buy` is 0 the button text,
    // the gem and the price show and `havebuylabel` is hidden.
    EXPECT_TRUE(shown(*ui, "labelButton"));
    EXPECT_EQ(text(*ui, "labelButton"), getlocal("buy"));
    EXPECT_TRUE(shown(*ui, "diamondSprite"));
    EXPECT_EQ(text(*ui, "numLabel"), "998");
    EXPECT_FALSE(shown(*ui, "havebuylabel"));
    EXPECT_EQ(text(*ui, "Label4"), "5888");
}

// The cases fix the order of the checks. A bought plan refuses even with VIP 0 and no gems. VIP 2
// without gems names the VIP level, so that is checked before the gems. At VIP 3, 997 gems fail
// and 998, the exact price, passes.
TEST_F(MilestonePagesTest, TheBuyButtonRefusesInItsOrderAndBuysWithExactlyEnough) {
    struct Case {
        int buy, vip, gem;
        const char* toast;  // nullptr: the purchase is sent
    } cases[] = {{1, 0, 0, "GrowthPlanBuyAllredy"},
                 {0, 2, 5000, "error_vipNotEnough"},
                 {0, 2, 0, "error_vipNotEnough"},
                 {0, 3, 997, "error_gemNotEnough"},
                 {0, 3, 998, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vip) + "/" + std::to_string(c.gem));
        Player::instance().set("vip", c.vip);
        Player::instance().set("gem", c.gem);
        activity({{"grow", {{"buy", c.buy}, {"r", json::object()}}}});
        auto ui = open<GrowthPlanUi>("GrowthPlanUi");
        // Sent requests add up over the cases, so the count is compared with its value just before
        // the tap.
        const auto before = sent("active.activebuygrow").size();
        ASSERT_TRUE(tap(*ui, "BuyButton"));
        if (c.toast) {
            EXPECT_EQ(newestToast(), getlocal(c.toast));
            EXPECT_EQ(sent("active.activebuygrow").size(), before);
        } else {
            EXPECT_EQ(sent("active.activebuygrow").size(), before + 1);
        }
        ui->removeFromParent();
    }
    // The last case left a purchase unanswered, and its page has already been taken off the scene.
    // The refusal, code 7, must still produce its toast.
    answer({}, 7);
    EXPECT_EQ(newestToast(), getlocal("shop_buyFail"));
}

TEST_F(MilestonePagesTest, APurchaseShowsTheBoughtDisplayAndAStateThatGoesKeepsThePage) {
    // Only the gems are set, so the VIP level and player level are those the fixture provides.
    Player::instance().set("gem", 2000);
    activity({{"grow", {{"buy", 0}, {"r", json::object()}}}});
    auto ui = open<GrowthPlanUi>("GrowthPlanUi");
    ASSERT_TRUE(tap(*ui, "BuyButton"));
    // The bought state is put in place before the reply, so it is already there when the reply is
    // handled.
    activity({{"grow", {{"buy", 1}, {"r", json::object()}}}});
    answer();
    EXPECT_EQ(newestToast(), getlocal("shop_buySuccess"));
    runFrames(1);
    EXPECT_TRUE(shown(*ui, "havebuylabel"));
    EXPECT_FALSE(shown(*ui, "labelButton"));
    EXPECT_FALSE(shown(*ui, "numLabel"));
    EXPECT_TRUE(enabled(*dynamic_cast<BaseUi*>(find(*ui, "row g8")), "GetButton")) << "level 55 reaches 50";

    // An empty object takes the `grow` state away altogether, which is a different case from a
    // plan with `buy` 0.
    activity(json::object());
    runFrames(2);
    EXPECT_EQ(ui->numbers().size(), 8u) << "the page keeps what it shows";
    const auto before = requests().size();
    // The taps themselves succeed, since the buttons still show and row g1 is still listed, but
    // neither leads to a request.
    ASSERT_TRUE(tap(*ui, "BuyButton"));
    ASSERT_TRUE(tap(*ui, "row g1.GetButton"));
    EXPECT_EQ(requests().size(), before) << "nothing is sent without a state";
}

TEST_F(MilestonePagesTest, ARowIsClaimableFromItsLevelAndAClaimRefillsTheList) {
    Player::instance().set("level", 25);
    // The claimed step g1 is left out of the list, so the numbers start at 2.
    activity({{"grow", {{"buy", 1}, {"r", {{"g1", 1}}}}}});
    auto ui = open<GrowthPlanUi>("GrowthPlanUi");
    EXPECT_EQ(ui->numbers(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    // Looks the row up by name on each call. A refill replaces the rows, so a pointer kept from
    // before could be stale.
    auto row = [&](int n) { return dynamic_cast<BaseUi*>(find(*ui, "row g" + std::to_string(n))); };
    EXPECT_TRUE(enabled(*row(3), "GetButton")) << "level 25 claims the step of level 25";
    EXPECT_FALSE(enabled(*row(4), "GetButton"));

    // Level 30 is enough for step 4, as the refilled row shows further down. Until then only the
    // level has changed, and that does not refresh a row.
    Player::instance().set("level", 30);
    runFrames(1);
    EXPECT_FALSE(enabled(*row(4), "GetButton")) << "a dimmed row stays dimmed until the list is refilled";

    ASSERT_TRUE(tap(*ui, "row g3.GetButton"));
    ASSERT_EQ(sent("active.activegetgrow").back()["params"], (json{{"gid", "g3"}}));
    // A refused claim leaves the list as it was: seven rows, with g3 still there to be tapped
    // again.
    answer({}, 5);
    EXPECT_EQ(newestToast(), getlocal("GetFail"));
    EXPECT_EQ(ui->numbers().size(), 7u);

    ASSERT_TRUE(tap(*ui, "row g3.GetButton"));
    // The new state comes first and the reply second, because the reply's refill reads the state
    // to decide which steps to leave out. Here g1 and g3 go, which leaves six rows.
    activity({{"grow", {{"buy", 1}, {"r", {{"g1", 1}, {"g3", 1}}}}}});
    answer();
    EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
    EXPECT_EQ(ui->numbers(), (std::vector<int>{2, 4, 5, 6, 7, 8}));
    runFrames(1);
    EXPECT_TRUE(enabled(*row(4), "GetButton")) << "the refilled row reads the new level";
    EXPECT_EQ(BaseDialog::getDialogForName("CommonRewardNewUi"), nullptr) << "no popup";

    json all = json::object();
    for (int n = 1; n <= 8; ++n)
        all["g" + std::to_string(n)] = 1;
    // The state already marks the eight steps as claimed, yet row g2 can still be tapped, since
    // only the reply refills the list. After it the list is empty, with no row left behind.
    activity({{"grow", {{"buy", 1}, {"r", all}}}});
    ASSERT_TRUE(tap(*ui, "row g2.GetButton"));
    answer();
    EXPECT_TRUE(ui->numbers().empty());
    EXPECT_TRUE(ui->list()->cells().empty());
}

// --- Level rewards

TEST_F(MilestonePagesTest, LevelRowsComeByLevelAndAreEnabledUpToThePlayersLevel) {
    Player::instance().set("level", 15);
    activity({{"level", {{"seq", 1}}}});
    auto ui = open<LevelUpgradeUi>("LevelUpgradeUi");
    // The order is by the number in the key. As strings, "lv100" would come right after "lv10" and
    // not last.
    const std::vector<std::string> all{"lv10", "lv12", "lv15", "lv18", "lv20", "lv23", "lv26", "lv30",
                                       "lv35", "lv40", "lv45", "lv50", "lv55", "lv60", "lv65", "lv70",
                                       "lv75", "lv80", "lv85", "lv90", "lv95", "lv100"};
    EXPECT_EQ(ui->keys(), all);
    EXPECT_LT(ui->list()->loadedCount(), all.size()) << "rows are built as they come into view";
    // The rows are made alone because the list builds only those in view. Level 15 enables lv15
    // itself, so the limit is inclusive.
    for (const auto& [key, claimable] :
         {std::pair{"lv10", true}, {"lv12", true}, {"lv15", true}, {"lv18", false}}) {
        SCOPED_TRACE(key);
        auto cell = lone("LevelUpgradeCellUi", key);
        EXPECT_EQ(enabled(*cell, "GetButton"), claimable);
        cell->removeFromParent();
    }
    // The row is built at level 15 and the player then reaches 18. The button does not follow, so
    // a row must be built anew to become claimable.
    auto late = lone("LevelUpgradeCellUi", "lv18");
    Player::instance().set("level", 18);
    runFrames(1);
    EXPECT_FALSE(enabled(*late, "GetButton")) << "fixed when built";
}

TEST_F(MilestonePagesTest, ALevelClaimPopsUpTheServersRewardsAndTheClaimedLevelLeavesTheList) {
    // A level key set to true in the state marks a claimed level, so the list starts at lv12.
    activity({{"level", {{"seq", 1}, {"lv10", true}}}});
    auto ui = open<LevelUpgradeUi>("LevelUpgradeUi");
    EXPECT_EQ(ui->keys().front(), "lv12");
    // The pointer is used again after the reply, which works because the list is rebuilt only when
    // a state with a new claim arrives further down.
    auto* row = dynamic_cast<LevelUpgradeCellUi*>(find(*ui, "row lv12"));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tap(*ui, "row lv12.GetButton"));
    EXPECT_EQ(sent("active.activelevel").back()["params"], (json{{"ulevel", "lv12"}}));
    // The popup lists what the reply names: two rewards parted by a bar give two entries. The
    // button is dimmed by the reply too, before any new state.
    answer({{"rewards", "4_88|3_1000"}});
    EXPECT_FALSE(enabled(*row, "GetButton"));
    EXPECT_EQ(popupItems(), 2);
    EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
    closePopup();

    // Two of the 22 levels are now claimed, which leaves 20 rows starting at lv15.
    activity({{"level", {{"seq", 1}, {"lv10", true}, {"lv12", true}}}});
    runFrames(1);
    EXPECT_EQ(ui->keys().front(), "lv15");
    EXPECT_EQ(ui->keys().size(), 20u);
}

TEST_F(MilestonePagesTest, DuringTheActivityGuideTheListHoldsStillAndItsFirstRowTakesTheGuidedTap) {
    activity({{"level", {{"seq", 1}}}});
    // The guide is set before the hub is made, since the page chooses its guided form while it is
    // being built.
    Misc::instance().setLeadNextTo(LevelUpgradeUi::kGuide);
    // No activity key is given, so the hub picks the page itself. The level activity is the only
    // one in the state.
    auto dialog = BaseUi::make<ActiveDialog>(std::nullopt, false);
    dialog->show();
    runFrames(3);
    auto* ui = dynamic_cast<LevelUpgradeUi*>(dialog->showView());
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->firstCell(), nullptr);
    EXPECT_EQ(ui->firstCell()->key(), "lv10");
    EXPECT_FALSE(ui->list()->isTouchEnabled()) << "the list does not scroll";
    // This flag is global and affects lists beyond this page. While it is set, a row's button
    // counts a tap although its list was not touched, which the guide needs because the list
    // itself is held still.
    EXPECT_TRUE(listViewGlobalTouchBegin);
    EXPECT_FALSE(ui->firstCell()->opensDetail());
    ASSERT_TRUE(tap(*ui, "row lv10.GetButton"));
    EXPECT_EQ(sent("active.activelevel").size(), 1u) << "the guided tap counts without a touch of the list";

    // The guide is still pending at this point, so it is the closing of the hub that must reset
    // the flag.
    dialog->closeNoLead();
    EXPECT_FALSE(listViewGlobalTouchBegin) << "a hub closed mid-guide leaves no list counting taps";
}

TEST_F(MilestonePagesTest, WithoutAPendingGuideTheListScrollsAndIconsOpenTheirDetail) {
    activity({{"level", {{"seq", 1}}}});
    auto ui = open<LevelUpgradeUi>("LevelUpgradeUi");
    // The first row is singled out only for the guide, so without one there is none to return.
    EXPECT_EQ(ui->firstCell(), nullptr);
    EXPECT_TRUE(ui->list()->isTouchEnabled());
    auto* row = dynamic_cast<LevelUpgradeCellUi*>(find(*ui, "row lv10"));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->opensDetail());
    ASSERT_NE(row->rewards(), nullptr);
    EXPECT_EQ(row->rewards()->cells().size(), 4u);
    // Contrast the one-reward strip of the thirty-day test, which does not scroll.
    EXPECT_TRUE(row->rewards()->isTouchEnabled()) << "four rewards scroll";
}

// --- Thirty-day log-in

TEST_F(MilestonePagesTest, TheDaysRunFromTheNextOneAndOnlyItIsClaimableWhileFIsZero) {
    // `num` counts the days already claimed, so the first row is num + 1 and 30 - num rows remain:
    // 12 gives day 13 and 18 rows. At 30 the first day is 31 and the list is empty. With `f` at 1
    // the next day is listed but cannot be claimed.
    struct Case {
        int num, f;
        long long first;
        std::size_t rows;
        bool nextClaimable;
    } cases[] = {{0, 0, 1, 30, true}, {12, 0, 13, 18, true}, {12, 1, 13, 18, false}, {30, 0, 31, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num);
        activity({{"openservice", {{"num", c.num}, {"f", c.f}}}});
        auto ui = open<ThirtyDaysUi>("ThirtyDaysUi");
        EXPECT_EQ(ui->firstDay(), c.first);
        EXPECT_EQ(ui->list()->cells().size(), c.rows);
        if (c.rows > 0) {
            auto* next = dynamic_cast<BaseUi*>(find(*ui, "day " + std::to_string(c.first)));
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(enabled(*next, "GetButton"), c.nextClaimable);
            // The day after the next one exists in the cases that list rows, the shortest having
            // 18. It stays dimmed even when `f` is 0.
            auto* after = dynamic_cast<BaseUi*>(find(*ui, "day " + std::to_string(c.first + 1)));
            ASSERT_NE(after, nullptr);
            EXPECT_FALSE(enabled(*after, "GetButton"));
        }
        ui->removeFromParent();
    }
}

TEST_F(MilestonePagesTest, ADayClaimPopsUpTheServersRewardsAndTheListMovesOn) {
    activity({{"openservice", {{"num", 0}, {"f", 0}}}});
    auto ui = open<ThirtyDaysUi>("ThirtyDaysUi");
    auto* day1 = dynamic_cast<BaseUi*>(find(*ui, "day 1"));
    ASSERT_TRUE(tap(*ui, "day 1.GetButton"));
    EXPECT_EQ(sent("active.activeopenservice").size(), 1u);
    // Read before the reply, while day 1 is still in the list.
    auto* strip = dynamic_cast<ThirtyDaysCellUi*>(day1)->rewards();
    EXPECT_FALSE(strip->isTouchEnabled()) << "one reward does not scroll";
    answer({{"rewards", "4_50"}});
    EXPECT_FALSE(enabled(*day1, "GetButton"));
    EXPECT_EQ(popupItems(), 1);
    EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
    closePopup();

    // With `num` at 1 the list is rebuilt from day 2, and the pointer to day 1 must not be used
    // any more. `f` at 1 keeps day 2 dimmed.
    activity({{"openservice", {{"num", 1}, {"f", 1}}}});
    runFrames(2);
    EXPECT_EQ(ui->firstDay(), 2);
    auto* day2 = dynamic_cast<BaseUi*>(find(*ui, "day 2"));
    ASSERT_NE(day2, nullptr);
    EXPECT_FALSE(enabled(*day2, "GetButton"));
    // Only `f` changes and `num` stays 1, so the list is not rebuilt and `day2` still points to
    // the same row.
    activity({{"openservice", {{"num", 1}, {"f", 0}}}});
    runFrames(1);
    EXPECT_FALSE(enabled(*day2, "GetButton")) << "fixed when built";
}

}  // namespace
}  // namespace active_test

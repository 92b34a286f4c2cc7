// The monthly sign-in: the day rules, the page's grid and its rebuilds, a day's cell with its tap and reply.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/event/GetSingleItemDialog.h"
#include "app/ui/event/MonthSignCellUi.h"
#include "app/ui/event/MonthSignDialog.h"
#include "app/ui/event/MonthSignNewCellUi.h"
#include "app/ui/event/MonthSignRules.h"
#include "app/ui/event/ShowsSignItemTipDialog.h"
#include "engine/ui/Button.h"

namespace camp_test {
namespace {

using nlohmann::json;

// The sign-in is checked from the plain day rules up to the page, its cells and the reward
// dialogs. The rule cases pass a record in directly or read the stored one, while the screen cases
// store a record with `sign` before they build anything, because pages and cells take their look
// from it. A claim then runs from a tap or a direct click to a request, and the fake server's
// answer decides whether the cell is marked. Several cases store a second record to see how an
// open page or a new cell responds.
TEST(MonthSignRulesTest, ATapOffersTheClaimOnlyWhereTheRecordAllowsIt) {
    // The title and the claim go together: only "GrowthPlanCellGet" comes with a claim. With `num`
    // 5 and the flag set, day 5 is today and already signed, so only its VIP claim can be left:
    // player level 4 meets the day's 3, level 2 does not. With the flag clear, today's sign-in is
    // day 6.
    struct Case {
        const char* name;
        long long index, dayVip, playerVip;
        monthSign::Record record;
        const char* title;
        bool claims;
    } cases[] = {
        {"an earlier day", 3, 2, 13, {.num = 5, .flag = true}, "GrowthPlanCellGet2", false},
        {"today's, VIP too low", 5, 3, 2, {.num = 5, .flag = true}, "GrowthPlanCellGet2", false},
        {"today's VIP second claim", 5, 3, 4, {.num = 5, .flag = true}, "GrowthPlanCellGet", true},
        {"today's VIP claim taken",
         5,
         3,
         4,
         {.num = 5, .flag = true, .vip = true},
         "GrowthPlanCellGet2",
         false},
        {"today's, no VIP level", 6, 0, 9, {.num = 6, .flag = true}, "GrowthPlanCellGet2", false},
        {"the last signed, today open", 5, 3, 0, {.num = 5, .flag = false}, "GrowthPlanCellGet", true},
        {"today's sign-in", 6, 0, 0, {.num = 5, .flag = false}, "GrowthPlanCellGet", true},
        {"tomorrow's, today done", 6, 0, 0, {.num = 5, .flag = true}, "confirm", false},
        {"a later day", 9, 5, 13, {.num = 5, .flag = false}, "confirm", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const monthSign::Day day{.index = c.index, .dayVip = c.dayVip, .playerVip = c.playerVip};
        const auto offer = monthSign::offerOf(day, c.record);
        EXPECT_EQ(offer.titleKey, c.title);
        EXPECT_EQ(offer.claims, c.claims);
    }
}

class MonthSignTest : public CampTest {
  protected:
    // Level and record arrive in one fill, so a screen never sees the new record with the old VIP
    // level. The `vip` here is the player's level, unlike the one inside the record.
    void sign(const json& record, int vip = 0) {
        fill({{"user", {{"level", 30}, {"vip", vip}}}, {"gameevent", {{"info", {{"monthsign", record}}}}}});
    }
    // The wait lets the list fill and make its opening jump, so callers can read the cells and
    // scroll the list themselves.
    std::shared_ptr<MonthSignDialog> page() {
        auto shown = show<MonthSignDialog>();
        runFor(0.4);
        return shown;
    }
    // Days count from 1 and cells from 0, so day 6 is `cells[5]`. Day 0, a day past the grid or a
    // cell of another kind gives null. The pointer does not own the cell, so it must be fetched
    // again after the page rebuilds its grid.
    static MonthSignNewCellUi* cell(MonthSignDialog& page, std::size_t day) {
        const auto& cells = page.listView()->cells();
        if (day == 0 || day > cells.size()) return nullptr;
        auto* holder = dynamic_cast<ListViewCell*>(cells[day - 1].get());
        return holder ? dynamic_cast<MonthSignNewCellUi*>(holder->ui()) : nullptr;
    }
    // `vip` in the record is a mark that today's VIP claim is taken, 0 or 1, and not a level.
    static json record(long long num, int flag, long long mk = 25, long long k = 1, int vip = 0) {
        return {{"num", num}, {"k", k}, {"mk", mk}, {"flag", flag}, {"vip", vip}};
    }
};

TEST_F(MonthSignTest, TheStatusLineTellsOpenSignedOrTheDaysToGo) {
    sign(record(5, 1), 4);
    // Only day 5 gets a VIP level. The player's 4 meets its 3 and the VIP claim is not taken, so
    // day 5 still reads as open although today is signed.
    const auto row = [](long long vip) { return json{{"r", "3_100"}, {"vip", vip}}; };
    const std::vector<std::pair<long long, std::string>> cases = {
        {5, getlocal("monthsign_strReceive2")},
        {4, getlocal("monthsign_strReceive3")},
        {9, getlocal("monthsign_strReceive1", {4})},
    };
    // The days to go are counted from the last signed day: day 9 with `num` 5 gives 4.
    for (const auto& [index, status] : cases) {
        const auto day = monthSign::dayOf(index, row(index == 5 ? 3 : 0));
        EXPECT_EQ(monthSign::strReceive(day, monthSign::record()),
                  getlocal("monthsign_strReceive", {static_cast<double>(index), status}))
            << index;
    }
}

TEST_F(MonthSignTest, ThePageShowsTheMonthsDaysAndRebuildsOnlyOnANewNum) {
    sign(record(5, 0));
    auto screen = page();
    EXPECT_EQ(screen->field<engine::Label>("monthLabel")->string(), "1");
    EXPECT_EQ(screen->field<engine::Label>("signDayLabel")->string(), "5");
    ASSERT_EQ(screen->listView()->cells().size(), 25u);
    EXPECT_LT(screen->listView()->innerContainer().position().y, 0) << "the jump after the first fill";
    screen->listView()->jumpToTop();
    runFrames(2);

    // These pointers are kept to compare identity later: the same address after an update shows
    // that the cell was not built anew.
    auto* day5 = cell(*screen, 5);
    auto* day6 = cell(*screen, 6);
    ASSERT_TRUE(day5 && day6);
    EXPECT_EQ(day5->frame(), MonthSignNewCellUi::kGreyFrame);
    EXPECT_TRUE(day5->field("haveSprite1")->isVisible());
    EXPECT_EQ(day6->frame(), MonthSignNewCellUi::kBrightFrame);
    EXPECT_FALSE(day6->field("haveSprite1")->isVisible());
    EXPECT_TRUE(cell(*screen, 1)->field("vipLabel")->isVisible()) << "odd days carry a VIP level";
    EXPECT_FALSE(cell(*screen, 2)->field("Sprite2")->isVisible());

    // Only the flag differs from the first record, and the page must not rebuild for that.
    sign(record(5, 1));
    runFrames(2);
    EXPECT_EQ(cell(*screen, 6), day6) << "a new flag alone keeps the cells";
    EXPECT_EQ(day6->count(), 5);

    // A new `num` rebuilds the grid, so `day6` may point to a destroyed cell from here on. The
    // checks below look the cell up again.
    sign(record(6, 1));
    runFrames(3);
    EXPECT_EQ(screen->field<engine::Label>("signDayLabel")->string(), "6");
    ASSERT_NE(cell(*screen, 6), nullptr);
    EXPECT_EQ(cell(*screen, 6)->frame(), MonthSignNewCellUi::kGreyFrame);
}

TEST_F(MonthSignTest, OutOfRangeRecordsGiveAFullMonthAtMostOrAnEmptyGrid) {
    // The record asks for 40 days, but the grid stops at the 25 the month has. A smaller number,
    // as in the next record, shortens the grid to 10.
    sign(record(0, 0, 40));
    auto screen = page();
    EXPECT_EQ(screen->listView()->cells().size(), 25u);
    // At the top, the container's y is the list height minus the container height, which is
    // negative when the grid is taller than the list.
    EXPECT_EQ(
        screen->listView()->innerContainer().position().y,
        screen->listView()->contentSize().height - screen->listView()->innerContainer().contentSize().height)
        << "day 0 starts at the top";
    BaseDialog::closeAllDialog();
    // The old page goes before the next record is stored, because an open page reacts to a new
    // `num`, and the checks are meant for a freshly built one.
    screen->removeFromParent();

    sign(record(3, 0, 10));
    screen = page();
    EXPECT_EQ(screen->listView()->cells().size(), 10u);
    screen->removeFromParent();

    // A month without a table entry must still give a page with a list, only an empty one, and
    // leave a line in the log.
    sign(record(3, 0, 25, 40));
    screen = page();
    EXPECT_TRUE(screen->listView()->cells().empty());
    EXPECT_TRUE(loggedLineWith("no month 40"));
}

TEST_F(MonthSignTest, ClaimingTodaysDayAsksThenMarksTheTappedCell) {
    // Five days are signed and today is open, so day 6 is the one to claim.
    sign(record(5, 0));
    auto screen = page();
    screen->listView()->jumpToTop();
    runFrames(2);
    auto* day6 = cell(*screen, 6);
    ASSERT_NE(day6, nullptr);
    ASSERT_TRUE(touch.tap(day6->field<engine::Button>("monthButton")));
    runFor(0.5);
    auto box =
        std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::getDialogForName("CommonMsgBoxDialog"));
    ASSERT_NE(box, nullptr);
    auto* button = box->getButtonByIndex(1);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->titleText(), getlocal("GrowthPlanCellGet"));
    ASSERT_TRUE(touch.tap(box->getButtonByIndex(1)));
    // The request holds the command alone. The tapped day is not sent, so the server has to work
    // out the day from its own record.
    EXPECT_EQ(lastRequest(), (json{{"cmd", "event.eventmonthsign"}}));
    // The refusal carries rewards on purpose: the error code alone must keep the cell from being
    // marked.
    answer(json{{"rewards", "3_100000"}}, 3);
    EXPECT_EQ(day6->frame(), MonthSignNewCellUi::kBrightFrame) << "a refusal changes nothing";

    ASSERT_TRUE(touch.tap(day6->field<engine::Button>("monthButton")));
    runFor(0.5);
    // The box is looked up again because the earlier pointer belongs to the first attempt.
    box = std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::getDialogForName("CommonMsgBoxDialog"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(touch.tap(box->getButtonByIndex(1)));
    // This reply brings rewards but no new sign-in record, so the grey frame and the tick below
    // come from the cell's own handling of the reply, not from a page rebuild.
    answer(json{{"rewards", "3_100000"}});
    EXPECT_EQ(toasts().back(), getlocal("monthsign_getSuccess"));
    EXPECT_EQ(day6->frame(), MonthSignNewCellUi::kGreyFrame);
    EXPECT_TRUE(day6->field("haveSprite1")->isVisible());

    // The click is called directly so that no real touch changes these flags. Each half breaks one
    // condition: first a list touch has begun but buttons are disabled, then buttons work but no
    // list touch has begun.
    listViewGlobalTouchBegin = true;
    buttonGlobalDisable = true;
    day6->monthButtonClick();
    EXPECT_EQ(BaseDialog::getDialogForName("CommonMsgBoxDialog"), nullptr) << "no box during a drag";
    // Both flags are global, so they go back to false here and do not carry over into later tests.
    buttonGlobalDisable = false;
    listViewGlobalTouchBegin = false;
    day6->monthButtonClick();
    EXPECT_EQ(BaseDialog::getDialogForName("CommonMsgBoxDialog"), nullptr) << "no box outside a list touch";
}

TEST_F(MonthSignTest, TheSingleItemDialogsShowTheRewardWithItsVipLineAndCloseThroughTheFramework) {
    int leadSteps = 0;
    setNextUserLeadHandler([&leadSteps] { ++leadSteps; });
    // `make` is a function so that each dialog is built in its own round, after the one before has
    // closed. An empty `vipLine` means the label must be blank, as for a reward with VIP 0.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<BaseDialog>()> make;
        std::string title, vipLine, button;
    } cases[] = {
        {"received, no VIP", [] { return BaseUi::make<GetSingleItemDialog>(0, "3_50000"); },
         getlocal("monthsign_getTitle"), "", getlocal("confirm")},
        {"received, VIP 5", [] { return BaseUi::make<GetSingleItemDialog>(5, "1_2_1012"); },
         getlocal("monthsign_getTitle"), getlocal("monthsign_needVipLevel", {5}), getlocal("confirm")},
        {"a day's look",
         [] {
             return BaseUi::make<ShowsSignItemTipDialog>(7, json{{"r", "1_500_1010"}, {"vip", 4}});
         },
         "", getlocal("monthsign_needVipLevel", {4}), getlocal("back")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = c.make();
        dialog->show();
        runFor(0.5);
        auto* title = dynamic_cast<engine::Label*>(find(*dialog, "commonDialogFrame5Ui.dialogTitleLabel"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->string(), c.title);
        EXPECT_EQ(dialog->field<engine::Label>("vipDescLabel")->string(), c.vipLine);
        auto* button = dialog->field<engine::Button>("confirmButton");
        EXPECT_EQ(button->titleText(), c.button);
        auto* picture = dialog->field("bgImage");
        ASSERT_FALSE(picture->children().empty());
        // The reward's picture is expected as the last child of `bgImage`, so adding another child
        // after it would make this check read the wrong node.
        EXPECT_EQ(picture->children().back()->scaleX(), SingleItemDialog::kIconScale);
        // The handler counts across all rounds, so each round compares with its own starting
        // value. Exactly one step per close is expected.
        const int before = leadSteps;
        ASSERT_TRUE(touch.tap(button));
        EXPECT_FALSE(dialog->isRunning());
        EXPECT_EQ(leadSteps, before + 1) << "the framework's close runs the tutorial step";
    }
}

TEST_F(MonthSignTest, TheOlderCellMarksItsDayAndClaimsAnOpenOneAtOnce) {
    // `tick` and `otherTick` tell two kinds of finished day apart. For day 5 with VIP 3, a player
    // of level 2 gets the plate with the other tick, and level 4 with the claim taken gets the
    // plate with the usual tick. Level 4 with the claim still free gets neither, and the day
    // counts as open.
    struct Case {
        const char* name;
        long long index, dayVip;
        int playerVip;
        json record;
        bool plate, tick, otherTick, open;
    } cases[] = {
        {"an earlier day", 3, 2, 0, record(5, 1), true, true, false, false},
        {"today's, VIP too low", 5, 3, 2, record(5, 1), true, false, true, false},
        {"today's VIP claim taken", 5, 3, 4, record(5, 1, 25, 1, 1), true, true, false, false},
        {"today's VIP claim open", 5, 3, 4, record(5, 1), false, false, false, true},
        {"today open, the last signed", 5, 3, 4, record(5, 0), true, true, false, false},
        {"today's sign-in", 6, 0, 0, record(5, 0), false, false, false, true},
        {"a later day", 9, 5, 0, record(5, 0), false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record must be stored before the cell is made: the checks follow at once, with no
        // frame in between, so the cell has to settle its look while it is built.
        sign(c.record, c.playerVip);
        auto cell = BaseUi::make<MonthSignCellUi>(c.index, json{{"r", "3_50000"}, {"vip", c.dayVip}},
                                                  MonthSignCellUi::Callback{});
        EXPECT_EQ(cell->plateShown(), c.plate);
        EXPECT_EQ(cell->tickShown(), c.tick);
        EXPECT_EQ(cell->otherTickShown(), c.otherTick);
        // An open day is marked by four effects, any other day by none.
        EXPECT_EQ(cell->effects().size(), c.open ? 4u : 0u);
    }

    sign(record(5, 0));
    int called = 0;
    auto cell =
        BaseUi::make<MonthSignCellUi>(6, json{{"r", "1_5_1006"}, {"vip", 3}}, [&called] { ++called; });
    scene->addChild(cell);
    cell->iconButtonClick();
    EXPECT_EQ(lastRequest(), (json{{"cmd", "event.eventmonthsign"}})) << "no confirmation first";
    answer(json{{"rewards", "1_5_1006"}});
    auto shown = BaseDialog::getDialogForName("CommonGetRewardDialog");
    ASSERT_NE(shown, nullptr);
    // The line names the day's VIP level, 3, although the player's own level is 0 here.
    EXPECT_EQ(shown->field<engine::Label>("vipDescLabel")->string(), getlocal("monthsign_needVipLevel", {3}));
    EXPECT_EQ(toasts().back(), getlocal("monthsign_getSuccess"));
    // The callback fires once, after the successful answer, and the cell marks itself without a
    // new record.
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(cell->plateShown());

    // The reward dialog is closed first, so that the lookup below can only find what the next
    // click opens.
    BaseDialog::closeAllDialog();
    // Day 6 is signed and today is done, so day 9 is still ahead and a click shows its reward
    // instead of claiming it.
    sign(record(6, 1));
    auto later =
        BaseUi::make<MonthSignCellUi>(9, json{{"r", "1_5_1006"}, {"vip", 5}}, MonthSignCellUi::Callback{});
    scene->addChild(later);
    later->iconButtonClick();
    EXPECT_NE(BaseDialog::getDialogForName("CommonItemTipDialog"), nullptr)
        << "a day not open shows its reward";
}

}  // namespace
}  // namespace camp_test

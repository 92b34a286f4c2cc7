// Using items from the inventory and again from the result dialogs: the client's refusals, the box-opening
// points, the wording of a batch of fifty, the dialog each result opens, and what again does on success,
// refusal and failure.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StorageFixture.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Medal.h"
#include "app/models/Storage.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/storage/StorageCellUi.h"
#include "app/ui/storage/StorageContentUi.h"
#include "app/ui/storage/StorageDialog.h"
#include "app/ui/storage/StorageItemCell.h"
#include "app/ui/storage/StorageUseOneDialog.h"
#include "app/ui/storage/StorageUseTenDialog.h"

namespace storage_test {
namespace {

using nlohmann::json;

// `count` rewards, reward n told apart by its count n + 1 (a count of 1 is not shown).
std::string rewardsOf(int count) {
    // For a count of 3 this gives 1_2_1013|1_3_1013|1_4_1013: the separator goes before each
    // reward but the first, and the middle number is n + 1.
    std::string rewards;
    for (int n = 1; n <= count; ++n)
        rewards += (n > 1 ? "|" : "") + std::string("1_") + std::to_string(n + 1) + "_1013";
    return rewards;
}

class StorageUseTest : public StorageTest {
  protected:
    // The inventory's row of the item on the all tab.
    StorageCellUi* rowOf(StorageDialog& dialog, const std::string& id) {
        auto* all = dynamic_cast<StorageContentUi*>(dialog.tabViewComponent()->getTab("tabAllButton"));
        for (const auto& holder : all->listView()->cells())
            for (const auto& child : holder->children())
                if (auto* cell = dynamic_cast<StorageCellUi*>(child.get()); cell && cell->itemId() == id)
                    return cell;
        // The failure is recorded without ending the test and null is returned. The callers use
        // the row at once, so the item must be held and its row built, which they ensure by
        // running frames after opening.
        ADD_FAILURE() << "no row for " << id;
        return nullptr;
    }
    // Puts the given number of medals straight into the model, under the keys m0, m1 and so on, so
    // that no entry overwrites another.
    static void medals(int count) {
        json info = json::object();
        for (int i = 0; i < count; ++i)
            info["m" + std::to_string(i)] = {{"t", "20101"}, {"lv", 1}, {"clv", 0}, {"ep", 0}};
        Medal::instance().update({{"info", info}});
    }
    // The activity began 100 seconds before the fixture's clock, so whether it still runs depends
    // on the end passed in alone.
    static void openBox(long long end) {
        Activity::instance().update({{"openbox", {{"st", kNow - 100}, {"et", end}}}});
        ActivityCfg::instance().update({{"openbox", {{"points", {{"1018", 30}, {"1019", 50}}}}}});
    }
    // The slot that shows reward n of `rewardsOf`, or 0.
    static int slotOf(StorageUseTenDialog& dialog, int n) {
        // Reward n is found by the number on its icon, which is n + 1: reward 4 is the visible
        // slot that reads 5. Hidden slots are passed over, so a number left in one cannot match.
        for (int slot = 1; slot <= StorageUseTenDialog::kSlots; ++slot) {
            auto* cell = dialog.field<StorageItemCell>("StorageCellUi" + std::to_string(slot));
            auto* icon = cell->field<BaseUi>("commonItemCellIconUi");
            if (cell->isVisible() && text(*icon, "lbNumber") == std::to_string(n + 1)) return slot;
        }
        return 0;
    }
};

TEST_F(StorageUseTest, RefusalsToastAndSendNothingWhileTheOtherUsesGoOut) {
    // The medals stay for the whole table, but only the single use of 1248 is refused because of
    // them; ten of the same item still goes out.
    medals(300);
    struct Case {
        const char* what;
        json held;
        std::string item;
        bool ten;
        std::string toast;  // empty: the request goes out
    };
    // The first two cases hold another item, so the store is not empty and just lacks 1101. The
    // key 1018 is held, but its use also needs 1014, so the refusal names 1014 and not the key.
    const Case cases[] = {
        {"nothing held", {{"1013", 1}}, "1101", false, getlocal("item_1101") + getlocal("not_enough")},
        {"nothing held, ten", {{"1013", 1}}, "1101", true, getlocal("item_1101") + getlocal("not_enough")},
        {"medal cap", {{"1248", 2}}, "1248", false, getlocal("buyMedalMax_error")},
        {"no medal cap on ten", {{"1248", 2}}, "1248", true, ""},
        {"a key without its boxes",
         {{"1018", 2}},
         "1018",
         false,
         getlocal("item_1014") + getlocal("not_enough")},
        {"a key without its boxes, ten",
         {{"1018", 2}},
         "1018",
         true,
         getlocal("item_1014") + getlocal("not_enough")},
        {"ten with three held", {{"1101", 3}}, "1101", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hold(c.held);
        clearToasts();
        // Sent commands pile up over the cases, so each case compares with the count taken just
        // before its own tap.
        const std::size_t before = commands().size();
        std::shared_ptr<BaseDialog> dialog;
        // The reward string only gives the dialog something to show; the again button works from
        // the item id passed beside it.
        if (c.ten)
            dialog = open<StorageUseTenDialog>(c.item, "1_1_1013");
        else
            dialog = open<StorageUseOneDialog>(c.item, "1_1_1013");
        ASSERT_TRUE(tap(*dialog, "btnAgain"));
        runFrames(1);
        if (c.toast.empty()) {
            ASSERT_EQ(commands().size(), before + 1);
            EXPECT_EQ(sent().back()["cmd"], c.ten ? "storage.tenuseitem" : "storage.useitem");
            EXPECT_EQ(sent().back()["params"], (json{{"itemId", c.item}})) << "only the item goes";
            // A reply code other than 0 is a failure. It settles the request without opening a
            // result, so the check below that the dialog stays holds for the sent uses too.
            answer({}, 3);
        } else {
            EXPECT_EQ(commands().size(), before);
            // The whole list is compared, which works because the toasts were cleared at the start
            // of the case: one refusal gives exactly one toast.
            EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        }
        EXPECT_TRUE(dialog->isRunning()) << "a refusal keeps the dialog";
        dialog->close();
        runFor(0.5);
    }
}

TEST_F(StorageUseTest, TenOfABoxEarnsItsPointsOnlyWhileTheActivityRuns) {
    struct Case {
        long long end;
        std::vector<std::string> toasts;
    };
    // One second is taken off the end before it is compared with the clock. An end of kNow + 2
    // becomes kNow + 1, still ahead; kNow + 1 becomes kNow, which has been reached. The 300 points
    // equal ten uses at the 30 listed under 1018.
    const Case cases[] = {
        {kNow + 2, {getlocal("storage_open_box_success"), getlocal("buypapergetPoint", {300})}},
        {kNow + 1, {getlocal("storage_open_box_success")}},  // its end less one second has come
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        hold({{"1101", 30}});
        openBox(c.end);
        auto dialog = open<StorageDialog>();
        runFrames(2);
        // Cleared after the inventory has opened and before the tap, so the list below holds only
        // what this use produced.
        clearToasts();
        ASSERT_TRUE(tap(*rowOf(*dialog, "1101"), "selectButton10"));
        answer({{"rewards", rewardsOf(10)}, {"usenum", 10}});
        // Toasts come back oldest first, so this also fixes their order: the success comes before
        // the points.
        EXPECT_EQ(toasts(), c.toasts);
        ASSERT_NE(top<StorageUseTenDialog>(), nullptr);
        // The result stands above the inventory, so both have to go before the next case opens its
        // own.
        BaseDialog::closeAllDialog();
        runFor(0.5);
    }
}

TEST_F(StorageUseTest, TheAgainOfTenBoxesReadsFiftyFromTheMarkedVipLevel) {
    hold({{"1101", 30}, {"1018", 30}});
    struct Case {
        int vip;
        const char* item;
        std::string again;
    };
    // The two cases of 1101 stand on either side of the mark, levels 4 and 5. The third repeats
    // level 5 with the key, which keeps the wording of ten.
    const Case cases[] = {{4, "1101", getlocal("storage_useten_again")},
                          {5, "1101", getlocal("storage_usefifty_again")},
                          {5, "1018", getlocal("storage_useten_again")}};  // a key is no box
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vip << " " << c.item);
        // The level is set before the dialog is made, as the button's title is read right after
        // opening and no frame is awaited for a change.
        fill({{"user", {{"vip", c.vip}}}});
        auto dialog = open<StorageUseTenDialog>(c.item, "1_1_1013");
        EXPECT_EQ(title(*dialog, "btnAgain"), c.again);
        EXPECT_EQ(dialog->findField("btnClose"), nullptr) << "the ten dialog has no close button";
        dialog->close();
        runFor(0.5);
    }
}

TEST_F(StorageUseTest, EachResultOpensTheDialogThatHoldsAllItsRewards) {
    // The replies below carry no storage block, so both stocks stay at 30 and one setting serves
    // the five cases.
    hold({{"1101", 30}, {"1018", 30}});
    struct Case {
        const char* what;
        const char* item;
        const char* button;  // on the item's row; none: again on a ten dialog of the item
        std::string rewards;
        std::string dialog;
        // Compared only when the result is a CommonGetRewardDialog, so the other cases leave it at
        // 0.
        int mode = 0;
    };
    // The number of rewards decides the dialog: one fits the single dialog, ten fill the ten
    // slots, and three from a single use or twelve from a batch go to the list. The list's mode
    // then tells the cases apart: 4 for a single use, 13 for a batch of boxes and 5 for a batch of
    // keys.
    const Case cases[] = {
        {"one reward", "1101", "selectButton", "3_20000", "StorageUseOneDialog"},
        {"three rewards", "1101", "selectButton", rewardsOf(3), "CommonGetRewardDialog", 4},
        {"ten rewards", "1101", "selectButton10", rewardsOf(10), "StorageUseTenDialog"},
        {"twelve of a box", "1101", "selectButton10", rewardsOf(12), "CommonGetRewardDialog", 13},
        {"twelve of a key", "1018", nullptr, rewardsOf(12), "CommonGetRewardDialog", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.button) {
            auto dialog = open<StorageDialog>();
            runFrames(2);
            ASSERT_TRUE(tap(*rowOf(*dialog, c.item), c.button));
        } else {
            // The key's row has no button for ten, so its batch is reached through the again
            // button of a ten dialog opened directly.
            ASSERT_TRUE(tap(*open<StorageUseTenDialog>(c.item, "3_100"), "btnAgain"));
        }
        answer({{"rewards", c.rewards}, {"usenum", 10}});
        runFor(0.5);
        auto result = BaseDialog::topDialog();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->className(), c.dialog);
        // Only the list exposes its rewards as a string; comparing it whole shows that the
        // eleventh and twelfth were not cut off.
        if (auto list = std::dynamic_pointer_cast<CommonGetRewardDialog>(result)) {
            EXPECT_EQ(list->type(), c.mode);
            EXPECT_EQ(list->rewards(), c.rewards) << "no reward is left out";
        }
        BaseDialog::closeAllDialog();
        runFor(0.5);
    }
}

TEST_F(StorageUseTest, UsingTheLastOneFromItsRowTakesTheRowAwayAndShowsTheResult) {
    hold({{"1101", 1}, {"1018", 2}});
    auto dialog = open<StorageDialog>();
    runFrames(2);
    ASSERT_TRUE(tap(*rowOf(*dialog, "1101"), "selectButton"));
    // The reply carries the new stock itself, without 1101, so the model changes through the
    // answer and no separate hold is needed.
    answer({{"rewards", "3_20000"}, {"storage", {{"info", {{"1018", 2}}}}}});
    runFor(0.5);
    auto* all = dynamic_cast<StorageContentUi*>(dialog->tabViewComponent()->getTab("tabAllButton"));
    EXPECT_EQ(all->listedIds(), std::vector<std::string>{"1018"}) << "listed again at the refresh";
    auto result = top<StorageUseOneDialog>();
    ASSERT_NE(result, nullptr);
    // The result dialog keeps the item id although the item is no longer held, which its again
    // button needs to name the item.
    EXPECT_EQ(result->itemId(), "1101");
}

TEST_F(StorageUseTest, TheOneDialogShowsTheFirstRewardWithoutCountForGold) {
    auto gold = open<StorageUseOneDialog>("1101", "3_20000");
    auto& icon = *gold->field<CommonItemCellIconUi>("commonItemCellIconUi");
    EXPECT_EQ(text(icon, "lbNumber"), "") << "gold shows no count on its icon";
    EXPECT_EQ(text(*gold, "itemName"), parseReward("3_20000").front().title);
    // The dialog's own label still gives the amount of gold that the icon leaves out.
    EXPECT_EQ(text(*gold, "itemCount"), "num: 20000");
    EXPECT_EQ(text(*gold, "dialogTitleLabel"), getlocal("storage_getreward_title"));
    EXPECT_EQ(text(*gold, "lbDesc"), getlocal("storage_use_result"));
    EXPECT_EQ(title(*gold, "btnAgain"), getlocal("storage_use_again"));
    EXPECT_EQ(title(*gold, "btnOk"), getlocal("confirm"));
    // shown is false for an absent node as well as for a hidden one, so these two checks do not
    // tell the cases apart.
    EXPECT_FALSE(shown(*gold, "needPanel"));
    EXPECT_FALSE(shown(*gold, "btnClose"));
    gold->close();
    runFor(0.5);
    // Two rewards are passed and the dialog shows the first: the count 5 and the description both
    // belong to 1_5_1013, not to the gold after it.
    auto items = open<StorageUseOneDialog>("1101", "1_5_1013|3_20000");
    EXPECT_EQ(text(*items->field<BaseUi>("commonItemCellIconUi"), "lbNumber"), "5");
    EXPECT_EQ(text(*items, "itemDesc"), parseReward("1_5_1013").front().desc);
    ASSERT_TRUE(tap(*items, "btnOk"));
    runFor(0.5);
    EXPECT_FALSE(items->isRunning());
}

TEST_F(StorageUseTest, TenSlotsFollowTheRingAndUnusedSlotsHide) {
    auto ten = open<StorageUseTenDialog>("1101", rewardsOf(10));
    // The rewards carry the counts 2 to 11, so each can be found by its number; a reward that is
    // missing gives slot 0 and fails here.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(slotOf(*ten, n), n) << "reward " << n << " in its slot";
    // The fifth stands at the right end of the third row, the sixth at the right end of the second.
    const auto place = [&](int slot) {
        return ten->findField("StorageCellUi" + std::to_string(slot))->position();
    };
    // A larger y is higher up. The slots run down the left side and come back on the right: 5 and
    // 7 share the lowest of the rows compared, 4 and 6 the row above it, and 3 stands higher
    // still.
    EXPECT_GT(place(5).x, place(7).x);
    EXPECT_LT(place(5).y, place(6).y);
    EXPECT_EQ(place(6).y, place(4).y);
    EXPECT_EQ(place(5).y, place(7).y);
    EXPECT_GT(place(6).y, place(5).y);
    EXPECT_LT(place(6).y, place(3).y);
    ten->close();
    runFor(0.5);
    // The same ten slots exist for three rewards, and 4 to 10 must be hidden instead of showing
    // empty cells.
    auto three = open<StorageUseTenDialog>("1101", rewardsOf(3));
    for (int slot = 1; slot <= 10; ++slot)
        EXPECT_EQ(shown(*three, "StorageCellUi" + std::to_string(slot)), slot <= 3) << slot;
}

TEST_F(StorageUseTest, AgainReplacesTheDialogOnSuccessAndKeepsItOtherwise) {
    // Counts the calls of the callback given to the dialogs. They hold a reference to it, so it is
    // declared before them.
    int refreshed = 0;
    hold({{"1101", 14}});
    auto first = open<StorageUseTenDialog>("1101", rewardsOf(10), [&refreshed] { ++refreshed; });
    ASSERT_TRUE(tap(*first, "btnAgain"));
    // The second tap lands before any reply, while the first request is still open, and must not
    // send another.
    ASSERT_TRUE(tap(*first, "btnAgain"));
    EXPECT_EQ(commands(), std::vector<std::string>{"storage.tenuseitem"}) << "two quick taps send one";
    // This reply has no storage block, so the stock is lowered from 14 to 4 by hand before the
    // answer arrives.
    hold({{"1101", 4}});
    answer({{"rewards", rewardsOf(10)}, {"usenum", 10}});
    runFor(0.5);
    EXPECT_FALSE(first->isRunning());
    auto second = top<StorageUseTenDialog>();
    ASSERT_NE(second, nullptr);
    // The callback ran once for the first success. It reaches 2 after the second dialog's again,
    // so a replaced dialog hands its callback on to the next.
    EXPECT_EQ(refreshed, 1);

    ASSERT_TRUE(tap(*second, "btnAgain"));
    // A batch does not need ten in stock: with four held the request goes out, and the reply
    // reports how many were used.
    EXPECT_EQ(commands().size(), 2u) << "four left still send";
    hold(json::object());
    answer({{"rewards", rewardsOf(4)}, {"usenum", 4}});
    runFor(0.5);
    auto third = top<StorageUseTenDialog>();
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, second);
    // Four rewards fill slots 1 to 4 of a new dialog, so slot 5 is the first hidden one.
    EXPECT_EQ(slotOf(*third, 4), 4);
    EXPECT_FALSE(shown(*third, "StorageCellUi5"));
    EXPECT_EQ(refreshed, 2);

    clearToasts();
    ASSERT_TRUE(tap(*third, "btnAgain"));
    // The refusal happens on the client: the toast is there without a reply, and the number of
    // sent commands stays at 2.
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("item_1101") + getlocal("not_enough")});
    EXPECT_EQ(commands().size(), 2u);
    EXPECT_TRUE(third->isRunning()) << "after the last item the dialog stays";

    hold({{"1101", 3}});
    auto one = open<StorageUseOneDialog>("1101", "3_100", [&refreshed] { ++refreshed; });
    ASSERT_TRUE(tap(*one, "btnAgain"));
    // Cleared between the tap and the reply, so the toast read below comes from the failed answer.
    clearToasts();
    answer({}, 3);
    EXPECT_TRUE(one->isRunning()) << "a failure keeps the dialog";
    EXPECT_EQ(toasts().back(), getlocal("storage_open_box_fail"));
    // Still 2 from the two successes above; a failed reply does not call the callback.
    EXPECT_EQ(refreshed, 2);
}

TEST_F(StorageUseTest, AReplyAfterTheDialogClosedTouchesNothing) {
    int refreshed = 0;
    hold({{"1101", 3}});
    auto one = open<StorageUseOneDialog>("1101", "3_100", [&refreshed] { ++refreshed; });
    ASSERT_TRUE(tap(*one, "btnAgain"));
    // The dialog closes while its request is still open. The test's own pointer keeps the object
    // alive, so what must stop the reply is the closed state, not the object being gone.
    one->close();
    runFor(0.5);
    clearToasts();
    // This is a successful reply that would otherwise call the callback and open a result, so the
    // three checks below cover what it must leave alone.
    answer({{"rewards", "3_100"}});
    EXPECT_EQ(refreshed, 0);
    EXPECT_EQ(BaseDialog::topDialog(), nullptr);
    EXPECT_TRUE(toasts().empty());
}

}  // namespace
}  // namespace storage_test

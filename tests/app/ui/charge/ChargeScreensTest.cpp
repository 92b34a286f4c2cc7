// The recharge screen and its parts: the VIP header's redraw, the product list's order and its rebuild
// once the permanent card is owned, the rows' texts and their turn to green, the card's days left, and the
// header's button leading to the VIP screen.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ChargeFixture.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/charge/ChargeBigCellUi.h"
#include "app/ui/charge/ChargeCellUi.h"
#include "app/ui/charge/ChargeDialog.h"
#include "app/ui/charge/ChargePlayerVipUi.h"
#include "app/ui/vip/VipDialog.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

namespace charge_test {
namespace {

using nlohmann::json;

// Reads a label's text through its field name. An absent label reads as an empty string, so a
// comparison with "" holds for a missing label as well as for an empty one.
std::string text(BaseUi& screen, const char* label) {
    auto* node = screen.field<engine::Label>(label);
    return node ? node->string() : std::string();
}

class ChargeScreensTest : public ChargeTest {
  protected:
    // Shows the dialog and lets half a second pass before handing it over. The returned pointer
    // keeps the dialog alive, so a test can still question it after it has been closed.
    std::shared_ptr<ChargeDialog> openCharge() {
        auto dialog = BaseUi::make<ChargeDialog>();
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    // Gives the product keys in the iteration order of productCells, which the tests read as the
    // order on screen. The cells are held weakly: one that has expired, or that is no
    // ChargeCellUi, is passed over and leaves no gap in the result.
    static std::vector<std::string> listed(const ChargeDialog& dialog) {
        std::vector<std::string> keys;
        for (const auto& [place, cell] : dialog.productCells())
            if (auto row = std::dynamic_pointer_cast<ChargeCellUi>(cell.lock()))
                keys.push_back(row->productKey());
        return keys;
    }
    // Rows may only exist once the list has been scrolled to them, so this goes to the bottom
    // again and again with two frames in between. The longest list expected here has eight rows,
    // so twelve jumps suffice even if each brought in a single row.
    void buildAllRows(ChargeDialog& dialog) {
        for (int i = 0; i < 12; ++i) {
            dialog.listView()->jumpToBottom();
            runFrames(2);
        }
    }
};

TEST_F(ChargeScreensTest, TheHeaderShowsTheRechargedGemsAgainstTheNextLevel) {
    // The second case traces the sums: 350 of 1000 is 35 percent, 1000 - 350 = 650 are still
    // needed, and level 2 leads to VIP 3. The last two cases pin the top: the next level stays VIP
    // 15 even for level 18, the bar stops at 100 percent, and the needed amount goes to 1000000 -
    // 1200000 = -200000 while its line is hidden.
    struct Case {
        long long vip, buyg;
        const char* pair;
        double percent;
        const char* stillNeeded;
        const char* next;
        bool lineShown;
    } cases[] = {
        {0, 0, "0/100", 0, "100", "VIP 1", true},
        {2, 350, "350/1000", 35, "650", "VIP 3", true},
        {15, 1000000, "1000000/1000000", 100, "0", "VIP 15", false},
        {18, 1200000, "1200000/1000000", 100, "-200000", "VIP 15", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pair);
        fill({{"user", {{"vip", c.vip}, {"buyg", c.buyg}}}});
        auto header = show<ChargePlayerVipUi>();
        runFrames(2);
        EXPECT_EQ(text(*header, "vipBarLabel"), c.pair);
        EXPECT_DOUBLE_EQ(header->field<engine::ProgressTimer>("vipProgress")->percentage(), c.percent);
        EXPECT_EQ(text(*header, "rechargingValueLabel"), c.stillNeeded);
        EXPECT_EQ(text(*header, "upgradedValueLabel"), c.next);
        EXPECT_EQ(header->field("vipUpgradeView")->isVisible(), c.lineShown);
        // Each case shows a header of its own, so this one is taken off before the next is shown.
        header->removeFromParent();
    }
}

TEST_F(ChargeScreensTest, TheHeadersButtonRunsItsCallbackOnlyWhenOneIsSet) {
    auto header = show<ChargePlayerVipUi>();
    runFrames(1);
    // The tap must land although no callback is set yet. It is not kept for later either: after
    // the callback is set, a single tap counts exactly one run.
    EXPECT_TRUE(tap(*header, "rechargeButton"));
    int runs = 0;
    header->setButtonCallBack([&runs] { ++runs; });
    tap(*header, "rechargeButton");
    EXPECT_EQ(runs, 1);
}

TEST_F(ChargeScreensTest, TheListOrdersBySortIdAndDropsThePermanentCardOnceOwned) {
    auto dialog = openCharge();
    buildAllRows(*dialog);
    EXPECT_EQ(listed(*dialog), (std::vector<std::string>{"g7", "g6", "g5", "g4", "g3", "g2", "g1"}));

    // A sortId of 0 would come first in the order, yet g0 is in none of the lists expected below:
    // it keeps a product off the screen. The 1.5 of g8 shows that sort ids need not be whole, as
    // it lands between g7 and g6.
    GameConfigStore::instance().set("gemCfg", "g0", {{"sortId", 0}, {"cash", 10}, {"sale", 1}});
    GameConfigStore::instance().set(
        "gemCfg", "g8",
        {{"sortId", 1.5}, {"cash", 600}, {"sale", 60}, {"dayCount", -1}, {"dayGet", 100}, {"dayLimit", 180}});
    // The config changed while the dialog was open, so a fresh dialog is opened to list the new
    // products.
    dialog->close();
    dialog = openCharge();
    buildAllRows(*dialog);
    EXPECT_EQ(listed(*dialog), (std::vector<std::string>{"g7", "g8", "g6", "g5", "g4", "g3", "g2", "g1"}));

    // Owning the permanent card takes g8 out of the open dialog, without reopening it. The rows
    // are then built anew, which is why the list has to be scrolled through again before it is
    // read.
    fill({{"shop", {{"monthcard", {{"et", 0}, {"forever", 1}}}}}});
    runFrames(1);
    buildAllRows(*dialog);
    EXPECT_EQ(listed(*dialog), (std::vector<std::string>{"g7", "g6", "g5", "g4", "g3", "g2", "g1"}));
}

TEST_F(ChargeScreensTest, RowsWordTheirProductAndTurnGreenWhenThePayMapListsIt) {
    // A dayCount of -1 makes g8 the permanent card. Its text takes the 600 of cash and the 100 of
    // dayGet, and its second label stays empty.
    GameConfigStore::instance().set(
        "gemCfg", "g8",
        {{"sortId", 1.5}, {"cash", 600}, {"sale", 60}, {"dayCount", -1}, {"dayGet", 100}, {"dayLimit", 180}});
    auto card = show<ChargeCellUi>("g7", std::function<void()>{});
    EXPECT_EQ(text(*card, "infoLabel"), getlocal("charge_monthCard", {300, 100}));
    EXPECT_EQ(text(*card, "info1Label"), getlocal("charge_monthCardTip"));
    auto forever = show<ChargeCellUi>("g8", std::function<void()>{});
    EXPECT_EQ(text(*forever, "infoLabel"), getlocal("charge_permanentCard", {600, 100}));
    EXPECT_EQ(text(*forever, "info1Label"), "");

    auto pack = show<ChargeCellUi>("g2", std::function<void()>{});
    runFrames(1);
    EXPECT_EQ(text(*pack, "infoLabel"), getlocal("charge_first", {600}));
    EXPECT_EQ(text(*pack, "priceLabel"), "30 " + getlocal("unit_money"));
    EXPECT_FALSE(pack->field("info1Label")->isVisible());
    // The colour is copied before the purchase, so that the last check can prove that the row
    // turned green and was not green from the start.
    const engine::Color3B before = pack->field("infoLabel")->color();
    // The same row object is watched across the change: it must reword and recolour itself when
    // the player's data arrives. The amount of 600 stays, only the wording moves from charge_first
    // to charge_default.
    fill({{"shop", {{"pay", {{"g2", 1}}}}}});
    runFrames(1);
    EXPECT_EQ(text(*pack, "infoLabel"), getlocal("charge_default", {600}));
    EXPECT_EQ(pack->field("infoLabel")->color(), ChargeCellUi::kBoughtColor);
    EXPECT_NE(before, ChargeCellUi::kBoughtColor);
}

TEST_F(ChargeScreensTest, OnTheTwEditionAPackShowsItsInfoTextAndTheUnitBeforeThePrice) {
    useEdition("pChargeTw");
    // The text key is charge_info followed by the product key, so none of these amounts shows in
    // it. The price keeps its fraction and follows the unit, the reverse of the order in the test
    // above.
    GameConfigStore::instance().set("gemCfg", "g1",
                                    {{"sortId", 7}, {"cash", 60}, {"sale", 1.99}, {"firstGet", 120}});
    auto pack = show<ChargeCellUi>("g1", std::function<void()>{});
    EXPECT_EQ(text(*pack, "infoLabel"), getlocal("charge_infog1"));
    EXPECT_EQ(text(*pack, "priceLabel"), getlocal("unit_money") + " 1.99");
}

TEST_F(ChargeScreensTest, ATappedRowHandsItsProductOverAndTheSwitchOffHandsNothing) {
    auto dialog = openCharge();
    buildAllRows(*dialog);
    fill({{"switch", {{"funcPay", 0}}}});
    // Places count from 1: in g7, g6, g5, g4, g3, g2, g1 the sixth row is g2. The assertion makes
    // sure that the button was really reached, since a missed tap would leave paid empty too.
    ASSERT_TRUE(tap(*dialog, "productCells.6.buyButton"));
    EXPECT_TRUE(paid.empty());
    EXPECT_FALSE(base().isWaitShown());
    fill({{"switch", {{"funcPay", 1}}}});
    tap(*dialog, "productCells.6.buyButton");
    // Asserted, not just expected, because the next line indexes the first entry.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].Product_Id, "g2");
}

TEST_F(ChargeScreensTest, TheCardCountsTheMonthlyCardsDaysLeftRoundedUp) {
    struct Case {
        long long left;
        // 2 * 86400 + 1 seconds are two days and one second, which rounds up to 3. An end at this
        // very moment or in the past hides the label.
        const char* shown;  // null: hidden
    } cases[] = {{2 * 86400 + 1, "3"}, {0, nullptr}, {-5, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        fill({{"shop", {{"monthcard", {{"et", kNow + c.left}}}}}});
        auto card = show<ChargeBigCellUi>(std::optional<std::string>("g7"), std::function<void()>{});
        runFrames(2);
        // The big card fills the same text with 30 where the list row for g7 fills in 300, so the
        // two parts cannot share one expectation.
        EXPECT_EQ(text(*card, "infoLabel"), getlocal("charge_monthCard", {30, 100}));
        auto* days = card->field("surplusDaysLabel");
        EXPECT_EQ(days->isVisible(), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(text(*card, "surplusDaysLabel"), getlocal("charge_monthDays", {c.shown}));
        }
        card->removeFromParent();
    }
}

TEST_F(ChargeScreensTest, TheHeadersButtonOpensTheVipScreenAndClosesTheRechargeScreen) {
    auto dialog = openCharge();
    // The path goes through the dialog's header to its button, so this covers the callback that
    // the dialog itself gives the header.
    ASSERT_TRUE(tap(*dialog, "chargePlayerVipUi.rechargeButton"));
    runFor(0.5);
    // The local pointer still holds the dialog, so its missing parent shows that it left the
    // screen, not that it was destroyed.
    EXPECT_FALSE(dialog->parent());
    EXPECT_TRUE(BaseDialog::getDialogForName("VipDialog"));
    EXPECT_FALSE(BaseDialog::getDialogForName("ChargeDialog"));
}

}  // namespace
}  // namespace charge_test

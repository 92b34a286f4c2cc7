// The challenge token's dialog and the fight purchase, and the line-up tip of a computer or player rival.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ArenaFixture.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/npcCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Storage.h"
#include "app/ui/arena/ArenaArrayTipUi.h"
#include "app/ui/arena/ArenaBuyFight.h"
#include "app/ui/arena/ArenaBuyItemDialog.h"
#include "app/ui/camp/CampTankIconUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace arena_test {
namespace {

using nlohmann::json;

// Drives the token dialog and the fight purchase by tapping buttons, and checks the requests,
// messages and dialogs that follow. gems() and tokens() set the player's holdings through the
// model, and openToken() builds a new dialog from them. The order matters: the token count is
// taken when the dialog is built, while a change of gems made afterwards still counts at the tap.
// The line-up tip has its own fixture further down.
class ArenaPurchasesTest : public ArenaTest {
  protected:
    std::shared_ptr<ArenaBuyItemDialog> openToken() {
        auto dialog = BaseUi::make<ArenaBuyItemDialog>();
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    static void gems(long long count) { fill({{"user", {{"gem", count}}}}); }
    static void tokens(long long count) { fill({{"storage", {{"info", {{"1121", count}}}}}}); }
};

// Tries both sides of the price: 30 gems buy the token, 29 lead to the message box.
TEST_F(ArenaPurchasesTest, TheTokenCostsItsShopPriceAndTooFewGemsLeadToTheRechargeScreen) {
    auto dialog = openToken();
    EXPECT_EQ(ArenaBuyItemDialog::tokenPrice(), 30);
    EXPECT_EQ(dialog->field<engine::Label>("needZanshiLabel")->string(), "30");
    EXPECT_TRUE(dialog->findField("needPanel")->isVisible());
    EXPECT_TRUE(dialog->findField("btnClose")->isVisible());

    gems(30);
    ASSERT_TRUE(tap(*dialog, "btnOk"));
    ASSERT_EQ(commands(), std::vector<std::string>{"shop.buyitem"});
    EXPECT_EQ(sent().back()["params"], json({{"itemId", "1121"}, {"num", 1}}));
    EXPECT_EQ(BaseDialog::topDialog(), nullptr) << "closed at once";
    // Answered with a refusal after the dialog has closed, to show that the reply handler doesn't
    // depend on it being open.
    answer({}, 3);
    EXPECT_EQ(toasts().back(), getlocal("shop_buyFail")) << "the reply is heard after the close";

    gems(29);
    dialog = openToken();
    ASSERT_TRUE(tap(*dialog, "btnOk"));
    // The count is still 1 from the first purchase.
    EXPECT_EQ(commands().size(), 1u) << "nothing sent";
    auto box = std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::topDialog());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(dialog->isEntered()) << "the token dialog closed, the box stays";
    bool recharge = false;
    // Registers a small dialog under the name that the recharge screen is opened by, so that its
    // creation can be noticed through the flag.
    engine::ClassRegistry::instance().add<BaseUi>("ChargeDialog", [&recharge](const json&) {
        recharge = true;
        return std::static_pointer_cast<BaseUi>(BaseUi::make<testing_support::NamedDialog>("ChargeDialog"));
    });
    runFor(0.5);
    // Button 2 is the confirm button of the box.
    ASSERT_TRUE(touch.tap(box->getButtonByIndex(2)));
    EXPECT_TRUE(recharge) << "confirm opens the recharge screen after the dialog closed";
}

TEST_F(ArenaPurchasesTest, TheTokenPriceFallsBackToTenWithoutItsShopRow) {
    // A null row takes the token out of the shop table, and the price then falls back to 10.
    GameConfigStore::instance().set("shopCfg", "1121", nullptr);
    EXPECT_EQ(ArenaBuyItemDialog::tokenPrice(), 10);
}

// With no token held the tap sends nothing, shows the failure message and closes the dialog.
TEST_F(ArenaPurchasesTest, UsingATokenNeedsOneHeldWhenTheDialogWasBuilt) {
    auto dialog = openToken();
    ASSERT_TRUE(tap(*dialog, "btnAgain"));
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(toasts().back(), getlocal("storage_getreward_fail"));
    EXPECT_EQ(BaseDialog::topDialog(), nullptr);

    // Set before the dialog is built, since that is when the count is read.
    tokens(2);
    dialog = openToken();
    EXPECT_EQ(dialog->field<engine::Label>("itemCount")->string(), getlocal("arena_current_item_count", {2}));
    // The count drops to zero behind the open dialog. The request still goes out, because the
    // dialog keeps the 2 it read.
    tokens(0);
    ASSERT_TRUE(tap(*dialog, "btnAgain"));
    ASSERT_EQ(commands(), std::vector<std::string>{"storage.useitem"}) << "the count read at building";
    EXPECT_EQ(sent().back()["params"], json({{"itemId", "1121"}}));
    answer();
    EXPECT_EQ(toasts().back(), getlocal("storage_open_box_success"));
}

TEST_F(ArenaPurchasesTest, TheFightPurchaseCountsFromOneWithoutUpperBound) {
    auto dialog = BaseUi::make<ArenaBuyFight>();
    dialog->show();
    runFor(1.5);
    EXPECT_EQ(dialog->field<engine::Label>("totalPriceText")->string(), getlocal("arena_totalPrice", {1}));
    // One less than the starting count of 1 would be 0, so the tap leaves it at 1.
    ASSERT_TRUE(tap(*dialog, "jianYiButton"));
    EXPECT_EQ(dialog->buyNum(), 1);
    // Twelve steps of ten take the count from 1 to 121; one up, one down and one up then end at
    // 122.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(tap(*dialog, "jiaShiButton"));
    ASSERT_TRUE(tap(*dialog, "jiaYiButton"));
    ASSERT_TRUE(tap(*dialog, "jianYiButton"));
    ASSERT_TRUE(tap(*dialog, "jiaYiButton"));
    // Time runs before the labels are read, whereas buyNum() above is read straight after the tap.
    runFor(1.5);
    EXPECT_EQ(dialog->field<engine::Label>("buyNumText")->string(), "122");
    EXPECT_EQ(dialog->field<engine::Label>("todayCanBuyText")->string(), getlocal("arena_todayCanBuy", {1}))
        << "fixed at 1 whatever the count";
    ASSERT_TRUE(tap(*dialog, "okButton"));
    ASSERT_EQ(commands(), std::vector<std::string>{"expedition.buyjingjinum"});
    EXPECT_EQ(sent().back()["params"], json({{"buyNum", 122}}));
    EXPECT_EQ(BaseDialog::topDialog(), nullptr);
}

// Shows the line-up tip for a rival's entry and reads its eight slots. tip() shows the panel first
// and then loads the entry into it, and name() finds a slot's label by its number from 1 to 8.
class ArenaTipTest : public ArenaTest {
  protected:
    std::shared_ptr<ArenaArrayTipUi> tip(const json& entry) {
        auto shown = show<ArenaArrayTipUi>();
        shown->loadShowData(entry);
        return shown;
    }
    static engine::Label* name(ArenaArrayTipUi& tip, int slot) {
        return tip.field<engine::Label>("T" + std::to_string(slot) + "_name");
    }
};

TEST_F(ArenaTipTest, AComputerLineUpShowsItsShipsAndEmptiesItsEmptySlots) {
    // Replaces the table row of rival 12 with six ships and two empty strings, so the expectations
    // don't depend on the game data.
    GameConfigStore::instance().set(
        "arenaNpcCfg", "12",
        {{"lv", 20}, {"pos", {"500253", "500313", "500283", "500088", "500373", "500208", "", ""}}});
    auto shown = tip(npcRival(12, 40));
    for (int slot = 1; slot <= 8; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(shown->icon(slot)->showType(), CampTankIconUi::kFixed);
        // Slots 7 and 8 keep their icon but hide the name.
        EXPECT_EQ(name(*shown, slot)->isVisible(), slot <= 6);
    }
    // The table holds ship numbers of its own; the lookup turns one into the shipId that the
    // name's text key is made of.
    const auto ship = npcCfg::ship("500253");
    ASSERT_TRUE(ship);
    EXPECT_EQ(name(*shown, 1)->string(), getlocal("tank" + ship->shipId));
}

TEST_F(ArenaTipTest, APlayerLineUpTakesEachSlotsFirstTroopAndTheRefitRules) {
    // The troops are deliberately out of slot order, and slot 5 occurs twice. Each is placed by
    // its pos, and the earlier entry wins: slot 5 shows ship 10100 at refit 3, not ship 10200.
    const json entry = json::array({{{"user", {{"nickname", "Kestrel"}, {"level", 31}}},
                                     {"troops",
                                      {{{"tank", {{"id", "10100"}, {"lv", 30}, {"clv", 6}, {"pos", 2}}}},
                                       {{"tank", {{"id", "10100"}, {"lv", 28}, {"clv", 3}, {"pos", 5}}}},
                                       {{"tank", {{"id", "10200"}, {"lv", 10}, {"clv", 0}, {"pos", 5}}}},
                                       {{"tank", {{"id", "30100"}, {"lv", 12}, {"clv", 0}, {"pos", 1}}}}}}},
                                    1,
                                    45000,
                                    41});
    auto shown = tip(entry);
    // At refit 6 the name has no suffix and the colour moves up one quality; at refit 3 below, the
    // name gains "+3" and the colour stays at 5.
    EXPECT_EQ(name(*shown, 2)->string(), getlocal("tank10100"));
    EXPECT_EQ(name(*shown, 2)->color(), getQualityColor(6)) << "quality 5 at refit 6 shows as 6";
    EXPECT_EQ(name(*shown, 5)->string(), getlocal("tank10100") + "+3") << "the first troop of slot 5";
    EXPECT_EQ(name(*shown, 5)->color(), getQualityColor(5));
    EXPECT_TRUE(name(*shown, 1)->isVisible());
    for (int slot : {3, 4, 6, 7, 8})
        EXPECT_FALSE(name(*shown, slot)->isVisible()) << slot;
}

}  // namespace
}  // namespace arena_test

// The oil dialog: what it shows for the day's purchases, when its buy button greys for good, the checks of
// both buttons in their order with the oil cap of 600, the replies' toasts, and the bare notice.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MainUiFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/ModelCenter.h"
#include "app/ui/mainUi/BuyOilDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace main_ui_test {
namespace {

using nlohmann::json;

class BuyOilDialogTest : public MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        // The recharge screen is registered as a double under its name, so a tap that leads there
        // can be checked through `opened` without building the real screen. The base SetUp runs
        // first because the registration adds to what the fixture has prepared.
        engine::ClassRegistry::instance().add<BaseUi>(
            "ChargeDialog", [](const json& args) -> std::shared_ptr<BaseUi> {
                return BaseUi::make<ScreenDouble>("ChargeDialog", args);
            });
    }

    // The player's day: purchases made, VIP level, gems, stored oil and barrels held.
    void day(long long purchases, long long vip = 3, long long gem = 5000, long long oil = 100,
             long long barrels = 2) {
        // The barrels are stored under the item id 1076, the same id the use request sends.
        // Calling this again while a dialog is open changes only the models, which lets a test
        // tell what a tap reads afresh from what was settled on opening.
        ModelCenter::instance().fill(
            {{"user", {{"vip", vip}, {"gem", gem}, {"oil", oil}, {"oilst", 4000000000LL}}},
             {"shop", {{"oilinfo", {{"num", purchases}}}}},
             {"storage", {{"info", {{"1076", barrels}}}}}});
    }

    std::shared_ptr<BuyOilDialog> open(int showType = 0) {
        auto dialog = BaseUi::make<BuyOilDialog>(showType);
        dialog->show();
        runFrames(2);
        return dialog;
    }

    static std::string text(BuyOilDialog& dialog, const char* name) {
        return dialog.field<engine::Label>(name)->string();
    }
    static bool buyable(BuyOilDialog& dialog) {
        return dialog.field<engine::Button>("BuyButton")->isEnabled();
    }
};

TEST_F(BuyOilDialogTest, ThePriceRisesWithTheDaysPurchasesAndEveryPurchaseGives25Oil) {
    // Each key is the number of purchases already made, so the price belongs to the next one: with
    // 0 done the first costs 25, with 49 done the fiftieth costs 500. VIP 15 keeps the later rows
    // within reach, since at VIP 0 five purchases already use up the day.
    const std::vector<std::pair<long long, std::string>> prices = {
        {0, "25"}, {4, "50"}, {19, "200"}, {29, "300"}, {49, "500"}};
    for (const auto& [done, price] : prices) {
        day(done, 15);
        auto dialog = open();
        EXPECT_EQ(text(*dialog, "num1Label"), price) << "purchase " << done + 1;
        EXPECT_EQ(text(*dialog, "num2Label"), "25");
        EXPECT_EQ(text(*dialog, "oilGetNumLabel"), "2");
        // Each dialog is closed and given a frame to go before the next day is filled in, so every
        // price is read from a newly opened one.
        dialog->close();
        runFrames(1);
    }
}

TEST_F(BuyOilDialogTest, WithNoPurchaseLeftTheButtonIsGreyedAndATapToastsTheVipLimit) {
    day(5, 0);
    auto dialog = open();
    EXPECT_EQ(text(*dialog, "desLabel"), getlocal("buyOilDiamondLabel", {0}));
    ASSERT_NE(labelRich(*dialog->field<engine::Label>("desLabel")), nullptr);
    EXPECT_FALSE(buyable(*dialog));
    // The handler is called directly because the button is disabled; its own checks must still
    // refuse the purchase.
    dialog->BuyButtonClick();
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("buyOilMaxTips")});

    // The dialog stays open while the day changes to 43 purchases at VIP 13. The handler checks
    // the new values, and this combination has a different toast from the one at VIP 0.
    day(43, 13);
    dialog->BuyButtonClick();
    EXPECT_EQ(toasts().back(), getlocal("buyOilVipMaxTips"));
    EXPECT_TRUE(commands().empty());
}

TEST_F(BuyOilDialogTest, AfterTheTablesLastRowNothingIsSoldAndATapToastsTheLimit) {
    day(100, 15);
    auto dialog = open();
    EXPECT_FALSE(buyable(*dialog));
    EXPECT_EQ(text(*dialog, "num1Label"), "-");
    dialog->BuyButtonClick();
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("buyOilMaxTips")});
    EXPECT_TRUE(commands().empty());
}

TEST_F(BuyOilDialogTest, OneGemShortGreysTheButtonForGoodAndATapGoesToTheRechargeScreen) {
    // 24 gems are one short of the first purchase's price of 25.
    day(0, 3, 24);
    auto dialog = open();
    EXPECT_FALSE(buyable(*dialog));
    day(0, 3, 5000);
    runFrames(2);
    EXPECT_FALSE(buyable(*dialog)) << "nothing turns it back on while the dialog is open";
    // The gems go back to 24 because the tap checks the current amount: with 5000 it would pass
    // the gem check even though the button is still grey.
    day(0, 3, 24);
    dialog->BuyButtonClick();
    runFrames(1);
    EXPECT_EQ(opened, std::vector<std::string>{"ChargeDialog"});
    EXPECT_EQ(BaseDialog::getDialogForName("BuyOilDialog"), nullptr);
}

TEST_F(BuyOilDialogTest, BothButtonsAllowARefillToExactly600AndRefuseOneAbove) {
    // One purchase or one barrel gives 25 oil, so 576 would end at 601, above the cap. Gems and
    // barrels are plentiful, which leaves the cap as the only reason to refuse.
    day(0, 3, 5000, 576);
    auto dialog = open();
    dialog->BuyButtonClick();
    dialog->UseButtonClick();
    EXPECT_EQ(toasts(), (std::vector<std::string>{getlocal("buyOilGetMax"), getlocal("buyOilGetMax")}));
    EXPECT_TRUE(commands().empty());

    // 575 + 25 is exactly 600, which is allowed. The empty success reply brings no new oil figure,
    // so the use tap below passes the same check.
    day(0, 3, 5000, 575);
    dialog->BuyButtonClick();
    EXPECT_EQ(commands(), std::vector<std::string>{"shop.buyoil"});
    answer(json::object());
    EXPECT_EQ(toasts().back(), getlocal("buyOilSuccess"));
    dialog->UseButtonClick();
    EXPECT_EQ(lastRequest()["params"], (json{{"itemId", "1076"}}));
    // A reply with a code other than 0 counts as a failure: it gives the failure toast and leaves
    // the dialog open.
    answer(json::object(), 5);
    EXPECT_EQ(toasts().back(), getlocal("buyOilFail"));
    EXPECT_NE(BaseDialog::getDialogForName("BuyOilDialog"), nullptr) << "the dialog stays open";
}

TEST_F(BuyOilDialogTest, WithoutABarrelUseToastsTheBarrelsNameAndNotEnough) {
    day(0, 3, 5000, 100, 0);
    auto dialog = open();
    EXPECT_EQ(text(*dialog, "oilGetNumLabel"), "0");
    dialog->UseButtonClick();
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("item_1076") + getlocal("not_enough")});
    EXPECT_TRUE(commands().empty());
    // A single barrel is enough, and the open dialog sees it without being shown again.
    day(0, 3, 5000, 100, 1);
    dialog->UseButtonClick();
    answer(json::object());
    EXPECT_EQ(toasts().back(), getlocal("storage_open_box_success"));
}

TEST_F(BuyOilDialogTest, AsABareNoticeItShowsNothingAndItsButtonsOnlyClose) {
    day(0);
    auto notice = open(1);
    // The label still reads its own name, which shows that the notice wrote no price into it.
    EXPECT_EQ(text(*notice, "num1Label"), "num1Label");
    // With show type 1 the use button leads on to the recharge screen. The buy button of type 2
    // below adds no request either, and after it no oil dialog is left.
    notice->UseButtonClick();
    runFrames(1);
    EXPECT_EQ(opened, std::vector<std::string>{"ChargeDialog"});
    auto other = open(2);
    other->BuyButtonClick();
    runFrames(1);
    EXPECT_EQ(BaseDialog::getDialogForName("BuyOilDialog"), nullptr);
    EXPECT_TRUE(commands().empty());
}

}  // namespace
}  // namespace main_ui_test

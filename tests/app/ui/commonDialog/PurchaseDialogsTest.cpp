// The buy-count stepper on both purchase dialogs (one table of steps run on each), their confirm and
// cancel, the limit line and the total, and the other show types of the purchase dialog.

#include <gtest/gtest.h>

#include "RewardDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Alliance.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonBuyTimesDialog.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

using nlohmann::json;

// Both purchase dialogs use the same field names for the stepper, so one set of steps can run on
// each. openStepper hides which class is used, and confirmName covers the one button whose name
// differs.
class PurchaseDialogsTest : public RewardDialogsTest {
  protected:
    // A stepper dialog of either class, shown.
    std::shared_ptr<BaseDialog> openStepper(bool framed, const json& params,
                                            CommonBuyTimesDialog::Callback callback = {}) {
        // The framed dialog is a stepper by itself. CommonNewDialog has several show types and
        // needs 2 as its first argument to become one.
        if (framed) return open<CommonBuyTimesDialog>(params, std::move(callback));
        return open<CommonNewDialog>(2, params, std::move(callback));
    }
    static std::string count(BaseUi& dialog) { return dialog.field<engine::Label>("buyNumText")->string(); }
    static std::string confirmName(bool framed) { return framed ? "okButton" : "blueButton"; }
};

TEST_F(PurchaseDialogsTest, StepsMoveTheCountAsFarAsAllowedAndToastOnlyWhenItCannotMove) {
    const char* plusOne = "jiaYiButton";
    const char* plusTen = "jiaShiButton";
    const char* minusOne = "jianYiButton";
    const char* minusTen = "jianShiButton";
    struct Step {
        const char* button;
        long long count;
        const char* toast;  // "" for none
    };
    // The opening count is what the dialog shows before any tap; each step then gives the count
    // and toast expected after its own tap.
    struct Case {
        const char* name;
        json params;
        double money;
        long long opening;
        std::vector<Step> steps;
    };
    // Price type 1 is paid in gems. The case that leaves the type out is paid in alliance
    // contribution, as its toast shows.
    const json gems = {{"price", 10}, {"priceType", 1}};
    // Works on a copy, so a limit added for one case doesn't reach the next.
    auto with = [&gems](json extra) {
        json params = gems;
        params.update(extra);
        return params;
    };
    // The count opens at 1, or at 0 if not even one can be bought. Plus ten from 1 gives 10 rather
    // than 11, while from 2 it gives 12. A step too long is cut to what is allowed: with 70 gems
    // at 10 each, 5 plus ten stops at 7 without a toast, and only the next tap, which can't move
    // the count, gives one. The same holds for the limit of 5 and for 99 at once, where 95 plus
    // ten stops.
    const std::vector<Case> cases = {
        {"nothing left to buy", with({{"limit", 0}}), 1000, 0, {{plusOne, 0, "limitMaxNum"}}},
        {"gems short of one piece", gems, 5, 0, {{plusOne, 0, "notEnoughtGem"}}},
        {"contribution short of one piece", {{"price", 10}}, 5, 0, {{plusOne, 0, "notEnoughtContribution"}}},
        {"ten from one and from two",
         gems,
         1000,
         1,
         {{plusTen, 10, ""}, {minusTen, 0, ""}, {plusOne, 1, ""}, {plusOne, 2, ""}, {plusTen, 12, ""}}},
        {"money for seven",
         gems,
         70,
         1,
         {{plusOne, 2, ""},
          {plusOne, 3, ""},
          {plusOne, 4, ""},
          {plusOne, 5, ""},
          {plusTen, 7, ""},
          {plusOne, 7, "notEnoughtGem"}}},
        {"a limit of five", with({{"limit", 5}}), 1000, 1, {{plusTen, 5, ""}, {plusOne, 5, "limitMaxNum"}}},
        {"the most at once",
         gems,
         100000,
         1,
         {{plusTen, 10, ""},
          {plusTen, 20, ""},
          {plusTen, 30, ""},
          {plusTen, 40, ""},
          {plusTen, 50, ""},
          {plusTen, 60, ""},
          {plusTen, 70, ""},
          {plusTen, 80, ""},
          {plusTen, 90, ""},
          {plusOne, 91, ""},
          {plusOne, 92, ""},
          {plusOne, 93, ""},
          {plusOne, 94, ""},
          {plusOne, 95, ""},
          {plusTen, 99, ""},
          {plusOne, 99, "limitMaxOnce"}}},
        {"down again",
         gems,
         1000,
         1,
         {{plusTen, 10, ""},
          {plusOne, 11, ""},
          {plusOne, 12, ""},
          {plusOne, 13, ""},
          {plusOne, 14, ""},
          {minusTen, 4, ""},
          {minusOne, 3, ""}}},
    };
    for (bool framed : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (framed ? "CommonBuyTimesDialog" : "CommonNewDialog") << ": " << c.name);
            // The same amount is set as gems and as contribution, so a case needs only one money
            // value whichever way it pays.
            Player::instance().set("gem", c.money);
            Alliance::instance().update({{"myguild", {{"ctv", c.money}}}});
            auto dialog = openStepper(framed, c.params);
            EXPECT_EQ(count(*dialog), std::to_string(c.opening));
            for (const auto& step : c.steps) {
                SCOPED_TRACE(step.button);
                // Old toasts are removed before each tap, so that the list read afterwards holds
                // only what this tap caused.
                CommonDialogTool::removeAllTips();
                ASSERT_TRUE(tap(*dialog, step.button));
                EXPECT_EQ(count(*dialog), std::to_string(step.count));
                // An empty string starts with its end mark, so toast[0] is false and an empty list
                // is expected.
                EXPECT_EQ(toasts(), step.toast[0] ? std::vector<std::string>{getlocal(step.toast)}
                                                  : std::vector<std::string>{});
                // Each minus button shows only while its full step is possible: at 9 the minus ten
                // is hidden and the minus one remains, and at 0 both are hidden.
                EXPECT_EQ(dialog->field(minusTen)->isVisible(), step.count >= 10);
                EXPECT_EQ(dialog->field(minusOne)->isVisible(), step.count >= 1);
            }
            dialog->close();
        }
    }
}

TEST_F(PurchaseDialogsTest, TotalLimitLineAndConfirm) {
    Player::instance().set("gem", 1000);
    for (bool framed : {true, false}) {
        SCOPED_TRACE(framed);
        // Collects the counts handed to the caller, so that a confirm that reports nothing can be
        // told from one that does.
        std::vector<long long> bought;
        auto callback = [&bought](BaseDialog&, long long n) { bought.push_back(n); };
        auto dialog = openStepper(
            framed, {{"price", 25}, {"priceType", 1}, {"limit", 4}, {"limitText", "Left: %s"}}, callback);
        // A price in gems uses the panel with the icon and hides the plain label; the contribution
        // dialog further down shows the label instead.
        EXPECT_TRUE(dialog->field("pricePanel")->isVisible());
        EXPECT_FALSE(dialog->field("priceAllLabel")->isVisible());
        // The count opens at 1, so the total is 25, and one more piece makes it 50.
        EXPECT_EQ(dialog->field<engine::Label>("totalPriceText_Copy")->string(), "25");
        ASSERT_TRUE(tap(*dialog, "jiaYiButton"));
        EXPECT_EQ(dialog->field<engine::Label>("totalPriceText_Copy")->string(), "50");
        EXPECT_TRUE(dialog->field("todayCanBuyText")->isVisible());
        // The limit is put in place of %s as it was given. It stays 4 with a count of 2, so the
        // line doesn't show what would be left after the purchase.
        EXPECT_EQ(dialog->field<engine::Label>("todayCanBuyText")->string(), "Left: 4");
        ASSERT_TRUE(tap(*dialog, confirmName(framed)));
        EXPECT_EQ(bought, (std::vector<long long>{2}));
        EXPECT_TRUE(dialog->isRunning()) << "the caller closes it once the purchase went through";
        // Two taps take the count from 2 to 0. Confirming at 0 closes the dialog without calling
        // back, so the list still holds the single earlier purchase.
        ASSERT_TRUE(tap(*dialog, "jianYiButton"));
        ASSERT_TRUE(tap(*dialog, "jianYiButton"));
        ASSERT_TRUE(tap(*dialog, confirmName(framed)));
        EXPECT_FALSE(dialog->isRunning());
        EXPECT_EQ(bought.size(), 1u);

        // A limit of -1 hides the limit line even though a text was given. With no price type the
        // cost is in contribution, and with none to spend the count opens at 0, so the total reads
        // 0 rather than 25.
        auto contribution = openStepper(framed, {{"price", 25}, {"limit", -1}, {"limitText", "Left: %s"}});
        EXPECT_FALSE(contribution->field("todayCanBuyText")->isVisible());
        EXPECT_TRUE(contribution->field("priceAllLabel")->isVisible());
        EXPECT_EQ(contribution->field<engine::Label>("priceAllLabel")->string(),
                  getlocal("commonBuy_totalPrice") + "0")
            << "no membership record counts as no contribution";
        contribution->close();
    }
}

TEST_F(PurchaseDialogsTest, TheNoteOpensTheRechargeScreenAndTheRowTypesMakeTheirRowsByName) {
    std::vector<std::string> made;
    // The recharge screen is replaced by a maker that notes its name and returns a simple dialog.
    // This shows that the screen is created through the registry by name, without needing the real
    // one.
    engine::ClassRegistry::instance().add<BaseUi>("ChargeDialog", [&made](const json&) {
        made.push_back("ChargeDialog");
        return std::static_pointer_cast<BaseUi>(
            BaseUi::make<BaseDialog>(BaseUi::uiPath("commonDialog", "CommonItemTipDialog")));
    });
    // Show type 1 is a note with an info text and no stepper. Its button opens the recharge screen
    // and closes the note.
    auto note = open<CommonNewDialog>(1);
    EXPECT_FALSE(note->field("buyTimesPanel")->isVisible());
    EXPECT_EQ(note->field<engine::Label>("infoTextLabel")->string(), getlocal("explainBuyTipDescGem"));
    ASSERT_TRUE(tap(*note, "blueButton"));
    EXPECT_EQ(made, std::vector<std::string>{"ChargeDialog"});
    EXPECT_FALSE(note->isRunning());

    std::vector<json> rows;
    // The row maker records the arguments of each row. A call without arguments still gets its row
    // but is left out of the record, so it can't disturb the comparison at the end.
    engine::ClassRegistry::instance().add<BaseUi>("ShopNewCellUi", [&rows](const json& args) {
        if (!args.empty()) rows.push_back(args);
        auto row = BaseUi::make<BaseUi>(BaseUi::uiPath("commonDialog", "CommonItemCellUi"));
        return row;
    });
    auto items = open<CommonNewDialog>(3, json{{"itemId", "1014"}});
    // The rows are made while frames run, so two frames pass before anything is compared.
    runFrames(2);
    EXPECT_EQ(items->field<engine::Label>("dialogTitleLabel")->string(), getlocal("buyItem_title"));
    EXPECT_FALSE(items->field("buttonPanel")->isVisible());
    auto ships = open<CommonNewDialog>(4, json(2));
    runFrames(2);
    EXPECT_EQ(ships->field<engine::Label>("dialogTitleLabel")->string(), getlocal("shop_build"));
    // Each row gets three values: 1 for the item rows or 2 for the ship rows, the row's number
    // from 1, and the parameter the dialog was opened with. The item dialog makes three rows with
    // the record, and the ship dialog makes two with the plain 2.
    const json record = {{"itemId", "1014"}};
    EXPECT_EQ(rows,
              (std::vector<json>{{1, 1, record}, {1, 2, record}, {1, 3, record}, {2, 1, 2}, {2, 2, 2}}));
}

}  // namespace
}  // namespace shared_layouts_test

// The pages that sell or announce: the discounted boxes (rows, prices, strike line, the quantity dialog and
// the purchase), the card purchase (goal order, claim states, totals, the claim), the shop discount and the
// medal sale (rate figures, plain or rich text, countdown colours, the way to the store's tabs).

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/shopCfg.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/shops/BuyBoxCellUi.h"
#include "app/ui/active/shops/BuyBoxUi.h"
#include "app/ui/active/shops/BuyCardCellUi.h"
#include "app/ui/active/shops/BuyCardUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "app/ui/shop/ShopDialog.h"
#include "engine/ui/Label.h"

namespace active_test {
namespace {

using nlohmann::json;

constexpr engine::Color4B kRed{255, 50, 50, 255};

class ActivityShopPagesTest : public ActiveTest {
  protected:
    static std::shared_ptr<CommonNewDialog> quantityDialog() {
        return std::dynamic_pointer_cast<CommonNewDialog>(BaseDialog::getDialogForName("CommonNewDialog"));
    }
    static void gems(long long count) { fill({{"user", {{"gem", count}}}}); }
    // A row made as the page makes it, alone on the scene.
    std::shared_ptr<BaseUi> boxRow(const std::string& key) {
        auto cell = engine::ClassRegistry::instance().create<BaseUi>("BuyBoxCellUi", json::array({key}));
        scene->addChild(cell);
        runFrames(1);
        return cell;
    }
    void window(const std::string& key, long long secondsLeft) {
        activity(
            {{key,
              {{"place", 0}, {"seq", 1}, {"mshow", 1}, {"st", kNow - 3600}, {"et", kNow + secondsLeft}}}});
    }
    // Twelve goals, because from ten on string order departs from number order: the object holds
    // its keys as "1", "10", "11", "12", "2". Goal i asks for a count of i of kind 3 and pays "4_"
    // with 10 times i.
    static json twelveGoals() {
        json goals = json::object();
        for (int i = 1; i <= 12; ++i)
            goals[std::to_string(i)] = {{"num", i}, {"ntype", 3}, {"r", "4_" + std::to_string(10 * i)}};
        return goals;
    }
};

TEST_F(ActivityShopPagesTest, TheBoxPageListsItsRowsInOrderWithBothPricesAndRowOnesFigure) {
    window("buybox", 3600);
    auto ui = std::dynamic_pointer_cast<BuyBoxUi>(page("BuyBoxUi"));
    ASSERT_EQ(ui->list()->cells().size(), 4u);
    auto rich = labelRich(*ui->field<engine::Label>("activityDescLabel"));
    ASSERT_NE(rich, nullptr) << "the description is drawn as rich text";
    EXPECT_NE(rich->text().find("8"), std::string::npos) << "row 1's figure";
    auto* title = dynamic_cast<engine::Label*>(find(*ui, "fntTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->string(), getlocal("limActivity_buybox"));
    // Each price now is 0.8 of the shop price, 50 to 40 or 25 to 20, which is why the sale label
    // shows 8 in all four rows, on a scale of ten.
    struct Row {
        const char* key;
        const char* item;
        int shop, now;
    } rows[] = {{"1", "1101", 50, 40}, {"2", "1018", 25, 20}, {"3", "1102", 20, 16}, {"4", "1019", 10, 8}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        auto cell = boxRow(r.key);
        EXPECT_EQ(text(*cell, "infoText"), getlocal(std::string("item_") + r.item));
        EXPECT_EQ(text(*cell, "price1Label"), getlocal("buybox_Price1", {r.shop}));
        EXPECT_EQ(text(*cell, "price2Label"), getlocal("buybox_Price2", {r.now}));
        EXPECT_EQ(text(*cell, "saleLabel"), getlocal("buybox_Sale", {8}));
        EXPECT_EQ(cell->field("itemPanel")->children().size(), 1u);
        cell->removeFromParent();
    }
    // The countdown keeps its blue on the last day.
    base().setServerTime(kNow + 3000);
    runFrames(1);
    // The window ends 3600 seconds after kNow and the clock now stands at 3000, so 600 are left.
    // The medal sale turns red with the same time left, this page does not.
    EXPECT_EQ(text(*ui, "alltimeLable"), activityTime(600));
    EXPECT_NE(ui->field<engine::Label>("alltimeLable")->textColor(), kRed);
}

TEST_F(ActivityShopPagesTest, TheStrikeLineCoversTheShopPriceAndEnds20PastTheGemIcon) {
    double shorter = 0;
    for (long long price : {50LL, 123456789LL}) {
        SCOPED_TRACE(price);
        // The goods are held as a copy, so the changed price counts only once it is stored again
        // under "1101", the item that row 1 sells.
        json goods = shopCfg::get("1101");
        goods["saleValue"] = price;
        GameConfigStore::instance().set("shopCfg", "1101", goods);
        auto cell = boxRow("1");
        auto* text = cell->field<engine::Label>("price1Label");
        auto* gem = cell->field("spriteitem1");
        auto* line = cell->field("ImgDiscountLine");
        const double iconWidth = gem->contentSize().width * gem->scaleX();
        // The right edge follows from the anchor: an icon 40 wide with its anchor at 0.5 and its
        // position at 100 ends at 120. The width has to be the scaled one, since contentSize
        // leaves the scale out.
        const double iconRight = gem->position().x + iconWidth * (1 - gem->anchorPoint().x);
        const double width = line->contentSize().width * line->scaleX();
        EXPECT_DOUBLE_EQ(width, text->contentSize().width + iconWidth + 40);
        EXPECT_DOUBLE_EQ(line->position().x, iconRight + 20) << "the right end, the line's anchor";
        EXPECT_GT(width, shorter);
        // The comparison starts from 0, so the first price only has to give some width. The
        // nine-digit one must then give a wider line, which a line of fixed length would fail.
        shorter = width;
        cell->removeFromParent();
    }
}

TEST_F(ActivityShopPagesTest, TheQuantityDialogStepsByTheGemsAndTheCapOfOneBuy) {
    struct Step {
        int type;  // 1 subtract, 2 add
        long long num;
    };
    // Row 1 costs 40 a piece, so 39 gems open the dialog at 0. Row 4 costs 8, so 40 gems pay for 5
    // and a +10 stops there. With 100000 gems only the cap of 99 counts. From 1 a +10 lands on 10,
    // not 11; nine of them give 90 and a +1 makes 91, from where the next +10 is cut to 99.
    struct Case {
        const char* what;
        const char* row;
        long long gems;
        long long opensAt;
        std::vector<Step> before;
        Step last;
        long long count;
        const char* toast;
    } cases[] = {
        {"short of one piece", "1", 39, 0, {}, {2, 1}, 0, "notEnoughtGem"},
        {"+10 cut back by the gems", "4", 40, 1, {}, {2, 10}, 5, nullptr},
        {"+1 that cannot move", "4", 40, 1, {{2, 10}}, {2, 1}, 5, "notEnoughtGem"},
        {"+10 from 1", "4", 100000, 1, {}, {2, 10}, 10, nullptr},
        {"+10 from 91",
         "4",
         100000,
         1,
         {{2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 1}},
         {2, 10},
         99,
         nullptr},
        {"+1 at 99",
         "4",
         100000,
         1,
         {{2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}, {2, 10}},
         {2, 1},
         99,
         "limitMaxOnce"},
        {"-10 at 15", "4", 100000, 1, {{2, 10}, {2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1}}, {1, 10}, 5, nullptr},
        {"-1 at 1", "4", 100000, 1, {}, {1, 1}, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gems(c.gems);
        auto cell = boxRow(c.row);
        ASSERT_TRUE(tap(*cell, "buyButton"));
        runFrames(1);
        auto dialog = quantityDialog();
        ASSERT_NE(dialog, nullptr);
        BuyTimesStepper& steps = *dialog->stepper();
        EXPECT_EQ(steps.buyNum(), c.opensAt);
        for (const auto& s : c.before)
            steps.buyShowNum(s.type, s.num);
        // Earlier steps may raise toasts of their own, so they are cleared to leave only those of
        // the last step. The whole list is compared, so a second toast would fail too.
        CommonDialogTool::removeAllTips();
        steps.buyShowNum(c.last.type, c.last.num);
        EXPECT_EQ(steps.buyNum(), c.count);
        EXPECT_EQ(toasts(),
                  c.toast ? std::vector<std::string>{getlocal(c.toast)} : std::vector<std::string>{});
        // Both ways of reaching 0 meet this check: opening without the gems for one piece, and
        // taking 1 off a count of 1.
        if (c.count == 0) {
            EXPECT_FALSE(dialog->field("jianYiButton")->isVisible());
        }
        // quantityDialog() searches by name, so the old dialog must be gone before the next row
        // opens its own.
        dialog->close();
        runFrames(1);
        cell->removeFromParent();
    }
}

TEST_F(ActivityShopPagesTest, ConfirmBuysAtTheRowsPriceAndASuccessClosesTheDialog) {
    // One gem short of row 1's price of 40, so the dialog opens at 0 and the confirm only closes
    // it, without sending a request.
    gems(39);
    auto cheap = boxRow("1");
    ASSERT_TRUE(tap(*cheap, "buyButton"));
    runFrames(1);
    const auto before = requests().size();
    ASSERT_TRUE(tap(*quantityDialog(), "blueButton"));
    runFrames(1);
    EXPECT_EQ(requests().size(), before) << "a quantity of 0 buys nothing";
    EXPECT_EQ(quantityDialog(), nullptr);
    cheap->removeFromParent();

    gems(500);
    auto cell = boxRow("2");
    ASSERT_TRUE(tap(*cell, "buyButton"));
    runFrames(1);
    auto dialog = quantityDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(*dialog, "dialogTitleLabel"), getlocal("buyItem_title"));
    EXPECT_EQ(dialog->stepper()->params().price, 20);
    EXPECT_EQ(dialog->stepper()->params().limit, -1);
    // The dialog opens at 1 and 500 gems pay for 25 pieces at 20 each, so two steps of 1 give the
    // 3 that the request must carry.
    dialog->stepper()->buyShowNum(2, 1);
    dialog->stepper()->buyShowNum(2, 1);
    ASSERT_TRUE(tap(*dialog, "blueButton"));
    const auto buys = sent("shop.buyitem");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]["params"], (json{{"itemId", "1018"}, {"num", 3}, {"activeNum", "2"}}));
    EXPECT_NE(quantityDialog(), nullptr) << "the dialog waits for the reply";
    // A code of 1 is a refusal. The second confirm below is tapped without any new step, and only
    // its success closes the dialog.
    answer({}, 1);
    EXPECT_NE(quantityDialog(), nullptr) << "a refusal keeps the dialog and its quantity";
    ASSERT_TRUE(tap(*dialog, "blueButton"));
    answer();
    runFrames(1);
    EXPECT_EQ(newestToast(), getlocal("shop_buySuccess"));
    EXPECT_EQ(quantityDialog(), nullptr);
}

TEST_F(ActivityShopPagesTest, CardGoalsStandInNumberOrderAndFollowTheCountOfTheirKind) {
    configs({{"buycard", twelveGoals()}});
    activity({{"buycard", {{"place", 0}, {"st", kNow}, {"et", kNow + 600}, {"buyinfo", {{"3", 9}}}}}});
    auto ui = std::dynamic_pointer_cast<BuyCardUi>(page("BuyCardUi"));
    ASSERT_EQ(ui->goalCount(), 12);
    ASSERT_EQ(ui->list()->cells().size(), 12u);
    EXPECT_EQ(ui->list()->cellHeight(), 189) << "the accumulated recharge's row size";
    EXPECT_EQ(text(*ui, "chargenum1"), getlocal("buycard_total_1", {0})) << "kind 2 is absent";
    EXPECT_EQ(text(*ui, "chargenum2"), getlocal("buycard_total_2", {9}));

    auto cell = engine::ClassRegistry::instance().create<BaseUi>("BuyCardCellUi", json::array({"10"}));
    scene->addChild(cell);
    runFrames(1);
    EXPECT_EQ(text(*cell, "acctitle1"), getlocal("buycard_cell_title", {getlocal("spy_3"), 10}));
    EXPECT_FALSE(cell->field("acctitle2")->isVisible());
    // Goal 10 asks for 10 of kind 3. A count of 9 leaves it closed, and a count stored as the
    // string "10" opens it as the number would. With 10 and a hadget of 1 the claimed title shows.
    // It shows too when buyinfo has no entry for kind 3, though nothing was claimed, so the title
    // alone does not prove a claim.
    struct State {
        json state;
        bool enabled;
        const char* title;
    } states[] = {{{{"buyinfo", {{"3", 9}}}}, false, "GrowthPlanCellGet"},
                  {{{"buyinfo", {{"3", "10"}}}}, true, "GrowthPlanCellGet"},
                  {{{"buyinfo", {{"3", 10}}}, {"hadget", {{"10", 1}}}}, false, "GrowthPlanCellGet2"},
                  {{{"buyinfo", {{"2", 50}}}}, false, "GrowthPlanCellGet2"}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.state.dump());
        // update adds the window to a copy of the state and leaves buyinfo and hadget as the row
        // gave them. The cell stays on the scene and has to follow each new record.
        json record = s.state;
        record.update({{"place", 0}, {"st", kNow}, {"et", kNow + 600}});
        activity({{"buycard", record}});
        runFrames(1);
        EXPECT_EQ(enabled(*cell, "getButton"), s.enabled);
        EXPECT_EQ(title(*cell, "getButton"), getlocal(s.title));
    }
    EXPECT_EQ(text(*ui, "chargenum2"), getlocal("buycard_total_2", {0})) << "kind 3 is absent now";
}

TEST_F(ActivityShopPagesTest, ACardClaimDisablesAtOnceAndPopsUpTheGoalsRewards) {
    configs({{"buycard", {{"1", {{"num", 3}, {"ntype", 2}, {"r", "4_50|1_1_1009|3_1000|1_2_1012"}}}}}});
    activity({{"buycard", {{"place", 0}, {"st", kNow}, {"et", kNow + 600}, {"buyinfo", {{"2", 3}}}}}});
    auto cell = engine::ClassRegistry::instance().create<BaseUi>("BuyCardCellUi", json::array({"1"}));
    scene->addChild(cell);
    runFrames(1);
    auto& rewards = cell->field("rewardListView")->children();
    ASSERT_EQ(rewards.size(), 4u);
    // Rewards stand 400 / 3 apart: the second is at about 133.3 and the fourth at 400 or beyond.
    // All four are still made, so none is dropped for lack of room.
    EXPECT_EQ(rewards[1]->position().x, 400.0 / 3);
    EXPECT_GE(rewards[3]->position().x, 400) << "a fourth reward lies outside the panel";
    ASSERT_TRUE(tap(*cell, "getButton"));
    const auto claims = sent("limactive.getbuycardrewards");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["params"], (json{{"mark", "1"}}));
    answer({}, 1);
    EXPECT_EQ(newestToast(), getlocal("GetFail"));
    runFrames(1);
    ASSERT_TRUE(tap(*cell, "getButton"));
    answer();
    EXPECT_FALSE(enabled(*cell, "getButton"));
    EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
    EXPECT_NE(BaseDialog::getDialogForName("CommonRewardNewUi"), nullptr);
}

TEST_F(ActivityShopPagesTest, RatesShowTimesTenWithoutFloatingPointTails) {
    // The figure is the rate times ten with no padding: 0.8 gives "8" and not "8.0", while 0.75
    // and 0.123 keep their digits as "7.5" and "1.23".
    struct Case {
        double rate;
        const char* figure;
    } cases[] = {{0.8, "8"}, {0.75, "7.5"}, {0.7, "7"}, {0.123, "1.23"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(activityPage::rateFigure(c.rate), c.figure);
        configs({{"discount", {{"rate", c.rate}}}, {"medalsale", {{"rate", c.rate}}}});
        auto discount = page("Discount");
        EXPECT_EQ(text(*discount, "activityDescLabel"), getlocal("discount_desc", {c.figure}));
        EXPECT_TRUE(discount->field("activityDescLabel")->isVisible()) << "plain text, not rich";
        auto medal = page("MedalSale");
        auto* headline = dynamic_cast<engine::Label*>(find(*medal, "artLabel"));
        ASSERT_NE(headline, nullptr);
        EXPECT_EQ(headline->string(), getlocal("medalsale_artLabel", {c.figure}));
        // The medal page shows a rich text node, found under the label's name with "Rich" added,
        // and hides the plain label. The discount page keeps its label visible.
        auto* rich = dynamic_cast<RichTextNode*>(find(*medal, "activityDescLabelRich"));
        ASSERT_NE(rich, nullptr);
        EXPECT_FALSE(medal->field("activityDescLabel")->isVisible());
        discount->removeFromParent();
        medal->removeFromParent();
    }
}

TEST_F(ActivityShopPagesTest, OnlyTheMedalSaleMarksItsLastDay) {
    configs({{"discount", {{"rate", 0.8}}}, {"medalsale", {{"rate", 0.8}}}});
    // Both windows have the same 600 seconds left, so the difference in colour can come only from
    // the page.
    activity({{"discount", {{"place", 0}, {"st", kNow - 3600}, {"et", kNow + 600}}},
              {"medalsale", {{"place", 0}, {"st", kNow - 3600}, {"et", kNow + 600}}}});
    auto discount = page("Discount");
    auto medal = page("MedalSale");
    EXPECT_EQ(text(*discount, "alltimeLable"), activityTime(600));
    EXPECT_NE(discount->field<engine::Label>("alltimeLable")->textColor(), kRed);
    EXPECT_EQ(medal->field<engine::Label>("alltimeLable")->textColor(), kRed);
}

TEST_F(ActivityShopPagesTest, TheStoreButtonsOpenTheDefaultTabOrTheMedalTab) {
    configs({{"discount", {{"rate", 0.8}}}, {"medalsale", {{"rate", 0.8}}}});
    auto discount = page("Discount");
    ASSERT_TRUE(tap(*discount, "FigntlingButton"));
    runFrames(1);
    auto store = std::dynamic_pointer_cast<ShopNewUiDialog>(BaseDialog::getDialogForName("ShopNewUiDialog"));
    ASSERT_NE(store, nullptr);
    EXPECT_NE(store->tabViewComponent()->getCurrentTabName(),
              std::optional<std::string>(ShopDialog::kMedalTab));
    store->close();
    runFrames(1);

    auto medal = page("MedalSale");
    ASSERT_TRUE(tap(*medal, "FigntlingButton"));
    runFrames(1);
    // The medal sale's dialog is looked up as "ShopDialog" but has to be a ShopNewUiDialog too, or
    // the cast gives null. The discount page's store is found under "ShopNewUiDialog".
    auto shop = std::dynamic_pointer_cast<ShopNewUiDialog>(BaseDialog::getDialogForName("ShopDialog"));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tabViewComponent()->getCurrentTabName(),
              std::optional<std::string>(ShopDialog::kMedalTab));
}

// The scenario of the pages that no entry point opens logs in as the default player with their keys and
// configurations added.
TEST(ActivityFixtures, TheMoreActivitiesScenarioKeepsEveryKeyOfTheDefaultBlocks) {
    // A placeholder such as ${x} outside quotes is not valid JSON, so each one becomes 0 before
    // parsing. Both scenarios are treated alike, so differently named placeholders do not count as
    // a difference.
    const std::regex placeholder(R"(\$\{[^}]*\})");
    auto read = [&placeholder](const std::string& scenario, const char* file) {
        std::ifstream in(std::string(FLEET_SOURCE_DIR "/res/testserver/") + scenario + "/game/" + file);
        std::stringstream text;
        text << in.rdbuf();
        // With exceptions turned off, text that does not parse gives a discarded value, and so
        // does the empty text of a file that cannot be opened. is_object() is false for it, so the
        // assertions below fail with the file's name in the trace.
        return json::parse(std::regex_replace(text.str(), placeholder, "0"), nullptr, false);
    };
    // added names the keys the scenario must have beyond the default. The configuration block has
    // no tankcollect or parade in its list, so finding either there as an extra key would fail the
    // comparison.
    struct Block {
        const char* file;
        const char* block;
        std::vector<std::string> added;
    } blocks[] = {
        {"user.login.json",
         "activity",
         {"medalsale", "tankcollect", "train", "vicgeneral", "luckplate", "parade"}},
        {"limactive.getactivecfg.json", "activitycfg", {"medalsale", "train", "vicgeneral", "luckplate"}}};
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.file);
        json more = read("moreactivities", b.file);
        const json standard = read("default", b.file);
        ASSERT_TRUE(more.is_object());
        ASSERT_TRUE(standard.is_object());
        for (const auto& added : b.added) {
            // Erasing an absent key raises no error, so without this check a key lost from the
            // scenario would go unnoticed.
            ASSERT_TRUE(more["data"][b.block].contains(added)) << added;
            more["data"][b.block].erase(added);
        }
        // The parade's flowers are the scenario's own.
        if (more["data"].contains("storage")) more["data"]["storage"]["info"].erase("1411");
        // With the additions taken out, the whole documents are compared, so a default key that is
        // missing or changed fails here, also outside the named block. The contains test on
        // storage matters for this: operator[] on a mutable json would add a null "storage" and
        // make the two differ.
        EXPECT_EQ(more, standard);
    }
}

}  // namespace
}  // namespace active_test

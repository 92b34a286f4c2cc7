// The alliance shop: the goods in the table's order, what a row shows from the models (open, locked,
// unlimited), the buy flow's refusals in their order, the stepper's caps, the purchase and its reply, and
// the panel form with its own stepper.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceShopCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Alliance.h"
#include "app/models/Storage.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/alliance/AllianceShopCardCellUi.h"
#include "app/ui/alliance/AllianceShopCardUi.h"
#include "app/ui/alliance/AllianceShopDialog.h"
#include "app/ui/alliance/AllianceShopGoods.h"
#include "app/ui/commonDialog/CommonBuyTimesDialog.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using nlohmann::json;

namespace {

// The advanced part, which sells only while the server's switch shows it.
constexpr const char* kRedtankItem = "1246";

// The shipped table's goods by their `order` column, ascending.
std::vector<std::string> tableOrder() {
    // Sorting the pairs compares `order` first and the id as text on a tie. A row without a whole
    // `order` counts as 0 and so comes ahead of the positive ones.
    std::vector<std::pair<long long, std::string>> rows;
    for (const auto& [id, row] : allianceShopCfg::table().data().items())
        rows.emplace_back(allianceShopCfg::whole(id, "order").value_or(0), id);
    std::ranges::sort(rows);
    std::vector<std::string> ids;
    for (const auto& [order, id] : rows)
        ids.push_back(id);
    return ids;
}

class AllianceShopTest : public alliance_test::AllianceScreenTest {
  protected:
    // The defaults keep the gates out of the way: the advanced part is switched on, and level 12
    // with 100000 contribution is enough for the goods bought below. Tests about a gate lower the
    // value they need.
    void SetUp() override {
        AllianceScreenTest::SetUp();
        SwitchRecord::instance().update({{"funRedtank", 1}});
        setAlliance(12, 100000, json::object());
    }
    // `shop` maps a good's id to the number already bought, so an empty object means no purchases
    // yet. `ctv` here is the member's own contribution, the currency the shop spends.
    static void setAlliance(int level, long long ctv, const json& shop) {
        Alliance::instance().update(
            {{"alliance_me", {{"id", 7001}, {"level", level}}},
             {"myguild", {{"po", 0}, {"ctv", ctv}, {"info", {{"donate", 0}, {"shop", shop}}}}}});
    }
    std::shared_ptr<AllianceShopDialog> openShop() {
        auto shop = BaseUi::make<AllianceShopDialog>();
        shop->show();
        runFrames(1);
        return shop;
    }
    // Null when no such dialog is open, which the tests also use to check that the stepper was
    // refused or has closed.
    static std::shared_ptr<CommonNewDialog> stepper() {
        return std::dynamic_pointer_cast<CommonNewDialog>(BaseDialog::getDialogForName("CommonNewDialog"));
    }
    // A missing label and an invisible one both read as "(hidden)", so this cannot tell them
    // apart; a visible label gives its text even when that is empty.
    static std::string shown(BaseUi& screen, const char* name) {
        auto* label = screen.field<engine::Label>(name);
        return label && label->isVisible() ? label->string() : "(hidden)";
    }
    // A row as the shop makes it, its purchase going to the shop. The shop is not shown, so that nothing
    // lies over the row.
    std::shared_ptr<AllianceShopCardCellUi> row(const std::string& id) {
        // The shop is made once and kept in the fixture, because the row's callback runs later, on
        // the tap, and reaches it through `this`.
        if (!shop_) shop_ = BaseUi::make<AllianceShopDialog>();
        auto cell = show<AllianceShopCardCellUi>(id, [this, id] { shop_->onCellItemCallBack(id); });
        runFrames(1);
        return cell;
    }
    // The shown shop's row of the first good, as its list built it.
    static AllianceShopCardCellUi* firstRow(AllianceShopDialog& shop) {
        // front() needs a list with at least one cell. The row is a child of that cell and remains
        // owned by it, so the pointer is good only as long as the list keeps the cell.
        for (const auto& child : shop.goodsList()->cells().front()->children())
            if (auto* cell = dynamic_cast<AllianceShopCardCellUi*>(child.get())) return cell;
        return nullptr;
    }

    // Null until row() is first called; tests that open a shop with openShop() hold their own
    // instead.
    std::shared_ptr<AllianceShopDialog> shop_;
};

TEST_F(AllianceShopTest, TheGoodsFollowTheTablesOrderAndTheAdvancedPartOnlyWhileTheServerShowsIt) {
    const std::vector<std::string> all = tableOrder();
    ASSERT_GT(all.size(), 1u);
    ASSERT_NE(std::ranges::find(all, kRedtankItem), all.end()) << "the table sells the advanced part";
    EXPECT_EQ(AllianceShopGoods::itemsInOrder(true), all);
    std::vector<std::string> without = all;
    // Erasing the one id keeps the rest in order, so the comparison below also checks that leaving
    // out the advanced part does not shuffle the others.
    std::erase(without, kRedtankItem);
    EXPECT_EQ(AllianceShopGoods::itemsInOrder(false), without);
    // The null value stands for a switch that was never sent. It must give the short list just as
    // 0 does; only 1 adds the advanced part.
    for (const auto& [value, rows] : {std::pair{json(1), all.size()}, std::pair{json(0), without.size()},
                                      std::pair{json(), without.size()}}) {
        SwitchRecord::instance().clear();
        if (!value.is_null()) SwitchRecord::instance().update({{"funRedtank", value}});
        auto shop = openShop();
        EXPECT_EQ(shop->goodsList()->cells().size(), rows) << value;
        auto panel = show<AllianceShopCardUi>();
        // The panel does not consult the switch, so its count stays the same in all three cases.
        EXPECT_EQ(panel->goodsList()->cells().size(), all.size()) << "the panel lists every good";
        shop->close();
        panel->removeFromParent();
        runFrames(1);
    }
    // The helper turns an object of rows into an array and stores each outer key inside its row as
    // "key". With 1 as the last argument the order is descending: 3, 2, 1 gives c, a, b.
    const json sorted =
        AllianceShopDialog::putSortTable({{"a", {{"n", 2}}}, {"b", {{"n", 1}}}, {"c", {{"n", 3}}}}, "n", 1);
    EXPECT_EQ(sorted, json::parse(R"([{"key":"c","n":3},{"key":"a","n":2},{"key":"b","n":1}])"));
}

TEST_F(AllianceShopTest, ALevelOneAllianceBuysTheFirstThreeRowsAndSeesTheOthersGateLevel) {
    setAlliance(1, 100000, json::object());
    for (const std::string& id : tableOrder()) {
        auto cell = show<AllianceShopCardCellUi>(id);
        runFrames(1);
        // Whether a row is open follows from its own allianceLevel in the table, not from its
        // position. The value is dereferenced unchecked, so each row in the table must have one.
        const long long gate = *allianceShopCfg::whole(id, "allianceLevel");
        const bool open = gate <= 1;
        EXPECT_EQ(cell->field<engine::Button>("buyButton")->isEnabled(), open) << id;
        // A locked row names the level it needs, and an open one hides that label.
        EXPECT_EQ(shown(*cell, "corpsLimitLabel"),
                  open ? "(hidden)" : getlocal("alliace_limitCorpsLv", {gate}))
            << id;
        // Nothing has been bought, so the number left equals the full countLimit. This also relies
        // on each row that is open at level 1 having a limit.
        if (open) {
            EXPECT_EQ(shown(*cell, "buyNumDescLabel"),
                      getlocal("alliace_limitNum", {*allianceShopCfg::whole(id, "countLimit")}));
        }
        cell->removeFromParent();
    }
}

TEST_F(AllianceShopTest, ARowShowsItsPriceHeldPiecesAndPurchasesLeftAndUnlocksInPlace) {
    Storage::instance().update({{"info", {{"1013", 4}}}});
    // With 30 bought and 20 left, the limit of 1013 is 50. Level 8 opens 1013 but is one short for
    // 1005, whose gate is 9.
    setAlliance(8, 100000, {{"1013", 30}, {"1005", "bad"}});
    auto cell = show<AllianceShopCardCellUi>("1013");
    runFrames(1);
    EXPECT_EQ(shown(*cell, "itemLabel"), getlocal("item_1013"));
    EXPECT_EQ(shown(*cell, "costLabel"), getlocal("alliance_cost", {10}));
    EXPECT_EQ(shown(*cell, "ownNumLabel"), getlocal("alliace_ownNum", {4}));
    EXPECT_EQ(shown(*cell, "buyNumDescLabel"), getlocal("alliace_limitNum", {20}));
    EXPECT_EQ(cell->pCanNum, 20);
    // The card is not made again: one more purchase brings the 20 left down to 19, and the held
    // count goes from 4 to 5, on the same cell.
    setAlliance(8, 100000, {{"1013", 31}});
    Storage::instance().update({{"info", {{"1013", 5}}}});
    runFrames(1);
    EXPECT_EQ(shown(*cell, "buyNumDescLabel"), getlocal("alliace_limitNum", {19}));
    EXPECT_EQ(shown(*cell, "ownNumLabel"), getlocal("alliace_ownNum", {5}));

    auto part = show<AllianceShopCardCellUi>(kRedtankItem);
    runFrames(1);
    EXPECT_EQ(shown(*part, "buyNumDescLabel"), "(hidden)") << "an unlimited row shows no purchases left";
    // -1 is the mark for no limit, so code that reads pCanNum must not take it for a count of
    // purchases left.
    EXPECT_EQ(part->pCanNum, -1);

    auto blueprint = show<AllianceShopCardCellUi>("1005");
    runFrames(1);
    EXPECT_FALSE(blueprint->field<engine::Button>("buyButton")->isEnabled());
    EXPECT_EQ(shown(*blueprint, "corpsLimitLabel"), getlocal("alliace_limitCorpsLv", {9}));
    // Raising the level to 9 has to reach the existing row. The unreadable count is treated as 0,
    // so the limit of 1 leaves one purchase.
    setAlliance(9, 100000, {{"1005", "bad"}});
    runFrames(1);
    EXPECT_TRUE(blueprint->field<engine::Button>("buyButton")->isEnabled()) << "the row unlocks in place";
    EXPECT_EQ(shown(*blueprint, "corpsLimitLabel"), "(hidden)");
    EXPECT_EQ(shown(*blueprint, "buyNumDescLabel"), getlocal("alliace_limitNum", {1}))
        << "a bought count that is no number counts as none";
}

TEST_F(AllianceShopTest, TheBuyFlowRefusesTheLimitFirstThenTheContribution) {
    struct Case {
        const char* what;
        const char* id;
        long long ctv;
        json shop;
        std::string toast;
    };
    // The second case fails on both counts and must report the limit, which fixes the order of the
    // checks. Five bought of 1017 is beyond its limit and must not turn into a negative number
    // that slips through. For 1005 a contribution of 999 is still too little.
    const Case cases[] = {
        {"none left", "1005", 100000, {{"1005", 1}}, getlocal("limitMaxNum")},
        {"none left, no contribution either", "1005", 0, {{"1005", 1}}, getlocal("limitMaxNum")},
        {"more bought than the limit", "1017", 100000, {{"1017", 5}}, getlocal("limitMaxNum")},
        {"no contribution", "1013", 0, json::object(), getlocal("notEnoughtContribution")},
        {"one short", "1005", 999, json::object(), getlocal("notEnoughtContribution")},
    };
    for (const Case& c : cases) {
        setAlliance(12, c.ctv, c.shop);
        // Tips from the previous case would otherwise be part of the list compared below.
        CommonDialogTool::removeAllTips();
        // The tap goes through row(), so the button, the callback and the shop's own checks are
        // all exercised. At level 12 the button is enabled, which leaves the refusal to the buy
        // flow.
        auto cell = row(c.id);
        ASSERT_TRUE(tap(*cell, "buyButton")) << c.what;
        EXPECT_EQ(toasts(), std::vector<std::string>{c.toast}) << c.what;
        EXPECT_EQ(stepper(), nullptr) << c.what;
        cell->removeFromParent();
    }
    // A contribution of zero is shown as "0" and not as an empty label.
    setAlliance(12, 0, json::object());
    auto shop = openShop();
    EXPECT_EQ(shop->field<engine::Label>("contributionNumLabel")->string(), "0");
}

TEST_F(AllianceShopTest, TheStepperIsCappedByTheLimitTheContributionAndNinetyNine) {
    struct Case {
        const char* id;
        long long ctv;
        json shop;
        long long afterTen, most;
        bool limitLine;
    };
    // The smallest cap wins. For 1013 at a price of 10, a contribution of 100 allows 10 although
    // 50 - 30 = 20 are left; with 100000 the 20 decides. The unlimited 1246 stops at 99, or at 2
    // when 800 is all there is.
    const Case cases[] = {
        {"1013", 100, {{"1013", 30}}, 10, 10, true},
        {"1013", 100000, {{"1013", 30}}, 10, 20, true},
        {"1246", 100000, json::object(), 10, 99, false},
        {"1246", 800, json::object(), 2, 2, false},
    };
    auto shop = openShop();
    for (const Case& c : cases) {
        // The models are set before the stepper opens, so each case starts with its own caps while
        // the shop behind it stays the same.
        setAlliance(12, c.ctv, c.shop);
        shop->onCellItemCallBack(c.id);
        runFrames(1);
        auto open = stepper();
        ASSERT_NE(open, nullptr) << c.id;
        // The reference points into the dialog held by `open`, so it must not be used after that
        // dialog is released.
        BuyTimesStepper& steps = *open->stepper();
        EXPECT_EQ(steps.buyNum(), 1) << c.id;
        ASSERT_TRUE(tap(*open, "jiaShiButton"));
        // From the starting 1, the plus-ten button lands on 10 and not on 11, unless a cap such as
        // 2 stops it earlier.
        EXPECT_EQ(steps.buyNum(), c.afterTen) << c.id << " " << c.ctv;
        // Twelve more steps of ten would pass even the cap of 99, so the number must have stopped
        // at the cap by the end.
        for (int i = 0; i < 12; ++i)
            steps.buyShowNum(2, 10);
        EXPECT_EQ(steps.buyNum(), c.most) << c.id << " " << c.ctv;
        // The line about purchases left appears only for goods that have a limit, so the unlimited
        // 1246 hides it.
        EXPECT_EQ(open->field("todayCanBuyText")->isVisible(), c.limitLine) << c.id;
        open->close();
        runFrames(1);
    }
    setAlliance(12, 100, {{"1013", 30}});
    shop->onCellItemCallBack("1013");
    runFrames(1);
    // This first tap reaches the cap of 10. The single step after it must leave the number alone
    // and say why, which is why the tips are cleared between the two.
    ASSERT_TRUE(tap(*stepper(), "jiaShiButton"));
    CommonDialogTool::removeAllTips();
    ASSERT_TRUE(tap(*stepper(), "jiaYiButton"));
    EXPECT_EQ(stepper()->stepper()->buyNum(), 10);
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("notEnoughtContribution")});
}

TEST_F(AllianceShopTest, ASuccessfulPurchaseClosesTheStepperAndTheRowsFollowTheModels) {
    // These numbers carry through the test: two pieces at 10 each take the contribution from 100
    // to 80, the bought count from 30 to 32, and the purchases left from 20 to 18.
    setAlliance(12, 100, {{"1013", 30}});
    auto shop = openShop();
    runFrames(30);
    AllianceShopCardCellUi* cell = firstRow(*shop);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(tap(*cell, "buyButton"));
    runFrames(1);
    ASSERT_NE(stepper(), nullptr);
    ASSERT_TRUE(tap(*stepper(), "jiaYiButton"));
    // Taken after the stepper is open and set to 2, so the difference below counts only what the
    // two confirms send.
    const std::size_t before = socket->requests().size();
    ASSERT_TRUE(tap(*stepper(), "blueButton"));
    ASSERT_TRUE(tap(*stepper(), "blueButton"));
    EXPECT_EQ(socket->requests().size(), before + 1) << "a second confirm before the reply sends nothing";
    EXPECT_EQ(lastRequest()["cmd"], "alliance.shopbuy");
    EXPECT_EQ(lastRequest()["params"]["itemId"], "1013");
    EXPECT_EQ(lastRequest()["params"]["num"], 2);

    // The refusal has to release the block on repeated confirms as well, because the next tap must
    // send again for the second answer to have a request to meet.
    answer(json::object(), 3);
    ASSERT_NE(stepper(), nullptr) << "a refused purchase leaves the stepper open";
    ASSERT_TRUE(tap(*stepper(), "blueButton"));
    CommonDialogTool::removeAllTips();
    // One reply carries both models. The labels below are read from the same row that was tapped,
    // so the row must have been updated in place rather than replaced.
    answer({{"alliance", {{"myguild", {{"po", 0}, {"ctv", 80}, {"info", {{"shop", {{"1013", 32}}}}}}}}},
            {"storage", {{"info", {{"1013", 2}}}}}});
    runFrames(1);
    EXPECT_EQ(stepper(), nullptr);
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("shop_buySuccess")});
    EXPECT_EQ(shop->field<engine::Label>("contributionNumLabel")->string(), "80");
    EXPECT_EQ(shown(*cell, "buyNumDescLabel"), getlocal("alliace_limitNum", {18}));
    EXPECT_EQ(shown(*cell, "ownNumLabel"), getlocal("alliace_ownNum", {2}));
}

TEST_F(AllianceShopTest, ConfirmingZeroClosesTheStepperAndAReplyAfterItClosedStillToasts) {
    setAlliance(12, 100, json::object());
    auto shop = openShop();
    shop->onCellItemCallBack("1013");
    runFrames(1);
    // One step down from the starting 1 reaches 0, which the stepper allows. Confirming it then
    // closes the dialog without sending a request.
    ASSERT_TRUE(tap(*stepper(), "jianYiButton"));
    const std::size_t before = socket->requests().size();
    ASSERT_TRUE(tap(*stepper(), "blueButton"));
    runFrames(1);
    EXPECT_EQ(stepper(), nullptr);
    EXPECT_EQ(socket->requests().size(), before);

    shop->onCellItemCallBack("1013");
    runFrames(1);
    ASSERT_TRUE(tap(*stepper(), "blueButton"));
    // The dialog goes away while the request is still open. The purchase went through all the
    // same, so its success must be reported without relying on the stepper.
    stepper()->close();
    runFrames(1);
    CommonDialogTool::removeAllTips();
    answer(json::object());
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("shop_buySuccess")});
}

TEST_F(AllianceShopTest, WithoutAllianceDataEveryRowIsLockedAndNothingIsSent) {
    // Clearing the model removes both the level and the contribution: the row cannot meet its
    // gate, and the shop shows 0.
    Alliance::instance().clear();
    auto shop = openShop();
    EXPECT_EQ(shop->field<engine::Label>("contributionNumLabel")->string(), "0");
    auto cell = row("1013");
    EXPECT_FALSE(cell->field<engine::Button>("buyButton")->isEnabled());
    const std::size_t before = socket->requests().size();
    // Called directly, since the disabled button would not let a tap through. The buy flow has to
    // refuse by itself, and with no contribution it does so before sending anything.
    shop->onCellItemCallBack("1013");
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("notEnoughtContribution")});
    EXPECT_EQ(socket->requests().size(), before);
}

TEST_F(AllianceShopTest, ThePanelFormBuysThroughTheBuyTimesDialog) {
    setAlliance(12, 500, json::object());
    auto panel = show<AllianceShopCardUi>();
    runFrames(1);
    EXPECT_EQ(panel->field<engine::Label>("contributionTitleLabel")->string(),
              getlocal("alliance_myShopContributionTitle"));
    EXPECT_EQ(panel->field<engine::Label>("contributionNumLabel")->string(), "500");
    // The panel opens CommonBuyTimesDialog where the shop dialog opens CommonNewDialog, so
    // stepper() would find nothing here and the dialog is looked up under its own name.
    panel->onCellItemCallBack("1017");
    runFrames(1);
    auto dialog =
        std::dynamic_pointer_cast<CommonBuyTimesDialog>(BaseDialog::getDialogForName("CommonBuyTimesDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(tap(*dialog, "okButton"));
    EXPECT_EQ(lastRequest()["params"]["itemId"], "1017");
    // An empty reply with no error is enough to count as success and close the dialog.
    answer(json::object());
    runFrames(1);
    EXPECT_EQ(BaseDialog::getDialogForName("CommonBuyTimesDialog"), nullptr);
}

}  // namespace

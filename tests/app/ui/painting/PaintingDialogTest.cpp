// The paint-scheme screen: the orders of its pages, the cards, the compose badge, the break-up with its
// price and confirmation, the exchange and the picture taps.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/painting/PaintingDialog.h"
#include "app/ui/painting/PaintingFixture.h"
#include "app/ui/painting/PaintingGrid.h"
#include "app/ui/painting/PaintingInfo.h"
#include "app/ui/painting/PaintingList.h"
#include "app/ui/painting/PaintingListForBreakup.h"
#include "app/ui/painting/PaintingListForExchange.h"
#include "app/ui/painting/PaintingObtain.h"
#include "app/ui/painting/PaintingPieceCell.h"
#include "app/ui/painting/PaintingPieceUI.h"
#include "app/ui/painting/PaintingShow.h"
#include "app/ui/painting/PaintingUnitCell.h"
#include "app/ui/painting/paintingExchangeCell.h"
#include "engine/ui/Button.h"

namespace painting_test {
namespace {

using nlohmann::json;

class PaintingDialogTest : public PaintingTest {
  protected:
    // The tab goes to the constructor, so the dialog opens on that page. The 0.6 seconds let the
    // opening finish before a test taps or reads anything.
    std::shared_ptr<PaintingDialog> open(const char* tab = PaintingDialog::kPaintingTab) {
        auto dialog = BaseUi::make<PaintingDialog>(std::string(tab));
        dialog->show();
        runFor(0.6);
        return dialog;
    }
    // Null when the tab holds a page of another type, which is why callers assert on the result.
    template <class Page>
    static Page* page(PaintingDialog& dialog, const char* tab) {
        return dynamic_cast<Page*>(dialog.tabViewComponent()->getTab(tab));
    }
    // Each kind of page has its own grid, so the types are tried in turn; any other page, or null,
    // gives null.
    static ListView* list(BaseUi* page) {
        if (auto* owned = dynamic_cast<PaintingList*>(page)) return owned->grid()->list();
        if (auto* breakup = dynamic_cast<PaintingListForBreakup*>(page)) return breakup->grid()->list();
        if (auto* exchange = dynamic_cast<PaintingListForExchange*>(page)) return exchange->grid()->list();
        return nullptr;
    }
    // A tab's name is also the field name of its button, so one constant serves both to tap it and
    // to fetch its page.
    void switchTo(PaintingDialog& dialog, const char* tab) {
        ASSERT_TRUE(tap(dialog, tab));
        runFrames(20);
    }
};

TEST_F(PaintingDialogTest, TheOwnedPageOrdersByQualityThenIdAndItsPlateNamesTheShipThatWearsTheScheme) {
    auto dialog = open();
    auto* owned = page<PaintingList>(*dialog, PaintingDialog::kPaintingTab);
    ASSERT_NE(owned, nullptr);
    // 61003 leads although 61004 has the higher id, because quality is compared before the id.
    EXPECT_EQ(owned->grid()->ids(), (std::vector<std::string>{"61003", "61002", "61001", "61004"}));
    EXPECT_EQ(text(*dialog->field<BaseUi>("commonNewUi"), "dialogTitleLabel"), getlocal("painting_title"));
    EXPECT_FALSE(shown(*dialog, "itemPanel")) << "the owned list covers the material bar's band";
    EXPECT_FALSE(shown(*dialog, "breakupPanel"));

    // By the order above, cell 0 is 61003 and cell 2 is 61001, which ship 101 wears.
    auto* quality5 = cell<PaintingUnitCell>(list(owned), 0);
    auto* worn = cell<PaintingUnitCell>(list(owned), 2);
    ASSERT_TRUE(quality5 && worn);
    EXPECT_EQ(picture(*quality5, "imgQualityBg"), "ccs/UiImages/painting/painting_quality_5");
    EXPECT_EQ(text(*quality5, "txtName"), getlocal("painting11100010"));
    EXPECT_FALSE(shown(*quality5, "imgTxtBg")) << "owned and worn by no ship";
    EXPECT_TRUE(shown(*worn, "imgTxtBg"));
    EXPECT_EQ(text(*worn, "txtShipName"), getlocal("tank10100"));

    // The plate follows the ships: 102 now wears 61002.
    fill({{"tank",
           {{"info",
             {{"101", fleet()["tank"]["info"]["101"]},
              {"102", json{{"tanktype", "10200"}, {"painting", {61002}}}}}}}}});
    runFrames(2);
    // The cell is fetched again after the update instead of relying on an earlier pointer. Index 1
    // is 61002, and its plate takes the name from ship 102's type, 10200.
    auto* second = cell<PaintingUnitCell>(list(owned), 1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(shown(*second, "imgTxtBg"));
    EXPECT_EQ(text(*second, "txtShipName"), getlocal("tank10200"));
}

// One stock of pieces, as kind and count held, with the badge state it should give; the name
// becomes the test's suffix.
struct BadgeCase {
    const char* name;
    json pieces;
    bool lit;
};

class PaintingBadgeTest : public PaintingDialogTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(PaintingBadgeTest, TheComposeTabAndTheMainScreensPaintButtonShowTheBadgeWhilePiecesSuffice) {
    // Filled before the dialog opens, so that both the main screen's entry in RedPointCenter and
    // the tab's own badge are judged on the same stock.
    fill({{"paintingpieces", {{"info", GetParam().pieces}}}});
    auto dialog = open();
    EXPECT_EQ(RedPointCenter::instance().get("REDPOINT_PAINTING"), GetParam().lit);
    EXPECT_EQ(shown(*dialog, "REDPOINT_PAINTING_COMPOSE"), GetParam().lit);
}

// Kinds 1 and 1240001 need 20 pieces and 1300001 needs 30. One full kind is enough: 20 of kind 1
// lights the badge although 1300001 has only 1 of 30. In the last case 19, 19 and 29 each fall one
// short, and pieces of different kinds are not added together.
INSTANTIATE_TEST_SUITE_P(
    Pieces, PaintingBadgeTest,
    ::testing::Values(BadgeCase{"TwentyOfTwenty", {{"1", 20}, {"1300001", 1}}, true},
                      BadgeCase{"ThirtyOfThirty", {{"1300001", 30}}, true},
                      BadgeCase{"OneFewerOfEveryType", {{"1", 19}, {"1240001", 19}, {"1300001", 29}}, false}),
    [](const ::testing::TestParamInfo<BadgeCase>& info) { return std::string(info.param.name); });

TEST_F(PaintingDialogTest,
       TheComposePageShowsComposableKindsFirstWithTheirCountsAndTheEffectOnlyWhenTheySuffice) {
    // 25 and 20 reach the 20 their kinds need, while 12 stays below the 30 of 1300001.
    fill({{"paintingpieces", {{"info", {{"1300001", 12}, {"1240001", 25}, {"2", 20}, {"3", 0}}}}}});
    auto dialog = open(PaintingDialog::kCombineTab);
    auto* compose = page<PaintingList>(*dialog, PaintingDialog::kCombineTab);
    ASSERT_NE(compose, nullptr);
    // Composable first (both quality 3, higher id first), then 1300001; a kind with none held is no card.
    EXPECT_EQ(compose->grid()->ids(), (std::vector<std::string>{"1240001", "2", "1300001"}));
    // Cells 0 and 2 are 1240001 and 1300001, one on each side of the limit.
    auto* more = cell<PaintingPieceCell>(list(compose), 0);
    auto* few = cell<PaintingPieceCell>(list(compose), 2);
    ASSERT_TRUE(more && few);
    // The text is held over needed, and the surplus is not capped: 25 stays 25.
    EXPECT_EQ(text(*more, "txtNum"), getlocal("num") + ": 25/20");
    EXPECT_EQ(text(*more, "txtShipName"), "(" + getlocal("tank12400") + ")");
    EXPECT_TRUE(shown(*more, "spEffect"));
    EXPECT_TRUE(shown(*more, "spPieceFlag"));
    EXPECT_EQ(text(*few, "txtNum"), getlocal("num") + ": 12/30");
    EXPECT_FALSE(shown(*few, "spEffect"));
}

TEST_F(PaintingDialogTest, TheBreakupPageOffersTheUnwornSchemesOneTickAtATimeAndPricesTheTickedOne) {
    // Scheme 1 as a quality that has no price.
    json row = GameConfigStore::instance().table("paintingCfg").get("1");
    row["quality"] = 2;
    // The changed copy is put back before the dialog opens, so the page prices the scheme from it.
    GameConfigStore::instance().set("paintingCfg", "1", row);
    auto dialog = open(PaintingDialog::kBreakupTab);
    auto* breakup = dialog->breakupPage();
    ASSERT_NE(breakup, nullptr);
    EXPECT_EQ(breakup->grid()->ids(), (std::vector<std::string>{"61003", "61002", "61004"}))
        << "61001 is worn by ship 101";
    EXPECT_TRUE(shown(*dialog, "itemPanel"));
    EXPECT_TRUE(shown(*dialog, "breakupPanel"));
    EXPECT_EQ(text(*dialog, "txtItem1Num"), "100");

    // With nothing ticked the button answers with a toast.
    ASSERT_TRUE(tap(*dialog, "btnBottomBreakup"));
    EXPECT_EQ(testing_support::toastsOldestFirst().back(), getlocal("painting_select_none"));

    auto* top = cell<BaseUi>(list(breakup), 0);
    auto* middle = cell<BaseUi>(list(breakup), 1);
    auto* last = cell<BaseUi>(list(breakup), 2);
    ASSERT_TRUE(top && middle && last);
    // The price label takes four readings in the steps below: 200 for 61003, 10 for 61002, "--"
    // for a ticked scheme whose quality has no price, and 0 when nothing is ticked.
    ASSERT_TRUE(tap(*top, "cbSelected"));
    runFrames(1);
    EXPECT_EQ(text(*dialog, "txtCostDiamondNum"), "200");
    EXPECT_TRUE(shown(*top, "spSelected"));
    ASSERT_TRUE(tap(*middle, "cbSelected"));
    runFrames(1);
    EXPECT_EQ(text(*dialog, "txtCostDiamondNum"), "10");
    EXPECT_EQ(breakup->ticked(), "61002");
    EXPECT_FALSE(shown(*top, "spSelected")) << "a tick clears the other";
    ASSERT_TRUE(tap(*last, "cbSelected"));
    runFrames(1);
    EXPECT_EQ(text(*dialog, "txtCostDiamondNum"), "--");
    // A second tap on the same box takes the tick away, leaving ticked() empty.
    ASSERT_TRUE(tap(*last, "cbSelected"));
    runFrames(1);
    EXPECT_FALSE(breakup->ticked());
    EXPECT_EQ(text(*dialog, "txtCostDiamondNum"), "0");
}

TEST_F(PaintingDialogTest, ABreakupAsksFirstSendsOneRequestForTwoPressesAndTheReplyUpdatesCountsAndCards) {
    auto dialog = open(PaintingDialog::kBreakupTab);
    auto* breakup = dialog->breakupPage();
    ASSERT_TRUE(tap(*cell<BaseUi>(list(breakup), 0), "cbSelected"));
    // Both rounds press and confirm before any reply is given, so the second confirmation meets a
    // request still under way and must not send another.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(tap(*dialog, "btnBottomBreakup"));
        auto box = top<CommonMsgBoxDialog>();
        ASSERT_NE(box, nullptr);
        if (press == 0) {
            // Every text in the box is gathered, so the question is found without knowing its
            // label's name.
            const std::vector<std::string> shownTexts = texts(*box);
            // The question names the scheme, the price of 200 and the yield of 18 of the first
            // material.
            const std::string question =
                getlocal("painting_breakup_confirm",
                         {getlocal("painting11100010"), "200", "18", getlocal("painting_material_1")});
            EXPECT_NE(std::find(shownTexts.begin(), shownTexts.end(), question), shownTexts.end())
                << question;
        }
        ASSERT_TRUE(touch.tap(box->getButtonByIndex(2)));
        runFrames(1);
    }
    ASSERT_EQ(sent().size(), 1u);
    // The break-up names the owned copy, 61003, and not the kind of scheme it belongs to.
    EXPECT_EQ(sent()[0], (json{{"cmd", "painting.breakdown"}, {"params", {{"pid", "61003"}}}}));

    // The reply is the fixture's own data without 61003 and with the material raised by the
    // promised yield: 100 + 18 = 118.
    json painting = fleet()["painting"];
    painting["info"].erase("61003");
    painting["up1"] = 118;
    answer({{"painting", painting}});
    runFrames(2);
    EXPECT_EQ(text(*dialog, "txtItem1Num"), "118");
    EXPECT_EQ(breakup->grid()->ids(), (std::vector<std::string>{"61002", "61004"}));
    // The tick must go with its card, or it would still point at a scheme that is no longer owned.
    EXPECT_FALSE(breakup->ticked());
    // The owned page has to drop 61003 as well; 61001 is listed here because worn schemes are left
    // out only on the break-up page.
    switchTo(*dialog, PaintingDialog::kPaintingTab);
    EXPECT_EQ(page<PaintingList>(*dialog, PaintingDialog::kPaintingTab)->grid()->ids(),
              (std::vector<std::string>{"61002", "61001", "61004"}));
}

TEST_F(PaintingDialogTest, AnExchangeCellShowsItsPriceAndMaterialAndASuccessRevealsTheScheme) {
    auto dialog = open(PaintingDialog::kExchangeTab);
    auto* exchange = page<PaintingListForExchange>(*dialog, PaintingDialog::kExchangeTab);
    ASSERT_NE(exchange, nullptr);
    // This grid lists kinds of scheme on offer, so its ids are not those of owned copies.
    EXPECT_EQ(exchange->grid()->ids().front(), "10400010");
    EXPECT_TRUE(shown(*dialog, "itemPanel"));
    EXPECT_FALSE(shown(*dialog, "breakupPanel"));
    auto* first = cell<paintingExchangeCell>(list(exchange), 0);
    ASSERT_NE(first, nullptr);
    // The four leading blanks belong to the title; the material's picture is a field of its own.
    EXPECT_EQ(text(*first, "btnExchange"), "    100");
    EXPECT_EQ(picture(*first, "spCostItem"), "ccs/UiImages/painting/paintingBreakup1_1");
    // The scheme itself is drawn by a card nested in the cell, so its labels are read through that
    // card.
    auto* card = dynamic_cast<BaseUi*>(find(*first, "paintingUnitCell"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(text(*card, "txtEquipTip"), getlocal("painting_fitFor"));
    EXPECT_EQ(text(*card, "txtShipName"), getlocal("tank10400"));

    ASSERT_TRUE(tap(*first, "btnExchange"));
    EXPECT_EQ(sent().back(), (json{{"cmd", "painting.exchange"}, {"params", {{"pcid", "10400010"}}}}));
    // The reply adds 61005 as a new copy whose cid is the kind asked for, and spends the material
    // down to 0. The reveal shows the cid, not the copy's id.
    answer({{"painting", {{"info", {{"61005", {{"cid", 10400010}}}}}, {"up1", 0}}}});
    auto reveal = top<PaintingObtain>();
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->schemeId(), "10400010");
}

TEST_F(PaintingDialogTest, APieceCardOpensTheComposePanelAndAnyOtherCardTheInfoPanel) {
    auto dialog = open(PaintingDialog::kCombineTab);
    auto* piece = cell<BaseUi>(list(page<PaintingList>(*dialog, PaintingDialog::kCombineTab)), 0);
    ASSERT_NE(piece, nullptr);
    ASSERT_TRUE(tap(*piece, "btnPaintingPic"));
    auto preview = top<PaintingShow>();
    ASSERT_NE(preview, nullptr);
    // The type decides which panel the preview builds, so both are checked.
    EXPECT_EQ(preview->type(), PaintingShow::kCompose);
    EXPECT_NE(dynamic_cast<PaintingPieceUI*>(preview->panel()), nullptr);
    EXPECT_EQ(preview->schemeInView(), "1240001");
    // Closed before the next tap, so that the later top<PaintingShow>() cannot find this one.
    preview->close();

    switchTo(*dialog, PaintingDialog::kExchangeTab);
    auto* exchange =
        cell<BaseUi>(list(page<PaintingListForExchange>(*dialog, PaintingDialog::kExchangeTab)), 0);
    // The dotted name reaches the picture button inside the nested card.
    ASSERT_TRUE(tap(*exchange, "paintingUnitCell.btnPaintingPic"));
    preview = top<PaintingShow>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->type(), PaintingShow::kInfo);
    EXPECT_NE(dynamic_cast<PaintingInfo*>(preview->panel()), nullptr);
    EXPECT_EQ(preview->schemeInView(), "10400010");
}

}  // namespace
}  // namespace painting_test

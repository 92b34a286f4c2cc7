/*
 * Checks how a recruit reply becomes the single and ten-result dialogs. OfficerRecruit::results
 * turns the reply into a list of records, the dialogs put these into their cells in order, and a
 * cell shows the officer, a number of pieces or a turned officer. The buttons for recruiting again
 * send a new request, and its reply refills the dialog or swaps it for the one of the other size.
 * The last test steps through the ten-result dialog's timeline by frame. The player's stock comes
 * from the shared fixture, and is filled anew where a later recruit needs it.
 */
#include "ShopFixture.h"
#include "app/ui/shop/ShopGetOfficerCellUi.h"
#include "app/ui/shop/ShopGetOfficerShowOneDialog.h"
#include "app/ui/shop/ShopGetOfficerShowTenDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;

class ResultsTest : public shop_test::ShopTest {
  protected:
    // Takes the same way as a live reply: the stored data goes through OfficerRecruit::results
    // with the dialog's own size as `most`, 10 for the ring and 1 for the single result.
    template <class T>
    std::shared_ptr<T> open(int kind, const std::string& fixtureName, std::size_t most) {
        auto dialog = BaseUi::make<T>(kind, OfficerRecruit::results(fixture(fixtureName), most));
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // Null if the field is missing or isn't a cell.
    static ShopGetOfficerCellUi* cell(BaseUi& dialog, const std::string& name) {
        return dialog.field<ShopGetOfficerCellUi>(name);
    }
    static std::string text(BaseUi& screen, const char* label) {
        auto* node = screen.field<engine::Label>(label);
        return node ? node->string() : "";
    }
    // The shown pieces line of a cell: "" for the officer itself.
    static std::string piecesLine(ShopGetOfficerCellUi& cell) {
        // The label's name goes in front of its text, because the two lines differ in meaning and
        // not just in wording: pieces received, or an officer turned into pieces.
        for (const char* name : {"piecesLable", "activePieceLab"})
            if (cell.field(name)->isVisible()) return std::string(name) + ": " + text(cell, name);
        return "";
    }
};

TEST_F(ResultsTest, TheTenFixtureFillsTheRingInOrderWithItsPiecesAndTurnLines) {
    auto ten = open<ShopGetOfficerShowTenDialog>(3, "officer.buyofficer+spy=5.json", 10);
    ASSERT_EQ(ten->results().size(), 10u);
    // The officers in the order of the stored reply. Slot k must show names[k - 1].
    const char* names[] = {"3001", "1002", "4002", "2001", "3004", "5001", "1003", "2005", "4010", "3012"};
    for (int k = 1; k <= 10; ++k) {
        auto* slot = cell(*ten, "shopGetOfficerCellUi" + std::to_string(k));
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(text(*slot, "nameLable"), getlocal(std::string("officer_name_") + names[k - 1])) << k;
    }
    // Slots 1, 2 and 4 cover the three forms a result takes: the officer itself without a line, 5
    // pieces, and an officer turned into 8 pieces.
    EXPECT_EQ(piecesLine(*cell(*ten, "shopGetOfficerCellUi1")), "");
    EXPECT_EQ(piecesLine(*cell(*ten, "shopGetOfficerCellUi2")),
              "piecesLable: " + getlocal("shop_officer_pieces", {5}));
    EXPECT_EQ(piecesLine(*cell(*ten, "shopGetOfficerCellUi4")),
              "activePieceLab: " + getlocal("shop_officer_turn", {8}));
    // costLabel2 is the price of the other size of recruit, so it reads 1 here and 10 in the
    // single result's dialog further down.
    EXPECT_EQ(text(*ten, "costLabel2"), "1");
    EXPECT_EQ(text(*ten, "costLabel1"), "10");
    EXPECT_EQ(text(*ten, "ownLabel"), "10");
    // The title stands inside the design area.
    auto* title = ten->field("topDescLabel");
    // Centre plus half the height is the title's top edge, which must not pass the 960 of the
    // design height.
    EXPECT_LE(testing_support::TouchDriver::centreOf(*title).y + title->contentSize().height / 2, 960);

    auto one = open<ShopGetOfficerShowOneDialog>(3, "officer.buyofficer+spy=3.json", 1);
    EXPECT_EQ(piecesLine(*cell(*one, "shopGetOfficerCellUi")),
              "activePieceLab: " + getlocal("shop_officer_turn", {10}));
    EXPECT_EQ(text(*one, "costLabel2"), "10");
}

TEST_F(ResultsTest, FewerResultsHideTheirSlotsAndMoreAreLeftOut) {
    // Two records for ten slots: slots 1 and 2 show, and from the third on they are hidden.
    auto ten = BaseUi::make<ShopGetOfficerShowTenDialog>(
        1, std::vector<OfficerResult>{{"1001", 0, false}, {"1002", 3, false}});
    ten->show();
    EXPECT_TRUE(ten->field("OneCell2")->isVisible());
    EXPECT_FALSE(ten->field("OneCell3")->isVisible());
    EXPECT_FALSE(ten->field("OneCell10")->isVisible());

    // The constructor gets one record too many. The dialog keeps the first and logs that the rest
    // are dropped.
    auto one = BaseUi::make<ShopGetOfficerShowOneDialog>(
        4, std::vector<OfficerResult>{{"1001", 0, false}, {"1002", 3, false}});
    one->show();
    EXPECT_EQ(one->results().size(), 1u);
    EXPECT_TRUE(loggedLineWith("the rest are left out"));
    // Kind 4 has no price for ten to show, so a dash stands there and the button is disabled.
    EXPECT_EQ(text(*one, "costLabel2"), "—");
    EXPECT_FALSE(one->field<engine::Button>("rightButton")->isEnabled()) << "kind 4 has no ten-recruit";
}

TEST_F(ResultsTest, WhatTheReplyListsIsReadAsTheServersWord) {
    // One bad value per case: a negative number, an entry that isn't an object, a fraction with a
    // numeric flag, and an id and number of swapped types.
    const json data = {{"officers",
                        {{{"officerId", "1001"}, {"num", -4}},
                         "not a record",
                         {{"officerId", "../x"}, {"num", 2.7}, {"turn", 1}},
                         {{"officerId", 1002}, {"num", "3"}}}}};
    const auto results = OfficerRecruit::results(data, 10);
    // The entry that isn't an object is dropped and the other three keep their order. Numbers
    // become whole and not negative, -4 giving 0 and 2.7 giving 2, while the text "3" counts as 0.
    // A numeric id turns into text.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].num, 0);
    EXPECT_EQ(results[1].officerId, "../x");
    EXPECT_EQ(results[1].num, 2);
    EXPECT_TRUE(results[1].turn);
    EXPECT_EQ(results[2].officerId, "1002");
    EXPECT_EQ(results[2].num, 0);

    // An id missing from the officer table is kept as it came, but the cell shows "**" for the
    // name and hides the picture instead of looking one up by that id.
    auto one = BaseUi::make<ShopGetOfficerShowOneDialog>(1, std::vector<OfficerResult>{results[1]});
    one->show();
    auto* unknown = cell(*one, "shopGetOfficerCellUi");
    EXPECT_EQ(text(*unknown, "nameLable"), "**");
    EXPECT_FALSE(unknown->field("officerIconSprite")->isVisible());
    EXPECT_TRUE(loggedLineWith("officer ../x is not in officerCfg"));
}

TEST_F(ResultsTest, ACellOpensTheOfficerViewOnly) {
    json made;
    // Registered with the typed arguments the cell passes, not with JSON. The test records the id
    // and the mode and leaves the other two alone. Any existing layout will do for the dialog
    // returned.
    engine::ClassRegistry::instance().addWith<BaseUi, std::string, int, int, std::function<void()>>(
        "OfficerDetailedDialog", [&made](std::string id, int mode, int, std::function<void()>) {
            made = json::array({id, mode});
            return BaseUi::make<BaseDialog>(BaseUi::uiPath("shop", "ShopGetOfficerShowOneDialog"));
        });
    auto one = open<ShopGetOfficerShowOneDialog>(2, "officer.buyofficer.json", 1);
    ASSERT_TRUE(tap(*one, "shopGetOfficerCellUi.mainButton"));
    EXPECT_EQ(made, json::array({"2003", 1}));
}

TEST_F(ResultsTest, AgainButtonsShowTheirResultsInTheirOwnDialogAndAFailureKeepsTheShownOnes) {
    auto one = open<ShopGetOfficerShowOneDialog>(3, "officer.buyofficer+spy=3.json", 1);
    ASSERT_TRUE(tap(*one, "middleButton"));
    EXPECT_EQ(sent().back()["params"], (json{{"spy", 3}, {"free", 0}}));
    // This reply carries officers but no storage, so the ten of item 1271 stay and still cover the
    // ten-recruit below.
    answer({{"officers", {{{"officerId", "2002"}, {"num", 0}}}}});
    runFrames(1);
    EXPECT_EQ(top<ShopGetOfficerShowOneDialog>(), one) << "one more shows in place";
    EXPECT_EQ(one->results().front().officerId, "2002");

    ASSERT_TRUE(tap(*one, "rightButton"));
    EXPECT_EQ(sent().back()["params"], (json{{"spy", 5}, {"free", 0}}));
    // The refusal comes before the success on the same button, so the officer still shown can't be
    // mistaken for a new one.
    answer({}, 7);
    runFrames(1);
    EXPECT_EQ(top<ShopGetOfficerShowOneDialog>(), one);
    EXPECT_EQ(one->results().front().officerId, "2002") << "a refusal keeps the shown result";

    ASSERT_TRUE(tap(*one, "rightButton"));
    answer(fixture("officer.buyofficer+spy=5.json"));
    runFrames(2);
    auto ten = top<ShopGetOfficerShowTenDialog>();
    ASSERT_NE(ten, nullptr) << "ten more opens the ten-result dialog in the single one's place";
    EXPECT_EQ(BaseDialog::getDialogForName("ShopGetOfficerShowOneDialog"), nullptr);

    // One item is enough for the single recruit that the ten-result dialog's middle button sends.
    ModelCenter::instance().fill({{"storage", {{"info", {{"1271", 1}}}}}});
    ASSERT_TRUE(tap(*ten, "middleButton"));
    answer(fixture("officer.buyofficer+spy=3.json"));
    runFrames(2);
    EXPECT_NE(top<ShopGetOfficerShowOneDialog>(), nullptr);
    // The swap works in this direction too: the single result takes the ring's place and doesn't
    // lie on top of it.
    EXPECT_EQ(BaseDialog::getDialogForName("ShopGetOfficerShowTenDialog"), nullptr);
}

TEST_F(ResultsTest, TheRevealBringsTheSlotsInOnceInItsOrder) {
    auto ten = open<ShopGetOfficerShowTenDialog>(3, "officer.buyofficer+spy=5.json", 10);
    auto* timeline = ten->animation();
    ASSERT_NE(timeline, nullptr);
    EXPECT_FALSE(timeline->isLooping());
    // A slot counts as seen when it is neither transparent nor shrunk to nothing. Opacity alone
    // would mislead: at frame 11 slot 1 already has 26 of 255 but no visible size.
    const auto seen = [&](int k) {
        auto* slot = ten->field("OneCell" + std::to_string(k));
        return slot->opacity() > 0 && slot->scaleX() > 0.01;
    };
    timeline->gotoFrameAndPause(11);
    for (int k = 1; k <= 10; ++k)
        EXPECT_FALSE(seen(k)) << k;
    EXPECT_EQ(ten->field("OneCell1")->opacity(), 26);
    // Three frames later slot 8 is the first to have any size, so the slots don't appear in the
    // order of their numbers.
    timeline->gotoFrameAndPause(14);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(seen(k), k == 8) << k;
    timeline->gotoFrameAndPause(41);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(ten->field("OneCell" + std::to_string(k))->scaleX() < 1, k == 9) << "slot 9 comes last";
    // One frame after slot 9 was the last still growing, all ten stand at full size.
    timeline->gotoFrameAndPause(42);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(ten->field("OneCell" + std::to_string(k))->scaleX(), 1) << k;

    // Now the reveal plays by itself, without looping. 200 frames are far more than its length, so
    // stopping at 45 with the slots at full size and opacity shows that it ends there and doesn't
    // start over.
    timeline->play(0, ShopGetOfficerShowTenDialog::kRevealEnd, false);
    runFrames(200);
    EXPECT_EQ(timeline->currentFrame(), 45);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(ten->field("OneCell" + std::to_string(k))->scaleX(), 1) << k;
        EXPECT_EQ(ten->field("OneCell" + std::to_string(k))->opacity(), 255) << k;
    }
}

}  // namespace

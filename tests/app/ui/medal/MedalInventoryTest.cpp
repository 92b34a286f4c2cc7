// The medal detail and the inventory: the bare type's view, the buttons by wearer, the take-off, the
// experience figures at the level caps; the medal list, its rows and count; the break-up and restore tabs
// with their confirmations, and the restore panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/gameConfig/medalCfg.h"
#include "app/models/Medal.h"
#include "app/models/Tank.h"
#include "app/ui/medal/MedalBreakupUi.h"
#include "app/ui/medal/MedalCellUi.h"
#include "app/ui/medal/MedalDetailDialog.h"
#include "app/ui/medal/MedalDetailUi.h"
#include "app/ui/medal/MedalDialog.h"
#include "app/ui/medal/MedalFixture.h"
#include "app/ui/medal/MedalRecoveryUi.h"
#include "app/ui/medal/MedalRestoreUi.h"
#include "app/ui/medal/MedalUi.h"
#include "app/ui/medal/MedalUpgradeDialog.h"
#include "engine/ui/CheckBox.h"

namespace medal_test {
namespace {

using nlohmann::json;
using Ids = std::vector<std::string>;

// Opens the medal detail, the medal dialog with its tabs and the restore panel on a filled
// account, and checks which medals each lists, in what order and with which buttons. A break-up or
// restore runs in a fixed order: a medal is chosen, a confirmation previews the returns, and the
// request goes out with its right button. Later answers and fills change the model under the open
// screens, whose rows, counts and selection must follow. The preview texts come from Medal, and
// two cases pin their figures with literal numbers.
class MedalInventoryTest : public MedalTest {
  protected:
    // Taps a tab, lets the change finish and returns the page in view, or null when it is not of
    // the expected type, which is also how a tap that missed shows. Callers therefore assert the
    // pointer before use; it does not keep the page alive.
    template <class Page>
    Page* showTab(MedalDialog& dialog, const char* tab) {
        tap(dialog, tab);
        runFor(0.6);
        return dynamic_cast<Page*>(dialog.currentPage());
    }
};

// --- Detail

TEST_F(MedalInventoryTest, TheCataloguesViewShowsTheBareTypeAtLevelOneWithoutButtons) {
    // There is no medal id, position or slot here, and the last argument is 1 where the other
    // cases pass 0. The type comes afterwards through setMedalType, so a frame must run before the
    // labels are read.
    auto detail = open<MedalDetailDialog>(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 1);
    detail->setMedalType("20101");
    runFrames(1);
    EXPECT_EQ(text(*detail, "nameLabel"), getlocal("medal_name20101"));
    // A bare type has no record to read, so the figures are those of level 1 and remould level 0.
    EXPECT_EQ(text(*detail, "attri1Label"), Medal::getLevelValue("20101", 1));
    EXPECT_EQ(text(*detail, "attri2Label"), Medal::getClvValue("20101", 0));
    EXPECT_EQ(text(*detail, "typeLabel"), getlocal("medal_type_1"));
    EXPECT_FALSE(detail->field("levelLabel")->isVisible());
    for (const char* button : {"changeButton", "unLoadButton", "partChangeButton", "upgradeButton"})
        EXPECT_FALSE(detail->field(button)->isVisible()) << button;
}

TEST_F(MedalInventoryTest, AnUnwornMedalOffersNoReplaceAndNoTakeOff) {
    // Position -1 and slot 0 mean that nobody wears the medal. Replacing and taking off need a
    // place and disappear, while remoulding and upgrading stay.
    auto detail = open<MedalDetailDialog>(std::string("u1"), -1, 0, false, 0);
    EXPECT_EQ(text(*detail, "nameLabel"), getlocal("medal_name20101") + "+2");
    EXPECT_EQ(text(*detail, "attri2Label"), Medal::getClvValue("20101", 2));
    EXPECT_FALSE(detail->field("changeButton")->isVisible());
    EXPECT_FALSE(detail->field("unLoadButton")->isVisible());
    EXPECT_TRUE(detail->field("partChangeButton")->isVisible());
    EXPECT_TRUE(detail->field("upgradeButton")->isVisible());
    // Called directly because the button is hidden; without a wearer the handler must send
    // nothing.
    detail->unLoadButtonClick();
    EXPECT_TRUE(socket->requests().empty());
}

TEST_F(MedalInventoryTest, AnExperienceMedalShowsNoAttributeCaptionsWhereAnOrdinaryOneShowsBoth) {
    const json& ordinary = medalCfg::get("20101");
    auto shown = open<MedalDetailDialog>(std::string("u1"), -1, 0, false, 0);
    // The type is a number in the table, and dump() turns it into the digits that end the text
    // key, as in "tank_add_type_1".
    EXPECT_EQ(text(*shown, "attri1TitleLabel"), getlocal("tank_add_type_" + ordinary["upgradeType"].dump()));
    EXPECT_EQ(text(*shown, "attri2TitleLabel"), getlocal("tank_add_type_" + ordinary["remouldType"].dump()));
    shown->close();
    auto exp = open<MedalDetailDialog>(std::string("e7"), -1, 0, false, 0);
    EXPECT_EQ(text(*exp, "attri1TitleLabel"), "");
    EXPECT_EQ(text(*exp, "attri2TitleLabel"), "");
    exp->close();
    // The same rule holds in the detail panel inside the upgrade dialog, which has its own label
    // names.
    auto upgrade = open<MedalUpgradeDialog>(std::string("e7"));
    auto* panel = dynamic_cast<MedalDetailUi*>(upgrade->findField("medalDetailUi"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(*panel, "labelAttack1"), "");
    EXPECT_EQ(text(*panel, "labelAttack2"), "");
}

TEST_F(MedalInventoryTest, ATakeOffThatSucceedsClosesTheDetailAndOneAnsweredAfterItClosedTouchesNothing) {
    auto detail = open<MedalDetailDialog>(std::string("w2"), 1, 2, false, 0);
    ASSERT_TRUE(tap(*detail, "unLoadButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "medal.removemedal"},
                                   {"params", {{"position", 1}, {"medalId", "w2"}, {"medalPos", 2}}}}));
    answer();
    runFrames(1);
    EXPECT_FALSE(BaseDialog::getDialogForName("MedalDetailDialog"));

    auto again = open<MedalDetailDialog>(std::string("w5"), 1, 1, false, 0);
    ASSERT_TRUE(tap(*again, "unLoadButton"));
    // The request is still open when the dialog closes. The test also drops its own pointer and
    // lets the closing finish, so the answer arrives when the dialog may be gone and its callback
    // must not rely on it.
    again->close();
    again.reset();
    runFor(0.6);
    answer();
    runFrames(1);
    EXPECT_FALSE(BaseDialog::getDialogForName("MedalDetailDialog"));
}

TEST_F(MedalInventoryTest, TheExperienceFiguresReadMaxAtThePlayersCapAndWithoutANextLevel) {
    // The cap grows by 5 for each full ten player levels: 49 gives 20, 50 gives 25 and 100 gives
    // 50. The rows stand on the cap and below it, and the last one stands far above it, which must
    // read Max as well.
    const struct {
        int playerLevel;
        int medalLevel;
        bool max;
    } cases[] = {{49, 20, true},   {49, 19, false}, {50, 20, false}, {50, 25, true},
                 {100, 49, false}, {100, 50, true}, {100, 100, true}};
    for (const auto& c : cases) {
        // The stored experience is 7 in each row, so a figure below the cap starts with "7/" and
        // differs only in what the next level asks.
        json data = withMedal("m", {{"t", "20101"}, {"lv", c.medalLevel}, {"ep", 7}});
        data["user"]["level"] = c.playerLevel;
        fill(data);
        const std::string shown = MedalDetailUi::expText(Medal::instance(), "m");
        if (c.max)
            EXPECT_EQ(shown, "Max") << c.playerLevel << " " << c.medalLevel;
        else
            EXPECT_EQ(shown, "7/" + engine::numberText(*Medal::instance().getNextUpgradeExp("m")))
                << c.playerLevel << " " << c.medalLevel;
    }
    EXPECT_EQ(MedalDetailUi::expText(Medal::instance(), "e7"), "Max") << "an experience medal has no line";
}

// --- The medal tab

TEST_F(MedalInventoryTest, TheMedalListPutsTheWornFirstWithTheirShipsAndEndsWithTheGetMoreRow) {
    // "u3" makes eleven medals and sets up the tie: quality 2 like "u1", with remould level 3
    // against 2 but level 1 against 3.
    fill(withMedal("u3", {{"t", "20201"}, {"lv", 1}, {"clv", 3}}));
    auto dialog = open<MedalDialog>();
    auto* page = dynamic_cast<MedalUi*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    const Ids& shown = page->rows().shownIds();
    EXPECT_EQ(shown, Medal::instance().getSortedMedalKeys());
    // "w2" is of quality 2 and still stands before the unworn "q5" of quality 5.
    EXPECT_EQ(Ids(shown.begin(), shown.begin() + 3), (Ids{"w5", "w2", "q5"}))
        << "worn first, whatever the quality";
    EXPECT_LT(std::find(shown.begin(), shown.end(), "u3"), std::find(shown.begin(), shown.end(), "u1"))
        << "of two unworn quality-2 medals the higher remould level leads over the higher level";
    EXPECT_EQ(text(*dialog, "curNumberLabel"), "11/300");
    // The medal tab offers the way to more medals as its last row, so the dialog's own button
    // stays hidden.
    EXPECT_FALSE(dialog->field("getMoreButton")->isVisible());

    MedalCellUi* worn = page->rows().cellOf("w2");
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(text(*worn, "belongToShip"), Tank::instance().getTankNameWithChange("101"));
    EXPECT_TRUE(worn->field("belongSprite")->isVisible());
    EXPECT_EQ(text(*worn, "labelName"), getlocal("medal_name20101"));
    EXPECT_EQ(text(*worn, "labelAttBuff"),
              getlocal("tank_add_type_2") + " " + Medal::getClvValue("20101", 0));

    // In a row this button opens the remould dialog, while the button of the same name in the
    // detail opens the choice of a replacement.
    ASSERT_TRUE(tap(*worn, "changeButton"));
    runFor(0.6);
    EXPECT_TRUE(BaseDialog::getDialogForName("MedalTrainning"));
}

TEST_F(MedalInventoryTest, ARowShowsTheRemouldLevelInTheNameAndAnExperienceMedalItsWorth) {
    fill(withMedal("u3", {{"t", "20201"}, {"lv", 1}, {"clv", 3}}));
    // The rows are shown on their own, outside the list, so their texts depend on nothing but the
    // medal id and the kind of row.
    auto remoulded = show<MedalCellUi>(std::string("u3"), static_cast<int>(MedalCellUi::kMedal));
    auto exp = show<MedalCellUi>(std::string("e7"), static_cast<int>(MedalCellUi::kMedal));
    runFrames(2);
    EXPECT_EQ(text(*remoulded, "labelName"), getlocal("medal_name20201") + "+3");
    EXPECT_EQ(text(*remoulded, "belongToShip"), "");
    EXPECT_FALSE(remoulded->field("belongSprite")->isVisible());
    // An experience medal has no bonus to show, so the line gives the 2500 it is worth as feed.
    EXPECT_EQ(text(*exp, "labelAttack"), getlocal("medal_exp_give", {"2500"}));
    EXPECT_EQ(text(*exp, "labelAttBuff"), "");
}

TEST_F(MedalInventoryTest, NoMedalsLeaveTheGetMoreRowAloneAndAFullBagCountsTheLimit) {
    json data = medalFleet();
    // The line-up is emptied along with the store, or ship 101 would still name medals that no
    // longer exist.
    data["lineup"]["info"][0]["medal"] = json::array();
    data["medal"]["info"] = json::object();
    fill(data);
    auto dialog = open<MedalDialog>();
    auto* page = dynamic_cast<MedalUi*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->rows().shownIds().empty());
    EXPECT_EQ(text(*dialog, "curNumberLabel"), "0/300");
    // With no medals the get-more row moves up to cell 1.
    ASSERT_TRUE(tap(*page, "allCells.1.getMoreButton"));
    runFor(0.6);
    EXPECT_TRUE(BaseDialog::getDialogForName("ShopNewUiDialog"));

    // Fills the bag to its limit; the levels run from 1 to 20 and start again at every twentieth
    // medal.
    for (int i = 0; i < 300; ++i)
        data["medal"]["info"]["n" + std::to_string(i)] = {{"t", "20101"}, {"lv", 1 + i % 20}};
    fill(data);
    runFrames(2);
    EXPECT_EQ(text(*dialog, "curNumberLabel"), "300/300");
    // The get-more row is not among the shown ids, so the count is exactly the 300 medals.
    EXPECT_EQ(page->rows().shownIds().size(), 300u);
}

// --- Break-up and restore

TEST_F(MedalInventoryTest, TheBreakupTabListsUnwornHighQualityAndTheRestoreTabUnwornImprovedMedals) {
    auto dialog = open<MedalDialog>();
    auto* breakup = showTab<MedalBreakupUi>(*dialog, MedalDialog::kBreakupTab);
    ASSERT_NE(breakup, nullptr);
    // Break-up takes quality 4 and 5. "w5" would qualify by quality but is worn.
    EXPECT_EQ(breakup->rows().shownIds(), (Ids{"q5", "q4"})) << "the worn quality-5 medal stays out";
    EXPECT_TRUE(breakup->selectedIds().empty());
    auto* restore = showTab<MedalRestoreUi>(*dialog, MedalDialog::kRestoreTab);
    ASSERT_NE(restore, nullptr);
    // Improved means a level above 1 or a remould level above 0: "q3" is at level 2 and "u1" at
    // level 3 with remould level 2. "q2", "q4" and "q5" are as new and have nothing to give back.
    EXPECT_EQ(restore->rows().shownIds(), (Ids{"q3", "u1"})) << "the worn level-20 medal stays out";
    MedalCellUi* row = restore->rows().cellOf("u1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(*row, "labelDiamand"), "200");
    // One row class serves the tabs and swaps button panels; the restore tab uses the third.
    EXPECT_TRUE(row->field("bntPanel3")->isVisible());
    EXPECT_FALSE(row->field("bntPanel1")->isVisible());
}

TEST_F(MedalInventoryTest, SelectionTicksAllThenClearsAllAndABreakUpIsConfirmedWithItsPreview) {
    auto dialog = open<MedalDialog>();
    auto* breakup = showTab<MedalBreakupUi>(*dialog, MedalDialog::kBreakupTab);
    ASSERT_NE(breakup, nullptr);
    // Nothing is ticked yet, so the tap must end in the toast without a confirmation.
    ASSERT_TRUE(tap(*breakup, "breakUpBtn"));
    EXPECT_EQ(toasts().back(), getlocal("medal_select_none"));
    EXPECT_FALSE(confirmation());

    ASSERT_TRUE(tap(*breakup, "selectBtn"));
    EXPECT_EQ(breakup->selectedIds(), (Ids{"q5", "q4"}));
    EXPECT_TRUE(breakup->rows().cellOf("q5")->isTicked());
    // The button works both ways: with each row already ticked, the same tap clears them.
    ASSERT_TRUE(tap(*breakup, "selectBtn"));
    EXPECT_TRUE(breakup->selectedIds().empty());

    // Row 2 is "q4". A single tick shows that preview and request follow the selection and not the
    // list.
    ASSERT_TRUE(tap(*breakup, "allCells.2.checkBoxPart"));
    EXPECT_EQ(breakup->selectedIds(), (Ids{"q4"}));
    ASSERT_TRUE(tap(*breakup, "breakUpBtn"));
    runFor(0.6);
    ASSERT_TRUE(confirmation());
    // The second argument tells the two operations apart: 0 previews a break-up, 1 a restore.
    EXPECT_EQ(confirmation()->rewards(), Medal::instance().getPartsBreakItems({"q4"}, 0));
    EXPECT_TRUE(socket->requests().empty()) << "nothing is sent before the confirmation";
    ASSERT_TRUE(tap(*confirmation(), "rightButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "medal.breakup"}, {"params", {{"medalarr", {"q4"}}}}}));

    json after = medalFleet();
    // The answer carries the store without "q4", and the open tab must drop both the row and its
    // tick, or a later break-up would name a medal that is gone.
    after["medal"]["info"].erase("q4");
    answer({{"medal", after["medal"]}});
    runFrames(2);
    EXPECT_EQ(breakup->rows().shownIds(), (Ids{"q5"}));
    EXPECT_TRUE(breakup->selectedIds().empty());
}

TEST_F(MedalInventoryTest, ARestoreChecksTheGemsThenConfirmsWithTheMedalItsExperienceAndItsItems) {
    auto dialog = open<MedalDialog>();
    auto* restore = showTab<MedalRestoreUi>(*dialog, MedalDialog::kRestoreTab);
    ASSERT_NE(restore, nullptr);
    ASSERT_TRUE(tap(*restore, "allCells.2.restoreBtn"));
    runFor(0.6);
    ASSERT_TRUE(confirmation());
    // 20101 at level 3 with 50 experience and remould level 2: worth 390, less row 1's 100.
    EXPECT_EQ(confirmation()->rewards(), "21_1_20101|21_290_10908|1_180_1241");
    ASSERT_TRUE(tap(*confirmation(), "rightButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "medal.restore"}, {"params", {{"medalarr", {"u1"}}}}}));

    json poor = medalFleet();
    // One gem short of the price of 200.
    poor["user"]["gem"] = 199;
    fill(poor);
    const std::size_t sent = socket->requests().size();
    // Called directly, so the gem check has to sit in restore itself, ahead of the confirmation
    // and the request.
    restore->restore("u1");
    EXPECT_EQ(toasts().back(), getlocal("error_gemNotEnough"));
    EXPECT_EQ(socket->requests().size(), sent);
}

TEST_F(MedalInventoryTest, BreakUpPreviewsRoundEachMedalsExperienceAndTheItemsOnce) {
    fill(withMedal("u2", {{"t", "20101"}, {"lv", 3}, {"clv", 2}, {"ep", 51}}));
    const Medal& medals = Medal::instance();
    // A break-up returns four fifths and keeps no medal: 390 gives 312 experience, and the 180
    // remould items give 144.
    EXPECT_EQ(medals.getPartsBreakItems({"u1"}, 0), "21_312_10908|1_144_1241");
    // One more point of experience makes 391, of which four fifths are 312.8, rounded to 313.
    EXPECT_EQ(medals.getPartsBreakItems({"u2"}, 0), "21_313_10908|1_144_1241");
    // Experience stays one entry per medal, each rounded by itself, while the items are added up
    // first: 360 gives 288.
    EXPECT_EQ(medals.getPartsBreakItems({"u1", "u2"}, 0), "21_312_10908|21_313_10908|1_288_1241");
}

TEST_F(MedalInventoryTest, TheRestorePanelCountsTheChosenMedalsAndRestoresThemAll) {
    auto panel = show<MedalRecoveryUi>();
    runFor(0.6);
    EXPECT_EQ(panel->grid().shownIds(), (Ids{"q3", "u1"}));
    // Cell 2 is "u1", since the grid puts the quality 3 medal first.
    ASSERT_TRUE(tap(*panel, "allCells.2"));
    EXPECT_EQ(panel->chosenIds(), (Ids{"u1"}));
    EXPECT_EQ(text(*panel, "numLabel"), "1");
    EXPECT_EQ(text(*panel, "diamondLabel"), "200");
    auto* detail = dynamic_cast<MedalDetailUi*>(panel->findField("medalDetailUi"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->medalId(), "u1");
    ASSERT_TRUE(tap(*panel, "allCells.1"));
    // Each chosen medal costs 200 gems, so two cost 400.
    EXPECT_EQ(text(*panel, "diamondLabel"), "400");
    EXPECT_EQ(detail->medalId(), "q3") << "the last chosen";
    // Despite its name the button restores here: the request below is medal.restore and the
    // preview uses mode 1.
    ASSERT_TRUE(tap(*panel, "breakupButton"));
    runFor(0.6);
    ASSERT_TRUE(confirmation());
    EXPECT_EQ(confirmation()->rewards(), Medal::instance().getPartsBreakItems({"q3", "u1"}, 1));
    ASSERT_TRUE(tap(*confirmation(), "rightButton"));
    // "u1" was tapped first, yet "q3" leads: the chosen ids go out in the order of the grid, not
    // of the taps.
    EXPECT_EQ(lastRequest(), (json{{"cmd", "medal.restore"}, {"params", {{"medalarr", {"q3", "u1"}}}}}));
}

}  // namespace
}  // namespace medal_test

// The part detail: its numbers (level against the player's cap, main value, refit bonus), stars, fit list
// and name; the better-part dot; an exchange that moves the view and the dot; an unload that closes; and
// the refit and upgrade dialogs reporting the part they show.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampPartBigIconUi.h"
#include "app/ui/camp/CampPartChangeDialog.h"
#include "app/ui/camp/CampPartDetailDialog.h"
#include "app/ui/camp/CampPartInfoDialog.h"
#include "app/ui/camp/CampPartSelectDialog.h"
#include "app/ui/camp/CampPartUpgradeDialog.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using nlohmann::json;

// The `data` of a reply of the test server's default scenario, its times at the test clock's present.
json serverData(const std::string& name) {
    // The path is built on the source directory, so the test reads the same replies the test
    // server serves. A file that can't be opened leaves the text empty, and the parse below then
    // throws, which fails the test instead of handing it blank data.
    std::ifstream file(FLEET_SOURCE_DIR "/res/testserver/default/game/" + name);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // An offset is dropped, not applied: "${now}" and "${now+3600}" both become 1700000000. The
    // swap has to come before the parse, because an unquoted placeholder is not valid JSON.
    text = std::regex_replace(text, std::regex(R"(\$\{now([-+][0-9]+)?\})"), "1700000000");
    return json::parse(text)["data"];
}

// Tests of the detail dialog and the dialogs it opens. Each one fills the models, opens the detail
// for a part at a lineup position, and then drives it by taps and hand-fed replies.
class CampPartDetailDialogTest : public CampTest {
  protected:
    // Shows the dialog and runs 0.6 seconds of test time before handing it over, so that the
    // caller's taps and checks meet an opened dialog.
    std::shared_ptr<CampPartDetailDialog> open(const std::string& part, int position) {
        auto dialog = BaseUi::make<CampPartDetailDialog>(part, position);
        dialog->show();
        runFor(0.6);
        return dialog;
    }
    static std::string text(BaseUi& screen, const char* name) {
        return screen.field<engine::Label>(name)->string();
    }
    // Counts the visible ones among Star1 to Star5. It tells how many are lit, not which ones.
    static int stars(BaseUi& screen) {
        int shown = 0;
        for (int star = 1; star <= 5; ++star)
            shown += screen.field("Star" + std::to_string(star))->isVisible() ? 1 : 0;
        return shown;
    }
};

TEST_F(CampPartDetailDialogTest, ShowsThePartsNumbersStarsAndFitList) {
    json data = partsFleet();
    // The cap is three part levels for each player level, so 12 gives the 36 in "20/36". Both
    // edits have to precede the fill that loads them into the models.
    data["user"]["level"] = 12;
    data["parts"]["info"]["501"]["level"] = 20;
    fill(data);
    auto dialog = open("501", 1);
    EXPECT_EQ(text(*dialog, "levelLabel"), "20/36");
    // The main value is cut, not rounded: 171.6 shows as 171.
    EXPECT_EQ(text(*dialog, "attri1Label"), "171") << "88 + 4.4 x 19 = 171.6";
    EXPECT_EQ(text(*dialog, "attri2Label"), "0%");
    EXPECT_EQ(text(*dialog, "partNameLabel"), getlocal("parts1"));
    EXPECT_EQ(text(*dialog, "attri1TitleLabel"), getlocal("tank_add_type_2") + getlocal("symbol_Colon"));
    EXPECT_EQ(text(*dialog, "attri2TitleLabel"), text(*dialog, "attri1TitleLabel"));
    EXPECT_EQ(text(*dialog, "typeLabel"), getlocal("parts_type_1"));
    // The fitting types are joined by a bare comma in ascending order; types 3 and 4 are missing
    // because this part doesn't fit them.
    EXPECT_EQ(text(*dialog, "partsLoadLabel"), getlocal("tank_type_1") + "," + getlocal("tank_type_2") + "," +
                                                   getlocal("tank_type_5") + "," + getlocal("tank_type_6"));
    EXPECT_EQ(text(*dialog, "skillDescriptionLabel"), getlocal("parts_desc_1"));
    EXPECT_EQ(stars(*dialog), 2);
    auto* icon = dynamic_cast<CampPartBigIconUi*>(dialog->findField("campPartBigIconUi"));
    // Stops the test here on a missing icon, since the next line dereferences the pointer.
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->partId(), "501");

    // The open dialog is switched to another part and checked a frame later. Part 507 has been
    // refitted three times, which shows twice: as "+3" behind the name and as the 2.25% bonus.
    dialog->setPartId("507");
    runFrames(1);
    EXPECT_EQ(text(*dialog, "partNameLabel"), getlocal("parts4") + "+3");
    EXPECT_EQ(text(*dialog, "attri2Label"), "2.25%");
    EXPECT_EQ(text(*dialog, "partsLoadLabel"), getlocal("all_tank"));

    // Here the model changes under the open dialog: no setter is called, and the next frame must
    // pick up the new part type by itself. The reply carries the parts block alone.
    data["parts"]["info"]["507"]["parttype"] = "10";
    fill({{"parts", data["parts"]}});
    runFrames(1);
    EXPECT_EQ(stars(*dialog), 5) << "quality 5";
    // The five stars from the step before serve as the marker: if the unknown id were taken over,
    // the count could not be relied on to stay.
    dialog->setPartId("gone");
    runFrames(1);
    EXPECT_EQ(stars(*dialog), 5) << "a part the model lacks leaves the view as it was";
}

// Follows an exchange from end to end: the detail opens the selection, the pick sends a request,
// and the view moves once the reply has changed the lineup.
TEST_F(CampPartDetailDialogTest, AnExchangeShowsTheNewPartAndItsDot) {
    fill(partsFleet());
    auto dialog = open("501", 1);
    EXPECT_NE(dialog->betterRedPoint(), nullptr) << "503 ranks above 501";
    ASSERT_TRUE(tap(*dialog, "changeButton"));
    runFor(0.6);
    auto select =
        std::dynamic_pointer_cast<CampPartSelectDialog>(BaseDialog::getDialogForName("CampPartSelectDialog"));
    ASSERT_NE(select, nullptr);
    // Part 504 stands ahead of 503 in the list but is worn by another tank, so it doesn't count as
    // free.
    EXPECT_EQ(select->firstFreePart(), std::optional<std::string>("503"));
    // Places count from 1 and the part being exchanged is left out, so the list is 504, 503 and
    // place 2 is 503. The raw pointer stays good as long as the dialog keeps the row.
    auto* row = select->allCells().at(2).lock().get();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tap(*dynamic_cast<BaseUi*>(row), "equipUseButton"));
    EXPECT_EQ(lastRequest()["cmd"], "lineup.addparts");
    // The reply puts 503 where 501 was and leaves 507 in the third slot. Index 0 of the lineup is
    // position 1 in the dialogs.
    json data = partsFleet();
    data["lineup"]["info"][0]["parts"] = {"503", "", "507", ""};
    answer({{"lineup", data["lineup"]}});
    runFrames(2);
    EXPECT_EQ(dialog->partId(), "503");
    EXPECT_EQ(text(*dialog, "partNameLabel"), getlocal("parts6"));
    EXPECT_EQ(dialog->betterRedPoint(), nullptr) << "no free part ranks above 503";
    EXPECT_EQ(BaseDialog::getDialogForName("CampPartSelectDialog"), nullptr);
}

// Part 507 sits in the third slot of position 1, so the request must name slot 3, counted from 1.
// The dialog closes after the reply shows that slot empty.
TEST_F(CampPartDetailDialogTest, AnUnloadClosesTheDialog) {
    fill(partsFleet());
    auto dialog = open("507", 1);
    ASSERT_TRUE(tap(*dialog, "unloadButton"));
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(lastRequest()["params"], (json{{"position", 1}, {"partpos", 3}}));
    json data = partsFleet();
    data["lineup"]["info"][0]["parts"] = {"501", "", "", ""};
    answer({{"lineup", data["lineup"]}});
    runFor(0.6);
    EXPECT_EQ(BaseDialog::getDialogForName("CampPartDetailDialog"), nullptr);
}

// Paging inside a growth dialog leaves the detail alone; a successful refit or upgrade there moves
// the detail to the part then shown. The test goes from 501 to 507 by a refit and back to 501 by
// an upgrade.
TEST_F(CampPartDetailDialogTest, TheGrowthDialogsReportThePartTheyShow) {
    fill(partsFleet());
    auto dialog = open("501", 1);
    ASSERT_TRUE(tap(*dialog, "partChangeButton"));
    runFor(0.6);
    auto change =
        std::dynamic_pointer_cast<CampPartChangeDialog>(BaseDialog::getDialogForName("CampPartChangeDialog"));
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->fromType(), CampPartText::Paging::WearerSlots);
    // The wearer's slots hold 501, nothing, 507, nothing. A step to the right skips the empty slot
    // and lands on 507.
    change->rightButtonClick();
    runFor(0.5);
    ASSERT_TRUE(tap(*change, "partChangeButton"));
    // The reply repeats the parts as they were, so the detail's move to 507 can't come from
    // changed data; it comes from the dialog's report.
    answer({{"parts", partsFleet()["parts"]}});
    runFrames(1);
    EXPECT_EQ(dialog->partId(), "507");
    change->closeNoLead();
    runFor(0.5);

    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    runFor(0.6);
    auto upgrade = std::dynamic_pointer_cast<CampPartUpgradeDialog>(
        BaseDialog::getDialogForName("CampPartUpgradeDialog"));
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->partId(), "507");
    upgrade->leftButtonClick();
    runFor(0.5);
    // Both dialogs have a button of this name; the first argument decides which one is tapped.
    ASSERT_TRUE(tap(*upgrade, "upgradeButton"));
    answer({{"parts", partsFleet()["parts"]}, {"uplevels", {1}}});
    runFrames(1);
    EXPECT_EQ(dialog->partId(), "501");
}

TEST_F(CampPartDetailDialogTest, TheTestServersRepliesShowInTheDetailAndItsDialogs) {
    fill(serverData("user.login.json"));
    auto dialog = open("9001", 1);
    EXPECT_EQ(text(*dialog, "levelLabel"), "20/165");
    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    runFor(0.6);
    auto upgrade = BaseDialog::getDialogForName("CampPartUpgradeDialog");
    ASSERT_NE(upgrade, nullptr);
    // Counted before the tap, so that toasts shown earlier don't enter the sum.
    const std::size_t shown = toasts().size();
    ASSERT_TRUE(tap(*upgrade, "upgradeButton"));
    // One tap brings two gains in this reply, together four levels: 20 becomes 24 in the detail
    // behind the upgrade dialog.
    answer(serverData("parts.upgrade/1.json"));
    runFrames(1);
    EXPECT_EQ(toasts().size(), shown + 2) << "a plain step and a critical one";
    EXPECT_EQ(text(*dialog, "levelLabel"), "24/165");
    upgrade->closeNoLead();
    runFor(0.5);

    ASSERT_TRUE(tap(*dialog, "partChangeButton"));
    runFor(0.6);
    auto change = BaseDialog::getDialogForName("CampPartChangeDialog");
    ASSERT_TRUE(tap(*change, "partChangeButton"));
    answer(serverData("parts.change.json"));
    runFrames(1);
    EXPECT_EQ(text(*dialog, "partNameLabel"), getlocal("parts7") + "+3");
}

// Part 504 carries one refit, hence the "+1" in the title. An id the model lacks must leave the
// title as it was.
TEST_F(CampPartDetailDialogTest, TheInfoBoxShowsNameAndDescriptionUndimmed) {
    fill(partsFleet());
    auto box = show<CampPartInfoDialog>("504");
    runFrames(2);
    EXPECT_EQ(box->field<engine::Label>("partTitleLabel")->string(), getlocal("parts7") + "+1");
    EXPECT_EQ(box->field<engine::Label>("partsInfoLabel")->string(), getlocal("parts_desc_7"));
    EXPECT_EQ(box->currentDim(), 0);
    box->setPartsId("unknown");
    EXPECT_EQ(box->field<engine::Label>("partTitleLabel")->string(), getlocal("parts7") + "+1");
}

}  // namespace
}  // namespace camp_test

// The parts inventory: the three tabs' lists and rows, the type filter, the break-up ticks and quality
// pick, restore's gem check, and the confirmation's strip, its two buttons and a success.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/lists/ListView.h"
#include "app/models/TankPart.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampPartSelectAlertDialog.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/parts/PartsBreakupRestoreDialog.h"
#include "app/ui/parts/PartsBreakupUi.h"
#include "app/ui/parts/PartsDetailUi.h"
#include "app/ui/parts/PartsDialog.h"
#include "app/ui/parts/PartsRestoreUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using nlohmann::json;
using Ids = std::vector<std::string>;

class PartsDialogTest : public CampTest {
  protected:
    // The fill comes after the base set-up, so partsFleet() is what each test starts from unless
    // it fills other data itself.
    void SetUp() override {
        CampTest::SetUp();
        fill(partsFleet());
    }
    // Waits with runFor(0.6) after show() so that the first tab's page can be read and tapped.
    std::shared_ptr<PartsDialog> open() {
        auto dialog = BaseUi::make<PartsDialog>();
        dialog->show();
        runFor(0.6);
        return dialog;
    }
    // Taps the tab by its field name and returns the page then current. A page of another type
    // gives null, so a tap that did not switch tabs is caught by the caller's null check.
    template <class Page>
    Page* showTab(PartsDialog& dialog, const char* tab) {
        tap(dialog, tab);
        runFor(0.6);
        return dynamic_cast<Page*>(dialog.currentPage());
    }
    // The label must exist on the screen, because the pointer is used unchecked.
    static std::string text(BaseUi& screen, const char* name) {
        return screen.field<engine::Label>(name)->string();
    }
    static PartsCellUi* row(PartsListPage& page, const std::string& id) { return page.cellOf(id); }
    // Looks the dialog up by class name on every call, so it gives null before it opens and after
    // it closes. The tests use that null to show that nothing was opened.
    std::shared_ptr<PartsBreakupRestoreDialog> confirmation() const {
        return std::dynamic_pointer_cast<PartsBreakupRestoreDialog>(
            BaseDialog::getDialogForName("PartsBreakupRestoreDialog"));
    }
    std::shared_ptr<CampPartSelectAlertDialog> filterDialog() const {
        return std::dynamic_pointer_cast<CampPartSelectAlertDialog>(
            BaseDialog::getDialogForName("CampPartSelectAlertDialog"));
    }
};

TEST_F(PartsDialogTest, TheTabsListAllWornFirstThenTheUnwornThenTheImproved) {
    auto dialog = open();
    auto* parts = dynamic_cast<PartsListPage*>(dialog->currentPage());
    ASSERT_NE(parts, nullptr);
    // The expected order is taken from the model, so this checks that the page keeps it, not what
    // the order is.
    EXPECT_EQ(parts->shownIds(), TankPart::instance().getAllPartsIdsForPartsSort());
    EXPECT_EQ(text(*dialog, "curNumberLabel"), "7/300");
    // The two buttons take turns: getMoreButton belongs to the full list, breakUpBtn to the
    // break-up tab. Both are checked again after switching.
    EXPECT_TRUE(dialog->field("getMoreButton")->isVisible());
    EXPECT_FALSE(dialog->field("breakUpBtn")->isVisible());

    // A worn part: its mark and ship; refit 0: no "+" and "0%".
    PartsCellUi* worn = row(*parts, "501");
    // A row is null when the page does not hold that part, so it is checked before its fields are
    // read.
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->field("belongSprite")->isVisible());
    EXPECT_FALSE(text(*worn, "belongToShip").empty());
    EXPECT_EQ(text(*worn, "labelName"), getlocal("parts1"));
    EXPECT_NE(text(*worn, "labelAttBuff").find("0%"), std::string::npos);
    EXPECT_TRUE(worn->field("bntPanel1")->isVisible());
    EXPECT_FALSE(worn->field("bntPanel2")->isVisible());
    PartsCellUi* refitted = row(*parts, "504");
    ASSERT_NE(refitted, nullptr);
    // 504 has a refit of 1, so the suffix is added to its type's name; 501 above, at refit 0, has
    // the bare name.
    EXPECT_EQ(text(*refitted, "labelName"), getlocal("parts7") + "+1");

    auto* breakup = showTab<PartsBreakupUi>(*dialog, PartsDialog::kBreakupTab);
    ASSERT_NE(breakup, nullptr);
    // Four of the seven parts are listed. The other three, 501, 504 and 507, are worn and cannot
    // be broken up.
    EXPECT_EQ(breakup->shownIds(), (Ids{"508", "503", "502", "505"}));
    EXPECT_TRUE(dialog->field("breakUpBtn")->isVisible());
    EXPECT_FALSE(dialog->field("getMoreButton")->isVisible());
    EXPECT_TRUE(breakup->selectedIds().empty()) << "nothing is ticked at first";

    auto* restore = showTab<PartsRestoreUi>(*dialog, PartsDialog::kRestoreTab);
    ASSERT_NE(restore, nullptr);
    EXPECT_TRUE(restore->shownIds().empty()) << "the unworn parts are all at level 1 and refit 0";
}

TEST_F(PartsDialogTest, NoPartsShowAnEmptyPageAndNoCount) {
    json data = fleet();
    // The slot's parts are emptied together with the inventory, so that the ship does not refer to
    // parts that are gone.
    data["lineup"]["info"][0]["parts"] = {"", "", "", ""};
    data["parts"]["info"] = json::object();
    fill(data);
    auto dialog = open();
    EXPECT_TRUE(dialog->currentPage() && dialog->currentPage()->shownIds().empty());
    // The count stays visible as zero against the same limit; it does not go blank.
    EXPECT_EQ(text(*dialog, "curNumberLabel"), "0/300");
}

TEST_F(PartsDialogTest, TheTypeFilterKeepsTheModelsOrderAndZeroListsAllAgain) {
    json data = partsFleet();
    data["parts"]["info"]["509"] = {{"parttype", "9"}, {"level", 1}, {"change", 0}};  // kind 3
    fill(data);
    auto dialog = open();
    // The page pointer stays in use while the filter dialog opens and closes, because the filter
    // acts on this page and does not replace it.
    auto* parts = dialog->currentPage();
    tap(*dialog, "selectBtn");
    runFor(0.6);
    auto filter = filterDialog();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->tabType(), 1);
    // Setting the type only stores the choice in the dialog; the page's list is read after
    // confirmButtonClick() has handed it over.
    filter->setSelectType(3);
    filter->confirmButtonClick();
    runFor(0.2);
    // 507 is worn and 509 is not, so 509 comes second although it was added last.
    EXPECT_EQ(parts->shownIds(), (Ids{"507", "509"})) << "worn first, then by quality";
    parts->setTypeFilter(0);
    EXPECT_EQ(parts->shownIds(), TankPart::instance().getAllPartsIdsForPartsSort());
}

TEST_F(PartsDialogTest, BreakUpTicksPreviewsAndSendsOnOk) {
    auto dialog = open();
    auto* page = showTab<PartsBreakupUi>(*dialog, PartsDialog::kBreakupTab);
    ASSERT_NE(page, nullptr);

    // With nothing ticked the button only gives a toast and must not open a confirmation.
    tap(*dialog, "breakUpBtn");
    EXPECT_EQ(toasts().back(), getlocal("parts_select_none"));
    EXPECT_EQ(confirmation(), nullptr);

    // A quality-4 pick over a list without quality 4 ticks nothing; quality 3 ticks 503 alone.
    (*page->qualities())[4] = true;
    // Writing into qualities() changes just the stored choice; the ticks follow when
    // applyQualities() is called.
    page->applyQualities();
    EXPECT_TRUE(page->selectedIds().empty());
    (*page->qualities())[4] = false;
    (*page->qualities())[3] = true;
    // 505 is ticked by hand first to show that applying a pick replaces the ticks and does not add
    // to them: the result is 503 alone.
    page->setTicked("505", true);
    page->applyQualities();
    EXPECT_EQ(page->selectedIds(), (Ids{"503"})) << "the pick sets exactly the chosen qualities";
    ASSERT_NE(row(*page, "503"), nullptr);
    EXPECT_TRUE(row(*page, "503")->isTicked());
    EXPECT_FALSE(row(*page, "505")->isTicked());

    // Ticking by the row's box; two parts merge their items.
    auto* box = row(*page, "502")->field<engine::CheckBox>("checkBoxPart");
    ASSERT_NE(box, nullptr);
    tap(*row(*page, "502"), "checkBoxPart");
    EXPECT_EQ(page->selectedIds(), (Ids{"503", "502"}));

    tap(*dialog, "breakUpBtn");
    runFor(0.6);
    auto confirm = confirmation();
    ASSERT_NE(confirm, nullptr);
    // Both parts yield the same item, so the preview holds one entry with the summed amount and
    // not one entry for each part.
    EXPECT_EQ(confirm->rewards(), "1_240_1010");
    runFor(0.5);
    auto* strip = confirm->field("listViewPanel");
    ASSERT_NE(strip, nullptr);

    // Back sends nothing and keeps the ticks.
    const std::size_t sent = socket->requests().size();
    tap(*confirm, "backButton");
    runFor(0.5);
    // The count is compared with the one taken before the tap, since other requests may already
    // have gone through this socket.
    EXPECT_EQ(socket->requests().size(), sent);
    EXPECT_EQ(page->selectedIds(), (Ids{"503", "502"}));

    // Back closed the confirmation, so it has to be opened again before OK can be tapped.
    tap(*dialog, "breakUpBtn");
    runFor(0.6);
    tap(*confirmation(), "okButton");
    EXPECT_EQ(lastRequest(), json({{"cmd", "parts.breakup"}, {"params", {{"partsarr", {"503", "502"}}}}}));
    runFor(0.5);
    // Checked before the answer is given: the dialog closes on the tap itself and does not wait
    // for the server.
    EXPECT_EQ(confirmation(), nullptr) << "OK closes the confirmation";
    json after = partsFleet();
    after["parts"]["info"].erase("503");
    after["parts"]["info"].erase("502");
    answer(after);
    runFor(0.2);
    EXPECT_EQ(toasts().back(), getlocal("parts_breakup_success"));
    // Both the ticks and the list follow the answered data: 503 and 502 are gone, 508 and 505
    // remain, and the count drops from 7 to 5.
    EXPECT_TRUE(page->selectedIds().empty());
    EXPECT_EQ(page->shownIds(), (Ids{"508", "505"}));
    EXPECT_EQ(text(*dialog, "curNumberLabel"), "5/300");
}

TEST_F(PartsDialogTest, ARefusedBreakUpKeepsTheSelection) {
    auto dialog = open();
    auto* page = showTab<PartsBreakupUi>(*dialog, PartsDialog::kBreakupTab);
    page->setTicked("505", true);
    tap(*dialog, "breakUpBtn");
    runFor(0.6);
    tap(*confirmation(), "okButton");
    // A return code of -1 marks the request as refused. No part has left the inventory, so the
    // tick on 505 must survive for another try.
    answer({}, -1);
    runFor(0.2);
    EXPECT_EQ(page->selectedIds(), (Ids{"505"}));
}

TEST_F(PartsDialogTest, APartThatLeavesTheCandidatesLeavesTheSelection) {
    auto dialog = open();
    auto* page = showTab<PartsBreakupUi>(*dialog, PartsDialog::kBreakupTab);
    page->setTicked("505", true);
    page->setTicked("502", true);
    json worn = partsFleet();
    // Putting 505 on the second ship makes it worn, and worn parts are no candidates for breaking
    // up. Its tick must go with it, or the next request would name a part that the list no longer
    // shows. 502 keeps its tick.
    worn["lineup"]["info"][1]["parts"] = {"504", "505", "", ""};
    fill(worn);
    runFor(0.2);
    EXPECT_EQ(page->selectedIds(), (Ids{"502"}));
}

TEST_F(PartsDialogTest, RestoreChecksGemsAndSendsTheOnePart) {
    json data = partsFleet();
    // The restore tab lists only unworn parts that were improved. In partsFleet() no part
    // qualifies; level 4 and refit 2 make 505 the only one.
    data["parts"]["info"]["505"] = {{"parttype", "3"}, {"level", 4}, {"change", 2}, {"use", {100}}};
    fill(data);
    auto dialog = open();
    auto* page = showTab<PartsRestoreUi>(*dialog, PartsDialog::kRestoreTab);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shownIds(), (Ids{"505"}));
    // The row shows the price in gems. The poor fleet below holds 49, one short of these 50, so
    // the check is tested right at its edge.
    EXPECT_EQ(text(*row(*page, "505"), "labelDiamand"), "50");

    json poor = data;
    poor["user"]["gem"] = 49;
    fill(poor);
    tap(*row(*page, "505"), "restoreBtn");
    EXPECT_EQ(toasts().back(), getlocal("error_gemNotEnough"));
    EXPECT_EQ(confirmation(), nullptr);

    // Filling the first data again gives back enough gems, and the same tap now leads to the
    // confirmation.
    fill(data);
    tap(*row(*page, "505"), "restoreBtn");
    runFor(0.6);
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(confirmation()->rewards(), "1_180_1010|3_100|2_1_3");
    tap(*confirmation(), "okButton");
    // The ids travel as an array even though restoring handles a single part.
    EXPECT_EQ(lastRequest(), json({{"cmd", "parts.restorepart"}, {"params", {{"partIds", {"505"}}}}}));
    answer(partsFleet());
    runFor(0.2);
    EXPECT_EQ(toasts().back(), getlocal("parts_restore_success"));
    // The answer returns 505 to level 1 and refit 0, so it has nothing left to restore and drops
    // off the list.
    EXPECT_TRUE(page->shownIds().empty());
}

TEST_F(PartsDialogTest, TheConfirmationStripsItsItemsAndFitsTheDisplay) {
    // The dialog is built directly with its own reward text, without a page behind it. The text
    // has two entries joined by a bar, so the strip must hold two item cells.
    auto confirm = BaseUi::make<PartsBreakupRestoreDialog>(PartsBreakupRestoreDialog::Action::Breakup,
                                                           Ids{"505"}, "1_264_1010|3_80");
    confirm->show();
    runFor(0.6);
    auto* strip = confirm->field("listViewPanel");
    ASSERT_NE(strip, nullptr);
    std::vector<CommonItemCellUi*> cells;
    // The lambda calls itself, which needs a named std::function captured by reference. It goes
    // through the whole subtree because the cells may sit at any depth below the strip.
    std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        for (const auto& child : node.children()) {
            if (auto* cell = dynamic_cast<CommonItemCellUi*>(child.get())) cells.push_back(cell);
            walk(*child);
        }
    };
    walk(*strip);
    EXPECT_EQ(cells.size(), 2u);
    // The 1125-wide canvas on a 640-wide display: the 900-wide body lies inside it.
    auto* body = confirm->field("dialogPanel");
    const engine::Size size = body->contentSize();
    // The corners are converted from the body's own space to the world's, so scaling by the nodes
    // above it is included. Comparing the bare content width with the display would miss that.
    const engine::Vec2 left = body->convertToWorldSpace({0, 0});
    const engine::Vec2 right = body->convertToWorldSpace({size.width, size.height});
    EXPECT_GE(left.x, 0);
    EXPECT_LE(right.x, engine::Director::instance().winSize().width);
}

TEST_F(PartsDialogTest, TheDetailOffersTheLineUpForAnUnwornPartAndHidesWithoutOne) {
    // The panel is used outside any dialog, so fastTick(0) is called by hand before the first
    // check. The later setPartId() calls are checked without another tick.
    auto detail = BaseUi::make<PartsDetailUi>(std::optional<std::string>("505"));
    detail->fastTick(0);
    EXPECT_TRUE(detail->field("hasPartPanel")->isVisible());
    EXPECT_TRUE(detail->field("lineupButton")->isVisible());
    EXPECT_FALSE(detail->field("changeButton")->isVisible());
    EXPECT_FALSE(detail->field("upgradeButton")->isVisible());
    // 501 is worn, so the offers swap: lineupButton goes and upgradeButton comes, and the label
    // naming where it is used gets a text.
    detail->setPartId("501");
    EXPECT_FALSE(detail->field("lineupButton")->isVisible());
    EXPECT_TRUE(detail->field("upgradeButton")->isVisible());
    EXPECT_FALSE(text(*detail, "useToLabel").empty());
    // Without a part the whole panel hides, and no button of the earlier part stays on view.
    detail->setPartId(std::nullopt);
    EXPECT_FALSE(detail->field("hasPartPanel")->isVisible());
}

TEST_F(PartsDialogTest, ThePartsPictureIsItsTypesBigPictureAndNoneForATypeThatIsNoPlainId) {
    json data = partsFleet();
    // The type is meant to be a plain id that is put into a picture path. This one holds path
    // steps instead, so it must not become part of a file name.
    data["parts"]["info"]["598"] = {{"parttype", "../../../../etc/passwd"}, {"level", 1}, {"change", 0}};
    fill(data);
    auto detail = BaseUi::make<PartsDetailUi>(std::optional<std::string>("505"));
    detail->fastTick(0);
    auto* picture = detail->field<engine::Sprite>("mainSprite");
    ASSERT_TRUE(picture->isVisible());
    // The type is read from the model and turned into text, so the expected name follows the test
    // data: type 3 would give parts_3.webp.
    const std::string type = engine::valueText(TankPart::instance().getPartByPartId("505")["parttype"]);
    EXPECT_EQ(picture->pictureName(), "ccs/BigImages/equip/parts_" + type + ".webp");
    // The same panel is reused, so the picture shown for 505 has to be hidden and not merely left
    // in place.
    detail->setPartId("598");
    EXPECT_TRUE(detail->field("hasPartPanel")->isVisible()) << "the rest of the part still shows";
    EXPECT_FALSE(picture->isVisible());
    // The log must not mention the path either, in a complaint about a picture that could not be
    // loaded or in any other line.
    for (const auto& line : logged)
        EXPECT_EQ(line.find("etc/passwd"), std::string::npos) << line;
}

}  // namespace
}  // namespace camp_test

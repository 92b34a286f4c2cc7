// The notice shown while the country battle is closed, and the entry dialog in front of it.

#include <gtest/gtest.h>

#include "WarMapScreenTest.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/countryBattle/CountryBattleEnterDialog.h"
#include "app/ui/countryBattle/CountryBattleNotOpenCellUi.h"
#include "app/ui/countryBattle/CountryBattleNotOpenDialog.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;

class CountryBattleNotOpenDialogTest : public testing_support::WarMapScreenTest {
  protected:
    // The edition test ends with "tw" loaded, and the configuration is shared by the whole
    // process, so "en" is restored for the tests that follow.
    void TearDown() override {
        commonCfg::load("en");
        WarMapScreenTest::TearDown();
    }
    // Adds a cell before it descends into its children and takes siblings in their order. The
    // result therefore follows the list from top to bottom, which the comparison by index needs.
    static void cellsUnder(engine::Node& root, std::vector<CountryBattleNotOpenCellUi*>& out) {
        if (auto* cell = dynamic_cast<CountryBattleNotOpenCellUi*>(&root)) out.push_back(cell);
        for (const auto& child : root.children())
            cellsUnder(*child, out);
    }
    // Stores the dialog in the fixture because the returned cells are bare pointers into its tree
    // and are usable only while it lives. The 30 frames give the dialog time to open and the list
    // time to build its first cells.
    std::vector<CountryBattleNotOpenCellUi*> openCells() {
        dialog = BaseUi::make<CountryBattleNotOpenDialog>();
        dialog->show();
        runFrames(30);
        std::vector<CountryBattleNotOpenCellUi*> cells;
        cellsUnder(*dialog, cells);
        return cells;
    }

    std::shared_ptr<CountryBattleNotOpenDialog> dialog;
};

// The "tw" row puts 7 before 4 and 3, so a list sorted by id would fail. Ids and names are
// parallel: entry i of one belongs to entry i of the other.
TEST_F(CountryBattleNotOpenDialogTest, ListsTheEditionsModesInOrder) {
    struct Case {
        const char* language;
        std::vector<int> ids;
        std::vector<std::string> names;
    } cases[] = {{"en", {1, 2, 3, 7, 12}, {"supportLine", "thief", "defense", "worldNpc", "sailing"}},
                 {"tw", {1, 2, 7, 4, 3}, {"supportLine", "thief", "worldNpc", "robPiece", "defense"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is loaded before openCells makes the dialog, so the dialog is built with
        // that edition's modes.
        commonCfg::load(c.language);
        const auto cells = openCells();
        EXPECT_EQ(dialog->modeIds(), c.ids);
        ASSERT_EQ(dialog->listView()->cells().size(), 5u);
        // The list builds the cells that scroll into view.
        ASSERT_GE(cells.size(), 3u);
        // Compares just the cells that were built, at least three of the five; their index matches
        // the expected names because the list starts at its top.
        for (std::size_t i = 0; i < cells.size(); ++i) {
            ASSERT_TRUE(cells[i]->mode());
            EXPECT_EQ(cells[i]->mode()->name, c.names[i]);
            EXPECT_EQ(cells[i]->field<engine::Label>("lbTitle")->string(),
                      getlocal("longMarch_" + c.names[i]));
            for (const char* hidden : {"flagSprite", "ndNotOpen", "lbCost", "lbCount"})
                EXPECT_FALSE(cells[i]->field(hidden)->isVisible()) << hidden;
        }
        // Clears the screen before the next edition, so that its dialog does not open over this
        // one.
        BaseDialog::closeAllDialog();
        runFrames(30);
    }
}

TEST_F(CountryBattleNotOpenDialogTest, ShowsDescriptionsAsPlainTextAndTapsDoNothing) {
    const auto cells = openCells();
    ASSERT_FALSE(cells.empty());
    // The colour tags vanish, while the words between them and the spaces around them stay.
    EXPECT_EQ(CountryBattleNotOpenCellUi::plainDescription("Escort [color=ffde00]parts[/color] home"),
              "Escort parts home");
    EXPECT_EQ(cells[0]->field<engine::Label>("lbDesc")->string(),
              CountryBattleNotOpenCellUi::plainDescription(getlocal("longMarch_supportLine_desc")));
    // The tap has to reach the button, so the silence checked below comes from the cell and not
    // from a missed touch.
    ASSERT_TRUE(tap(*cells[0], "btnCell"));
    runFrames(1);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(BaseDialog::topDialog()->className(), "CountryBattleNotOpenDialog");

    std::string heard;
    // This cell starts without a mode and gets one from setChallengeId: id 7 is worldNpc, as in
    // the table above. With a callback given, a click hands over the mode's name.
    auto withCallback = BaseUi::make<CountryBattleNotOpenCellUi>(
        std::nullopt, [&](const std::string& name) { heard = name; });
    withCallback->setChallengeId(7);
    withCallback->btnCellClick();
    EXPECT_EQ(heard, "worldNpc");
}

TEST_F(CountryBattleNotOpenDialogTest, TheEntryDialogsLowerPanelOpensTheNoticeOverIt) {
    auto entry = BaseUi::make<CountryBattleEnterDialog>();
    entry->show();
    runFrames(30);
    EXPECT_EQ(entry->field<engine::Label>("lbTitleTypeText")->string(), "PVP");
    EXPECT_EQ(entry->field<engine::Label>("lbTitleTextZB")->string(), getlocal("hegemony"));
    EXPECT_EQ(entry->field<engine::Label>("lbTopText")->string(), "");
    // The upper button neither sends a command nor opens a dialog, so the entry has to be on top
    // still; the lower one, tapped next, opens the notice.
    ASSERT_TRUE(tap(*entry, "btnPvp"));
    runFrames(1);
    EXPECT_EQ(BaseDialog::topDialog(), entry);
    EXPECT_TRUE(commands().empty());
    ASSERT_TRUE(tap(*entry, "btnPve"));
    runFrames(30);
    auto notice = BaseDialog::topDialog();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->className(), "CountryBattleNotOpenDialog");
    // The entry stayed open beneath the notice, so closing the notice uncovers it without a new
    // dialog being made.
    notice->close();
    runFrames(30);
    EXPECT_EQ(BaseDialog::topDialog(), entry) << "closing the notice returns to the entry";
}

}  // namespace

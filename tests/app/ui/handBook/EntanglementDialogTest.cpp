// The ship bonds dialog: the summary of the active bonds, the order and headers of the list, the fill of
// one bond a frame, ships unlocked by an active bond or an owned type, the bond cell's effects, the tap
// guard, and a second bonds dialog from a ship's detail.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/entanglementcfg.h"
#include "app/models/ModelCenter.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/handBook/EntanglementCellUi.h"
#include "app/ui/handBook/EntanglementDialog.h"
#include "app/ui/handBook/EntanglementTankCellUi.h"
#include "app/ui/handBook/HandBookFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace handbook_test {
namespace {

using nlohmann::json;

// Checks the ship bonds dialog, its bond cells and the ship cells inside them. The tests set the
// collected ships and active bonds first and open the dialog after, because it sorts the bonds
// into an active and an inactive group and marks the first of each for a header. The list then
// fills over several frames, so most tests go through filled() before they look at cells. A ship
// counts as unlocked through an active bond or through an owned ship of its type.
class EntanglementDialogTest : public HandBookTest {
  protected:
    // Runs no frame, so a test can see the list as it stands right after show().
    std::shared_ptr<EntanglementDialog> open() {
        auto dialog = BaseUi::make<EntanglementDialog>();
        dialog->show();
        return dialog;
    }
    // Every bond cell in the list.
    static std::vector<EntanglementCellUi*> cells(EntanglementDialog& dialog) {
        // Keeps the order of the list and passes over items that are no bond cells. The pointers
        // belong to the list and are valid only while the dialog keeps its items.
        std::vector<EntanglementCellUi*> found;
        for (const auto& item : dialog.listView()->items())
            if (auto* cell = dynamic_cast<EntanglementCellUi*>(item.get())) found.push_back(cell);
        return found;
    }
    // Slots count from 1. Null means that the slot holds no ship, as in a bond with fewer than
    // four, so callers check it before use.
    static EntanglementTankCellUi* ship(EntanglementCellUi& cell, int slot) {
        auto* panel = cell.field("tankCell" + std::to_string(slot) + "Panel");
        if (!panel || panel->children().empty()) return nullptr;
        return dynamic_cast<EntanglementTankCellUi*>(panel->children().front().get());
    }
    // Keys that begin with an underscore are not bonds and are skipped, so that the count matches
    // the dialog's order.
    static std::size_t bondCount() {
        std::size_t count = 0;
        const auto& table = entanglementcfg::table().data();
        for (auto it = table.begin(); it != table.end(); ++it)
            if (it.key().front() != '_') ++count;
        return count;
    }
    // The list gains one bond a frame, so it needs about as many frames as there are bonds; two
    // more are run as a margin.
    std::shared_ptr<EntanglementDialog> filled() {
        auto dialog = open();
        runFrames(static_cast<int>(bondCount()) + 2);
        return dialog;
    }
};

// With no bond active there is a single group: bond 1 carries the mark for the header and every
// other bond is an ordinary member. The header makes the first cell taller, and the second hides
// its header panel and has the plain height.
TEST_F(EntanglementDialogTest, WithoutActiveBondsOneHeaderLeadsTheListAndTheSummaryIsZero) {
    collectShips({});
    auto dialog = filled();
    const auto& order = dialog->order();
    ASSERT_EQ(order.size(), bondCount());
    EXPECT_EQ(order.front(), (std::pair<std::string, int>{"1", EntanglementDialog::kFirstOfGroup}));
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_EQ(order[i].second, EntanglementDialog::kInGroup) << order[i].first;
    const auto shown = cells(*dialog);
    ASSERT_EQ(shown.size(), order.size());
    EXPECT_EQ(labelText(*shown.front(), "titleLabel1"), getlocal("entanglementLock"));
    EXPECT_EQ(shown.front()->contentSize().height, EntanglementCellUi::kWithHeaderHeight);
    EXPECT_EQ(shown[1]->contentSize().height, EntanglementCellUi::kBodyHeight);
    EXPECT_FALSE(shown[1]->field("Panel2")->isVisible());
    // All six sums are written even when they are zero, and the sixth is a percentage, so it keeps
    // its sign.
    const char* expected[] = {"+0", "+0", "+0", "+0", "+0", "+0%"};
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(labelText(*dialog, "addLabel" + std::to_string(slot)), expected[slot - 1]) << slot;
    EXPECT_EQ(labelText(*dialog, "addLabel6Title"), getlocal("tank_add_type_17") + ":");
}

// One active bond splits the list into two groups with a header each. Its bonuses appear in the
// summary and its ships are unlocked, although no ship was collected.
TEST_F(EntanglementDialogTest, ActiveBondFirstAddsItsBonusesAndUnlocksItsShips) {
    collectShips({}, {"1"});
    auto dialog = filled();
    EXPECT_EQ(labelText(*dialog, "addLabel1"), "+405");
    EXPECT_EQ(labelText(*dialog, "addLabel6"), "+1%");
    // The inactive group is expected to begin with bond 2, as bond 1 has left it, and bond 1 to
    // stand at the end under a header of its own.
    const auto& order = dialog->order();
    EXPECT_EQ(order.back(), (std::pair<std::string, int>{"1", EntanglementDialog::kFirstOfGroup}));
    EXPECT_EQ(order.front(), (std::pair<std::string, int>{"2", EntanglementDialog::kFirstOfGroup}));
    auto* active = cells(*dialog).back();
    EXPECT_EQ(labelText(*active, "titleLabel1"), getlocal("entanglementOpen"));
    EXPECT_EQ(labelText(*active, "titleLabel2"), getlocal("entanglementname1"));
    EXPECT_EQ(active->field<engine::Label>("titleLabel2")->textColor(), colour("colorYellow"));
    EXPECT_EQ(labelText(*active, "addLabel2"), "+1%");
    EXPECT_TRUE(active->field("addLabel2")->isVisible());
    for (int slot = 1; slot <= 4; ++slot) {
        auto* cell = ship(*active, slot);
        ASSERT_NE(cell, nullptr) << slot;
        EXPECT_TRUE(cell->unlocked());
        EXPECT_FALSE(cell->field("lockPanel")->isVisible());
    }
}

// With every bond active the inactive group is empty and must not leave a header behind. The ids
// are built by counting from 1, so this relies on the table numbering its bonds without gaps.
TEST_F(EntanglementDialogTest, EveryBondActiveShowsOnlyTheActiveHeader) {
    std::vector<std::string> all;
    for (std::size_t id = 1; id <= bondCount(); ++id)
        all.push_back(std::to_string(id));
    collectShips({}, all);
    auto dialog = filled();
    const auto shown = cells(*dialog);
    EXPECT_EQ(labelText(*shown.front(), "titleLabel1"), getlocal("entanglementOpen"));
    for (std::size_t i = 1; i < dialog->order().size(); ++i)
        EXPECT_EQ(dialog->order()[i].second, EntanglementDialog::kInGroup);
    for (auto* cell : shown)
        for (int slot = 1; slot <= 4; ++slot)
            if (auto* one = ship(*cell, slot)) {
                EXPECT_TRUE(one->unlocked()) << cell->bondId();
            }
}

TEST_F(EntanglementDialogTest, AnOwnedShipOfAnInactiveBondIsInColourAndTheNextAccountsIsNot) {
    // The fleet holds 10100 (and 11300, 30100); bond 6 is 10100, 10200, 10400 and adds one bonus.
    fill(camp_test::fleet());
    // Nothing is recorded as collected and the bond is passed as inactive, so only the fleet can
    // unlock a ship here.
    collectShips({});
    auto bond = show<EntanglementCellUi>(false, "6", EntanglementDialog::kInGroup);
    EXPECT_TRUE(ship(*bond, 1)->unlocked());
    EXPECT_FALSE(ship(*bond, 1)->field("tankSprite")->isGrey());
    EXPECT_FALSE(ship(*bond, 2)->unlocked());
    EXPECT_TRUE(ship(*bond, 2)->field("tankSprite")->isGrey());
    EXPECT_TRUE(ship(*bond, 2)->field("lockPanel")->isVisible());
    // The bond has three ships, so its fourth panel stays empty.
    EXPECT_EQ(ship(*bond, 4), nullptr);
    EXPECT_EQ(bond->field<engine::Label>("titleLabel2")->textColor(), colour("colorBlue"));
    // A single bonus stands centred: its name ends and its value begins at the middle.
    auto* name = bond->field("addLabeltitle1");
    auto* value = bond->field("addLabel1");
    EXPECT_EQ(name->position().x, EntanglementCellUi::kWidth / 2);
    EXPECT_EQ(name->anchorPoint().x, 1);
    EXPECT_EQ(value->position().x, EntanglementCellUi::kWidth / 2);
    EXPECT_EQ(value->anchorPoint().x, 0);
    EXPECT_FALSE(bond->field("addLabel2")->isVisible());

    // Owned types must not outlive a logout. The models are cleared and filled with a second
    // account, and a new cell for the same bond has to show the first ship locked.
    ModelCenter::instance().clearForLogout();
    json second = camp_test::fleet();
    // Both the ship store and the lineup are emptied, so no trace of type 10100 is left in either;
    // the lineup keeps its eight places as empty objects.
    second["tank"]["info"] = json::object();
    second["lineup"]["info"] = json::array({json::object(), json::object(), json::object(), json::object(),
                                            json::object(), json::object(), json::object(), json::object()});
    fill(second);
    auto next = show<EntanglementCellUi>(false, "6", EntanglementDialog::kInGroup);
    EXPECT_FALSE(ship(*next, 1)->unlocked()) << "the first account's ships are gone";
}

// Building the cells is spread over frames. The first is there at once, and each of the later
// frames adds one more. Closing the dialog has to end this, or the fill would go on working on a
// closed dialog.
TEST_F(EntanglementDialogTest, TheListGrowsOneBondAFrameAndClosingEndsIt) {
    collectShips({});
    auto dialog = open();
    EXPECT_EQ(dialog->listView()->items().size(), 1u) << "the first bond is there at once";
    runFrames(1);
    // The size after the first frame is taken as the base and not checked itself; only the growth
    // from there is.
    const std::size_t afterOne = dialog->listView()->items().size();
    runFrames(1);
    EXPECT_EQ(dialog->listView()->items().size(), afterOne + 1);
    runFrames(1);
    EXPECT_EQ(dialog->listView()->items().size(), afterOne + 2);
    dialog->close();
    const std::size_t atClose = dialog->listView()->items().size();
    runFrames(5);
    EXPECT_EQ(dialog->listView()->items().size(), atClose);
    // The table must have more bonds than were added by then, otherwise the list would have
    // stopped growing for lack of bonds and the check above would prove nothing.
    EXPECT_LT(atClose, bondCount());
}

// A locked ship opens its detail too. The bond button in that detail opens another bonds dialog on
// top while the first stays open, so two of the same name exist at once.
TEST_F(EntanglementDialogTest, AShipOpensItsDetailWhoseBondButtonStacksASecondBondsDialog) {
    collectShips({});
    auto dialog = filled();
    auto* cell = ship(*cells(*dialog).front(), 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->unlocked());
    // The handler is called directly; the way from a touch to the click is the matter of the drag
    // test below.
    cell->detailButtonClick();
    auto detail = dialogOf<CampTankDetailDialog>("CampTankDetailDialog");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->showType(), CampTankDetailDialog::kShipType);
    EXPECT_EQ(detail->typeStr(), "handbook");
    runFor(0.5);
    // The bond button sits in the detail's list, so the list is scrolled to its end before the
    // tap.
    detail->listView()->jumpToBottom();
    runFrames(2);
    ASSERT_TRUE(tap(*detail, "entanglementButton"));
    EXPECT_EQ(dialogsNamed("EntanglementDialog"), 2u);
}

// A drag that starts on a ship is meant to scroll the list. It moves 60 pixels, well beyond the
// limit of ten, so letting go must not count as a tap on the ship.
TEST_F(EntanglementDialogTest, ADragOfMoreThanTenPixelsOverAShipOpensNothing) {
    collectShips({});
    auto dialog = filled();
    runFor(0.5);
    auto* cell = ship(*cells(*dialog)[1], 1);
    ASSERT_NE(cell, nullptr);
    const auto from = testing_support::TouchDriver::centreOf(*cell);
    touch.drag(from, {from.x, from.y + 60}, 6);
    runFrames(2);
    EXPECT_EQ(dialogOf<BaseDialog>("CampTankDetailDialog"), nullptr);
}

// With no rows in the table the dialog must still open, with an empty list and zero sums. Bonds 1
// and 6 are active but have no row, so they add nothing to the summary.
TEST_F(EntanglementDialogTest, AnEmptyBondTableGivesAnEmptyListAndZeros) {
    addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/handBook/fixtures/noBonds");
    // The tables are already loaded when the test starts, so the store is reset and loaded again
    // for the added folder to take effect.
    GameConfigStore::instance().reset();
    GameConfigStore::instance().loadAll();
    // Makes sure the empty table is really in use; with the normal one the checks below would fail
    // for the wrong reason.
    ASSERT_EQ(bondCount(), 0u);
    collectShips({}, {"1", "6"});
    auto dialog = filled();
    EXPECT_TRUE(dialog->order().empty());
    EXPECT_TRUE(dialog->listView()->items().empty());
    EXPECT_EQ(labelText(*dialog, "addLabel1"), "+0") << "an active bond without a row adds nothing";
    EXPECT_EQ(labelText(*dialog, "addLabel6"), "+0%");
}

}  // namespace
}  // namespace handbook_test

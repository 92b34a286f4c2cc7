// The crew dialog of a line-up ship: the first tab by slot, the forced replace tab, the slot locks, the
// replace list and its placement, and the retarget by the fleet camp.

#include <gtest/gtest.h>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/crew/CrewAttributeUi.h"
#include "app/ui/crew/CrewCampDialog.h"
#include "app/ui/crew/CrewFixture.h"
#include "app/ui/crew/CrewIconHeadCell.h"
#include "app/ui/crew/CrewReplaceUi.h"
#include "engine/ui/Button.h"

namespace crew_test {
namespace {

// Tests the crew dialog that edits the four crew slots of one line-up position. The dialog is
// built from a crew array, a selected slot and a position; the slot heads choose the slot, and the
// tabs show either the attribute panel or the replace list for it. Placements go out on the fake
// socket and take effect when the test answers with a new line-up. Slots and positions count from
// 1, while the line-up data behind them counts from 0. Waits of half a second come before the
// replace list is read.
class CrewCampDialogTest : public CrewTest {
  protected:
    // By default this matches the fixture's line-up: c1 in slot 1 of position 1 and the other
    // slots empty, with false marking an empty slot.
    std::shared_ptr<CrewCampDialog> open(int slot, const json& crew = {"c1", false, false, false},
                                         int position = 1) {
        auto dialog = BaseUi::make<CrewCampDialog>(
            json{{"showTb", crew}, {"showIndex", slot}, {"TankIndex", position}});
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    // The lock is a child named lockMark under the slot's panel, so it is looked up there and not
    // on the head cell. The slot must be 1 to 4 for the panel to exist.
    static bool locked(CrewCampDialog& dialog, int slot) {
        return dialog.field("crew" + std::to_string(slot) + "Panel")->getChildByName("lockMark") != nullptr;
    }
    // Returns the member ids in list order. Holders without content, or with something other than
    // a head cell in them, are skipped.
    static std::vector<std::string> candidates(CrewReplaceUi& replace) {
        std::vector<std::string> ids;
        for (const auto& holder : replace.listView()->cells())
            if (!holder->children().empty())
                if (auto* cell = dynamic_cast<CrewIconHeadCell*>(holder->children().front().get()))
                    ids.push_back(cell->params().id);
        return ids;
    }
};

TEST_F(CrewCampDialogTest, TheFirstTabIsReplaceForAnEmptySlotAndAttributesOtherwise) {
    auto filled = open(1);
    EXPECT_EQ(filled->currentTab(), "attributeButton");
    ASSERT_NE(filled->attributeUi(), nullptr);
    EXPECT_EQ(filled->attributeUi()->showId(), "c1");
    EXPECT_TRUE(filled->slotHead(1)->isSelected());
    // A seated member is drawn as display type 1, an empty slot as type 0.
    EXPECT_EQ(filled->slotHead(1)->params().type, 1);
    EXPECT_EQ(filled->slotHead(2)->params().type, 0);
    EXPECT_TRUE(toasts().empty());
    // Tab number 3 is the replace tab; a filled slot allows switching to it freely.
    filled->SetSwitchNumber(3);
    EXPECT_EQ(filled->currentTab(), "replaceButton");
    filled->close();

    auto empty = open(2);
    EXPECT_EQ(empty->currentTab(), "replaceButton");
    EXPECT_EQ(empty->currentDim(), 0);
}

TEST_F(CrewCampDialogTest, AnEmptySlotForcesTheReplaceTabWithTheTipOfThePost) {
    auto dialog = open(1);
    // Slot 2 is empty, so selecting it leaves the attribute tab without being asked to.
    ASSERT_TRUE(touch.tap(dialog->slotHead(2)));
    runFrames(1);
    EXPECT_EQ(dialog->selectIndex(), 2);
    EXPECT_EQ(lastToast(), getlocal("crew_noCrewTip"));
    EXPECT_EQ(dialog->currentTab(), "replaceButton");
    EXPECT_EQ(dialog->replaceUi()->pos(), 2);

    json data = crewFleet();
    // The fixture holds c102 as pieces only. Once it is owned there is a member to seat in slot 2,
    // and the tip changes to its second text.
    data["crew"]["info"]["c102"] = {{"quality", 3}, {"level", 1}, {"rank", 1}};
    fill(data);
    // Asks for another tab while the slot is still empty; the dialog shows the tip and stays on
    // replace.
    dialog->SetSwitchNumber(2);
    runFrames(1);
    EXPECT_EQ(lastToast(), getlocal("crew_noCrewTip2"));
    EXPECT_EQ(dialog->currentTab(), "replaceButton");
}

TEST_F(CrewCampDialogTest, BelowTheUnlockLevelsEmptySlotsCarryTheLockAndRefuseTheTap) {
    json data = crewFleet();
    // One level below the 37 at which slot 2 opens; the fixture's 55 would hide the locks.
    data["user"]["level"] = 36;
    fill(data);
    auto dialog = open(1, {false, false, false, false});
    EXPECT_FALSE(locked(*dialog, 1));
    for (int slot : {2, 3, 4})
        EXPECT_TRUE(locked(*dialog, slot)) << slot;
    ASSERT_TRUE(touch.tap(dialog->slotHead(2)));
    EXPECT_EQ(lastToast(), "Opens at level 37.");
    // A refused tap must not move the selection, which stays on slot 1.
    EXPECT_EQ(dialog->selectIndex(), 1);
    EXPECT_TRUE(dialog->slotHead(1)->isSelected());
}

TEST_F(CrewCampDialogTest, TheReplaceListPutsSeatedMembersLastAndChoosesTheFirst) {
    auto dialog = open(1);
    dialog->SetSwitchNumber(3);
    runFor(0.5);
    auto* replace = dialog->replaceUi();
    ASSERT_NE(replace, nullptr);
    // c101 is free and c1 is seated, so c101 comes first and is the member chosen without a tap.
    EXPECT_EQ(candidates(*replace), (std::vector<std::string>{"c101", "c1"}));
    EXPECT_EQ(replace->showId(), "c101");
    EXPECT_EQ(text(*replace, "nameFont"), "Ada Quill");
    EXPECT_EQ(text(*replace, "addType1Font"), "1380");
    EXPECT_TRUE(replace->field<engine::Button>("UpButton")->isEnabled());
    ASSERT_TRUE(touch.tap(replace->headCell("c1")));
    EXPECT_EQ(replace->showId(), "c1");
    // The choice changes at once with the tap, but the texts are read a frame later.
    runFrames(1);
    EXPECT_EQ(text(*replace, "nameFont"), "Captain Test");
    EXPECT_FALSE(replace->headCell("c101")->isSelected());

    // The same replace view is refilled for slot 4. With no candidates its chosen id, name and
    // button must all be cleared, not left over from c1.
    ASSERT_TRUE(touch.tap(dialog->slotHead(4)));
    runFor(0.5);
    EXPECT_TRUE(candidates(*replace).empty()) << "no owned member of post 4";
    EXPECT_EQ(replace->showId(), "");
    EXPECT_FALSE(replace->field<engine::Button>("UpButton")->isEnabled());
    EXPECT_EQ(text(*replace, "nameFont"), "");
}

TEST_F(CrewCampDialogTest, APlacementSeatsTheMemberAndAFailedOneChangesNothing) {
    auto dialog = open(1);
    dialog->SetSwitchNumber(3);
    runFor(0.5);
    auto* replace = dialog->replaceUi();
    // No candidate is tapped first: the request carries c101, which the list chose itself, and
    // names the position but not the slot.
    ASSERT_TRUE(tap(*replace, "UpButton"));
    EXPECT_EQ(lastRequest(),
              (json{{"cmd", "crew.addcrew"}, {"params", {{"position", 1}, {"crewId", "c101"}}}}));
    // After a failed reply the slot still holds c1, so the seat is not changed ahead of the
    // answer.
    answer(json::object(), 1);
    EXPECT_EQ(lastToast(), getlocal("camp_lineupset_fail"));
    EXPECT_EQ(dialog->slotCrewId(1), "c1");

    ASSERT_TRUE(tap(*replace, "UpButton"));
    json data = crewFleet();
    // Entry 0 is position 1. The dialog takes its crew from the line-up in the reply.
    data["lineup"]["info"][0]["crew"] = {"c101", false, false, false};
    answer({{"lineup", data["lineup"]}});
    EXPECT_EQ(lastToast(), getlocal("camp_lineupset_success"));
    EXPECT_EQ(dialog->tankCrew(), json::array({"c101", false, false, false}));
    runFor(0.5);
    // The slot head is fetched again because the changed slot may have been rebuilt; the selection
    // has to survive that.
    EXPECT_EQ(dialog->slotHead(1)->params().id, "c101");
    EXPECT_TRUE(dialog->slotHead(1)->isSelected());
    EXPECT_EQ(dialog->currentTab(), "replaceButton");
    EXPECT_EQ(replace->showId(), "c1") << "the list refilled, c101 now seated and last";
}

TEST_F(CrewCampDialogTest, APlacementAnsweredAfterTheDialogClosedTouchesNothing) {
    auto dialog = open(1);
    dialog->SetSwitchNumber(3);
    runFor(0.5);
    ASSERT_TRUE(tap(*dialog->replaceUi(), "UpButton"));
    dialog->close();
    // Drops the test's own reference too, so that the two frames below can release the dialog
    // while the request is still unanswered.
    dialog.reset();
    runFrames(2);
    json data = crewFleet();
    data["lineup"]["info"][0]["crew"] = {"c101", false, false, false};
    // The late reply finds its dialog gone. It must neither reopen it nor show the success toast.
    answer({{"lineup", data["lineup"]}});
    EXPECT_EQ(BaseDialog::getDialogForName("CrewCampDialog"), nullptr);
    EXPECT_NE(lastToast(), getlocal("camp_lineupset_success"));
}

TEST_F(CrewCampDialogTest, ARetargetKeepsTheSlotAndRefillsForTheNewPosition) {
    auto dialog = open(2, {"c1", false, false, false});
    // Kept to compare addresses later: the same pointer means the head was left alone.
    auto* first = dialog->slotHead(1);
    // The crew and the position are set as two fields with no frame between them, so the dialog is
    // checked after both have arrived.
    dialog->setUserField(CrewCampDialog::kTankCrewField, json::array({"c1", "c102", false, false}));
    dialog->setUserField(CrewCampDialog::kTankIndexField, 2);
    runFrames(1);
    EXPECT_EQ(dialog->selectIndex(), 2);
    EXPECT_EQ(dialog->slotHead(1), first) << "an unchanged slot is not rebuilt";
    EXPECT_EQ(dialog->slotHead(2)->params().id, "c102");
    EXPECT_EQ(dialog->replaceUi()->tankPos(), 2);
    // The replace view follows to position 2 while its slot stays 2.
    EXPECT_EQ(dialog->replaceUi()->pos(), 2);
}

}  // namespace
}  // namespace crew_test

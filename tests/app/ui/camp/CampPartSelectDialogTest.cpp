// The part selection: which parts a slot lists and in what order, the worn stamp and the wearer, the
// red dot from an empty slot and from an exchange, the get-more row, the tutorial freeze, and the filter
// dialog's single and multiple choice.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Misc.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampPartSelectAlertDialog.h"
#include "app/ui/camp/CampPartSelectCellUi.h"
#include "app/ui/camp/CampPartSelectDialog.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using nlohmann::json;

// Tests of the selection list. Every part the dialog hands to its callback lands in one vector of
// the fixture, and the helpers read the rows back as part ids, so that a test can compare whole
// lists.
class CampPartSelectDialogTest : public CampTest {
  protected:
    // The slot is JSON because callers pass it as text or as a number. An id in notId is the part
    // being exchanged, which the list leaves out; without it the dialog acts for an empty slot.
    // The callback holds the fixture's address, so the dialog must not call it once the fixture is
    // gone.
    std::shared_ptr<CampPartSelectDialog> open(json slot, int atkType,
                                               std::optional<std::string> notId = {}) {
        auto dialog =
            BaseUi::make<CampPartSelectDialog>(std::move(slot), atkType, std::move(notId),
                                               [this](const std::string& id) { chosen.push_back(id); });
        dialog->show();
        runFor(0.6);
        return dialog;
    }
    static CampPartSelectCellUi* row(CampPartSelectDialog& dialog, int place) {
        // Looks up a part row by its place, counted from 1. A place that isn't there, a row
        // already released, or a cell of another type gives null.
        auto it = dialog.allCells().find(place);
        return it == dialog.allCells().end() ? nullptr
                                             : dynamic_cast<CampPartSelectCellUi*>(it->second.lock().get());
    }
    // Gives the ids in the order in which the cells are walked, which the tests expect to be the
    // order of places. The get-more row has no part id and must not be among these cells, as the
    // id is dereferenced unchecked.
    static std::vector<std::string> listed(CampPartSelectDialog& dialog) {
        std::vector<std::string> ids;
        for (const auto& [place, cell] : dialog.allCells())
            if (auto* shown = dynamic_cast<CampPartSelectCellUi*>(cell.lock().get()))
                ids.push_back(*shown->partId());
        return ids;
    }
    // The rows carrying the red dot.
    static std::vector<std::string> dotted(CampPartSelectDialog& dialog) {
        // Same walk as above, keeping the rows whose dot pointer is set. A released cell casts to
        // null and is skipped before the dot is asked for.
        std::vector<std::string> ids;
        for (const auto& [place, cell] : dialog.allCells())
            if (auto* shown = dynamic_cast<CampPartSelectCellUi*>(cell.lock().get());
                shown && shown->betterRedPoint())
                ids.push_back(*shown->partId());
        return ids;
    }
    static CampPartSelectCellUi* lastRow(CampPartSelectDialog& dialog) {
        // Goes through the list view and not the part rows, because this is how the get-more row
        // is reached. The row is the first child of the last list cell; an empty list or cell
        // gives null.
        const auto& cells = dialog.listView()->cells();
        if (cells.empty() || cells.back()->children().empty()) return nullptr;
        return dynamic_cast<CampPartSelectCellUi*>(cells.back()->children().front().get());
    }
    static std::string text(BaseUi& screen, const char* name) {
        return screen.field<engine::Label>(name)->string();
    }

    // Picks pile up over all dialogs a test opens, so a test that counts them in a loop has to
    // clear this first.
    std::vector<std::string> chosen;
};

TEST_F(CampPartSelectDialogTest, ASlotListsTheFittingPartsInPartOrder) {
    // The cases pair slot and attack type. Slot 1 lists different parts for types 1 and 2, while
    // 505 fits slot 2 for both. "1" and 1 must give the same list, an exchange of 501 drops just
    // that part, and slot 4 has no part at all.
    struct Case {
        json slot;
        int atkType;
        std::optional<std::string> notId;
        std::vector<std::string> parts;
    } cases[] = {
        {"1", 1, std::nullopt, {"504", "501", "503"}},
        {1, 1, std::nullopt, {"504", "501", "503"}},
        {1, 2, std::nullopt, {"508", "502"}},
        {"2", 1, std::nullopt, {"505"}},
        {2, 2, std::nullopt, {"505"}},
        {1, 1, "501", {"504", "503"}},
        {4, 1, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        // The dump keeps the quotes of a text slot, so the trace tells "1" from 1.
        SCOPED_TRACE(c.slot.dump() + " for attack type " + std::to_string(c.atkType));
        fill(partsFleet());
        auto dialog = open(c.slot, c.atkType, c.notId);
        EXPECT_EQ(listed(*dialog), c.parts);
        // Three parts make four cells, and the empty slot 4 still has one.
        EXPECT_EQ(dialog->listView()->cells().size(), c.parts.size() + 1) << "the get-more row comes last";
        auto* more = lastRow(*dialog);
        ASSERT_NE(more, nullptr);
        EXPECT_FALSE(more->partId().has_value());
        EXPECT_TRUE(more->field("getMoreButton")->isVisible());
        EXPECT_FALSE(more->field("detailPanel")->isVisible());
        // Closed before the next pass, so that each case starts with its own dialog.
        dialog->closeNoLead();
        runFrames(1);
    }
}

TEST_F(CampPartSelectDialogTest, RowsShowTheStampWearerNumbersAndHandThePartOver) {
    fill(partsFleet());
    auto dialog = open("1", 1);
    // Place 1 is part 504, worn by tank 102: the row is stamped and names its wearer.
    auto* worn = row(*dialog, 1);
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->field("stateImage")->isVisible());
    EXPECT_EQ(text(*worn, "useToLabel"), Tank::instance().getTankNameWithChange("102"));
    EXPECT_EQ(text(*worn, "equipLabel"), getlocal("parts7") + "+1");
    // Place 2 is part 501 at level 3. Two steps above the first level give 96.8, and the fraction
    // is cut off.
    auto* own = row(*dialog, 2);
    EXPECT_EQ(text(*own, "levLabel"), "3");
    EXPECT_EQ(text(*own, "add1Label"), "96") << "88 + 4.4 x 2 = 96.8";
    EXPECT_EQ(text(*own, "add2Label"), "0%");
    EXPECT_EQ(text(*own, "add1TitleLabel"), getlocal("tank_add_type_2"));
    // Place 3 is part 503, which nobody wears: no stamp, and the wearer's label is empty.
    auto* free = row(*dialog, 3);
    EXPECT_FALSE(free->field("stateImage")->isVisible());
    EXPECT_EQ(text(*free, "useToLabel"), "");
    EXPECT_EQ(text(*free, "qualityLabel"), "3");

    ASSERT_TRUE(tap(*worn, "equipUseButton"));
    EXPECT_EQ(chosen, std::vector<std::string>{"504"}) << "a part worn elsewhere can be chosen";
    EXPECT_NE(BaseDialog::getDialogForName("CampPartSelectDialog"), nullptr) << "the dialog stays";
    // Choosing sends nothing from here. The dialog only calls back, and the request is up to the
    // opener.
    EXPECT_TRUE(socket->requests().empty());

    ASSERT_TRUE(tap(*lastRow(*dialog), "getMoreButton"));
    EXPECT_NE(BaseDialog::getDialogForName("CommonGetMoreDialog"), nullptr);
}

TEST_F(CampPartSelectDialogTest, TheRedDotMarksTheFirstFreePartWhenTheSlotIsEmptyOrABetterOneExists) {
    // The first free part is 503 in all three cases, as 504 ranks higher but is worn. What differs
    // is whether it earns the dot: an empty slot gives it at once, an exchange compares it with
    // the part to be replaced. It beats 501 but not 504.
    struct Case {
        const char* name;
        std::optional<std::string> notId;
        std::vector<std::string> dots;
    } cases[] = {{"an empty slot", std::nullopt, {"503"}},
                 {"an exchange with a better free part", "501", {"503"}},
                 {"an exchange without one", "504", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill(partsFleet());
        auto dialog = open(1, 1, c.notId);
        EXPECT_EQ(dialog->firstFreePart(), std::optional<std::string>("503"));
        EXPECT_EQ(dotted(*dialog), c.dots);
        dialog->closeNoLead();
        runFrames(1);
    }
}

TEST_F(CampPartSelectDialogTest, TheTutorialFreezesTheListBelowTheLastCompulsoryGuideOrWithAStepPending) {
    // Two separate reasons freeze the list. Tutorial 8 is below 9, the last compulsory guide, and
    // freezes it whatever the step; from 9 on a step of 100 leaves it free, while step 12 at
    // tutorial 10 freezes it again.
    struct Case {
        int tutorial;
        int lead;
        bool frozen;
    } cases[] = {{8, 100, true}, {9, 100, false}, {10, 100, false}, {10, 12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("tutorial " + std::to_string(c.tutorial) + ", step " + std::to_string(c.lead));
        json data = partsFleet();
        data["user"]["tutorial"] = c.tutorial;
        fill(data);
        // The step lives in a shared model and has to be set before the dialog opens, in each pass
        // anew.
        Misc::instance().setLeadNextTo(c.lead);
        // A global flag that a frozen pass leaves set. Without this reset the first case would
        // leak into the second, which expects false.
        listViewGlobalTouchBegin = false;
        chosen.clear();
        auto dialog = open(1, 1);
        EXPECT_EQ(!dialog->listView()->isTouchEnabled(), c.frozen);
        EXPECT_EQ(listViewGlobalTouchBegin, c.frozen);
        ASSERT_NE(row(*dialog, 1), nullptr);
        // The freeze stops the list's own touch handling; the button in a row must still answer,
        // and exactly once.
        EXPECT_TRUE(tap(*row(*dialog, 1), "equipUseButton"));
        EXPECT_EQ(chosen.size(), 1u) << "one tap, one pick, frozen or not";
        dialog->closeNoLead();
        runFrames(1);
    }
}

class CampPartSelectAlertDialogTest : public CampTest {
  protected:
    static bool ticked(BaseUi& dialog, const std::string& box) {
        return dialog.field<engine::CheckBox>(box)->isSelected();
    }
};

// Mode 1 shows the first panel with boxes 0 to 4, named "CheckBox1" plus the number, so CheckBox14
// is box 4. The opener's value 2 is ticked at the start.
TEST_F(CampPartSelectAlertDialogTest, TheSingleChoiceKeepsOneBoxTickedAndConfirmsIt) {
    std::vector<std::optional<int>> confirmed;
    auto dialog = show<CampPartSelectAlertDialog>(
        1,
        [&confirmed](const CampPartSelectAlertDialog::Choice& choice) {
            // The choice is a variant. Taking the wrong alternative throws, so this also checks
            // that mode 1 answers with a single number.
            confirmed.push_back(std::get<std::optional<int>>(choice));
        },
        std::optional<int>(2));
    runFrames(30);
    EXPECT_EQ(dialog->field<engine::Label>("labelTitle")->string(), getlocal("parts_select_type_1"));
    EXPECT_TRUE(dialog->field("funPanel1")->isVisible());
    EXPECT_FALSE(dialog->field("funPanel2")->isVisible());
    for (int box = 0; box < 5; ++box)
        EXPECT_EQ(ticked(*dialog, "CheckBox1" + std::to_string(box)), box == 2) << box;
    ASSERT_TRUE(tap(*dialog, "CheckBox14"));
    // The second tap hits a box that is already ticked. A plain toggle would clear it and leave no
    // choice.
    ASSERT_TRUE(tap(*dialog, "CheckBox14"));
    EXPECT_TRUE(ticked(*dialog, "CheckBox14")) << "the ticked box stays ticked";
    EXPECT_FALSE(ticked(*dialog, "CheckBox12"));
    ASSERT_TRUE(tap(*dialog, "confirmButton"));
    EXPECT_EQ(confirmed, std::vector<std::optional<int>>{4});
}

TEST_F(CampPartSelectAlertDialogTest, TheMultipleChoiceWritesIntoTheOpenersRecordEvenOnCancel) {
    // Medals and parts share the dialog and the record's keys; they differ in the number shown
    // beside a box and in its plate.
    for (const bool medal : {false, true}) {
        SCOPED_TRACE(medal ? "medals" : "parts");
        // Shared between opener and dialog. The ticks are written straight into it, so cancelling
        // takes nothing back and merely skips the callback.
        auto record = std::make_shared<CampPartSelectAlertDialog::SelectTypes>(
            CampPartSelectAlertDialog::SelectTypes{{2, true}, {3, false}, {4, false}});
        bool called = false;
        auto dialog = show<CampPartSelectAlertDialog>(
            2, [&called](const CampPartSelectAlertDialog::Choice&) { called = true; }, record, medal);
        runFrames(30);
        EXPECT_EQ(dialog->field<engine::Label>("labelTitle")->string(), getlocal("parts_select_type_2"));
        EXPECT_FALSE(dialog->field("imageKuang21")->isVisible());
        EXPECT_TRUE(ticked(*dialog, "CheckBox22"));
        EXPECT_FALSE(ticked(*dialog, "CheckBox23"));
        // For medals the label is one above the key: keys 2, 3, 4 read 3, 4, 5. The record must
        // not shift with it.
        for (int key = 2; key <= 4; ++key)
            EXPECT_EQ(dialog->field<engine::Label>("labelPos2" + std::to_string(key))->string(),
                      std::to_string(medal ? key + 1 : key));
        EXPECT_EQ(
            dialog->field<engine::Sprite>("plate24")->pictureName(),
            medal ? "ccs/UiImages/commonBg/common_img_05.webp" : "ccs/UiImages/commonBg/common_img_04.webp");
        // Ticks 4 and clears 2, then cancels; both changes must be in the record afterwards.
        ASSERT_TRUE(tap(*dialog, "CheckBox24"));
        ASSERT_TRUE(tap(*dialog, "CheckBox22"));
        ASSERT_TRUE(tap(*dialog, "cancleButton"));
        runFrames(30);
        EXPECT_FALSE(called);
        EXPECT_EQ(*record, (CampPartSelectAlertDialog::SelectTypes{{2, false}, {3, false}, {4, true}}))
            << "keys stay 2 to 4";
    }
}

}  // namespace
}  // namespace camp_test

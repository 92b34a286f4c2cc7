/*
 * Drives the officer compose page and the break-up page through their visible controls. A test
 * fills the player's data, shows a page, taps a control, compares the command that was sent, then
 * feeds in a reply and checks that the page has redrawn from the model. The break-up tests share
 * helpers that tick officers by id and read the yield from the confirmation dialog. Officers have
 * to be ticked before a confirmation is asked for, and an open confirmation must be closed before
 * the next one is read, because it is found by its class name.
 */
#include "OfficerFixture.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/officer/OfficerComposeCellUi.h"
#include "app/ui/officer/OfficerComposeUi.h"
#include "app/ui/officer/OfficerDecomposeCellUi.h"
#include "app/ui/officer/OfficerDecomposeUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

namespace {

using nlohmann::json;
using officer_test::OfficerTest;

// A list slot is a wrapper node whose first child is the actual cell. Gives nullptr for a missing
// list, an index past the end, a slot not yet filled or a cell of another type.
template <class Cell>
Cell* cellAt(ListView* list, std::size_t index) {
    // The order of the checks matters: the list is tested before its size, the size before the
    // slot, and the slot's children before front(), which is undefined on an empty container.
    if (!list || index >= list->cells().size() || list->cells()[index]->children().empty()) return nullptr;
    return dynamic_cast<Cell*>(list->cells()[index]->children().front().get());
}

// One officer's entry as the model stores it, with the number of promotions in "change".
json lv(long long level, long long change = 0) {
    return {{"level", level}, {"change", change}};
}

TEST_F(OfficerTest, TheComposeListHoldsUnownedPiecesComposableFirstAndLosesAComposedOfficer) {
    // 2001 needs 10 pieces and 3001 needs 20; 1001 is owned and 4001 has none.
    player(55, 1e6, {{"1001", lv(1)}}, {{"3001", 5}, {"2001", 10}, {"1001", 3}, {"4001", 0}});
    auto page = show<OfficerComposeUi>();
    runFor(0.5);
    EXPECT_EQ(page->shownIds(), (std::vector<std::string>{"2001", "3001"}));
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_OFFICER_COMPOSE"));
    auto* ready = cellAt<OfficerComposeCellUi>(page->list(), 0);
    auto* short_ = cellAt<OfficerComposeCellUi>(page->list(), 1);
    ASSERT_TRUE(ready && short_);
    EXPECT_EQ(text(*ready, "pieceNumLabel"), "10/10");
    EXPECT_TRUE(ready->field<engine::Button>("composeButton")->isEnabled());
    EXPECT_EQ(text(*short_, "pieceNumLabel"), "5/20");
    EXPECT_FALSE(short_->field<engine::Button>("composeButton")->isEnabled());

    ASSERT_TRUE(tap(*ready, "composeButton"));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent().back(), (json{{"cmd", "officer.compose"}, {"params", {{"officerId", "2001"}}}}));
    // The reply makes 2001 owned and uses up its pieces, so it leaves the list. 3001 stays with 5
    // of 20, and as nothing can be composed any more the red point goes out.
    answer(
        {{"officer", {{"info", {{"1001", lv(1)}, {"2001", lv(1)}}}, {"pinfo", {{"3001", 5}, {"2001", 0}}}}}});
    runFor(0.5);
    EXPECT_EQ(page->shownIds(), std::vector<std::string>{"3001"});
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_OFFICER_COMPOSE"));
}

// Covers both reasons for leaving an officer out: 1001 has pieces but is owned, and 2001 is not
// owned but has no pieces.
TEST_F(OfficerTest, WithoutPiecesOfAMissingOfficerTheComposeListIsEmpty) {
    player(55, 1e6, {{"1001", lv(1)}}, {{"1001", 3}, {"2001", 0}});
    auto page = show<OfficerComposeUi>();
    runFrames(2);
    EXPECT_TRUE(page->shownIds().empty());
    ASSERT_NE(page->list()->emptyMessageUi(), nullptr);
    EXPECT_EQ(page->list()->emptyMessageUi()->string(), getlocal("officer_compose_empty"));
}

class BreakUpTest : public OfficerTest {
  protected:
    // The half second lets the list build its cells, which tick() needs.
    std::shared_ptr<OfficerDecomposeUi> page() {
        auto shown = show<OfficerDecomposeUi>();
        runFor(0.5);
        return shown;
    }
    // Finds the id's position in shownIds() and taps the cell at the same index, so it relies on
    // ids and cells being in the same order. An id that is not listed, a missing cell or a failed
    // tap gives false.
    bool tick(OfficerDecomposeUi& page, const std::string& id) {
        const auto& ids = page.shownIds();
        const auto at = std::find(ids.begin(), ids.end(), id);
        if (at == ids.end()) return false;
        auto* cell = cellAt<OfficerDecomposeCellUi>(page.list(), static_cast<std::size_t>(at - ids.begin()));
        return cell && tap(*cell, "checkBoxPart");
    }
    // The yield the confirmation of break-up `kind` shows for the ticked officers, or "<none>".
    std::string confirmation(OfficerDecomposeUi& page, int kind) {
        // Kind 1 is the plain break-up; any other value taps the senior button.
        if (!tap(page, kind == 1 ? "decButton" : "seniorDecButton")) return "<none>";
        runFrames(1);
        auto dialog = std::dynamic_pointer_cast<CommonGetRewardDialog>(
            BaseDialog::getDialogForName("CommonGetRewardDialog"));
        return dialog ? dialog->rewards() : "<none>";
    }
    // Does nothing when no confirmation is open, so it can be called without a check.
    static void closeConfirmation() {
        if (auto dialog = BaseDialog::getDialogForName("CommonGetRewardDialog")) dialog->closeNoLead();
    }
};

TEST_F(BreakUpTest, OnlyOfficersOffTheLineupAreListedAndNothingStartsTicked) {
    player(55, 1e6, {{"1001", lv(10)}, {"2001", lv(1)}, {"5001", lv(1)}}, json::object(), "1001");
    auto shown = page();
    EXPECT_EQ(shown->shownIds(), (std::vector<std::string>{"5001", "2001"}));
    EXPECT_TRUE(shown->selection().empty());
    EXPECT_FALSE(cellAt<OfficerDecomposeCellUi>(shown->list(), 0)
                     ->field<engine::CheckBox>("checkBoxPart")
                     ->isSelected());
    EXPECT_EQ(text(*shown, "pieceLabel1"), "120");
    EXPECT_EQ(text(*shown, "pieceLabel2"), "160");
    EXPECT_EQ(text(*shown, "zuanshiLabel"), "0");

    // The price counts ticked officers only: it is 0 with none ticked and 50 once 2001 is.
    ASSERT_TRUE(tick(*shown, "2001"));
    EXPECT_EQ(text(*shown, "zuanshiLabel"), "50");
    // Taken off the line-up, 1001 is listed and the selection goes.
    ModelCenter::instance().fill(
        {{"lineup",
          {{"info", json::array({{{"id", "2001"}, {"leader", true}}, {}, {}, {}, {}, {}, {}, {}})}}}});
    runFor(0.5);
    // The order follows quality, not level: 5001 is quality 5, 2001 is quality 2, and 1001 comes
    // last with quality 1 although it has the highest level.
    EXPECT_EQ(shown->shownIds(), (std::vector<std::string>{"5001", "2001", "1001"}));
    EXPECT_TRUE(shown->selection().empty());
}

TEST_F(BreakUpTest, NothingTickedIsRefusedAndTheConfirmationAloneSends) {
    player(55, 1e6, {{"2001", lv(1)}, {"3001", lv(1)}});
    auto shown = page();
    // With nothing ticked, the tap ends in a toast and no confirmation opens.
    ASSERT_TRUE(tap(*shown, "decButton"));
    EXPECT_EQ(toasts().back(), getlocal("officer_select_none"));
    EXPECT_EQ(BaseDialog::getDialogForName("CommonGetRewardDialog"), nullptr);

    ASSERT_TRUE(tick(*shown, "2001"));
    EXPECT_EQ(confirmation(*shown, 2), "24_2");
    auto dialog = BaseDialog::getDialogForName("CommonGetRewardDialog");
    ASSERT_TRUE(tap(*dialog, "leftButton"));
    runFrames(30);
    EXPECT_TRUE(sent().empty()) << "cancel sends nothing";

    // Cancelling keeps the earlier tick. 2001 still counts its 2 pieces, and 3001 adds 5 for the
    // advanced break-up, which makes 7.
    ASSERT_TRUE(tick(*shown, "3001"));
    EXPECT_EQ(confirmation(*shown, 2), "24_7");
    dialog = BaseDialog::getDialogForName("CommonGetRewardDialog");
    EXPECT_EQ(text(*dialog, "titleLabel"), getlocal("officer_breakup_will_get"));
    ASSERT_TRUE(tap(*dialog, "rightButton"));
    ASSERT_EQ(sent().size(), 1u);
    // The ids go out in list order, 3001 first, although 2001 was ticked first.
    EXPECT_EQ(sent().back(), (json{{"cmd", "officer.breakupofficer"},
                                   {"params", {{"officerIds", {"3001", "2001"}}, {"mtype", 2}}}}));
    answer({{"officer", {{"info", json::object()}, {"up1", 127}}}});
    runFor(0.5);
    EXPECT_EQ(toasts().back(), getlocal("officer_breakupButtonTips"));
    EXPECT_TRUE(shown->shownIds().empty());
    // The stock comes from the reply's up1; 127 is the 120 shown in the test before plus the 7
    // pieces promised.
    EXPECT_EQ(text(*shown, "pieceLabel1"), "127");
}

TEST_F(BreakUpTest, TheConfirmationShowsTheYieldOfTheTickedOfficers) {
    struct Case {
        const char* name;
        json info;
        std::vector<std::string> ticked;
        // In these rows the plain yield is 80% of the advanced one, rounded to the nearest whole:
        // 400115 gives 320092 and 19 gives 15. Pieces are rounded for each officer before adding.
        // Two officers of quality 2 give 1.6 each, rounded to 2, so 4 in total; rounding the sum
        // of 3.2 would give 3.
        std::string plain, advanced;
    } cases[] = {
        {"quality 1", {{"1001", lv(1)}}, {"1001"}, "24_1", "24_1"},
        {"quality 2", {{"2001", lv(1)}}, {"2001"}, "24_2", "24_2"},
        {"quality 3", {{"3001", lv(1)}}, {"3001"}, "24_4", "24_5"},
        {"quality 4", {{"4001", lv(1)}}, {"4001"}, "25_4", "25_5"},
        {"quality 5", {{"5001", lv(1)}}, {"5001"}, "25_16", "25_20"},
        {"levels and promotions", {{"1001", lv(3, 2)}}, {"1001"}, "3_320092|24_6", "3_400115|24_7"},
        {"pieces rounded per officer", {{"2001", lv(1)}, {"2002", lv(1)}}, {"2001", "2002"}, "24_4", "24_4"},
        {"mixed currencies",
         {{"1001", lv(2)}, {"5001", lv(1)}},
         {"1001", "5001"},
         "3_15|24_1|25_16",
         "3_19|24_1|25_20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player(55, 1e6, c.info);
        auto shown = page();
        for (const auto& id : c.ticked)
            ASSERT_TRUE(tick(*shown, id)) << id;
        // Both kinds are read from one set of ticks, which works because closing the confirmation
        // leaves the selection alone.
        EXPECT_EQ(confirmation(*shown, 1), c.plain);
        closeConfirmation();
        // Lets the closed dialog disappear, so that the next lookup by name finds the new
        // confirmation and not the old one.
        runFrames(30);
        EXPECT_EQ(confirmation(*shown, 2), c.advanced);
        closeConfirmation();
        runFrames(30);
        shown->removeFromParent();
    }
    EXPECT_TRUE(sent().empty());
}

}  // namespace

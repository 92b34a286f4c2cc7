// The part refit page: the refit levels, bonuses and costs at refit levels 0, 3 and the cap; too few
// refit items; the stepping through a ship that wears parts in slots 1 and 3 only; the material link.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampPartChangeDialog.h"
#include "app/ui/camp/CampPartChangePageUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using nlohmann::json;

// Opens the refit dialog on a part of the fixture fleet and checks what its page shows, what a tap
// sends and which toast appears. Each test fills the models before opening the dialog, and the
// helpers then read from the dialog's current page. A successful refit goes from the button to a
// request, and the faked reply then changes the labels. Refused refits must leave the socket
// untouched.
class CampPartChangeDialogTest : public CampTest {
  protected:
    // WearerSlots makes the arrows step through the parts of the ship wearing this one. The 0.6
    // seconds let the dialog come up before a test reads or taps it.
    std::shared_ptr<CampPartChangeDialog> open(const std::string& part) {
        auto dialog = BaseUi::make<CampPartChangeDialog>(part, CampPartText::Paging::WearerSlots);
        dialog->show();
        runFor(0.6);
        return dialog;
    }
    // Asks the dialog for its page on every call, so the text is still the current one after
    // paging.
    static std::string text(CampPartChangeDialog& dialog, const char* name) {
        return dialog.page()->field<engine::Label>(name)->string();
    }
    // Returns null when the cost node is empty or its first child is another kind of node. The
    // pointer is borrowed from the node, so fetch it again after a redraw.
    static CommonItemCellUi* costCell(CampPartChangeDialog& dialog) {
        const auto& held = dialog.page()->field("cost1Node")->children();
        return held.empty() ? nullptr : dynamic_cast<CommonItemCellUi*>(held.front().get());
    }
};

TEST_F(CampPartChangeDialogTest, RefitLevelsBonusesAndCosts) {
    // The bonus texts are written out because one rate does not give them all: 2.25% at 3, 3% at 4
    // and 7.5% at 10 make 0.75% a level, yet level 1 reads 1%.
    struct Case {
        int change;
        const char* next;
        const char* bonus;
        const char* after;
        const char* count;
        bool arrows;
    } cases[] = {{0, "+1", "0%", "1%", "60", true},
                 {3, "+4", "2.25%", "3%", "480", true},
                 {10, "Max", "7.5%", "Max", "--", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("refit level " + std::to_string(c.change));
        json data = partsFleet();
        data["parts"]["info"]["501"]["change"] = c.change;
        fill(data);
        auto dialog = open("501");
        EXPECT_EQ(text(*dialog, "levelLabel"), "+" + std::to_string(c.change));
        EXPECT_EQ(text(*dialog, "levelNewLabel"), c.next);
        EXPECT_EQ(text(*dialog, "attri2Label"), c.bonus);
        EXPECT_EQ(text(*dialog, "attri2NewLabel"), c.after);
        EXPECT_EQ(dialog->page()->field("ArrowGreen1")->isVisible(), c.arrows);
        EXPECT_EQ(dialog->page()->field("ArrowGreen2")->isVisible(), c.arrows);
        EXPECT_EQ(text(*dialog, "materialButtonLabel"), getlocal("own") + ": 1000");
        auto* cell = costCell(*dialog);
        ASSERT_NE(cell, nullptr);
        auto* count = cell->field<engine::Label>("numLabel");
        EXPECT_EQ(count->string(), c.count);
        // At the cap the cost is a reddish "--" and the button only raises a toast. Requests are
        // compared with the number before the tap, so earlier traffic does not matter.
        if (c.change == 10) {
            EXPECT_GT(count->textColor().r, 200);
            EXPECT_LT(count->textColor().g, 60);
            const std::size_t sent = socket->requests().size();
            ASSERT_TRUE(tap(*dialog, "partChangeButton"));
            EXPECT_EQ(socket->requests().size(), sent);
            EXPECT_EQ(toasts().back(), getlocal("camp_change_to_max_level"));
        }
        // Closes this case's dialog and lets it finish before the next case refills the models and
        // opens another.
        dialog->closeNoLead();
        runFor(0.5);
    }
}

TEST_F(CampPartChangeDialogTest, TooFewItemsShowPureRedAndRefuse) {
    json data = partsFleet();
    // Part 501 is at refit level 0, where the cost is 60, so 10 held items fall short.
    data["storage"]["info"]["1010"] = 10;
    fill(data);
    auto dialog = open("501");
    auto* count = costCell(*dialog)->field<engine::Label>("numLabel");
    EXPECT_EQ(count->textColor(), (engine::Color4B{255, 0, 0, 255}));
    ASSERT_TRUE(tap(*dialog, "partChangeButton"));
    EXPECT_TRUE(socket->requests().empty());
    EXPECT_EQ(toasts().back(), getlocal("item_1010") + getlocal("not_enough"));
}

TEST_F(CampPartChangeDialogTest, ARefitRedrawsAndASlotsOneAndThreeShipPagesBetweenThem) {
    fill(partsFleet());
    auto dialog = open("501");
    ASSERT_TRUE(tap(*dialog, "partChangeButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "parts.change"}, {"params", {{"partsId", "501"}}}}));
    // The reply carries the whole parts table with only 501 raised to 1, and the open page must
    // follow it without being reopened.
    json parts = partsFleet()["parts"];
    parts["info"]["501"]["change"] = 1;
    answer({{"parts", parts}});
    EXPECT_EQ(text(*dialog, "levelLabel"), "+1");
    EXPECT_EQ(text(*dialog, "labelName"), getlocal("parts1") + "+1");

    // Ship 101 wears 501 in slot 1 and 507 in slot 3. Right from 501 skips empty slot 2 to 507,
    // right again passes empty slot 4 and wraps to 501, and left wraps back to 507.
    const char* steps[][2] = {{"right", "507"}, {"right", "501"}, {"left", "507"}};
    for (const auto& [way, part] : steps) {
        if (std::string(way) == "right")
            dialog->rightButtonClick();
        else
            dialog->leftButtonClick();
        runFor(0.5);
        // The dialog and its page each hold a part id, and both must have moved.
        EXPECT_EQ(dialog->partId(), part) << way;
        EXPECT_EQ(dialog->page()->partId(), part);
    }
    EXPECT_TRUE(dialog->touchCloseEnable());
    ASSERT_TRUE(tap(*dialog->page(), "getMaterialButton"));
    EXPECT_NE(BaseDialog::getDialogForName("CommonGetMoreDialog"), nullptr);
}

}  // namespace
}  // namespace camp_test

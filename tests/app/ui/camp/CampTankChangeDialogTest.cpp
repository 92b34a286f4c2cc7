// The ship refit and evolution page in its four states on one reused page, the costs held against what is
// needed, the bonus line that the evolution switch hides, and a successful step.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampTankBigUi.h"
#include "app/ui/camp/CampTankChangeDialog.h"
#include "app/ui/camp/CampTankChangePageUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using json = nlohmann::json;

// Drives the refit and evolution dialog through the camp fixture and reads back what its page
// shows. Each test edits a copy of the fleet's JSON, fills the models with it, opens the dialog
// for one ship and compares labels, visibility and cost cells with the expected text. Model
// changes made while the dialog is open need a redraw: the first test calls for it by hand, the
// last gets it from the server's reply to a tapped step. The helpers look elements up by their
// layout names, so renaming one in the layout breaks the tests that read it.
class CampTankChangeDialogTest : public CampTest {
  protected:
    std::shared_ptr<CampTankChangeDialog> open(const std::string& ship,
                                               CampTankGrowthDialog::GrowthCallback callback = {}) {
        auto dialog = BaseUi::make<CampTankChangeDialog>(ship, false, std::move(callback));
        dialog->show();
        runFrames(30);
        return dialog;
    }
    static std::string text(BaseUi& page, const std::string& name) {
        return page.field<engine::Label>(name)->string();
    }
    static bool shown(BaseUi& page, const std::string& name) { return page.field(name)->isVisible(); }
    // The reward cells in the three cost anchors.
    static std::vector<std::string> cells(BaseUi& page) {
        std::vector<std::string> rewards;
        for (const char* name : {"ndNeedIcon11", "ndNeedIcon22", "ndNeedIcon33"})
            for (const auto& child : page.field(name)->children())
                if (auto* cell = dynamic_cast<CommonItemCellUi*>(child.get()))
                    rewards.push_back(cell->rewardId());
        return rewards;
    }
    // The anchor must already hold a reward cell as its first child, because neither an empty
    // anchor nor another kind of child is checked for here. Use it only where a cost is expected.
    static std::string count(BaseUi& page, const char* anchor) {
        auto* cell = dynamic_cast<CommonItemCellUi*>(page.field(anchor)->children().front().get());
        return cell->field<engine::Label>("numLabel")->string();
    }
    // Red is told by a green channel of 0 alone; the other channels are not compared, so the exact
    // shade may change without failing a test.
    static bool countIsRed(BaseUi& page, const char* anchor) {
        auto* cell = dynamic_cast<CommonItemCellUi*>(page.field(anchor)->children().front().get());
        return cell->field<engine::Label>("numLabel")->textColor().g == 0;
    }
};

TEST_F(CampTankChangeDialogTest, OneReusedPageShowsEachStateWhole) {
    struct Case {
        const char* what;
        long long change;
        int funRedtank;
        const char* action;
        bool refitArrow;
        const char* refitNext;
        bool evolveMarker;
        const char* title;
        const char* bonusTitle;  // null: hidden
        std::vector<std::string> costs;
        const char* gain;  // "+": a gain, else "Max"
    } cases[] = {
        {"refit",
         4,
         1,
         "change",
         true,
         "5",
         false,
         "camp_change_tank_title",
         "change",
         {"3_5000_1", "26_5_10100"},
         "+"},
        {"evolvable",
         5,
         1,
         "evolve",
         false,
         nullptr,
         true,
         "camp_evolve_tank_title",
         "evolve",
         {"26_5_10100", "14_100", "1_150_1246"},
         "+"},
        {"capped", 5, 0, "change", true, "Max", false, "camp_change_tank_title", nullptr, {}, "Max"},
        {"evolved", 6, 1, "change", false, nullptr, false, "camp_change_tank_title", "evolve", {}, "Max"},
    };
    // Kept outside the loop, so edits pile up from case to case. Each case sets both the refit
    // level and the evolution switch, which keeps the former case from leaking into the next.
    json data = fleet();
    fill(data);
    auto dialog = open("103");
    CampTankChangePageUi* page = dialog->page();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data["tank"]["info"]["103"]["change"] = c.change;
        data["switch"]["funRedtank"] = c.funRedtank;
        fill(data);
        // The action button belongs to the dialog and the rest to the page, so both are redrawn
        // after the models are filled. The page pointer is fetched once before the loop, and what
        // an earlier case showed has to be cleared by this redraw.
        page->updateView("103");
        dialog->refreshPaparInfo("103");
        EXPECT_EQ(dialog->field<engine::Button>("autoUpgradeButton")->titleText(), getlocal(c.action));
        EXPECT_EQ(shown(*page, "reformArrowGreen"), c.refitArrow);
        EXPECT_EQ(shown(*page, "reformLevelLabel"), c.refitArrow);
        // A null entry goes with a hidden label, whose leftover text is of no interest.
        if (c.refitNext) {
            EXPECT_EQ(text(*page, "reformLevelLabel"), c.refitNext);
        }
        EXPECT_EQ(shown(*page, "evolvePanel"), c.evolveMarker);
        EXPECT_EQ(shown(*page, "colourLabel"), !c.evolveMarker);
        EXPECT_EQ(text(*page, "lbTitleUpLevel"), getlocal(c.title));
        EXPECT_EQ(shown(*page, "evolveLabel"), c.bonusTitle != nullptr);
        if (c.bonusTitle) {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test; whatever follows the title in the label is left open.
            EXPECT_EQ(text(*page, "evolveTitleLabel").rfind(getlocal(c.bonusTitle), 0), 0u);
        }
        EXPECT_EQ(cells(*page), c.costs);
        // Only the first character counts: "+" for a gain of whatever size, "M" for "Max".
        EXPECT_EQ(text(*page, "hpAddLabel").substr(0, 1), std::string(c.gain).substr(0, 1));
        // Evolution starts the refit count again: levels 4 and 5 show as "4" and "5", while 6 % 6
        // gives "0".
        EXPECT_EQ(text(*page, "reformLabel"), std::to_string(c.change % 6));
        EXPECT_FALSE(shown(*page, "ArrowGreen"));
        EXPECT_FALSE(shown(*page, "ndNeedIcon1"));
    }
    EXPECT_EQ(text(*page, "qualityLabel"), "6") << "the evolved ship";
}

TEST_F(CampTankChangeDialogTest, CostsReadHeldOverNeededAndRedWhenShort) {
    json data = fleet();
    data["tank"]["info"]["101"]["change"] = 5;
    // 1246 is the item in the third evolution cost, 1_150_1246. Holding 200 against 150 gives the
    // one cost here that is covered, next to two that are short.
    data["storage"]["info"]["1246"] = 200;
    fill(data);
    auto dialog = open("101");
    // 103 is the only fodder of 101's type; five are needed, no blueprints are held.
    EXPECT_EQ(count(*dialog->page(), "ndNeedIcon11"), "1/5");
    EXPECT_TRUE(countIsRed(*dialog->page(), "ndNeedIcon11"));
    EXPECT_EQ(count(*dialog->page(), "ndNeedIcon22"), "0/100");
    EXPECT_TRUE(countIsRed(*dialog->page(), "ndNeedIcon22"));
    EXPECT_EQ(count(*dialog->page(), "ndNeedIcon33"), "200/150");
    EXPECT_FALSE(countIsRed(*dialog->page(), "ndNeedIcon33"));
}

TEST_F(CampTankChangeDialogTest, AStepBurstsRedrawsAndCallsBack) {
    json data = fleet();
    data["tank"]["info"]["101"]["change"] = 4;
    // The refit at level 4 takes five spare ships of the type. Four copies of 103 together with
    // 103 itself make exactly five, so the step can be paid for.
    data["tank"]["info"]["105"] = data["tank"]["info"]["103"];
    data["tank"]["info"]["106"] = data["tank"]["info"]["103"];
    data["tank"]["info"]["107"] = data["tank"]["info"]["103"];
    data["tank"]["info"]["108"] = data["tank"]["info"]["103"];
    fill(data);
    std::vector<std::string> called;
    auto dialog = open("101", [&called](const std::string& ship) { called.push_back(ship); });
    EXPECT_EQ(dialog->field("upgradeButton")->isVisible(), false);
    ASSERT_TRUE(tap(*dialog, "autoUpgradeButton"));
    EXPECT_EQ(lastRequest(), json({{"cmd", "tank.change"}, {"params", {{"tankId", "101"}}}}));
    // The reply is the same fleet with ship 101 one level higher, which takes it from the last
    // refit to the state that offers evolution.
    data["tank"]["info"]["101"]["change"] = 5;
    answer({{"tank", data["tank"]}});
    EXPECT_EQ(called, std::vector<std::string>{"101"});
    // The ship's name ends in its refit level, so the last character shows that the page was
    // redrawn from the reply.
    EXPECT_EQ(text(*dialog->page(), "lbShipName").back(), '5');
    EXPECT_TRUE(shown(*dialog->page(), "evolvePanel"));
    EXPECT_EQ(dialog->field<engine::Button>("autoUpgradeButton")->titleText(), getlocal("evolve"));
    // The burst is looked up on the page's card, not among the page's own fields, and has to be
    // running right after the reply, with no frames run in between.
    auto* burst = dynamic_cast<engine::ParticleSystem*>(dialog->page()->card()->findField("Particle_1"));
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->isActive());
}

}  // namespace
}  // namespace camp_test

// The technology screen: the five rows in key order, a row's bonus and next cost from its level, the top
// level's disabled button, the upgrade's refusals and request, the one-key upgrade and the list's touch.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Misc.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/tech/TechCellUi.h"
#include "app/ui/tech/TechDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using nlohmann::json;

// Drives the technology dialog through its widgets against a fake game server: a test fills the
// player's data, opens the dialog, taps a button, then reads the toasts, the labels and the
// requests the socket collected. SetUp gives the five techs levels picked for their cases, from 0
// for no bonus to 100 for the top. Rows are looked up by place, 1 to 5, in the dialog's own cell
// map. After a reply, the tests let frames run before they read a row's labels again.
class TechDialogTest : public CampTest {
  protected:
    void SetUp() override {
        CampTest::SetUp();
        fill(fleet());
        fill({{"tech", {{"t1", 0}, {"t2", 100}, {"t3", 10}, {"t4", 1}, {"t5", 2}}}});
    }
    std::shared_ptr<TechDialog> open() {
        auto dialog = BaseUi::make<TechDialog>();
        dialog->show();
        runFor(0.6);
        return dialog;
    }
    // Gives null for a place without an entry, for a cell that is already gone (the map holds weak
    // pointers) and for a cell of another class. The shared pointer from lock() ends with the
    // return, so the raw pointer is good just as long as something else keeps the cell alive.
    static TechCellUi* row(TechDialog& dialog, int place) {
        const auto* cells = dialog.userFieldAs<FieldPath::Cells>("allCells");
        if (!cells || !cells->count(place)) return nullptr;
        return dynamic_cast<TechCellUi*>(cells->at(place).lock().get());
    }
    static std::string text(BaseUi& screen, const char* name) {
        return screen.field<engine::Label>(name)->string();
    }
};

TEST_F(TechDialogTest, RowsShowLevelBonusAndNextCost) {
    auto dialog = open();
    std::vector<std::string> keys;
    // Places count from 1. The ASSERT ends the test on a null row before the next line
    // dereferences it.
    for (int place = 1; place <= 5; ++place) {
        ASSERT_NE(row(*dialog, place), nullptr);
        keys.push_back(row(*dialog, place)->key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"t1", "t2", "t3", "t4", "t5"}));
    EXPECT_EQ(text(*row(*dialog, 1), "itemName"), getlocal("tech_name_t1"));
    EXPECT_EQ(text(*dialog, "goldLabel"), "20000");

    struct Case {
        int place;
        const char *level, *bonus, *gold;
        bool enabled;
    };
    // The bonuses work out at 10, 4 and 30 a level for rows 2, 3 and 5, so the step belongs to the
    // row. Row 4 is left to the upgrade test, which changes its price.
    const Case cases[] = {{1, "0", "+0", "60", true},       // level 0: no bonus, row 1's price
                          {2, "100", "+1000", "0", false},  // the top level
                          {3, "10", "+40", "400", true},
                          {5, "2", "+60", "75", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        TechCellUi& cell = *row(*dialog, c.place);
        EXPECT_EQ(text(cell, "levelLabelValue"), c.level);
        EXPECT_EQ(text(cell, "addLabel"), c.bonus);
        EXPECT_EQ(text(cell, "goldCostLabel"), c.gold);
        EXPECT_EQ(text(cell, "storageCostLabel"), "0");
        EXPECT_EQ(cell.field<engine::Button>("upgradeButton")->isEnabled(), c.enabled);
    }
}

TEST_F(TechDialogTest, UpgradeRefusesShortGoldOrItemAndSendsTheKey) {
    auto dialog = open();
    // One gold short of the 60 that row 1 asks at level 0.
    json poor = {{"uid", 7}, {"level", 30}, {"gold", 59}};
    fill({{"user", poor}});
    tap(*row(*dialog, 1), "upgradeButton");
    EXPECT_EQ(toasts().back(), getlocal("error_goldNotEnough"));
    EXPECT_TRUE(socket->requests().empty());

    // A level whose row names an item: short of it, its name and "not enough".
    json rowTwo = GameConfigStore::instance().table("techCfg").get("2");
    // Row 4 stands at level 1, so its next price comes from the table's entry "2", the level to be
    // reached.
    rowTwo["t4"] = {45, "1005", 3};
    GameConfigStore::instance().set("techCfg", "2", rowTwo);
    fill(partsFleet());
    tap(*row(*dialog, 4), "upgradeButton");
    EXPECT_EQ(toasts().back(), getlocal("item_1005") + getlocal("not_enough"));
    EXPECT_TRUE(socket->requests().empty());

    tap(*row(*dialog, 1), "upgradeButton");
    EXPECT_EQ(lastRequest(), json({{"cmd", "tech.upgrade"}, {"params", {{"upgradeType", "t1"}}}}));
    // The reply carries the new levels, and the row follows them: t1 goes from 0 to 1 and its next
    // price from 60 to 90.
    answer({{"tech", {{"t1", 1}, {"t2", 100}, {"t3", 10}, {"t4", 1}, {"t5", 2}}}});
    runFor(0.1);
    EXPECT_EQ(toasts().back(), getlocal("upgrade_success"));
    EXPECT_EQ(text(*row(*dialog, 1), "levelLabelValue"), "1");
    EXPECT_EQ(text(*row(*dialog, 1), "goldCostLabel"), "90");

    tap(*row(*dialog, 2), "upgradeButton");
    EXPECT_EQ(lastRequest()["cmd"], "tech.upgrade") << "the top row's button sends nothing";
    // The command alone could not tell a second tech.upgrade from row 1's, so the count settles
    // it.
    EXPECT_EQ(socket->requests().size(), 1u);
}

TEST_F(TechDialogTest, OneKeyUpgradeLeavesTheChoiceToTheServer) {
    auto dialog = open();
    tap(*dialog, "btnOneKeyUp");
    // The request names no tech, and its params are an empty object, not null.
    EXPECT_EQ(lastRequest(), json({{"cmd", "tech.autoupgrade"}, {"params", json::object()}}));
    answer({{"tech", {{"t1", 5}, {"t2", 100}, {"t3", 10}, {"t4", 1}, {"t5", 2}}}});
    runFor(0.1);
    EXPECT_EQ(toasts().back(), getlocal("techCenter_autoupgrade_success"));
    EXPECT_EQ(text(*row(*dialog, 1), "levelLabelValue"), "5");
}

TEST_F(TechDialogTest, TheListDragsOnlyPastTheCompulsoryGuide) {
    for (const int tutorial : {10, 0}) {
        SCOPED_TRACE(tutorial);
        // The tutorial step has to be in the player's data before the dialog opens, as the touch
        // state is checked right after opening.
        fill({{"user", {{"uid", 7}, {"level", 30}, {"gold", 20000}, {"tutorial", tutorial}}}});
        auto dialog = open();
        const bool on = tutorial == 10;
        EXPECT_EQ(Misc::instance().getTechListViewTouch(), on);
        EXPECT_EQ(dialog->listView()->isTouchEnabled(), on);
        dialog->close();
        runFor(0.5);
    }
}

}  // namespace
}  // namespace camp_test

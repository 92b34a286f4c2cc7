// The ship selection: the rows of the ships off the line-up and the get-more row last, the same-type
// question, the dispatch rule frame by frame, the guide's pinning and first ship, and the rebuild on a new
// fleet order.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Formation.h"
#include "app/models/Misc.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampTankSelectCellUi.h"
#include "app/ui/camp/CampTankSelectDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using nlohmann::json;

// Checks the ship selection dialog from outside, by reading its rows and tapping their buttons. A
// test fills the models first, then shows the dialog and lets time run, because the rows, the
// dispatch state and the guide's pinning are read after frames have passed. With open(), a choice
// goes to a callback that records the id in the chosen list. The last test passes no callback, so
// its choice becomes a line-up request that a server fixture answers.
class CampTankSelectDialogTest : public CampTest {
  protected:
    // The models must be filled before this call, since the rows are read straight afterwards. The
    // callback captures the fixture, and the 0.6 seconds let the list build before a test looks at
    // it.
    std::shared_ptr<CampTankSelectDialog> open() {
        auto dialog =
            BaseUi::make<CampTankSelectDialog>([this](const std::string& id) { chosen.push_back(id); });
        dialog->show();
        runFor(0.6);
        return dialog;
    }
    // Looks a row up by its key, which counts from 1. The result is null for an unknown index, an
    // expired cell or a cell of another type. The locked pointer is released on return, so the raw
    // pointer holds only as long as the list keeps that row; fetch it again after a rebuild.
    static CampTankSelectCellUi* row(CampTankSelectDialog& dialog, int index) {
        auto it = dialog.tankCells().find(index);
        return it == dialog.tankCells().end() ? nullptr
                                              : dynamic_cast<CampTankSelectCellUi*>(it->second.lock().get());
    }
    // Reads the ids in the order of the cell map and skips expired cells. The id is dereferenced
    // unchecked, which works because the get-more row, the one without an id, is not in that map.
    static std::vector<std::string> rowShips(CampTankSelectDialog& dialog) {
        std::vector<std::string> ids;
        for (const auto& [index, cell] : dialog.tankCells())
            if (auto* shown = dynamic_cast<CampTankSelectCellUi*>(cell.lock().get()))
                ids.push_back(*shown->tankId());
        return ids;
    }
    // The list's last item: the get-more row.
    static CampTankSelectCellUi* lastRow(CampTankSelectDialog& dialog) {
        // Goes through the list view rather than the cell map, because the get-more row is missing
        // from the map. The row is the first child of its list item.
        const auto& cells = dialog.listView()->cells();
        if (cells.empty() || cells.back()->children().empty()) return nullptr;
        return dynamic_cast<CampTankSelectCellUi*>(cells.back()->children().front().get());
    }

    std::vector<std::string> chosen;
};

TEST_F(CampTankSelectDialogTest, AFleetAllOnTheLineupShowsOnlyTheGetMoreRow) {
    json data = fleet();
    // Indexes 2 and 3 are the third and fourth places. They take 103 and 104, the two ships
    // otherwise off the line-up, so no ship is left to list.
    data["lineup"]["info"][2] = {{"id", "103"}};
    data["lineup"]["info"][3] = {{"id", "104"}};
    fill(data);
    auto dialog = open();
    // The get-more row counts as a list item but not as a ship cell, hence one against none.
    EXPECT_EQ(dialog->listView()->cells().size(), 1u);
    EXPECT_TRUE(dialog->tankCells().empty());
    auto* more = lastRow(*dialog);
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(more->tankId().has_value());
    EXPECT_FALSE(more->field("itemPanel")->isVisible());
    EXPECT_TRUE(more->field("getMoreTankButton")->isVisible());
    EXPECT_EQ(more->field<engine::Button>("getMoreTankButton")->titleText(), getlocal("getMoreTank"));
    EXPECT_EQ(dynamic_cast<BaseUi*>(dialog->frameUi())->field<engine::Label>("dialogTitleLabel")->string(),
              getlocal("camp_tank_select_title"));

    json made;
    // The tap creates its dialog by name, so a factory under that name can catch the arguments. It
    // still returns a real dialog, because the tap goes on to use what it created.
    engine::ClassRegistry::instance().add<BaseUi>("CommonGetMoreDialog", [&made](const json& args) {
        made = args;
        return BaseUi::make<BaseDialog>(BaseUi::uiPath("camp", "CampPieceJumpDialog"));
    });
    EXPECT_TRUE(touch.tap(more->field("getMoreTankButton")));
    EXPECT_EQ(made, json::array({3}));
}

TEST_F(CampTankSelectDialogTest, RowsListTheShipsOffTheLineupInFleetOrderThenTheGetMoreRow) {
    fill(fleet());
    auto dialog = open();
    // 104 comes before 103, so the rows follow the fleet's sorting and not the ids. The list has
    // one item more, the get-more row: 2 + 1 = 3.
    EXPECT_EQ(rowShips(*dialog), (std::vector<std::string>{"104", "103"}));
    EXPECT_EQ(dialog->listView()->cells().size(), 3u);
    auto* first = row(*dialog, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->field("getMoreTankButton")->isVisible());
    EXPECT_FALSE(first->field("imgIsOut")->isVisible());
    EXPECT_EQ(first->field<engine::Label>("levelLable")->string(), "4");
    EXPECT_EQ(first->field<engine::Label>("rankLable")->string(), "5");
    EXPECT_EQ(first->field<engine::Label>("tankNameLabel")->string(), getlocal("tank30100") + "+2");
    EXPECT_FALSE(first->field("paintIconSprite")->isVisible());
    EXPECT_EQ(lastRow(*dialog)->tankId(), std::nullopt);
}

TEST_F(CampTankSelectDialogTest, AShipOfALineupTypeAsksFirstAndCancelChangesNothing) {
    fill(fleet());
    auto dialog = open();
    // Row 1 is 104, whose type is not on the line-up. Row 2 is 103, which shares its type with a
    // ship standing there.
    auto* other = row(*dialog, 1);
    auto* same = row(*dialog, 2);
    ASSERT_TRUE(other && same);
    EXPECT_FALSE(other->field("lbHaveNow")->isVisible());
    EXPECT_TRUE(same->field("lbHaveNow")->isVisible());
    ASSERT_TRUE(tap(*dialog, "tankCells.1.selectButton"));
    // The id arrives at once and no question opens.
    EXPECT_EQ(chosen, std::vector<std::string>{"104"});
    EXPECT_EQ(BaseDialog::getDialogForName("CommonMsgBoxDialog"), nullptr);

    // Cancel, button 2, goes first and confirm, button 1, second. Were cancel to choose as well,
    // 103 would stand in the list twice at the end.
    for (int place : {2, 1}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(tap(*dialog, "tankCells.2.selectButton"));
        // The box gets half a second to open before its buttons are tapped.
        runFor(0.5);
        auto box =
            std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::getDialogForName("CommonMsgBoxDialog"));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getButtonByIndex(1)->titleText(), getlocal("camp_tank_battle"));
        EXPECT_EQ(box->getButtonByIndex(2)->titleText(), getlocal("cancel"));
        ASSERT_TRUE(touch.tap(box->getButtonByIndex(place)));
        runFrames(1);
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"104", "103"}));
    EXPECT_NE(BaseDialog::getDialogForName("CampTankSelectDialog"), nullptr)
        << "the opener's request closes it";
}

TEST_F(CampTankSelectDialogTest, ADispatchedShipCannotBeChosenUntilItsDispatchEnds) {
    json data = fleet();
    // Dispatches are keyed by task, here 7, and each names its ships. 104 is row 1, so row 2 must
    // stay untouched by the rule.
    data["offlinetask"] = {{"info", {{"7", {{"ships", {"104"}}}}}}};
    fill(data);
    auto dialog = open();
    auto* away = row(*dialog, 1);
    ASSERT_NE(away, nullptr);
    auto* button = away->field<engine::Button>("selectButton");
    EXPECT_TRUE(away->field("txtSailing")->isVisible());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isBright());
    EXPECT_FALSE(row(*dialog, 2)->field("txtSailing")->isVisible());

    // Only the dispatch data is replaced, and the dialog stays open. The row pointer from before
    // is used again, so the row has to change in place within one frame.
    fill({{"offlinetask", {{"info", json::object()}}}});
    runFrames(1);
    EXPECT_FALSE(away->field("txtSailing")->isVisible());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->isBright());
}

TEST_F(CampTankSelectDialogTest, GuideStep18PutsItsShipFirstByTheEditionsLanguageAndPinsTheList) {
    json data = fleet();
    // The added ships bring two types: 201 and 203 share 40800, and 202 alone has 40700. Each
    // edition's expected first ship is therefore among them.
    for (const auto& [id, type] : {std::pair{"201", "40800"}, {"202", "40700"}, {"203", "40800"}})
        data["tank"]["info"][id] = {{"tanktype", type}, {"level", 1}, {"change", 0}, {"painting", {0}}};
    // An empty first ship means that the guide must not reorder the rows. The step 17 case proves
    // that edition pJp alone, without step 18, changes nothing.
    struct Case {
        const char* edition;
        int step;
        const char* first;
        bool pinned;
    } cases[] = {{"pJp", 18, "203", true}, {"pCamp", 18, "202", true}, {"pJp", 17, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.step));
        useEdition(c.edition);
        fill(data);
        Misc::instance().setLeadNextTo(c.step);
        // The flag is global and outlives a dialog, so a true left by a pinned case could
        // otherwise decide the next one.
        listViewGlobalTouchBegin = false;
        auto dialog = open();
        const auto ships = rowShips(*dialog);
        // Stops the test here if no row was built, as front() on an empty vector is undefined.
        ASSERT_FALSE(ships.empty());
        if (*c.first) {
            EXPECT_EQ(ships.front(), c.first);
        } else {
            // The expected ship is worked out from the sorted fleet, as the added ships take part
            // in the order. A position of -1 means off the line-up.
            const auto order = Tank::instance().getAllTankIdsForSort();
            EXPECT_EQ(ships.front(), *std::find_if(order.begin(), order.end(),
                                                   [](const std::string& id) {
                                                       return Formation::instance().getPositionIndex(id) ==
                                                              -1;
                                                   }))
                << "other steps keep the fleet order";
        }
        EXPECT_EQ(!dialog->listView()->isTouchEnabled(), c.pinned);
        EXPECT_EQ(listViewGlobalTouchBegin, c.pinned);
        // The dialog goes before the next case changes the edition and the data, and the frame
        // lets the closing take effect.
        dialog->closeNoLead();
        runFrames(1);
    }
}

TEST_F(CampTankSelectDialogTest, TheCompulsoryGuidePinsTheListAfterAFifthOfASecond) {
    json data = fleet();
    data["user"]["tutorial"] = 5;
    fill(data);
    // Built without open(), whose 0.6 seconds would run past the moment under test. The checks at
    // 0.15 and 0.15 + 0.1 = 0.25 seconds lie on either side of the 0.2 second mark.
    auto dialog = BaseUi::make<CampTankSelectDialog>([](const std::string&) {});
    dialog->show();
    runFor(0.15);
    EXPECT_TRUE(dialog->listView()->isTouchEnabled());
    runFor(0.1);
    EXPECT_FALSE(dialog->listView()->isTouchEnabled());
}

TEST_F(CampTankSelectDialogTest, ANewFleetOrderRebuildsTheList) {
    fill(fleet());
    auto dialog = open();
    ASSERT_EQ(rowShips(*dialog).size(), 2u);
    // Time alone must not change the rows; this is the baseline for the new order below.
    runFor(0.5);
    EXPECT_EQ(rowShips(*dialog).size(), 2u);
    json data = fleet();
    // 105 copies 104 under a new id that no line-up place holds, so it must gain a row: 3 ships
    // and the get-more row make 4 items.
    data["tank"]["info"]["105"] = data["tank"]["info"]["104"];
    fill({{"tank", data["tank"]}});
    runFor(0.5);
    EXPECT_EQ(rowShips(*dialog).size(), 3u);
    EXPECT_EQ(dialog->listView()->cells().size(), 4u);
}

}  // namespace
}  // namespace camp_test

namespace camp_test {
namespace {

// A fixture of the test server's default scenario with its times at the test clock's present.
json serverFixture(const std::string& name) {
    // A file that can't be opened leaves the text empty, and the parse at the end then throws, so
    // a wrong name fails the test.
    std::ifstream file(FLEET_SOURCE_DIR "/res/testserver/default/game/" + name);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The offset is dropped: ${now}, ${now+600} and ${now-60} all become the same second.
    text = std::regex_replace(text, std::regex(R"(\$\{now([-+][0-9]+)?\})"), "1700000000");
    return json::parse(text);
}

TEST_F(CampTankSelectDialogTest, ThePickedShipJoinsTheLineupAsTheTestServerAnswers) {
    fill(serverFixture("user.login.json")["data"]);
    auto dialog = std::dynamic_pointer_cast<CampTankSelectDialog>(
        engine::ClassRegistry::instance().create<BaseUi>("CampTankSelectDialog"));
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    runFor(0.6);
    // Rows count from 1, so 0 stands for not found. The place is searched by id because it depends
    // on the fixture's fleet order.
    int place = 0;
    for (const auto& [index, cell] : dialog->tankCells())
        if (auto* shown = dynamic_cast<CampTankSelectCellUi*>(cell.lock().get());
            shown && shown->tankId() == "2006")
            place = index;
    ASSERT_NE(place, 0);
    ASSERT_TRUE(tap(*dialog, "tankCells." + std::to_string(place) + ".selectButton"));
    runFor(0.5);
    auto box =
        std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::getDialogForName("CommonMsgBoxDialog"));
    ASSERT_NE(box, nullptr) << "a ship of the flagship's type asks first";
    ASSERT_TRUE(touch.tap(box->getButtonByIndex(1)));
    // The test names no place; the dialog adds position 6 to the request itself.
    EXPECT_EQ(lastRequest(),
              (json{{"cmd", "lineup.set"}, {"params", {{"tankId", "2006"}, {"position", 6}}}}));

    // The answer is fed in by hand, and two frames let the model, the toast and the closing follow
    // from it.
    answer(serverFixture("lineup.set.json")["data"]);
    runFrames(2);
    EXPECT_EQ(Formation::instance().getPositionIndex("2006"), 6);
    EXPECT_EQ(toasts().back(), getlocal("camp_lineupset_success"));
    EXPECT_EQ(BaseDialog::getDialogForName("CampTankSelectDialog"), nullptr);
}

}  // namespace
}  // namespace camp_test

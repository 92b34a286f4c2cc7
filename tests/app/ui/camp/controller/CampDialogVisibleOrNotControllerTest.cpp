// The line-up screen's visibility rule as tables: the flags a screen's state gives with the models, the
// officer switch and level, and the controls the flags show, enable and place; controls the screen lacks
// are passed over.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/controller/CampDialogVisibleOrNotController.h"
#include "engine/ui/Widget.h"
#include "support/ScreenTest.h"

// GoogleTest finds this through the namespace of the type, so it has to stay in the global one,
// outside the unnamed namespace below. It makes a failed comparison of flags print each flag by
// name.
void PrintTo(const CampDialogVisibleOrNotController::Flags& f, std::ostream* os) {
    *os << "{hasTank " << f.hasTank << ", lineupShow " << f.lineupShow << ", meShow " << f.meShow
        << ", officerShow " << f.officerShow << ", medalShow " << f.medalShow << ", isLeader " << f.isLeader
        << ", isPreTank " << f.isPreTank << ", officerSwitch " << f.officerSwitch << ", officerLevelOk "
        << f.officerLevelOk << "}";
}

namespace {

using nlohmann::json;
using Flags = CampDialogVisibleOrNotController::Flags;
using Screen = CampDialogVisibleOrNotController::Screen;

// One set of flags and the controls it settles. Controls that a row leaves out are not checked, so
// a row lists what matters to its state.
struct Case {
    const char* what;
    Flags flags;
    // Keyed by the field name of the control in the layout. The value is the visibility expected
    // once the flags have been applied.
    std::map<std::string, bool> shown;
};

// Flags in the order hasTank, lineupShow, meShow, officerShow, medalShow, isLeader, isPreTank, officerSwitch,
// officerLevelOk.
const Case kCases[] = {
    {"another player's fleet",
     {true, true, false, false, false, false, false, true, true},
     {{"changeTankButton", false},
      {"autoAddPartsButton", false},
      {"upgradeButton", false},
      {"changeButton", false},
      {"trainButton", false},
      {"retireButton", false},
      {"setLeaderButton", false},
      {"officerAddSprite", false},
      {"touchAddOfficerLabel", false},
      {"infoButton", true},
      {"skillPanel", true},
      {"officerPanel", true}}},
    {"the ships off the line-up with one selected",
     {true, false, true, false, false, false, false, true, true},
     {{"retireButton", true},
      {"upgradeButton", true},
      {"changeTankButton", false},
      {"autoAddPartsButton", false},
      {"setLeaderButton", false},
      {"partsPanel", false},
      {"officerPanel", false},
      {"lineupButtonEnablePanel", false},
      {"lineupButtonDisablePanel", true},
      {"notlineupButtonEnablePanel", true},
      {"notlineupButtonDisablePanel", false}}},
    {"the flagship on the line-up",
     {true, true, true, false, false, true, false, false, true},
     {{"isLeaderSprite", true}, {"setLeaderButton", false}, {"partsPanel", true}, {"officerPanel", false}}},
    {"the flagship with the medal panel open",
     {true, true, true, false, true, true, false, true, true},
     {{"isLeaderSprite", false}, {"setLeaderButton", false}, {"officerPanel", false}}},
    {"a ship that is no flagship",
     {true, true, true, false, false, false, false, true, false},
     {{"isLeaderSprite", false}, {"setLeaderButton", true}, {"officerPanel", false}}},
    {"a ship on position 9",
     {true, true, true, false, false, true, true, true, true},
     {{"isLeaderSprite", false}, {"setLeaderButton", false}}},
    {"no ship selected",
     {false, true, true, false, false, false, false, true, true},
     {{"upgradeButton", false},
      {"changeButton", false},
      {"trainButton", false},
      {"buttonBGImage", false},
      {"retireButton", false},
      {"infoButton", false},
      {"skillPanel", false},
      {"tankSprite", false},
      {"tankLVLabel", false},
      {"tankNameLabel", false},
      {"attrPanel", false},
      {"changeTankButton", true},
      {"autoAddPartsButton", true},
      {"officerPanel", true}}},
    {"an officer panel open",
     {true, true, true, true, false, false, false, true, true},
     {{"autoAddPartsButton", false},
      {"upgradeButton", false},
      {"setLeaderButton", false},
      {"skillPanel", false},
      {"partsPanel", false},
      {"officerPanel", false},
      {"changeTankButton", true},
      {"officerAddSprite", true}}},
};

// The flags are written out in the table, so this fixture needs a layout but no fleet.
class CampDialogVisibleOrNotControllerTest : public testing_support::ScreenTest {};

// Applies each row's flags to a new screen, then checks three things: the listed controls, the two
// list buttons and the place of the panels.
TEST_F(CampDialogVisibleOrNotControllerTest, TheFlagsShowTheirControls) {
    // The test layout lives in this folder, which has to be known before showLayout asks for it.
    addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/camp/controller/fixtures");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new screen for each row, so that no visibility or position is left over from the row
        // before.
        auto screen = showLayout("test", "CampVisibleUi");
        CampDialogVisibleOrNotController::fastTickVisible(*screen, c.flags);
        for (const auto& [name, shown] : c.shown)
            EXPECT_EQ(screen->field(name)->isVisible(), shown) << name;
        // The button of the list on show is disabled and dimmed, and the other one is usable. With
        // lineupShow true that leaves notlineupButton as the one to press.
        const bool lineup = c.flags.lineupShow;
        for (const auto& [name, usable] : {std::pair{"lineupButton", !lineup}, {"notlineupButton", lineup}}) {
            auto* button = screen->field<engine::Widget>(name);
            EXPECT_EQ(button->isEnabled(), usable) << name;
            EXPECT_EQ(button->isBright(), usable) << name;
        }
        // An open officer panel places these four panels at x 480, otherwise they stand at 320.
        const double x = c.flags.officerShow ? 480 : 320;
        for (const char* name : {"standPanel", "attrPanel", "tankTopInfoPanel", "tankBigButton"})
            EXPECT_EQ(screen->field(name)->position().x, x) << name;
        // Takes the screen away before the next row puts up its own.
        screen->removeFromParent();
    }
}

// This half needs the models, so it builds on the camp fixture instead of the plain screen
// fixture.
class CampVisibleFlagsTest : public camp_test::CampTest {};

// Derives the flags from a screen's state and the filled models. The same state can give different
// flags depending on whose fleet the models stand for.
TEST_F(CampVisibleFlagsTest, TheScreensStateGivesTheFlags) {
    // The player (level 40, below the officers' 50) views a fleet of a level-60 player.
    json data = camp_test::fleet();
    // Level 40 fails the officers' limit of 50 while the other player's level 60 meets it, so
    // officerLevelOk tells which player's level was read.
    data["user"]["level"] = 40;
    fill(data);
    // A second fill adds the other player's data beside the own fleet. Ship o1 leads and o2 does
    // not, which gives both values of isLeader.
    fill(json::parse(R"({
      "otheruser": {"uid": 9, "level": 60},
      "otherlineup": {"info": [{"id": "o1", "leader": true}, {"id": "o2"}, {}, {}, {}, {}, {}, {}]},
      "othertank": {"info": {"o1": {"tanktype": "30100"}, "o2": {"tanktype": "11300"}}}
    })"));
    // Stands for an open panel. The cases pass its address for open and nullptr for closed, and
    // one node can serve as both panels.
    const engine::Node panel;
    struct Case {
        const char* what;
        // 1 turns the officers on. Both 0 and -1 are expected to leave officerSwitch false.
        json funOfficer;
        // Holds the list on show (1 for the line-up, 2 for the ships off it), the models, the
        // selected ship, if there is one, and the two panels. Ship 101 looked up in the other
        // player's models is not found, so hasTank is false although a ship is named.
        Screen screen;
        Flags flags;
    } cases[] = {
        // hasTank, lineupShow, meShow, officerShow, medalShow, isLeader, isPreTank, officerSwitch,
        // officerLevelOk
        {"the own flagship on the line-up list",
         1,
         {1, CampModels(false), "101", nullptr, nullptr},
         {true, true, true, false, false, true, false, true, false}},
        {"an own ship off the line-up with both panels open",
         0,
         {2, CampModels(false), "104", &panel, &panel},
         {true, false, true, true, true, false, false, false, false}},
        {"the other player's flagship, by that player's level",
         1,
         {1, CampModels(true), "o1", nullptr, nullptr},
         {true, true, false, false, false, true, false, true, true}},
        {"the other player's second ship",
         -1,
         {1, CampModels(true), "o2", nullptr, nullptr},
         {true, true, false, false, false, false, false, false, true}},
        {"an own ship in the other player's fleet",
         1,
         {1, CampModels(true), "101", nullptr, nullptr},
         {false, true, false, false, false, false, false, true, true}},
        {"no ship selected",
         1,
         {1, CampModels(false), std::nullopt, nullptr, nullptr},
         {false, true, true, false, false, false, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the switch before each case, so the value from the case before does not carry
        // over.
        fill({{"switch", {{"funOfficer", c.funOfficer}}}});
        const Flags flags = CampDialogVisibleOrNotController::flagsOf(c.screen);
        // Compares all the flags at once, and PrintTo above spells them out when they differ.
        EXPECT_EQ(flags, c.flags);
    }
}

}  // namespace

// The camp controller: every operation's checks in their order (the toasts, the stop callbacks, the one
// request on the wire), what the replies show and call, and the repeats on virtual time.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Misc.h"
#include "app/network/base.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/controller/CampController.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "support/CaseNames.h"

namespace camp_test {
namespace {

using nlohmann::json;

// What the caller's callbacks saw.
struct Calls {
    // Goes up when an operation calls its stop callback. In the check table a refused ship, part
    // or skill upgrade gives 1, while a refused refit or training gives 0 because those calls take
    // no stop callback.
    int stops = 0;
    // Goes up when a reply makes the controller call the success callback. Sending a request alone
    // leaves it at 0.
    int successes = 0;
};

using Act = std::function<void(CampController&, const engine::Lifetime&, Calls&)>;

// Rows fill this struct by position, so a field added or moved here shifts the meaning of every
// row in kChecks.
struct CheckCase {
    const char* what;
    // Edits the fleet before the models take it.
    std::function<void(json& fleet)> arrange;
    // Runs after the edited fleet has been filled in. It gets the counters by reference and passes
    // callbacks that write to them, so the Calls object has to outlive the operation.
    Act act;
    // Text keys of the toasts in order; "!key" is the one toast of the name of `key` and "not enough".
    std::vector<std::string> toasts;
    // Stays 0 for operations that take no stop callback, even when they are refused.
    int stops;
    // The request on the wire (its command and params), or null for none.
    json request;
};

// Turns a table key into the text shown. "!item_1013" becomes the text of item_1013 followed
// directly by the text of not_enough, and "error_goldNotEnough" is looked up as it stands. The
// table holds keys rather than texts, so the lookup happens while a test runs and not during
// static initialisation.
std::string toastText(const std::string& key) {
    if (key.starts_with("!")) return getlocal(key.substr(1)) + getlocal("not_enough");
    return getlocal(key);
}

// Spare ships of 10100 off the line-up, untouched: refit fodder of ship 101.
void addFodder(json& fleet, int count) {
    // The copies take ids from 110 on, and ship 103 has to be in the fleet. Ship 103 counts as
    // fodder itself, so a count of 3 gives four spares (103, 110, 111, 112) and a count of 4 gives
    // five.
    for (int i = 0; i < count; ++i)
        fleet["tank"]["info"][std::to_string(110 + i)] = fleet["tank"]["info"]["103"];
}

// Edits a copy of the row and writes the whole row back, so the fields that a case does not touch
// keep their configured values.
void bindRow(const char* table, const char* key, const std::function<void(json&)>& edit) {
    json row = GameConfigStore::instance().table(table).get(key);
    edit(row);
    GameConfigStore::instance().set(table, key, row);
}

// The true asks for the client's own repeat, which sends single steps. That is why the expected
// request still carries auto false. The id is captured as a pointer, so pass a string literal or
// something that lives as long as the Act.
Act upgradeShip(const char* id) {
    return [id](CampController& c, const engine::Lifetime& l, Calls& calls) {
        c.tankUpgrade(
            l, id, true, [&calls] { ++calls.stops; }, [&calls] { ++calls.successes; });
    };
}
// tankChange takes no stop callback, so a refusal shows up in the toasts alone.
Act changeShip(const char* id) {
    return [id](CampController& c, const engine::Lifetime& l, Calls& calls) {
        c.tankChange(l, id, [&calls] { ++calls.successes; });
    };
}
// A count of 1 picks tankTrain, and any other count picks tankTenTrain. The number itself is not
// passed on.
Act train(int mode, int times) {
    return [mode, times](CampController& c, const engine::Lifetime& l, Calls& calls) {
        if (times == 1)
            c.tankTrain(l, "101", mode, [&calls] { ++calls.successes; });
        else
            c.tankTenTrain(l, "101", mode, [&calls] { ++calls.successes; });
    };
}
// Unlike upgradeShip this passes false, so it asks for one step without a repeat.
Act upgradePart() {
    return [](CampController& c, const engine::Lifetime& l, Calls& calls) {
        c.partUpgrade(
            l, "501", false, [&calls] { ++calls.stops; }, [&calls] { ++calls.successes; });
    };
}
// Works on part 501, the same part that the part rows edit by level or refit level.
Act changePart() {
    return [](CampController& c, const engine::Lifetime& l, Calls& calls) {
        c.partChange(l, "501", [&calls] { ++calls.successes; });
    };
}
// The slot counts from 1: slot 1 is skill[0] of the ship, as the rows that overwrite that entry
// show. The true goes out on the wire as the auto flag, unlike the one in upgradeShip.
Act upgradeSkill(int slot) {
    return [slot](CampController& c, const engine::Lifetime& l, Calls& calls) {
        c.TankSkillUpgrade(
            l, "101", slot, true, [&calls] { ++calls.stops; }, [&calls] { ++calls.successes; });
    };
}

// The test calls arrange without testing it first, and an empty std::function would throw, so rows
// that need no edit pass this instead.
void nothing(json&) {}

// Several rows sit on either side of a limit: with 10949 gold the ship upgrade is refused, with
// 10950 it is sent. Others break two conditions at once, so that the toast tells which check comes
// first. In the requests, a braced list of pairs that start with a string becomes a JSON object,
// and nullptr becomes JSON null, which stands for no request.
const CheckCase kChecks[] = {
    {"changeTank without a position takes the first free one",
     nothing,
     [](CampController& c, const engine::Lifetime& l, Calls&) { c.changeTank(l, "103", 0, {}); },
     {},
     0,
     {{"cmd", "lineup.set"}, {"params", {{"tankId", "103"}, {"position", 3}}}}},
    {"changeTank on a given position",
     nothing,
     [](CampController& c, const engine::Lifetime& l, Calls&) { c.changeTank(l, "103", 2, {}); },
     {},
     0,
     {{"cmd", "lineup.set"}, {"params", {{"tankId", "103"}, {"position", 2}}}}},
    {"changeTank on a full line-up sends nothing",
     [](json& f) {
         // Fills indices 2 to 7, which are positions 3 to 8, with ships 202 to 207. The fleet
         // already fills the first two positions, so no free one is left for position 0 to resolve
         // to.
         for (int i = 2; i < 8; ++i)
             f["lineup"]["info"][i] = {{"id", std::to_string(200 + i)}, {"parts", json::array()}};
     },
     [](CampController& c, const engine::Lifetime& l, Calls&) { c.changeTank(l, "103", 0, {}); },
     {},
     0,
     nullptr},
    {"setLeader",
     nothing,
     [](CampController& c, const engine::Lifetime& l, Calls&) { c.setLeader(l, 2, {}); },
     {},
     0,
     {{"cmd", "lineup.setleader"}, {"params", {{"position", 2}}}}},
    {"addParts",
     nothing,
     [](CampController& c, const engine::Lifetime& l, Calls&) { c.addParts(l, 1, "502", {}); },
     {},
     0,
     {{"cmd", "lineup.addparts"}, {"params", {{"position", 1}, {"partsId", "502"}}}}},
    {"autoAddParts",
     nothing,
     [](CampController& c, const engine::Lifetime& l, Calls&) { c.autoAddParts(l, 2, {}); },
     {},
     0,
     {{"cmd", "lineup.autoaddparts"}, {"params", {{"position", 2}}}}},
    {"lineupDownParts finds the slot that wears the part",
     [](json& f) {
         // Index 1 of the line-up and the third entry of its parts go out as position 2 and
         // partpos 3, since both count from 1 on the wire.
         f["lineup"]["info"][1]["parts"] = {"", "", "503", ""};
     },
     [](CampController& c, const engine::Lifetime& l, Calls&) { c.lineupDownParts(l, "503", {}); },
     {},
     0,
     {{"cmd", "lineup.downparts"}, {"params", {{"position", 2}, {"partpos", 3}}}}},
    {"lineupDownParts of a part no ship wears",
     nothing,
     [](CampController& c, const engine::Lifetime& l, Calls&) { c.lineupDownParts(l, "999", {}); },
     {"camp_lineupdown_fail"},
     0,
     nullptr},
    {"tankRetire passes isFree on",
     nothing,
     [](CampController& c, const engine::Lifetime& l, Calls&) { c.tankRetire(l, "104", 1, {}); },
     {},
     0,
     {{"cmd", "tank.retire"}, {"params", {{"tankId", "104"}, {"isFree", 1}}}}},
    {"tankUpgrade at the level cap with no gold tests the cap first",
     [](json& f) { f["user"]["gold"] = 0; },
     upgradeShip("102"),
     {"error_already_max_level"},
     1,
     nullptr},
    {"tankUpgrade short of gold",
     [](json& f) { f["user"]["gold"] = 10949; },
     upgradeShip("101"),
     {"error_goldNotEnough"},
     1,
     nullptr},
    {"tankUpgrade sends one step",
     [](json& f) { f["user"]["gold"] = 10950; },
     upgradeShip("101"),
     {},
     0,
     {{"cmd", "tank.upgrade"}, {"params", {{"tankId", "101"}, {"auto", false}}}}},
    {"tankUpgrade without a cost row refuses as at the cap",
     [](json&) { GameConfigStore::instance().set("tankUpgradeCfg", "11", json::object()); },
     upgradeShip("101"),
     {"error_already_max_level"},
     1,
     nullptr},
    {"tankUpgradeAuto asks the server for the automatic upgrade",
     nothing,
     [](CampController& c, const engine::Lifetime& l, Calls&) { c.tankUpgradeAuto(l, "101", {}); },
     {},
     0,
     {{"cmd", "tank.upgrade"}, {"params", {{"tankId", "101"}, {"auto", true}}}}},
    {"tankChange of quality 4 at the top refit level",
     [](json& f) {
         // Type 30600 makes ship 104 one of quality 4, whose refits end at level 5. Ship 101 at
         // the same level goes on to the evolution checks in the rows below.
         f["tank"]["info"]["104"]["tanktype"] = "30600";
         f["tank"]["info"]["104"]["change"] = 5;
     },
     changeShip("104"),
     {"camp_change_to_max_level"},
     0,
     nullptr},
    {"tankChange of quality 5 at the top while evolution is closed",
     [](json& f) {
         f["tank"]["info"]["101"]["change"] = 5;
         // Without this line, level 5 would lead ship 101 into the evolution, and the toast would
         // name a missing material instead of the top level.
         f["switch"]["funRedtank"] = 0;
     },
     changeShip("101"),
     {"camp_change_to_max_level"},
     0,
     nullptr},
    {"tankChange after the evolution",
     [](json& f) { f["tank"]["info"]["101"]["change"] = 6; },
     changeShip("101"),
     {"camp_change_to_max_level"},
     0,
     nullptr},
    {"the evolution takes no gold and the sixth fodder entry",
     [](json& f) {
         // Refit level 5 is the step that counts as the evolution, and level 6 is the state after
         // it.
         f["tank"]["info"]["101"]["change"] = 5;
         // With no gold at all the refusal still names the blueprints, which shows that the
         // evolution does not test gold.
         f["user"]["gold"] = 0;
         addFodder(f, 3);
         // Level 5 reads the sixth entry, which is 4, and the four spares meet it, so the check
         // moves on to the blueprints. Reading the fifth entry, 9, would give the fodder toast
         // instead.
         bindRow("tankCfg", "10100", [](json& row) { row["paperNum"] = {1, 2, 3, 4, 9, 4}; });
     },
     changeShip("101"),
     {"camp_lineup_not_enough_commonPaperOrange"},
     0,
     nullptr},
    {"the evolution short of fodder",
     [](json& f) {
         f["tank"]["info"]["101"]["change"] = 5;
         // Three copies and ship 103 make four spares, one fewer than the five with which the next
         // row gets past this check.
         addFodder(f, 3);
     },
     changeShip("101"),
     {"!tank10100"},
     0,
     nullptr},
    {"the evolution needs 100 universal blueprints",
     [](json& f) {
         f["tank"]["info"]["101"]["change"] = 5;
         addFodder(f, 4);
         // One below the limit of 100. The fodder is complete here, so this is the first check to
         // fail.
         f["paper"]["up2"] = 99;
     },
     changeShip("101"),
     {"camp_lineup_not_enough_commonPaperOrange"},
     0,
     nullptr},
    {"the evolution needs 150 of item 1246",
     [](json& f) {
         f["tank"]["info"]["101"]["change"] = 5;
         addFodder(f, 4);
         f["paper"]["up2"] = 100;
         // One below the limit of 150, with fodder and blueprints met. Together with the two rows
         // above, this fixes the order as fodder, blueprints, item.
         f["storage"]["info"]["1246"] = 149;
     },
     changeShip("101"),
     {"!item_1246"},
     0,
     nullptr},
    {"the evolution sends",
     [](json& f) {
         f["tank"]["info"]["101"]["change"] = 5;
         addFodder(f, 4);
         // Exactly 100 blueprints and exactly 150 of the item are enough, so both limits include
         // their own value.
         f["paper"]["up2"] = 100;
         f["storage"]["info"]["1246"] = 150;
     },
     changeShip("101"),
     {},
     0,
     {{"cmd", "tank.change"}, {"params", {{"tankId", "101"}}}}},
    {"a refit short of gold",
     [](json& f) { f["user"]["gold"] = 999; },
     changeShip("101"),
     {"error_goldNotEnough"},
     0,
     nullptr},
    {"a refit short of fodder",
     [](json& f) { f["tank"]["info"].erase("103"); },
     changeShip("101"),
     {"!tank10100"},
     0,
     nullptr},
    {"a refit with its fodder sends",
     nothing,
     changeShip("101"),
     {},
     0,
     {{"cmd", "tank.change"}, {"params", {{"tankId", "101"}}}}},
    {"a refit beyond the gold list refuses as at the top",
     [](json& f) {
         // Refit level 1 reads the second entry of the gold list, and the edited list has just
         // one. The controller has to refuse here rather than take a missing cost as free.
         f["tank"]["info"]["101"]["change"] = 1;
         bindRow("tankCfg", "10100", [](json& row) { row["changeGold"] = {1000}; });
     },
     changeShip("101"),
     {"camp_change_to_max_level"},
     0,
     nullptr},
    {"a refit beyond the fodder list refuses as at the top",
     [](json&) { bindRow("tankCfg", "10100", [](json& row) { row["paperNum"] = json::array(); }); },
     changeShip("101"),
     {"camp_change_to_max_level"},
     0,
     nullptr},
    {"ten trainings with gems for one open the gem box", nothing, train(3, 10), {}, 0, nullptr},
    {"one training with the gems for it sends",
     nothing,
     train(3, 1),
     {},
     0,
     {{"cmd", "tank.train"}, {"params", {{"tankId", "101"}, {"traintype", 3}}}}},
    {"training mode 1 never opens the gem box",
     [](json& f) { f["user"]["gem"] = 0; },
     train(1, 10),
     {},
     0,
     {{"cmd", "tank.tentrain"}, {"params", {{"tankId", "101"}, {"traintype", 1}}}}},
    {"training short of gold",
     [](json& f) { f["user"]["gold"] = 19999; },
     train(2, 1),
     {"error_goldNotEnough"},
     0,
     nullptr},
    {"training short of its item",
     [](json& f) { f["storage"]["info"]["1013"] = 4; },
     train(1, 1),
     {"!item_1013"},
     0,
     nullptr},
    {"training with all four values at their caps",
     [](json& f) {
         // The refusal needs all four values at their caps together. The next row lowers the last
         // one from 100 to 99, and the training is sent.
         f["tank"]["info"]["101"]["train"] = {1000, 250, 100, 100};
     },
     train(1, 1),
     {"camp_lineup_tankTrain_full"},
     0,
     nullptr},
    {"training with one value below its cap sends",
     [](json& f) {
         f["tank"]["info"]["101"]["train"] = {1000, 250, 100, 99};
     },
     train(1, 1),
     {},
     0,
     {{"cmd", "tank.train"}, {"params", {{"tankId", "101"}, {"traintype", 1}}}}},
    {"a training mode without a row refuses as at the caps",
     nothing,
     train(4, 1),
     {"camp_lineup_tankTrain_full"},
     0,
     nullptr},
    {"tankSaveTrain",
     nothing,
     [](CampController& c, const engine::Lifetime& l, Calls&) { c.tankSaveTrain(l, "101", {}); },
     {},
     0,
     {{"cmd", "tank.savetrain"}, {"params", {{"tankId", "101"}}}}},
    {"partUpgrade at the part cap",
     [](json& f) { f["parts"]["info"]["501"]["level"] = 90; },
     upgradePart(),
     {"camp_lineup_partUpgrade_max_level"},
     1,
     nullptr},
    {"partUpgrade short of gold",
     [](json& f) { f["user"]["gold"] = 71; },
     upgradePart(),
     {"error_goldNotEnough"},
     1,
     nullptr},
    {"partUpgrade without a cost row refuses as at the cap",
     [](json&) { GameConfigStore::instance().set("partUpgradeCfg", "5", json::object()); },
     upgradePart(),
     {"camp_lineup_partUpgrade_max_level"},
     1,
     nullptr},
    {"partUpgrade sends one step",
     [](json& f) { f["user"]["gold"] = 72; },
     upgradePart(),
     {},
     0,
     {{"cmd", "parts.upgrade"}, {"params", {{"partsId", "501"}, {"auto", false}}}}},
    {"partUpgradeAuto",
     nothing,
     [](CampController& c, const engine::Lifetime& l, Calls&) { c.partUpgradeAuto(l, "501", {}); },
     {},
     0,
     {{"cmd", "parts.upgrade"}, {"params", {{"partsId", "501"}, {"auto", true}}}}},
    {"partChange at the top refit level",
     [](json& f) { f["parts"]["info"]["501"]["change"] = 10; },
     changePart(),
     {"camp_change_to_max_level"},
     0,
     nullptr},
    {"partChange short of its item",
     [](json& f) { f["storage"]["info"]["1010"] = 59; },
     changePart(),
     {"!item_1010"},
     0,
     nullptr},
    {"partChange beyond the cost list refuses as at the top",
     [](json& f) {
         // Level 1 reads the second entry of remouldCost, which the shortened list lacks. This is
         // the counterpart of the ship refit beyond its gold list.
         f["parts"]["info"]["501"]["change"] = 1;
         bindRow("partsCfg", "1", [](json& row) { row["remouldCost"] = {60}; });
     },
     changePart(),
     {"camp_change_to_max_level"},
     0,
     nullptr},
    {"partChange sends",
     nothing,
     changePart(),
     {},
     0,
     {{"cmd", "parts.change"}, {"params", {{"partsId", "501"}}}}},
    {"a skill that cannot rise",
     [](json& f) {
         // A nextSkill of -1 marks a skill that has no next level. The row still names a cost
         // item, so the refusal comes from nextSkill and not from a missing price.
         GameConfigStore::instance().set("skillCfg", "9001",
                                         {{"nextSkill", -1}, {"upgradeCostItem", "1012"}});
         // The first number of a skill entry is its key in skillCfg, so slot 1 now points at the
         // row set above.
         f["tank"]["info"]["101"]["skill"][0] = {9001, 0};
     },
     upgradeSkill(1),
     {"camp_skill_cant_upgrade"},
     1,
     nullptr},
    {"a skill at its top",
     [](json& f) {
         // Skill 10 gives the toast for the top level, which is a different text from the one a
         // row with nextSkill -1 gives.
         f["tank"]["info"]["101"]["skill"][0] = {10, 0};
     },
     upgradeSkill(1),
     {"camp_skill_already_max_level"},
     1,
     nullptr},
    {"a skill slot the ship lacks", nothing, upgradeSkill(4), {"camp_skill_cant_upgrade"}, 1, nullptr},
    {"a skill short of books",
     [](json& f) { f["storage"]["info"]["1012"] = 0; },
     upgradeSkill(1),
     {"!item_1012"},
     1,
     nullptr},
    {"a skill short of the item its row names, with books to spare",
     [](json& f) {
         bindRow("skillCfg", "1", [](json& row) {
             // The price moves to item 1013 and asks for 101, more than the fleet holds.
             row["upgradeCostItem"] = "1013";
             row["upgradeCostCount"] = 101;
         });
         // Plenty of 1012 must not help. A check tied to that item would let the attempt through.
         f["storage"]["info"]["1012"] = 500;
     },
     upgradeSkill(1),
     {"!item_1013"},
     1,
     nullptr},
    {"a skill attempt sends the caller's auto flag, paid in the item its row names",
     [](json& f) {
         // Slot 2 of ship 101 holds skill 11, so this is the row that prices the attempt. The
         // request names the slot, sId 2, and not the skill.
         bindRow("skillCfg", "11", [](json& row) { row["upgradeCostItem"] = "1013"; });
         // Taking away all of 1012 proves that the attempt is paid for with 1013 alone.
         f["storage"]["info"]["1012"] = 0;
     },
     upgradeSkill(2),
     {},
     0,
     {{"cmd", "tank.skillupgrade"}, {"params", {{"tankId", "101"}, {"sId", 2}, {"auto", true}}}}},
};

// Joins the camp fixture with the table row as parameter, so each row runs as a test of its own
// with its own set-up.
class CampControllerChecks : public CampTest, public ::testing::WithParamInterface<CheckCase> {};

// Edits the fleet, fills the models, runs one operation and compares what came of it. No reply is
// given, so just the checks before the request and the request itself are in play.
TEST_P(CampControllerChecks, RefusesInOrderOrSendsOneRequest) {
    const CheckCase& c = GetParam();
    json data = fleet();
    // Runs before fill, because an edit to this JSON after that point would not reach the models
    // through it. Cost rows are also changed here, ahead of the operation that reads them.
    c.arrange(data);
    fill(data);
    // Stands for the calling screen and has to live until the checks are done, since the lifetime
    // passed to the operation follows this pointer.
    auto screen = std::make_shared<int>();
    Calls calls;
    c.act(CampController::instance(), engine::Lifetime::of(screen), calls);
    std::vector<std::string> expected;
    for (const auto& key : c.toasts)
        expected.push_back(toastText(key));
    EXPECT_EQ(toasts(), expected);
    EXPECT_EQ(calls.stops, c.stops);
    // Without a reply no operation may report success, not even one whose request went out.
    EXPECT_EQ(calls.successes, 0);
    EXPECT_EQ(lastRequest(), c.request);
    // The line above compares just the last request, so this catches an extra one sent before it.
    EXPECT_LE(socket->requests().size(), 1u);
}

// Takes the test names from the what field, so a failure names the row.
INSTANTIATE_TEST_SUITE_P(Operations, CampControllerChecks, ::testing::ValuesIn(kChecks),
                         testing_support::CaseName<&CheckCase::what>());

// Fixture for replies and repeats. Unlike the table, these tests answer the requests and move
// virtual time on.
class CampControllerTest : public CampTest {
  protected:
    // Every test starts from the unedited fleet. Tests that need other gold call fill again with
    // just the user part, and the ships and parts stay in place.
    void SetUp() override {
        CampTest::SetUp();
        fill(fleet());
    }
    CampController& controller() { return CampController::instance(); }
    // Follows the screen pointer, so resetting that pointer ends the lifetime that earlier calls
    // were given.
    engine::Lifetime caller() const { return engine::Lifetime::of(screen); }

    using Callback = CampController::Callback;

    // A test closes the screen by resetting this pointer, which is its one owner.
    std::shared_ptr<int> screen = std::make_shared<int>();
    Calls calls;
    // Bound to the fixture's own counters, so the same callback can serve several operations in a
    // test, and the counts add up across them.
    Callback stopped = [this] { ++calls.stops; };
    Callback succeeded = [this] { ++calls.successes; };
};

// An accepted change toasts and calls the success callback. Two refused ones then show the
// server's refusal text first and the controller's own toasts after it.
TEST_F(CampControllerTest, TheLineupChangeClosesTheSelectionOrSaysWhyNot) {
    controller().changeTank(caller(), "103", 0, succeeded);
    answer();
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("camp_lineupset_success")});
    EXPECT_EQ(calls.successes, 1);

    // Both cases answer with -3. At lead step 5 a second toast about changed data follows the
    // failure toast, at step 100 it does not.
    struct Case {
        int leadStep;
        std::vector<std::string> after;
    } cases[] = {{100, {"camp_lineupset_fail"}},
                 {5, {"camp_lineupset_fail", "camp_lineupset_data_change_log"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leadStep);
        // Clears the tips of the previous round, since toasts() is compared as a whole list.
        CommonDialogTool::removeAllTips();
        Misc::instance().setLeadNextTo(c.leadStep);
        controller().changeTank(caller(), "103", 3, succeeded);
        answer(json::object(), -3);
        std::vector<std::string> expected{Base::refusalText("-3")};
        for (const auto& key : c.after)
            expected.push_back(getlocal(key));
        EXPECT_EQ(toasts(), expected);
        // Still the 1 from the accepted change above: a refused change must not call the callback.
        EXPECT_EQ(calls.successes, 1);
    }
}

TEST_F(CampControllerTest, TheSelectionDialogClosesOnASuccessfulChange) {
    auto select = BaseUi::make<BaseDialog>(BaseUi::uiPath("camp", "CampTankSelectDialog"));
    ASSERT_EQ(select->className(), "CampTankSelectDialog");
    select->show();
    runFrames(1);
    // Makes sure the dialog can be found by name while it is open. Otherwise the null check at the
    // end would pass without anything having been closed.
    ASSERT_NE(BaseDialog::getDialogForName("CampTankSelectDialog"), nullptr);
    controller().changeTank(caller(), "103", 0, succeeded);
    answer();
    // Gives the close a frame to take effect before the dialog is looked up again.
    runFrames(1);
    EXPECT_EQ(BaseDialog::getDialogForName("CampTankSelectDialog"), nullptr);
}

// The four numbers of changeattr are, by index, hp, attack, tank_add_type_5 and tank_add_type_7.
// Zeros give no toast, and changes of 10 and -10 add up to 0 and so count as no change.
TEST_F(CampControllerTest, PartRepliesToastTheirChanges) {
    struct Case {
        const char* what;
        std::function<void()> act;
        json data;
        std::vector<std::string> toasts;
        // True for the replies that raise a value. No change and a loss stay silent.
        bool sound;
    } cases[] = {
        {"auto parts summing to 0",
         [&] { controller().autoAddParts(caller(), 1, succeeded); },
         {{"changeattr", {10, -10, 0, 0}}},
         {getlocal("camp_part_change_none")},
         false},
        {"auto parts without changes",
         [&] { controller().autoAddParts(caller(), 1, succeeded); },
         json::object(),
         {getlocal("camp_part_change_none")},
         false},
        {"auto parts gaining",
         [&] { controller().autoAddParts(caller(), 1, succeeded); },
         {{"changeattr", {0, 25, 0, 0}}},
         {getlocal("attack") + "+25"},
         true},
        {"a part fitted",
         [&] { controller().addParts(caller(), 1, "501", succeeded); },
         {{"changeattr", {120, 0, 0, 0}}},
         {getlocal("hp") + "+120"},
         true},
        {"a part taken off",
         [&] { controller().lineupDownParts(caller(), "501", succeeded); },
         {{"changeattr", {0, 0, -30, 0}}},
         {getlocal("tank_add_type_5") + "-30"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CommonDialogTool::removeAllTips();
        audio->calls.clear();
        // The counter runs on across the cases, so each one is compared with its own starting
        // value.
        const int before = calls.successes;
        c.act();
        answer(c.data);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(calls.successes, before + 1);
        EXPECT_EQ(audio->calls.size(), c.sound ? 1u : 0u);
    }
}

TEST_F(CampControllerTest, AttributeAndLevelToastsCarryTheirValues) {
    // The zeros are passed over, so four values give two toasts. The plus sign is added for gains,
    // while a loss brings its own minus.
    CampController::tipsChangeAttr(json{0, 25, 0, -4});
    // The two entries give different toasts: 1 shows the plain success text, and 3 shows the text
    // that carries the number of levels.
    CampController::tipsUpgrade(json{1, 3});
    EXPECT_EQ(toasts(),
              (std::vector<std::string>{getlocal("attack") + "+25", getlocal("tank_add_type_7") + "-4",
                                        getlocal("upgrade_success"), getlocal("upgrade_success_bomb", {3})}));
}

TEST_F(CampControllerTest, AutomaticUpgradesHandTheirGainsToTheCaller) {
    long long gained = 0;
    // The caller gets the addlevel of the reply, here 3, and the controller shows the success
    // toast itself.
    controller().tankUpgradeAuto(caller(), "101", [&](long long levels) { gained = levels; });
    answer({{"addlevel", 3}});
    EXPECT_EQ(gained, 3);
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("camp_lineup_tankUpgrade_success")});

    CommonDialogTool::removeAllTips();
    std::vector<long long> steps;
    controller().partUpgradeAuto(caller(), "501",
                                 [&](const std::vector<long long>& levels) { steps = levels; });
    // The "x" is dropped because it is no number, so the caller gets 1 and 3. One bad entry does
    // not discard the whole list.
    answer({{"uplevels", {1, 3, "x"}}});
    EXPECT_EQ(steps, (std::vector<long long>{1, 3}));
    EXPECT_TRUE(toasts().empty()) << "the caller shows the level toasts of an automatic part upgrade";
}

// A refused step of a repeating upgrade shows its failure toast last and calls the stop callback
// once. The part step is also checked for moving the user lead on once.
TEST_F(CampControllerTest, AFailedPartStepEndsTheRunAsAShipStepDoes) {
    int leads = 0;
    setNextUserLeadHandler([&] { ++leads; });
    controller().partUpgrade(caller(), "501", true, stopped, succeeded);
    answer(json::object(), -1);
    EXPECT_EQ(toasts().back(), getlocal("camp_lineup_partUpgrade_fail"));
    EXPECT_EQ(calls.stops, 1);
    EXPECT_EQ(leads, 1);
    // Two seconds is longer than the one second between steps, so a repeat that was still armed
    // would have sent a second request.
    runFor(2);
    EXPECT_EQ(socket->requests().size(), 1u);

    controller().tankUpgrade(caller(), "101", true, stopped, succeeded);
    answer(json::object(), -1);
    EXPECT_EQ(toasts().back(), getlocal("camp_lineup_tankUpgrade_fail"));
    // The part step brought the first stop, so the ship step adds exactly one more.
    EXPECT_EQ(calls.stops, 2);
    EXPECT_EQ(calls.successes, 0);
}

TEST_F(CampControllerTest, ALateReplyToastsAndCallsNothingOfAClosedScreen) {
    controller().tankSaveTrain(caller(), "101", succeeded);
    // The screen goes while the reply is outstanding. The toast needs no screen and still appears,
    // but the callback belongs to the screen and must not run.
    screen.reset();
    answer();
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("camp_lineup_tankTrainSave_success")});
    EXPECT_EQ(calls.successes, 0);
}

TEST_F(CampControllerTest, TheGemBoxOpensTheRechargeScreenOnlyOnConfirm) {
    int made = 0;
    // Registers a dialog under the recharge screen's name that counts how often it is made. It
    // returns a camp dialog, so opening it works without the real screen.
    engine::ClassRegistry::instance().add<BaseUi>("ChargeDialog", [&made](const json&) {
        ++made;
        return BaseUi::make<BaseDialog>(BaseUi::uiPath("camp", "CampTankSelectDialog"));
    });
    // Button 1 is cancel and 2 is confirm. Cancel goes first, so the count has to stay at 0 before
    // confirm raises it to 1.
    for (int place : {1, 2}) {
        SCOPED_TRACE(place);
        controller().tankTenTrain(caller(), "101", 3, succeeded);
        // Gives the box time to open before its buttons are looked up and tapped.
        runFor(0.5);
        auto box =
            std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::getDialogForName("CommonMsgBoxDialog"));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getButtonByIndex(1), nullptr);
        EXPECT_EQ(box->getButtonByIndex(1)->titleText(), getlocal("cancel"));
        EXPECT_EQ(box->getButtonByIndex(2)->titleText(), getlocal("confirm"));
        ASSERT_TRUE(touch.tap(box->getButtonByIndex(place)));
        runFrames(1);
        EXPECT_EQ(BaseDialog::getDialogForName("CommonMsgBoxDialog"), nullptr);
        EXPECT_EQ(made, place == 2 ? 1 : 0);
    }
    // Neither button sends the training: confirm leads to the recharge screen and does not retry
    // the operation.
    EXPECT_TRUE(socket->requests().empty());
}

// A reply of a ship step: the ship a level up and the gold it cost gone.
json shipStep(long long level, long long gold) {
    json data = fleet();
    data["tank"]["info"]["101"]["level"] = level;
    data["user"]["gold"] = gold;
    // Returns whole tables for ships and user but leaves out the rest of the fleet, as the reply
    // changes nothing else.
    return json{{"tank", data["tank"]}, {"user", data["user"]}};
}

TEST_F(CampControllerTest, TheShipRepeatStepsASecondApartUntilARefusal) {
    // Level 10 to 11 costs 10950, 11 to 12 costs 14600, 12 to 13 more than is left.
    fill({{"user", {{"uid", 7}, {"level", 30}, {"gold", 10950 + 14600 + 100}}}});
    // Starts with 25650 gold. The first step goes out at once, and each further one waits for a
    // reply and then a second of virtual time.
    controller().tankUpgrade(caller(), "101", true, stopped, succeeded);
    // 25650 less the 10950 of the first step leaves 14700, which covers the 14600 of the second.
    answer(shipStep(11, 14700));
    EXPECT_EQ(calls.successes, 1);
    runFor(0.9);
    EXPECT_EQ(socket->requests().size(), 1u);
    // Brings the wait to 1.1 seconds. At 0.9 nothing had been sent, so the interval lies between
    // the two.
    runFor(0.2);
    ASSERT_EQ(socket->requests().size(), 2u);
    // 14700 less 14600 leaves 100, so the next step runs into the same gold check as a first step
    // would.
    answer(shipStep(12, 100));
    runFor(1.1);
    EXPECT_EQ(socket->requests().size(), 2u) << "the third step lacks the gold";
    EXPECT_EQ(toasts().back(), getlocal("error_goldNotEnough"));
    EXPECT_EQ(calls.stops, 1);
    EXPECT_EQ(calls.successes, 1) << "repeats call no success callback";
    // The refused step must leave no timer behind.
    EXPECT_FALSE(controller().hasPendingTankRepeat());
}

// Stops a repeat at its awkward moment: the timer has already fired, and the reply that would arm
// the next one is still on its way.
TEST_F(CampControllerTest, AStopWithAReplyOutstandingSendsNoMoreSteps) {
    fill({{"user", {{"uid", 7}, {"level", 30}, {"gold", 100000}}}});
    struct Case {
        const char* what;
        std::function<void()> start;
        std::function<void()> stop;
        std::function<bool()> pending;
    } cases[] = {
        {"ship", [&] { controller().tankUpgrade(caller(), "101", true, stopped, succeeded); },
         [&] { controller().stopAutoTankUpgrade(); }, [&] { return controller().hasPendingTankRepeat(); }},
        {"part", [&] { controller().partUpgrade(caller(), "501", true, stopped, succeeded); },
         [&] { controller().stopAutoPartUpgrade(); }, [&] { return controller().hasPendingPartRepeat(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The ship case leaves its requests on the socket, so the part case counts from here.
        const std::size_t before = socket->requests().size();
        c.start();
        answer();
        // The first reply has to arm the repeat. If it did not, the checks after the stop would
        // prove nothing.
        ASSERT_TRUE(c.pending());
        runFor(1.05);
        ASSERT_EQ(socket->requests().size(), before + 2) << "the first repeat went out";
        c.stop();
        // This reply arrives after the stop and must not arm a new timer, although it reports
        // success.
        answer();
        EXPECT_FALSE(c.pending());
        runFor(3);
        EXPECT_EQ(socket->requests().size(), before + 2);
    }
    // Stopping through the controller's own methods does not call the stop callback, unlike a
    // refusal.
    EXPECT_EQ(calls.stops, 0);
}

TEST_F(CampControllerTest, TheRepeatEndsWithItsScreen) {
    fill({{"user", {{"uid", 7}, {"level", 30}, {"gold", 100000}}}});
    controller().tankUpgrade(caller(), "101", true, stopped, succeeded);
    answer();
    // Here the reply is already in and the timer is waiting, so it is the pending repeat itself
    // that has to notice the closed screen.
    screen.reset();
    runFor(2);
    EXPECT_EQ(socket->requests().size(), 1u);
}

// The retry depends on the flag from SetAutoUpgrade as well as on a failed attempt. A successful
// attempt ends the run even with the flag still set.
TEST_F(CampControllerTest, SkillAttemptsRetryHalfASecondApartUntilTheFlagGoes) {
    controller().SetAutoUpgrade(true);
    controller().TankSkillUpgrade(caller(), "101", 1, true, stopped, succeeded);
    answer({{"success", false}, {"randprof", 2}});
    EXPECT_EQ(toasts().back(), getlocal("camp_skill_upgrade_fail", {2}));
    runFor(0.45);
    EXPECT_EQ(socket->requests().size(), 1u);
    // 0.45 and 0.1 make 0.55 seconds, just past the half second at which the second attempt goes
    // out.
    runFor(0.1);
    ASSERT_EQ(socket->requests().size(), 2u);
    // Cleared after the second attempt was sent, so the flag has to be read again when the reply
    // comes in.
    controller().SetAutoUpgrade(false);
    answer({{"success", false}, {"randprof", 3}});
    runFor(2);
    EXPECT_EQ(socket->requests().size(), 2u) << "the flag went while the attempt was outstanding";
    EXPECT_FALSE(controller().hasPendingSkillRetry());

    controller().SetAutoUpgrade(true);
    controller().TankSkillUpgrade(caller(), "101", 1, true, stopped, succeeded);
    answer({{"success", true}});
    runFor(2);
    // Two attempts from the first run and this one make three, so the success led to no retry.
    EXPECT_EQ(socket->requests().size(), 3u);
    EXPECT_EQ(toasts().back(), getlocal("camp_skill_upgrade_success"));
    // The two failed attempts before it called nothing, so this is the first success counted.
    EXPECT_EQ(calls.successes, 1);

    controller().TankSkillUpgrade(caller(), "101", 1, true, stopped, succeeded);
    // A refusal by the server differs from a reply with success false: it ends the run through the
    // stop callback, although the flag is still set.
    answer(json::object(), -1);
    EXPECT_EQ(calls.stops, 1) << "a refused attempt force-stops";
}

}  // namespace
}  // namespace camp_test

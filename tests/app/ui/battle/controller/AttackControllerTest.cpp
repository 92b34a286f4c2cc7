// The general fight starter: every operation's command, parameters, auto-open mark and battle parameters;
// the reply flags; the two checks before sending; the ship type list; fight again in place; the modes whose
// replies do more than enter the battle; and a robbing fight on to its win dialog and its repeat.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "FightFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/models/Misc.h"
#include "app/ui/battle/BattleResultDialog.h"
#include "app/ui/battle/controller/AttackController.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "support/CaseNames.h"
#include "support/FreshProcess.h"

namespace fight_test {
namespace {

using nlohmann::json;

// One row feeds both parameterized tests below: act makes the call, and the other fields hold what
// must then be seen at the socket, in the marks and at the battle entry.
struct OperationCase {
    const char* name;
    std::function<void(AttackController&)> act;
    // Compared whole with what sent() returns, which keeps just the command and params and shows
    // absent params as an empty object. The oil defence row therefore fits a request sent with or
    // without params.
    json request;
    // {type, value} of the auto-open mark written, or null for none.
    json mark;
    // The second argument of enterBattle. Its type and bid must match in JSON type too: the
    // robbing row expects the text "301", the pirate row the number 2.
    json param;
};

// The controller is one shared instance, so a robbing target stored by a call stays in it until
// another is stored or reset() drops it.
AttackController& controller() {
    return AttackController::instance();
}

// The braces build two JSON shapes: {7, "1-1"} becomes an array because its first element is no
// text, while a list of pairs that start with text becomes an object. Where several calls share a
// type, bid tells them apart: a gold mine plunder is 1, a revenge 2 and a recording 3.
const std::vector<OperationCase> kOperations = {
    {"DefenseOil",
     [](AttackController& c) { c.attackDefenseOil(); },
     {{"cmd", "expedition.defenseoil"}, {"params", json::object()}},
     {7, "1-1"},
     {{"type", "defenseOil"}, {"bid", 0}}},
    {"RobPiece",
     [](AttackController& c) { c.attackRobPiece("u9", 2, "301"); },
     {{"cmd", "expedition.robpieces"},
      {"params", {{"auid", "u9"}, {"robtype", 2}, {"partspiecesId", "301"}, {"guild", false}}}},
     {6, 1},
     {{"type", "robPiece2"}, {"bid", "301"}}},
    {"Pirate",
     [](AttackController& c) { c.attackPirate(2); },
     {{"cmd", "expedition.pirate"}, {"params", {{"pid", 2}}}},
     {5, "1-1"},
     {{"type", "pirate"}, {"bid", 2}}},
    {"ArenaRank",
     [](AttackController& c) { c.attackArenaRank(12, 2); },
     {{"cmd", "arena.arenachallenge"}, {"params", {{"cRank", 12}}}},
     {8, "1-1"},
     {{"type", "arena"}, {"bid", 2}}},
    {"Boss",
     [](AttackController& c) { c.attackboss("b1"); },
     {{"cmd", "alliance.attackboss"}, {"params", {{"bossKey", "b1"}}}},
     nullptr,
     {{"type", "allianceBoss"}, {"bid", "100101"}}},
    {"ArenaLog",
     [](AttackController& c) { c.attackArenaLog("f1"); },
     {{"cmd", "arena.getarenafightlog"}, {"params", {{"fk", "f1"}}}},
     {8, "1-1"},
     {{"type", "arenaReplace"}, {"bid", 1}}},
    {"GoldMine",
     [](AttackController& c) { c.attackGoldMine(31, 2); },
     {{"cmd", "minegold.plundergold"}, {"params", {{"defenseUserId", 31}, {"defenseServerId", 2}}}},
     {8, "1-1"},
     {{"type", "goldmine"}, {"bid", 1}}},
    {"GoldMineRevenge",
     [](AttackController& c) { c.attackGoldMine(31, 2, json("r5")); },
     {{"cmd", "minegold.plundergold"},
      {"params", {{"defenseUserId", 31}, {"defenseServerId", 2}, {"revengeKey", "r5"}}}},
     {8, "1-1"},
     {{"type", "goldmine"}, {"bid", 2}}},
    {"GoldMineLog",
     [](AttackController& c) { c.attackGoldMineLog("g1"); },
     {{"cmd", "minegold.getminegoldvideo"}, {"params", {{"fk", "g1"}}}},
     {8, "1-1"},
     {{"type", "goldmine"}, {"bid", 3}}},
    {"AllianceBattle",
     [](AttackController& c) { c.abattleattack(5, 2, 77); },
     {{"cmd", "alliancebattle.abattleattack"},
      {"params", {{"defenseUserId", 5}, {"defenseServerId", 2}, {"dallianceId", 77}}}},
     {8, "1-1"},
     {{"type", "allianceBattle"}, {"bid", 1}}},
    {"AllianceBattleLog",
     [](AttackController& c) { c.abattleattackLog("a1"); },
     {{"cmd", "alliancebattle.getmyabattlevideo"}, {"params", {{"fk", "a1"}}}},
     {8, "1-1"},
     {{"type", "allianceBattle"}, {"bid", 2}}},
    {"Contest",
     [](AttackController& c) { c.topabattleattack(5, 2, 77, 9); },
     {{"cmd", "topalliancebattle.abattleattack"},
      {"params", {{"defenseUserId", 5}, {"defenseServerId", 2}, {"dallianceId", 77}}}},
     {8, "1-1"},
     {{"type", "allianceContest"}, {"bid", 1}}},
    {"ContestLog",
     [](AttackController& c) { c.TopAbattleattackLog("c1"); },
     {{"cmd", "topalliancebattle.getmyabattlevideo"}, {"params", {{"fk", "c1"}}}},
     {8, "1-1"},
     {{"type", "allianceContest"}, {"bid", 2}}},
};

class OperationTest : public FightTest, public testing::WithParamInterface<OperationCase> {};

// The default answer carries the fixture's fight, so the ship and skill lists expected at the end
// are the same for all rows, whatever the command.
TEST_P(OperationTest, SendsItsCommandAndOnSuccessMarksAwayWritesItsMarkAndEntersWithTheReplyAsReceived) {
    const auto& c = GetParam();
    c.act(controller());
    // A fatal check, since the next line reads element 0 and would run past the end of an empty
    // list.
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0], c.request);
    const std::string text = answer();
    ASSERT_EQ(entered().size(), 1u);
    EXPECT_EQ(entered()[0].param, c.param);
    // answer() writes its reply with line breaks and indents. Text parsed and dumped again in
    // compact form would hold the same data and still fail here.
    EXPECT_EQ(entered()[0].text, text) << "the reply text itself reaches the entry";
    auto& misc = Misc::instance();
    EXPECT_FALSE(misc.getIshome());
    // The boss row is the one without a mark. The four types tried are those the other rows write,
    // so a mark borrowed from another mode would show.
    if (c.mark.is_null()) {
        for (int type : {5, 6, 7, 8})
            EXPECT_TRUE(misc.getAutoOpen(type).is_null()) << type;
    } else {
        EXPECT_EQ(misc.getAutoOpen(c.mark[0].get<int>()), c.mark[1]);
    }
    // Defenders come first, then attackers, without repeats: 20100 and 10200 from definfo, then
    // 10100 from attinfo, whose 10200 is already listed. The skills on the next line are the
    // fight's useskill list.
    EXPECT_EQ(misc.getBattleTankTypes(), json::array({"20100", "10200", "10100"}));
    EXPECT_EQ(misc.getBattleSkillTypes(), json::array({1, 11}));
}

// A nonzero ret is a refusal. Type 8 is the mark of nine of the rows, and for those the last check
// shows that the mark waits for a successful reply and is not written on sending.
TEST_P(OperationTest, ARefusedReplyEntersNothing) {
    GetParam().act(controller());
    answer(json::object(), 3);
    EXPECT_TRUE(entered().empty());
    EXPECT_TRUE(Misc::instance().getAutoOpen(8).is_null());
}

// The row's name becomes part of the test's name, where GoogleTest accepts only letters, digits
// and underscores and wants no duplicates. A new row needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Operations, OperationTest, testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

// Zero and the empty text count as set, unlike in a C++ condition, so a plain truth test in
// flagSet would break the first two cases.
TEST_F(FightTest, AReplyFlagIsSetByAnyValueButFalseOrNull) {
    const std::vector<std::pair<json, bool>> cases = {{0, true}, {"", true},     {true, true},
                                                      {1, true}, {false, false}, {nullptr, false}};
    for (const auto& [value, set] : cases)
        EXPECT_EQ(AttackController::flagSet({{"abattleflag", value}}, "abattleflag"), set) << value;
    // A missing key reads as not set, and so does a reply whose data is an array and has no keys
    // at all.
    EXPECT_FALSE(AttackController::flagSet(json::object(), "abattleflag"));
    EXPECT_FALSE(AttackController::flagSet(json::array(), "abattleflag"));
}

TEST_F(FightTest, ASetAllianceBattleFlagToastsRefreshesTheBattleAndEntersNothing) {
    for (const json& flag : {json(0), json("")}) {
        controller().abattleattack(5, 2, 77);
        // The reply holds a complete fight beside the flag, which shows that the flag is looked at
        // first and wins.
        answer({{"battle", battle()}, {"abattleflag", flag}});
        EXPECT_TRUE(entered().empty()) << flag;
        EXPECT_EQ(sent().back(), (json{{"cmd", "alliancebattle.abattleinfo"}, {"params", json::object()}}));
        // answer() replies to the last request sent, which by now is the refresh. This settles it
        // before the next round sends its own fight.
        answer(json::object());
    }
    // The fourth argument, 9, is not among the params of the fight request, as the Contest row
    // shows. It comes back as lookid when the flag makes the controller refresh the battle.
    controller().topabattleattack(5, 2, 77, 9);
    answer({{"battle", battle()}, {"abattleflag", true}});
    EXPECT_EQ(sent().back(), (json{{"cmd", "topalliancebattle.getbattleinfo"}, {"params", {{"lookid", 9}}}}));
    EXPECT_TRUE(entered().empty());
    EXPECT_EQ(toasts().back(), getlocal("alliance_data_changed"));
}

// --- The checks before sending

TEST_F(FightTest, PirateTiersOutsideOneToSixSendNothingAndNumericTextCounts) {
    // 0 and 7 lie just outside the range, "x" is no number and 2.5 is no whole one. All four are
    // dropped silently, without a toast.
    for (const json& tier : {json(0), json(7), json("x"), json(2.5)})
        controller().attackPirate(tier);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(toasts().empty());

    // The text "3" is turned into a number on the way: the entry gets bid 3, not "3".
    controller().attackPirate("3");
    answer();
    EXPECT_EQ(Misc::instance().getAutoOpen(5), "1-1");
    // Without this the mark of the first fight would still be there, and the next reading could
    // not be tied to tier 4. Tiers 2 and 3 give "1-1", tier 4 gives "1-2".
    Misc::instance().clearAllAutoOpen();
    controller().attackPirate(4);
    answer();
    EXPECT_EQ(Misc::instance().getAutoOpen(5), "1-2");
    ASSERT_EQ(entered().size(), 2u);
    EXPECT_EQ(entered()[0].param, (json{{"type", "pirate"}, {"bid", 3}}));
}

TEST_F(FightTest, APirateFightNeedsTheTiersLevelAndOilEachExactlyEnough) {
    // Tier 3 asks for level 36 and 20 oil.
    auto& player = Player::instance();
    // One level short, with the fixture's 100 oil untouched, so the level alone can be what stops
    // the fight.
    player.set("level", 35);
    controller().attackPirate(3);
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("error_player_level_notEnough")});
    player.set("level", 36);
    // One oil short with the level now just reached. This refusal also opens the purchase dialog,
    // without arguments, where the level refusal only toasts.
    player.set("oil", 19);
    controller().attackPirate(3);
    EXPECT_EQ(toasts().back(), getlocal("error_oilNotEnough"));
    ASSERT_EQ(opened, std::vector<std::string>{"BuyOilDialog"});
    EXPECT_EQ(openedArgs.back(), json::array());
    EXPECT_TRUE(sent().empty());
    // Exactly 20 is enough. The count of one below covers the whole test, so it also confirms that
    // neither refused try sent anything.
    player.set("oil", 20);
    controller().attackPirate(3);
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(FightTest, FightAgainAfterRobbingNeedsAnAttemptLeftAndAStoredTarget) {
    Player::instance().set("rob", 0);
    // A target is stored here so that the missing attempt is the only thing in the way. The second
    // half turns this round: attempts are left, but no target is stored.
    controller().setAttackRobPieceData("u9", 1, "301");
    controller().attackRobPieceAgain();
    ASSERT_EQ(opened, std::vector<std::string>{"RobPieceUseItemDialog"});
    EXPECT_EQ(openedArgs.back(), json::array({2}));
    EXPECT_TRUE(sent().empty());

    Player::instance().set("rob", 3);
    // Drops the target stored above; otherwise the repeat would find it and send a request.
    controller().reset();
    controller().attackRobPieceAgain();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(loggedLineWith("no target stored"));
}

// --- The ship type list

TEST_F(FightTest, ShipTypesFromTheBoundOnAreLeftOutButTheCampaignKeepsThemAndEachTypeIsListedOnce) {
    // The first element of a slot is its ship type, given as text or as a number. The empty slot
    // adds nothing, and neither does the "x" among the attackers, which is no slot at all.
    const json definfo = json::array({json::array({"101101", 0, 1}), json::array({10200, 0, 1}),
                                      json::array(), json::array({"101100", 0, 1})});
    const json attinfo = json::array({json::array({"10200", 0, 1}), json::array({"10100", 0, 1}), "x"});
    // 101101 is left out while 101100 stays, so the bound itself is excluded. The defender's
    // number 10200 and the attacker's text "10200" count as one type, listed once in the form met
    // first.
    EXPECT_EQ(AttackController::shipTypes(definfo, attinfo, AttackController::kShipTypeBound),
              json::array({10200, "101100", "10100"}));
    // Without a bound nothing is filtered, so 101101 leads the list; repeats are still dropped.
    EXPECT_EQ(AttackController::shipTypes(definfo, attinfo, std::nullopt),
              json::array({"101101", 10200, "101100", "10100"}));
}

// --- Robbing

// The composition screen as the robbing fights read it: its class name and the tab selected.
struct Tabs : NamedDialog, RobbingTabSource {
    Tabs() : NamedDialog("RaidersOfArkDialog") {}
    int selectedType() const override { return tab; }
    // Not 1, because 1 is what gets recorded when no composition screen is open. Reading 4 proves
    // that the tab came from this screen.
    int tab = 4;
};

TEST_F(FightTest, RobbingKeepsTheFirstTabAndReadsOnlyTheExactRobbingFlags) {
    auto tabs = BaseUi::make<Tabs>();
    tabs->show();
    runFrames(1);
    controller().attackRobPiece("u9", 1, "301");
    // Numbers in place of booleans leave both robbing marks clear. This is stricter than flagSet,
    // for which 0 and 1 are both set.
    answer({{"battle", battle()}, {"isrobreward", 0}, {"robsuccess", 1}});
    auto& misc = Misc::instance();
    EXPECT_EQ(misc.getAutoOpen(6), 4);
    EXPECT_FALSE(misc.getIsPieceRobed());
    EXPECT_FALSE(misc.getIsNeedCloseRobRival());

    tabs->tab = 2;
    // The marks are deliberately not cleared between the two fights, so a second write of tab 2
    // over tab 4 would be caught.
    controller().attackRobPiece("u9", 1, "301");
    answer({{"battle", battle()}, {"isrobreward", false}, {"robsuccess", true}});
    EXPECT_EQ(misc.getAutoOpen(6), 4) << "the first tab stays until the main scene clears it";
    EXPECT_TRUE(misc.getIsPieceRobed());
    EXPECT_TRUE(misc.getIsNeedCloseRobRival());
    EXPECT_EQ(entered().back().param, (json{{"type", "robPiece1"}, {"bid", "301"}}));
}

class RobbingFightTest : public FightTest {
  protected:
    // The battle of the last fight entered, run until its firing starts.
    std::shared_ptr<BattleScene> playEntered() {
        // The entry double only notes a fight, so the battle is built here from the same text and
        // parameters that the real entry would have received.
        auto battleScene = std::make_shared<BattleScene>(entered().back().text, entered().back().param);
        engine::Director::instance().replaceScene(battleScene);
        scene = battleScene;
        // The opening runs on the device clock, which moves with the frames here.
        for (int i = 0; i < 900 && battleScene->shotReplay().fireIndex == 0; ++i) {
            // Clock and frames must move together: with frames alone the opening would never end.
            // The limit of 900 frames turns a battle that never fires into a failed check instead
            // of an endless loop.
            testing_support::fakes().clock->advance(kFrame);
            runFrames(1);
        }
        EXPECT_GE(battleScene->shotReplay().fireIndex, 1) << "the fight did not start";
        return battleScene;
    }
    // The win dialog of the last fight entered, over its battle.
    std::shared_ptr<BattleResultDialog> winDialog(BattleScene& battleScene) {
        // The dialog takes the reply text and the battle parameters as one array, in the order the
        // entry received them.
        auto dialog = BattleResultDialog::create(json::array({entered().back().text, entered().back().param}),
                                                 battleScene);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // A missing node and a hidden one both read as not shown, so a misspelt name passes wherever
    // false is expected.
    static bool shown(BaseUi& ui, const char* name) {
        auto* node = ui.field(name);
        return node && node->isVisible();
    }
};

TEST_F(RobbingFightTest, TheReplysFlagsDecideTheStolenPieceToastAndTheWinDialogsRepeat) {
    struct Case {
        const char* name;
        json flags;
        bool toast;
        bool repeat;
    };
    // The toast needs isrobreward to be exactly false. The repeat is offered unless the piece was
    // robbed or is gone, so the last row, with 1 and 0 for booleans, behaves like a plain failed
    // robbery.
    const Case cases[] = {
        {"not robbed", {{"robsuccess", false}, {"isrobreward", true}}, false, true},
        {"piece gone", {{"robsuccess", false}, {"isrobreward", false}}, true, false},
        {"robbed", {{"robsuccess", true}, {"isrobreward", true}}, false, false},
        {"flags not boolean", {{"robsuccess", 1}, {"isrobreward", 0}}, false, true},
    };
    const std::string stolen = getlocal("robPiece_beRobed");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Toasts outlive a round. Without this the one from "piece gone" would still be counted in
        // "robbed", which expects none.
        CommonDialogTool::removeAllTips();
        controller().attackRobPiece("u9", 1, "100704");
        json data = c.flags;
        data["battle"] = battle();
        answer(data);
        ASSERT_FALSE(entered().empty());
        // The battle has to play before the toasts are read: the reply only leaves a mark, and the
        // toast is shown from that mark afterwards.
        auto battleScene = playEntered();
        const auto shownToasts = toasts();
        EXPECT_EQ(std::count(shownToasts.begin(), shownToasts.end(), stolen), c.toast ? 1 : 0);
        EXPECT_FALSE(Misc::instance().getIsPieceRobed()) << "the toast takes the mark";
        auto dialog = winDialog(*battleScene);
        EXPECT_EQ(shown(*dialog, "redoButton"), c.repeat);
        if (c.repeat) {
            EXPECT_EQ(dialog->field<engine::Button>("redoButton")->titleText(),
                      getlocal("robPiece_robAgain"));
        }
        // Takes this round's dialog away before the next round plays another battle and opens its
        // own.
        dialog->removeFromParent();
    }
}

TEST_F(RobbingFightTest, TheRepeatNeedsOneTokenRobsTheStoredTargetInPlaceAndKeepsTheFirstTab) {
    auto tabs = BaseUi::make<Tabs>();
    tabs->show();
    runFrames(1);
    // The target the repeat will use. The dialog's button passes no target of its own, so the
    // request checked below can only be filled from here or from the fight that follows.
    controller().setAttackRobPieceData("u9", 2, "100704");
    controller().attackRobPiece("u9", 2, "100704");
    answer({{"battle", battle()}, {"robsuccess", false}, {"isrobreward", true}});
    ASSERT_EQ(entered().size(), 1u);
    auto& misc = Misc::instance();
    ASSERT_EQ(misc.getAutoOpen(6), 4);
    // Changed after the first fight has recorded tab 4, so that a repeat which wrote the mark
    // again would leave 2.
    tabs->tab = 2;
    auto battleScene = playEntered();
    auto dialog = winDialog(*battleScene);

    struct Case {
        int robCount;
        bool sends;
    };
    // The empty case runs first, since it sends nothing and leaves the dialog usable for the
    // second click. With one attempt the request goes out and no item dialog opens.
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.robCount);
        Player::instance().set("rob", c.robCount);
        opened.clear();
        // Requests pile up over the whole test, so each round compares with the count at its own
        // start.
        const std::size_t before = sent().size();
        testing_support::fakes().clock->advance(1.0);
        dialog->redoButtonClick();
        if (!c.sends) {
            EXPECT_EQ(opened, std::vector<std::string>{"RobPieceUseItemDialog"});
            EXPECT_EQ(openedArgs.back(), json::array({2}));
            EXPECT_EQ(sent().size(), before);
            // The item dialog was really shown on top by the fixture and has to go before the
            // result dialog is clicked again.
            BaseDialog::topDialog()->close();
            continue;
        }
        ASSERT_EQ(sent().size(), before + 1);
        EXPECT_EQ(sent().back(),
                  (json{{"cmd", "expedition.robpieces"},
                        {"params",
                         {{"auid", "u9"}, {"robtype", 2}, {"partspiecesId", "100704"}, {"guild", false}}}}));
        EXPECT_TRUE(opened.empty());
    }
    // Answers the repeat's request. No new fight is noted, so the count stays at the one from the
    // first robbery.
    answer({{"battle", battle(json::array({"30100"}))}, {"robsuccess", true}});
    EXPECT_EQ(entered().size(), 1u) << "the repeat replays in the running battle";
    EXPECT_EQ(misc.getAutoOpen(6), 4) << "the repeat keeps the first fight's tab";
    // Gives the door time to close; the result dialog goes and the running battle takes its new
    // type only then.
    runFrames(180);
    EXPECT_EQ(BaseDialog::getDialogForName("BattleResultDialog"), nullptr);
    EXPECT_EQ(battleScene->battleType, "robPiece2");

    // With the marks cleared and no composition screen open, a repeat records the first tab.
    tabs->close();
    runFrames(30);
    // The mark still holds 4, and a mark already written is kept. Only after clearing can the
    // default of 1 be recorded.
    misc.clearAllAutoOpen();
    Player::instance().set("rob", 1);
    controller().attackRobPieceAgain();
    answer({{"battle", battle()}});
    EXPECT_EQ(misc.getAutoOpen(6), 1);
}

// --- Fight again in place

TEST_F(FightTest, AMarkedOilDefenceReplyReplaysInTheRunningBattleAndTheDoorClosesBothResultDialogs) {
    auto battleScene = runBattle();
    auto win = openDialog("BattleResultDialog");
    auto lose = openDialog("BattleChallengeLoseDialog");
    // The oil defence replays in place only when this mark is set before the reply comes. The
    // reply clears it at once, while the dialogs stay until the door has closed.
    Misc::instance().setIsReFight(true);
    controller().attackDefenseOil();
    answer({{"battle", battle(json::array({"30100"}))}});
    EXPECT_TRUE(entered().empty());
    EXPECT_FALSE(Misc::instance().getIsReFight());
    EXPECT_NE(BaseDialog::getDialogForName("BattleResultDialog"), nullptr) << "until the door has closed";
    runFrames(180);
    // The very same scene object must still be running, with its type changed from "challenge" to
    // "defenseOil".
    EXPECT_EQ(engine::Director::instance().runningScene(), battleScene);
    EXPECT_EQ(battleScene->battleType, "defenseOil");
    EXPECT_EQ(BaseDialog::getDialogForName("BattleResultDialog"), nullptr);
    EXPECT_EQ(BaseDialog::getDialogForName("BattleChallengeLoseDialog"), nullptr);
}

TEST_F(FightTest, AnOilDefenceReplyClearsTheMarkAndEntersAfreshWhereNoBattleRuns) {
    controller().attackDefenseOil();
    answer();
    EXPECT_EQ(entered().size(), 1u) << "mark clear";

    auto& misc = Misc::instance();
    misc.setIsReFight(true);
    controller().attackDefenseOil();
    // The refusal has to clear the mark as well, or the next ordinary oil defence would be taken
    // for a fight again.
    answer(json::object(), 5);
    EXPECT_FALSE(misc.getIsReFight()) << "a refused re-fight leaves no mark behind";

    // The mark alone is not enough: no battle scene was started in this test, so there is nothing
    // to replay in and the fight goes through the entry.
    misc.setIsReFight(true);
    controller().attackDefenseOil();
    answer();
    EXPECT_EQ(entered().size(), 2u) << "a left-over mark outside a battle enters afresh";
    EXPECT_FALSE(misc.getIsReFight());
}

TEST_F(FightTest, FightAgainAfterRobbingReplaysTheStoredTargetInPlace) {
    auto battleScene = runBattle();
    // Unlike the oil defence, no mark is set by hand here; calling the repeat is enough to replay
    // in place. The fixture's 5 attempts let it pass, and robtype 2 becomes the battle type
    // "robPiece2".
    controller().setAttackRobPieceData("u9", 2, "305");
    controller().attackRobPieceAgain();
    EXPECT_EQ(sent().back()["params"],
              (json{{"auid", "u9"}, {"robtype", 2}, {"partspiecesId", "305"}, {"guild", false}}));
    answer();
    EXPECT_TRUE(entered().empty());
    runFrames(180);
    EXPECT_EQ(battleScene->battleType, "robPiece2");
    EXPECT_EQ(battleScene->bid, "305");
}

// --- Modes with their own steps

TEST_F(FightTest, AWorldBossFlagGoesToTheCallbackAndAFightEntersAfterTheDelayOnlyWhileItsSceneRuns) {
    std::vector<json> heard;
    auto callback = [&heard](const json& value) { heard.push_back(value); };
    controller().attackworldnpc(callback, 1);
    // The value 0 counts as a set flag and reaches the callback unchanged, in place of a fight.
    answer({{"worldflag", 0}});
    EXPECT_EQ(heard, std::vector<json>{0});
    EXPECT_TRUE(entered().empty());

    auto wait = openDialog("WorldNpcWaitDialog");
    controller().attackworldnpc(callback, 1);
    answer({{"battle", battle()}, {"killFlag", 1}});
    // Half a second is too early and 1.1 seconds in all is enough, so the delay lies between the
    // two. The wait dialog stays open until the fight is entered.
    runFor(0.5);
    EXPECT_TRUE(entered().empty());
    EXPECT_NE(BaseDialog::getDialogForName("WorldNpcWaitDialog"), nullptr);
    runFor(0.6);
    ASSERT_EQ(entered().size(), 1u);
    EXPECT_EQ(entered()[0].param, (json{{"type", "worldnpc"}, {"bid", "100101"}}));
    EXPECT_EQ(heard.back(), 0);
    EXPECT_EQ(BaseDialog::getDialogForName("WorldNpcWaitDialog"), nullptr);

    controller().attackworldnpc(callback, 1);
    answer();
    // The scene is replaced while the delay is still running. The 1.5 seconds that follow exceed
    // the wait that was enough above, so a fight still pending would have been entered.
    engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());
    runFor(1.5);
    EXPECT_EQ(entered().size(), 1u) << "the scene has left";
    // The two values are the flag of the first reply and the 0 heard with the second fight; the
    // abandoned third adds none.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(FightTest, AnAllianceChangeStopsTheBossFightEvenOnARefusedReplyAndOnlyTheValueOneCounts) {
    auto alliance = openDialog("AllianceMyAllianceDialog");
    controller().attackboss("b1");
    // Refused with ret 7, yet the update is still read: the alliance dialog closes, and its toast
    // is the only one, with none added for the refusal.
    answer({{"alliance_update", 1}}, 7);
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("alliance_data_changed")});
    EXPECT_EQ(BaseDialog::getDialogForName("AllianceMyAllianceDialog"), nullptr);

    controller().attackboss("b1");
    // An update of 2 is passed over, and it is allianceFlag that stops this fight, again with 0
    // counting as set. The last reply keeps the 2 without that flag and enters.
    answer({{"battle", battle()}, {"alliance_update", 2}, {"allianceFlag", 0}});
    EXPECT_EQ(toasts().back(), getlocal("alliance_BossAttackTip2"));
    EXPECT_TRUE(entered().empty());
    controller().attackboss("b1");
    answer({{"battle", battle()}, {"alliance_update", 2}});
    EXPECT_EQ(entered().size(), 1u);
}

TEST_F(FightTest, AGoldMinePlunderRefusedWithMinus110ToastsAndSearchesAfreshOnlyForAPlunder) {
    struct Main : NamedDialog, GoldUserSearch {
        Main() : NamedDialog("GoldMineMainDialog") {}
        // Keeps the argument as received, so that a search without a value and a search with true
        // can be told apart below.
        void searchGoldUser(std::optional<bool> refresh) override { searches.push_back(refresh); }
        std::vector<std::optional<bool>> searches;
    };
    auto main = BaseUi::make<Main>();
    main->show();
    openDialog("GoldMineAttackDialog");
    // The third argument makes this a revenge. The refusal then toasts but leaves the attack
    // dialog open.
    controller().attackGoldMine(31, 2, json("r5"));
    answer(json::object(), -110);
    EXPECT_EQ(toasts().back(), getlocal("goldNoAttack"));
    EXPECT_TRUE(main->searches.empty()) << "a revenge searches nothing";
    EXPECT_NE(BaseDialog::getDialogForName("GoldMineAttackDialog"), nullptr);

    // The same refusal of a plain plunder closes the attack dialog and searches once without a
    // value. After a successful plunder the search is given true instead.
    controller().attackGoldMine(31, 2);
    answer(json::object(), -110);
    EXPECT_EQ(BaseDialog::getDialogForName("GoldMineAttackDialog"), nullptr);
    EXPECT_EQ(main->searches, (std::vector<std::optional<bool>>{std::nullopt}));

    // Both dialogs are opened again because the success path must close the attack dialog and the
    // log dialog alike.
    openDialog("GoldMineAttackDialog");
    openDialog("GoldMineLogDialog");
    controller().attackGoldMine(31, 2);
    answer();
    EXPECT_EQ(BaseDialog::getDialogForName("GoldMineAttackDialog"), nullptr);
    EXPECT_EQ(BaseDialog::getDialogForName("GoldMineLogDialog"), nullptr);
    EXPECT_EQ(main->searches.back(), std::optional<bool>(true));
    EXPECT_EQ(entered().back().param["bid"], 1);
}

TEST_F(FightTest, ACountryBattleShowsItsSummaryOrTheMapChangeAndNeverABattle) {
    int successes = 0;
    int failures = 0;
    // The first argument picks the command, 2 for gcountrybattle and 1 for countrybattle, and is
    // not sent. The next four go out as lead, attackpos, attackkey and attackid.
    controller().attackCountryBattle(
        2, 1, 14, 3, 99, [&] { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(sent().back(),
              (json{{"cmd", "gcountrybattle.attacknode"},
                    {"params", {{"lead", 1}, {"attackpos", 14}, {"attackkey", 3}, {"attackid", 99}}}}));
    // A set mapflag, here 0, calls the failure callback and toasts, and no summary opens. The
    // check for exactly one opened dialog further down covers this step too.
    answer({{"mapflag", 0}});
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(toasts().back(), getlocal("attackTipsfont"));
    controller().attackCountryBattle(
        1, 1, 14, 3, 99, [&] { ++successes; }, [&] { ++failures; });
    EXPECT_EQ(sent().back()["cmd"], "countrybattle.attacknode");
    answer({{"battle", battle()}});
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(opened, std::vector<std::string>{"CountryBattleBattleShowDialog"});
    controller().attackCountryBattle(
        1, 1, 14, 3, 99, [&] { ++successes; }, [&] { ++failures; });
    answer(json::object(), 4);
    // One success and one failure came from the earlier replies, so an unchanged sum of 2 shows
    // that the refusal called neither callback.
    EXPECT_EQ(successes + failures, 2) << "a refusal calls neither";
    EXPECT_TRUE(entered().empty());
}

TEST_F(FightTest, TheArenaReportAddsItsToastToARefusalAndTheCrossServerArenaEntersAtOnce) {
    controller().attackArenaLog("f1");
    answer(json::object(), 2);
    // Only the last toast is compared, so the report's own message has to come after anything the
    // refusal itself shows.
    EXPECT_EQ(toasts().back(), getlocal("awardCenter_Battlefield_no"));

    const std::string text = reply(battle());
    // The fight is passed in both parsed and as text: the entry must receive the given text
    // itself, while no request of the controller's own is made. The one request counted below is
    // the arena report's.
    controller().attackServerArenaRank(json::parse(text), text);
    ASSERT_EQ(entered().size(), 1u);
    EXPECT_EQ(entered()[0].text, text);
    EXPECT_EQ(entered()[0].param, (json{{"type", "serverArena"}, {"bid", 1}}));
    EXPECT_EQ(Misc::instance().getAutoOpen(8), "1-1");
    EXPECT_EQ(sent().size(), 1u) << "the caller fetched the cross-server fight";
}

}  // namespace
}  // namespace fight_test

// The node information dialog: its requests as a spy and as a look, what a reply fills and when it fills
// nothing, the fighter lists (own entry first, fight buttons and the positions an attack sends, the side
// rule, names in both wars, drops, the own cool-down), the log lines, the attack's wait and the owner
// change, the event button, the log toggle and the map reload on leaving.

#include <gtest/gtest.h>

#include "WarMapScreenTest.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/countryBattle/CountryBattleBattleInfoCellUi.h"
#include "app/ui/countryBattle/CountryBattleBattleInfoDialog.h"
#include "app/ui/countryBattle/CountryBattleNodeUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;
using Dialog = CountryBattleBattleInfoDialog;
using Cell = CountryBattleBattleInfoCellUi;

// The own player's uid. A fighter record that carries it is treated as the own entry.
constexpr const char* kUid = "777";

// Plays the server for the node dialog: setMap prepares the war map the dialog reads, open sends
// its first request, and answerNode replies with fighters and log. Requests are answered in the
// order they were sent, so a test settles one before it expects the next.
class CountryBattleBattleInfoDialogTest : public testing_support::WarMapScreenTest {
  protected:
    void SetUp() override {
        WarMapScreenTest::SetUp();
        Player::instance().set("uid", kUid);
        engine::ClassRegistry::instance().add<BaseUi>("CountryBattleBattleShowDialog", [this](const json&) {
            ++cards;
            return std::static_pointer_cast<BaseUi>(BaseUi::make<testing_support::NamedDialog>("Card"));
        });
        // The three rows cover the forms a drop can take: an item reward, a named chest, and "0"
        // for nothing. The leader is what a cell reports as the ship type.
        GameConfigStore::instance().set("mapNpcCfg", "35", {{"leader", 20500}, {"drop", "1_10_1231"}});
        GameConfigStore::instance().set("mapNpcCfg", "36", {{"leader", 30600}, {"drop", "bigChest"}});
        GameConfigStore::instance().set("mapNpcCfg", "37", {{"leader", 12400}, {"drop", "0"}});
        // Node 12 is camp 3's; the player (camp 2) stands on it.
        setMap("12", 3);
    }
    // Sets troop 1's place and node 12's owner, while node 14 stays with camp 2. The extra fields
    // go into the troop's record, for example attackt for a cool-down.
    void setMap(const std::string& troopAt, long long owner12, const json& troopExtra = json::object()) {
        // Node 12 also has an event that began 10 s ago and ends in 100 s, which the event button
        // depends on.
        map({{"myinfo", {{"troops", json::array({troop(troopAt, troopExtra)})}}},
             {"map", {{"12", {{"c", owner12}}}, {"14", {{"c", 2}}}}},
             {"event", {{"12", {1, now - 10, now + 100, 2, "3_500"}}}}});
    }
    // A player [kind, uid, morale, -, -, camp, name, -, ship type, -, server].
    static json fighter(const std::string& uid, long long camp, const std::string& name = "Kit") {
        return json::array({1, uid, 80, 0, 0, camp, name, 0, 10100, 0, 9});
    }
    // An NPC's id is a number where a player's uid is a string, and the attack request sends
    // either in its own form.
    static json npc(long long id, long long camp = 3) { return json::array({2, id, 60, 0, 0, camp}); }
    // Leaving spy empty opens the dialog as a look, whose first request already asks for a
    // refresh.
    std::shared_ptr<Dialog> open(const std::string& node = "12", std::optional<bool> spy = std::nullopt) {
        auto dialog = BaseUi::make<Dialog>(node, spy);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // The half second after the reply gives the lists time to build their cells before cell()
    // looks for them.
    void answerNode(const json& ainfo, const json& info, const json& logs = json::array()) {
        answer({{"nodeinfo", {{"ainfo", ainfo}, {"info", info}, {"logs", logs}}}});
        runFor(0.5);
    }
    // Gives null when the side has no cells yet, the place is not filled or the cell is gone.
    // Places count from 1. The list owns the cell, so the pointer must not be kept over a refresh
    // that rebuilds the list.
    static Cell* cell(Dialog& dialog, const char* side, int place) {
        const auto* cells = dialog.userFieldAs<FieldPath::Cells>(side);
        if (!cells || !cells->count(place)) return nullptr;
        return dynamic_cast<Cell*>(cells->at(place).lock().get());
    }
    static std::string label(BaseUi& ui, const std::string& name) {
        return ui.field<engine::Label>(name)->string();
    }
    // A request without parameters gives an empty object, so it can be compared like the others.
    static json params(const json& request) { return request.value("params", json::object()); }

    int cards = 0;
};

TEST_F(CountryBattleBattleInfoDialogTest, ASpyReportSpiesOnceThenRefreshesALookAlwaysRefreshes) {
    auto spy = open("12", true);
    EXPECT_FALSE(spy->isSpyAndFirstSpy()) << "cleared before the reply";
    ASSERT_EQ(commands(), std::vector<std::string>{"countrybattle.spymap"});
    // The first request is the spying itself and carries isLook. After it, the refresh button
    // sends the plain refresh that a look uses from the start.
    EXPECT_EQ(params(sent().back()), (json{{"spyNode", "12"}, {"isLook", false}, {"refresh", false}}));
    answerNode(json::array(), json::array());
    ASSERT_TRUE(tap(*spy, "refreshButton"));
    EXPECT_EQ(params(sent().back()), (json{{"spyNode", "12"}, {"refresh", true}}));
    answerNode(json::array(), json::array());
    spy->close();
    runFrames(1);
    EXPECT_EQ(commands().back(), "countrybattle.getmapinfo");
    // Settles the map reload that closing sent, before the second dialog makes its own request.
    answer();

    // Opened without the spy argument, so there is no first spying and refresh is true at once.
    auto look = open("14");
    EXPECT_EQ(params(sent().back()), (json{{"spyNode", "14"}, {"refresh", true}}));
}

TEST_F(CountryBattleBattleInfoDialogTest, AReplyWithMapflagOrAfterClosingFillsNothing) {
    auto dialog = open();
    answerNode(json::array({fighter("5", 2)}), json::array());
    ASSERT_NE(cell(*dialog, Dialog::kWeCells, 1), nullptr);

    ASSERT_TRUE(tap(*dialog, "refreshButton"));
    // The reply does carry an empty attacker list. With mapflag set it must not be applied, so the
    // entry from the first reply stays and a toast appears instead.
    answer({{"mapflag", 1}, {"nodeinfo", {{"ainfo", json::array()}}}});
    runFor(0.5);
    EXPECT_EQ(toasts().back(), getlocal("attackTipsfont"));
    EXPECT_NE(cell(*dialog, Dialog::kWeCells, 1), nullptr) << "the lists keep their content";

    // The request is still open when the dialog closes. The late reply holds empty lists, so the
    // one attacker still found in the stored data shows that it was dropped.
    ASSERT_TRUE(tap(*dialog, "refreshButton"));
    dialog->close();
    runFrames(1);
    answer({{"nodeinfo", {{"ainfo", json::array()}, {"info", json::array()}}}});
    EXPECT_EQ(dialog->serverNodeData().value("ainfo", json::array()).size(), 1u) << "dropped after closing";
    ASSERT_TRUE(std::find(commands().begin(), commands().end(), "countrybattle.getmapinfo") !=
                commands().end());
}

TEST_F(CountryBattleBattleInfoDialogTest, ListsTheOwnEntryFirstAndAttacksByTheServersPositions) {
    // The own troop attacked 5 s ago, which starts the test inside the cool-down.
    setMap("12", 3, {{"attackt", now - 5}});
    auto dialog = open();
    // The player (camp 2) attacks camp 3's node: the defenders are the targets.
    answerNode(json::array({fighter("5", 2, "Ally"), fighter(kUid, 2, "ignored")}),
               json::array({npc(37), fighter("8", 3, "Foe"), fighter("9", 2, "Turncoat")}));

    // The reply lists the own entry second and under the name "ignored". It must move to place 1
    // and show the player's own name instead of the record's.
    Cell* own = cell(*dialog, Dialog::kWeCells, 1);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isMe());
    EXPECT_EQ(label(*own, "playerNameLabel"), "Mara");
    EXPECT_FALSE(own->field("fightButton")->isVisible());
    EXPECT_EQ(label(*cell(*dialog, Dialog::kWeCells, 2), "playerNameLabel"), "Ally");
    EXPECT_EQ(label(*dialog, "wePeopleLabel"), getlocal("countryBattle_people_count", {2, 10}));
    EXPECT_EQ(label(*dialog, "otherPeopleLabel"), getlocal("countryBattle_people_count", {3, 10}));

    // The fight button follows the fighter's camp and not just the column: the camp 2 fighter
    // among the defenders shows none, while the NPC and the player of camp 3 do.
    struct Shown {
        const char* side;
        int place;
        bool fight;
    } shown[] = {{Dialog::kWeCells, 2, false},
                 {Dialog::kOtherCells, 1, true},
                 {Dialog::kOtherCells, 2, true},
                 {Dialog::kOtherCells, 3, false}};
    for (const Shown& s : shown) {
        SCOPED_TRACE(std::string(s.side) + std::to_string(s.place));
        EXPECT_EQ(cell(*dialog, s.side, s.place)->field("fightButton")->isVisible(), s.fight);
    }

    // The attack cool-down runs: the own entry counts it down, the attack is refused.
    EXPECT_TRUE(own->field("cdPanel")->isVisible());
    EXPECT_EQ(label(*own, "cdTimeTitleLabel"), getlocal("wait"));
    // Compares the closing s but not the number before it.
    EXPECT_EQ(label(*own, "cdTimeLabel").back(), 's');
    EXPECT_FALSE(cell(*dialog, Dialog::kWeCells, 2)->field("cdPanel")->isVisible());
    // Remembered to show that a refused attack sends no request, besides its toast.
    const std::size_t before = sent().size();
    ASSERT_TRUE(tap(*dialog, "otherCells.1.fightButton"));
    EXPECT_EQ(toasts().back(), getlocal("countryBattle_cannot_attack_for_cd"));
    EXPECT_EQ(sent().size(), before);

    // The troop's record now comes without attackt, so the cool-down is over. The frame lets the
    // own cell notice it.
    setMap("12", 3);
    runFrames(1);
    EXPECT_FALSE(own->field("cdPanel")->isVisible());
    // The second defender gives attackkey 2 and his uid "8". The own entry is moved only among the
    // attackers, so the defenders' places match the server's positions.
    ASSERT_TRUE(tap(*dialog, "otherCells.2.fightButton"));
    EXPECT_EQ(commands().back(), "countrybattle.attacknode");
    EXPECT_EQ(params(sent().back()),
              (json{{"lead", 1}, {"attackpos", "12"}, {"attackkey", 2}, {"attackid", "8"}}));
    EXPECT_TRUE(dialog->isWaitToBattle());
    // The battle's reply opens one card, ends the wait and asks for the node again, in this order
    // of effects as far as the dialog's user sees them.
    answer({{"battle", json::object()}});
    EXPECT_EQ(cards, 1);
    EXPECT_FALSE(dialog->isWaitToBattle()) << "the wait ends once the reply was handled";
    EXPECT_EQ(commands().back(), "countrybattle.spymap") << "the lists behind the card are renewed";
    // Answers that renewed request, so the next attack starts from fresh lists with the NPC first.
    answerNode(json::array({fighter(kUid, 2)}), json::array({npc(37), fighter("8", 3, "Foe")}));

    ASSERT_TRUE(tap(*dialog, "otherCells.1.fightButton"));
    EXPECT_EQ(params(sent().back())["attackkey"], 1) << "the first defender";
    // The NPC is sent as the number 37, unlike the string "8" of the player before.
    EXPECT_EQ(params(sent().back())["attackid"], 37);
}

TEST_F(CountryBattleBattleInfoDialogTest, TheSideRuleCountsTheOwnersCampAgainstThePlayers) {
    // The player is camp 2.
    struct Case {
        // On a node of the player's own camp, a fighter counts as "we" when his camp is the
        // owner's. Elsewhere he does when his camp differs from the owner's. So on camp 3's node a
        // camp 1 fighter stands on the player's side, and on a neutral node (owner 0) a camp 0
        // fighter does not.
        long long owner, fighterCamp;
        bool isWe;
    } cases[] = {{2, 2, true}, {2, 3, false}, {3, 3, false}, {3, 2, true},
                 {3, 1, true}, {0, 1, true},  {0, 3, true},  {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.owner) + " " + std::to_string(c.fighterCamp));
        setMap("12", c.owner);
        // The cell is built without a dialog and with an empty callback, which is enough because
        // its button is not tapped here.
        auto cellUi = BaseUi::make<Cell>(fighter("5", c.fighterCamp), Cell::AttackCallback{}, "12");
        EXPECT_EQ(cellUi->isWe(), c.isWe);
        EXPECT_EQ(cellUi->field("fightButton")->isVisible(), !c.isWe) << "troop 1 stands on the node";
        // Troop 1 moves to node 14 while the cell still belongs to node 12, and the fight button
        // is then hidden for either side.
        setMap("14", c.owner);
        EXPECT_FALSE(BaseUi::make<Cell>(fighter("5", c.fighterCamp), Cell::AttackCallback{}, "12")
                         ->field("fightButton")
                         ->isVisible())
            << "off the node";
    }
}

TEST_F(CountryBattleBattleInfoDialogTest, ACellShowsNameShipCampAndDropByKindAndWar) {
    // The cells need no dialog around them. The temporary pointer lives until its statement ends,
    // so a label can be read from it directly.
    auto make = [](const json& record) { return BaseUi::make<Cell>(record, Cell::AttackCallback{}, "12"); };
    auto chest = make(npc(36, 0));
    EXPECT_EQ(label(*chest, "playerNameLabel"), getlocal("countryNpc_36"));
    EXPECT_FALSE(chest->field("countryLabel")->isVisible()) << "camp 0";
    EXPECT_TRUE(chest->field("dropPanel")->isVisible());
    EXPECT_EQ(label(*chest, "dropTitleLabel"), "(" + getlocal("drop") + ")");
    // A named chest shows a plain picture, whereas the reward string of NPC 35 further down
    // produces a CommonItemCell at half size.
    auto* chestIcon =
        dynamic_cast<engine::Sprite*>(chest->field("dropIconPanel")->getChildByName("dropIcon"));
    ASSERT_NE(chestIcon, nullptr);
    EXPECT_NE(chestIcon->pictureName().find("zhongjibaoxiang"), std::string::npos);
    // The number 30600 from the NPC's row comes back as text.
    EXPECT_EQ(chest->shipType(), "30600");

    auto reward = make(npc(35));
    EXPECT_EQ(label(*reward, "countryLabel"), getlocal("login_camp_CT3"));
    engine::Node* rewardIcon = reward->field("dropIconPanel")->getChildByName("dropIcon");
    ASSERT_NE(rewardIcon, nullptr);
    EXPECT_EQ(rewardIcon->kind(), "CommonItemCell");
    EXPECT_DOUBLE_EQ(rewardIcon->scaleX(), 0.5);

    EXPECT_FALSE(make(npc(37))->field("dropPanel")->isVisible()) << "drop \"0\"";
    // Id 99 has no configuration row, so the ship type stays empty and the drop hidden.
    auto unknown = make(npc(99));
    EXPECT_FALSE(unknown->shipType().has_value()) << "an NPC id without its row";
    EXPECT_FALSE(unknown->field("dropPanel")->isVisible());
    EXPECT_FALSE(make(fighter("5", 2))->field("dropPanel")->isVisible());

    EXPECT_EQ(label(*make(fighter("5", 1, "Kit")), "playerNameLabel"), "Kit");
    // A player's ship type is read from his own record, not from the NPC table.
    EXPECT_EQ(make(fighter("5", 1))->shipType(), "10100");
    // Switches the names to the peak war, where a foreign player's name is joined with the server
    // from the end of his record, here 9. The own name and the NPCs' names stay as they were.
    CountryBattleController::instance().countryType = 2;
    EXPECT_EQ(label(*make(fighter("5", 1, "Kit")), "playerNameLabel"),
              getlocal("ServerUserRankNameFont", {9, "Kit"}));
    EXPECT_EQ(label(*make(fighter(kUid, 1, "Kit")), "playerNameLabel"), "Mara") << "own name plain";
    EXPECT_EQ(label(*make(npc(37)), "playerNameLabel"), getlocal("countryNpc_37"));
}

TEST_F(CountryBattleBattleInfoDialogTest, LogLinesTakeTheResultBothPalettesAndEscapedNames) {
    auto dialog = open();
    // One side of a log record: kind, uid or name, camp and count, with the server as the last
    // element.
    auto side = [](long long kind, const json& who, long long camp, long long count) {
        return json::array({kind, who, camp, count, 0, 0, 0, 4});
    };
    // The attacker's name contains a colour tag, which must come out escaped and not colour the
    // line. Element 3 of the record is the result that the cases below replace.
    const json playerVsNpc = json::array({side(1, "[color=FF0000]Red", 1, 7), side(2, 35, 3, 2), 0, 0});
    // Builds the expected text with the attacker's colour, camp, name and count before the
    // defender's. The counts are fixed at 7 and 2, as in the records used here.
    auto line = [](const std::string& key, const char* a, const std::string& aCamp, const std::string& aName,
                   const char* d, const std::string& dCamp, const std::string& dName) {
        return getlocal(key, {a, aCamp, aName, "7", d, dCamp, dName, "2"});
    };
    const std::string red = escapeRichText("[color=FF0000]Red");
    // Results 1 and 2 share the success text, while 0 takes the plain one.
    struct Case {
        long long result;
        const char* key;
    } cases[] = {{0, "countryBattle_log_node"},
                 {1, "countryBattle_log_node_success"},
                 {2, "countryBattle_log_node_success"}};
    for (const Case& c : cases) {
        json record = playerVsNpc;
        record[3] = c.result;
        EXPECT_EQ(dialog->logLine(record), line(c.key, "FF1F1F", getlocal("country_name1"), red, "FFD200",
                                                getlocal("country_name3"), getlocal("countryNpc_35")))
            << c.result;
    }
    // Both sides get the neutral colour, but camp 0 has a name of its own while the unknown camp 5
    // leaves the name empty and logs a message.
    const json neutral = json::array({side(1, "Ann", 0, 7), side(1, "Bo", 5, 2), 0, 0});
    EXPECT_EQ(dialog->logLine(neutral),
              line("countryBattle_log_node", "cac07c", getlocal("country_name0"), "Ann", "cac07c", "", "Bo"))
        << "camp 0, and a camp outside 0-3 as none";
    EXPECT_TRUE(loggedLineWith("shown without a camp"));

    CountryBattleController::instance().countryType = 2;
    // A new dialog is made after the switch to the peak war. The name is joined with server 4
    // first and escaped afterwards, so a tag inside it stays harmless text.
    auto peak = BaseUi::make<Dialog>("12");
    EXPECT_EQ(peak->logLine(playerVsNpc),
              line("countryBattle_log_node", "FF1F1F", getlocal("country_name1"),
                   escapeRichText(getlocal("ServerUserRankNameFont", {4, "[color=FF0000]Red"})), "FFD200",
                   getlocal("country_name3"), getlocal("countryNpc_35")));

    // Goes to the first dialog, whose opening request is still waiting, as the second one was not
    // shown.
    answerNode(json::array(), json::array(), json::array({playerVsNpc, neutral}));
    auto* list = dynamic_cast<ListView*>(dialog->field("logListViewPanel")->children().front().get());
    ASSERT_NE(list, nullptr);
    // Two records must give two cells, the one with the unknown camp included.
    EXPECT_EQ(list->cells().size(), 2u);
}

TEST_F(CountryBattleBattleInfoDialogTest, EmptySidesCountZeroAndTheLeftShowsItsMessage) {
    auto dialog = open();
    answerNode(json::array(), json::array());
    EXPECT_EQ(label(*dialog, "wePeopleLabel"), getlocal("countryBattle_people_count", {0, 10}));
    EXPECT_EQ(label(*dialog, "otherPeopleLabel"), getlocal("countryBattle_people_count", {0, 10}));
    // The list is the panel's first child, and its message belongs to the list itself.
    auto* left = dynamic_cast<ListView*>(dialog->field("weInfoListViewPanel")->children().front().get());
    ASSERT_NE(left, nullptr);
    ASSERT_NE(left->emptyMessageUi(), nullptr);
    EXPECT_EQ(left->emptyMessageUi()->string(), getlocal("empty_message_countryBattle_no_ainfo"));
    EXPECT_TRUE(left->emptyMessageUi()->isVisible());
}

TEST_F(CountryBattleBattleInfoDialogTest, AnOwnerChangePlaysOnlyOutsideAnAttacksWait) {
    auto dialog = open();
    answerNode(json::array(), json::array({fighter("8", 3)}));
    // The attack stays unanswered here, which keeps the dialog waiting while the owner changes.
    ASSERT_TRUE(tap(*dialog, "otherCells.1.fightButton"));
    dialog->playChangeTo(2);
    EXPECT_EQ(dialog->getChildByName(Dialog::kChangeWidget), nullptr) << "while the attack is awaited";

    // An error reply ends the wait without opening a card, so the same owner change may now play.
    answer(json::object(), -3);
    EXPECT_FALSE(dialog->isWaitToBattle()) << "a refused attack ends the wait too";
    EXPECT_EQ(cards, 0);
    // Counted before the change, to show that playing it leads to one new request and no more.
    const std::size_t before = sent().size();
    dialog->playChangeTo(2);
    auto* widget = dynamic_cast<CountryBattleNodeUi*>(dialog->getChildByName(Dialog::kChangeWidget));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->nodeId(), "12");
    // Five seconds are enough for the change to play out: its widget is gone by then and the node
    // has been asked for again.
    runFor(5);
    EXPECT_EQ(dialog->getChildByName(Dialog::kChangeWidget), nullptr);
    EXPECT_EQ(sent().size(), before + 1);
    EXPECT_EQ(commands().back(), "countrybattle.spymap");
}

TEST_F(CountryBattleBattleInfoDialogTest, TheEventButtonIsDecidedOnceAndTestedAgainOnTap) {
    auto here = open();
    EXPECT_TRUE(here->field("eventButton")->isVisible());
    // Moving troop 1 away does not hide a button that was shown on opening. The tap checks the
    // position again and answers with a toast.
    setMap("14", 3);
    ASSERT_TRUE(here->field("eventButton")->isVisible());
    answerNode(json::array(), json::array());
    ASSERT_TRUE(tap(*here, "eventButton"));
    EXPECT_EQ(toasts().back(), getlocal("countryBattle_please_move_to_this"));
    EXPECT_TRUE(here->field("eventButton")->isVisible());
    // The event now ended 10 s ago while the troop is still elsewhere. The toast names the missing
    // event, so the event is tested before the troop's position.
    map({{"event", {{"12", {1, now - 100, now - 10, 2, "3_500"}}}}});
    ASSERT_TRUE(tap(*here, "eventButton"));
    EXPECT_EQ(toasts().back(), getlocal("countryBattle_node_no_event"));
    // Brings back both the troop's position and the running event, and the tap then asks for the
    // reward.
    setMap("12", 3);
    ASSERT_TRUE(tap(*here, "eventButton"));
    EXPECT_EQ(commands().back(), "countrybattle.geteventreward");
    here->close();
    runFrames(1);
    // A dialog opened while the troop is elsewhere decides differently and starts with the button
    // hidden.
    setMap("14", 3);
    EXPECT_FALSE(open()->field("eventButton")->isVisible()) << "troop 1 elsewhere";
}

TEST_F(CountryBattleBattleInfoDialogTest, TheLogTogglesFromItsOpeningHeightAndLeavingReloadsTheMapOnce) {
    auto dialog = open();
    answerNode(json::array(), json::array());
    // The opening height of 80 is neither of the two heights the button switches between, so the
    // first tap must raise the panel to 200 and not lower it to 70.
    EXPECT_DOUBLE_EQ(dialog->field("logPanel")->contentSize().height, 80);
    const double heights[] = {200, 70, 200};
    const char* arrows[] = {Dialog::kArrowUp, Dialog::kArrowDown, Dialog::kArrowUp};
    // The list stays 10 lower than its panel, 190 and 60, while the button and the floor picture
    // move to the panel's upper edge. The arrow changes with the height.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(tap(*dialog, "logUpDownButton"));
        EXPECT_DOUBLE_EQ(dialog->field("logPanel")->contentSize().height, heights[i]);
        EXPECT_DOUBLE_EQ(dialog->field("logListViewPanel")->contentSize().height, heights[i] - 10);
        EXPECT_DOUBLE_EQ(dialog->field("logUpDownButton")->position().y, heights[i]);
        EXPECT_DOUBLE_EQ(dialog->field("BattleWordFloor")->position().y, heights[i]);
        EXPECT_EQ(dialog->field<engine::Button>("logUpDownButton")
                      ->picture(engine::Button::Look::Normal)
                      .pictureName(),
                  arrows[i]);
    }
    // Copies the commands once, so that both iterators belong to the same list.
    const auto reloads = [] {
        const auto all = commands();
        return std::count(all.begin(), all.end(), "countrybattle.getmapinfo");
    };
    dialog->close();
    // A whole second instead of one frame, so that a second reload sent late would be counted too.
    runFor(1);
    EXPECT_EQ(reloads(), 1);
}

}  // namespace

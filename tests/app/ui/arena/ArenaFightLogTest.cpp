// The fight log: what each kind of row says for its entry, the replay by log type, the lists of each type
// and names shown as text.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ArenaFixture.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/arena/ArenaFightLogCellUi.h"
#include "app/ui/arena/ArenaFightLogDialog.h"
#include "engine/ui/Label.h"

namespace arena_test {
namespace {

using nlohmann::json;
using Text = ArenaFightLogCellUi::Text;

// Opens a fight log dialog for a log type with a JSON content and reads what its rows show. open()
// builds the dialog, shows it and lets half a second pass, and row() then fetches one row by its
// place, counted from 1. The texts are compared as a key with its values, so the expectations
// depend on how an entry is decoded and not on the wording. Expected colours and names come from
// the same configuration and text tables that the fixture loads.
class ArenaFightLogTest : public ArenaTest {
  protected:
    std::shared_ptr<ArenaFightLogDialog> open(int type, const json& content) {
        auto dialog = BaseUi::make<ArenaFightLogDialog>(type, "Log", content);
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    // The dialog hands out weak handles, so the row is locked and cast here. The result is null
    // when the row is gone or is of another class, and a caller must rule that out before reading
    // fields.
    static std::shared_ptr<ArenaFightLogCellUi> row(ArenaFightLogDialog& dialog, int place) {
        return std::dynamic_pointer_cast<ArenaFightLogCellUi>(dialog.allCells().at(place).lock());
    }
    // Gives just the opening tag, with the country number appended to the configuration key, so
    // country 2 reads colorCountryForCountryBattle2. The caller adds the closing tag.
    static std::string colour(int country) {
        return "[color=" +
               commonCfg::instance().text("colorCountryForCountryBattle" + std::to_string(country)) + "]";
    }
};

// Which element holds the name depends on the type: type 1 reads it from element 1, types 5, 6 and
// 8 from element 6. The figure after it is element 2, 8 or 7 respectively. Element 3 tells an
// attack from a defence, and when it is absent, as in the entry {true}, the row reads as a
// defence.
TEST_F(ArenaFightLogTest, EachEntryTellsItsFightWithItsKeyAndValues) {
    // The rival "2_3" is a computer side named by the text arena_npc_3, while the prefix in
    // "1_Kestrel" marks a player whose name follows it.
    const std::string npc = getlocal("arena_npc_3");
    const std::string close = "[/color]";
    const std::string red = colour(1), blue = colour(2);
    const std::string green = "[color=" + commonCfg::instance().text("colorGreen0x") + "]";
    const std::string redName = red + getlocal("Country_1_name") + close;
    struct Case {
        const char* name;
        int type;
        json entry;
        Text text;
    };
    // In the type 3 rows the player's own side is an empty pair of colour tags. Element 2 ends the
    // key and element 7 is the figure: 25 gives Win1 with a fifth value, while 0 drops that value
    // and puts a 1 before the digit, so element 2 being 2 gives Lose12. A figure of -1 is still
    // shown. Type 4 uses the longer keys even with a 3 there, and puts that area before a player's
    // name but not before a computer side's.
    const Case cases[] = {
        {"arena win, rank kept", 1, {true, "1_Kestrel", 0, true, 0, "k"}, {"arena_fight_win_2", {"Kestrel"}}},
        {"arena win, rank taken", 1, {true, "1_Kestrel", 12, true}, {"arena_fight_win", {"Kestrel", "12"}}},
        {"arena attack lost", 1, {false, "1_Kestrel", 12, true}, {"arena_fight_lose", {"Kestrel"}}},
        {"arena defence won", 1, {true, "1_Kestrel", 0, false}, {"arena_befight_win", {"Kestrel"}}},
        {"arena defence lost at 0",
         1,
         {false, "1_Kestrel", 0, false},
         {"arena_befight_lose", {"Kestrel", "0"}}},
        {"arena computer rival", 1, {true, "2_3", 5, true}, {"arena_fight_win", {npc, "5"}}},
        {"arena short entry", 1, {true}, {"arena_befight_win", {""}}},
        {"craft mark 0", 8, {true, 0, 0, true, 0, "k", "Osprey", 40}, {"arena_fight_win_2", {"Osprey"}}},
        {"craft win", 8, {true, 0, 1, true, 0, "k", "Osprey", 40}, {"arena_fight_win", {"Osprey", "40"}}},
        {"craft defence lost",
         8,
         {false, 0, 1, false, 0, 0, "Osprey", 40},
         {"arena_befight_lose", {"Osprey", "40"}}},
        {"alliance win",
         5,
         {true, 0, 0, true, 0, 0, "Gulls", 0, 300},
         {"alliance_fight_win", {"Gulls", "300"}}},
        {"alliance defence lost",
         6,
         {false, 0, 0, false, 0, 0, "Gulls", 0, 300},
         {"alliance_befight_lose", {"Gulls", "300"}}},
        {"alliance defence won", 6, {true, 0, 0, false}, {"alliance_befight_win", {""}}},
        {"robbing",
         0,
         {0, "Raider", 0, 100601, 0},
         {"robPiece_log_message", {"Raider", getlocal("parts6") + getlocal("piece") + "1"}}},
        {"robbing unknown piece", 9, {0, "Raider", 0, 999999}, {"robPiece_log_message", {"Raider", "**"}}},
        {"country attack",
         3,
         {{1, "Me", 2}, {1, "Foe", 1}, 1, 0, 0, 1, 0, 25},
         {"countryBattleTop__BattleLogWin1",
          {blue, close, redName, red + "Foe" + close, green + "25" + close}}},
        {"country defence, figure 0",
         3,
         {{1, "Foe", 1}, {1, "Me", 2}, 2, 0, 0, 2, 0, 0},
         {"countryBattleTop__BattleLogLose12", {redName, red + "Foe" + close, blue, close}}},
        {"country defence, figure above 0",
         3,
         {{1, "Foe", 1}, {1, "Me", 2}, 1, 0, 0, 2, 0, "8"},
         {"countryBattleTop__BattleLogLose1",
          {redName, red + "Foe" + close, blue, close, green + "8" + close}}},
        {"country attack on a map computer side",
         3,
         {{1, "Me", 2}, {2, 4, 1}, 2, 0, 0, 1, 0, -1},
         {"countryBattleTop__BattleLogWin2",
          {blue, close, redName, red + getlocal("countryNpc_4") + close, green + "-1" + close}}},
        {"peak war attack",
         4,
         {{1, "Me", 2}, {1, "Foe", 1}, 1, 0, 0, 1, 0, 3},
         {"countryBattleTop__BattleLogWin11",
          {blue, close, redName, red + getlocal("countryBattleTop_RankingArea", {"3"}) + " Foe" + close}}},
        {"peak war defence on a computer side",
         4,
         {{2, 4, 1}, {1, "Me", 2}, 2, 0, 0, 2, 0, 3},
         {"countryBattleTop__BattleLogLose12",
          {redName, red + getlocal("countryNpc_4") + close, blue, close}}},
    };
    for (const Case& c : cases) {
        // Types 3 and 4 take the bare array of entries, the others an object holding it under
        // "log".
        auto dialog = open(c.type, c.type == 3 || c.type == 4 ? json::array({c.entry})
                                                              : json{{"log", json::array({c.entry})}});
        auto cell = row(*dialog, 1);
        // This has to stop the test, because the next line dereferences the row.
        ASSERT_TRUE(cell) << c.name;
        EXPECT_EQ(cell->text(), c.text) << c.name;
        dialog->close();
    }
}

// The stored fight's key is element 5 for each type tried here. A key of 0 or an empty string
// still counts as stored; a null or a missing element hides the button.
TEST_F(ArenaFightLogTest, TheReplayButtonShowsForAStoredFightAndAsksByType) {
    struct Case {
        int type;
        json key;
        const char* command;
    };
    const Case cases[] = {{1, "fk1", "arena.getarenafightlog"},
                          {1, 0, "arena.getarenafightlog"},
                          {1, "", "arena.getarenafightlog"},
                          {5, 7, "alliancebattle.getmyabattlevideo"},
                          {6, 7, "topalliancebattle.getmyabattlevideo"},
                          {8, "c1", "craft.gethaixuanfightlog"}};
    for (const Case& c : cases) {
        // The fixture is restarted by hand so that requests sent for one case can't satisfy the
        // next. The pairs stay balanced: the framework's own SetUp came before the loop and its
        // TearDown follows the test.
        TearDown();
        SetUp();
        auto dialog =
            open(c.type, {{"log", json::array({json::array({true, "1_A", 1, true, 0, c.key, "B"})})}});
        auto cell = row(*dialog, 1);
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->findField("logButton")->isVisible()) << c.type;
        tap(*cell, "logButton");
        // Guards the back() calls below, which need at least one request.
        ASSERT_FALSE(commands().empty()) << c.type;
        EXPECT_EQ(commands().back(), c.command) << c.type;
        // Takes the first parameter by position, so the check holds whatever name a command gives
        // it. The JSON comparison also keeps types apart: a key of 0 must not arrive as "".
        EXPECT_EQ(sent().back()["params"].begin().value(), c.key) << c.type;
    }
    // The first entry ends before element 5, the second holds null there.
    for (const json& stored :
         {json::array({true, "1_A", 1, true, 0}), json::array({true, "1_A", 1, true, 0, nullptr})}) {
        auto dialog = open(1, {{"log", json::array({stored})}});
        EXPECT_FALSE(row(*dialog, 1)->findField("logButton")->isVisible()) << stored;
    }
}

TEST_F(ArenaFightLogTest, EmptyOrMalformedLogsShowTheEmptyText) {
    // Covers an empty list in both containers, null content, an object without "log", an object
    // where type 4 gets an array elsewhere, and a plain string.
    const std::pair<int, json> cases[] = {
        {1, {{"log", json::array()}}}, {3, json::array()}, {1, json()}, {1, {{"other", 1}}},
        {4, {{"log", json::array()}}}, {5, "text"}};
    for (const auto& [type, content] : cases) {
        auto dialog = open(type, content);
        // The list view must exist even without rows, since it carries the empty message read
        // below.
        ASSERT_TRUE(dialog->listView()) << content;
        EXPECT_TRUE(dialog->allCells().empty()) << content;
        ASSERT_NE(dialog->listView()->emptyMessageUi(), nullptr) << content;
        EXPECT_EQ(dialog->listView()->emptyMessageUi()->string(), getlocal("empty_message_fight_log"));
        dialog->close();
    }
    // Entries of the wrong shape are not dropped for type 7: a string and an array still make two
    // rows.
    auto odd = open(7, {{"log", json::array({"not an object", json::array({1})})}});
    EXPECT_EQ(odd->allCells().size(), 2u);
    EXPECT_TRUE(row(*odd, 1)->findField("ChouDiPanel")->isVisible());
}

TEST_F(ArenaFightLogTest, ANameHoldingMarkupIsShownAsText) {
    const std::string name = "[color=ff0000]Evil[/color]";
    auto dialog = open(1, {{"log", json::array({json::array({false, "1_" + name, 0, false, 0})})}});
    auto cell = row(*dialog, 1);
    std::string shown;
    // The markup is split the way a label would read it. Had the name's tags been left active, a
    // run would carry a colour and the tags would be missing from the text. The runs are joined
    // because escaping may cut the name into several pieces.
    for (const auto& run : splitRichText(cell->markup(), RichMarkup::ColorTag)) {
        EXPECT_FALSE(run.color) << run.text;
        shown += run.text;
    }
    EXPECT_NE(shown.find(name), std::string::npos) << shown;
}

// Type 7 entries are objects with named members, unlike the arrays of the other types. This one
// has no level, and the card then shows level 0.
TEST_F(ArenaFightLogTest, AServerArenaRowShowsTheOpponentCard) {
    auto dialog = open(7, {{"log", json::array({{{"pic", 2}, {"zid", 12}, {"name", "Tern"}}})}});
    auto cell = row(*dialog, 1);
    EXPECT_FALSE(cell->findField("bigPanel")->isVisible());
    EXPECT_EQ(cell->field<engine::Label>("name")->string(), "Tern");
    EXPECT_EQ(cell->field<engine::Label>("zid")->string(), getlocal("rank_server", {12}));
    EXPECT_EQ(cell->field<engine::Label>("level")->string(), getlocal("battle_level", {0}));
}

}  // namespace
}  // namespace arena_test

// The rankings board: the groups, rows, tabs and bottom control of every type, one payload read as two
// types, the peak war's own row by true, by uid or missing, the rank styles and arena emblems, rows of the
// wrong shape, the tab strip's arrows and the bottom buttons.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/ui/mainUi/MainUiFixture.h"
#include "app/ui/rank/RankArenaCellUi.h"
#include "app/ui/rank/RankBottonCellUi.h"
#include "app/ui/rank/RankCellUi.h"
#include "app/ui/rank/RankDialog.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace main_ui_test {
namespace {

using nlohmann::json;

// A record with a value for each board's columns, worked out from the rank so that a test can
// predict the text: rank 1 gives uid 901, level 41, power 49999, score 6999, stars 89, wave 29 and
// 21 members.
json row(int rank, const char* name) {
    return {{"rank", rank},      {"uid", 900 + rank},     {"name", name},         {"level", 40 + rank},
            {"pic", 2},          {"power", 50000 - rank}, {"score", 7000 - rank}, {"stars", 90 - rank},
            {"wave", 30 - rank}, {"alliance", "Reef"},    {"members", 20 + rank}};
}
// Ranks run from 1 to count in list order. A count of 0 still gives an empty array, not null,
// because the list is made as an array first.
json rows(int count) {
    json list = json::array();
    for (int i = 1; i <= count; ++i)
        list.push_back(row(i, ("Captain " + std::to_string(i)).c_str()));
    return list;
}
// Peak war rows are arrays read by position, not objects by key. Index 3 is the mark that singles
// out the player's own row, passed as json because it may be a boolean, a number or a string;
// index 5 is the camp.
json peakRow(int rank, const char* name, const json& mark, int camp) {
    return json::array({rank, name, 1000 * rank, mark, 4, camp, 3});
}

class RankDialogTest : public MainUiTest {
  protected:
    // The base set-up runs first, then the two dialogs behind the bottom buttons are registered
    // under their names, so that a tap builds a simple named dialog and leaves a trace in led.
    void SetUp() override {
        MainUiTest::SetUp();
        // The bottom buttons open dialogs through the fixed opener table, which shows them itself.
        for (const char* name : {"ArenaExchangeDialog", "StrongerDialog"})
            engine::ClassRegistry::instance().add<BaseUi>(
                name, [this, name](const json&) -> std::shared_ptr<BaseUi> {
                    // Logged when the dialog is built, so led keeps the order in which the buttons
                    // were tapped.
                    led.push_back(name);
                    return BaseUi::make<testing_support::NamedDialog>(name);
                });
    }
    // Shows a board and lets half a second pass, so that the checks read a board that has settled.
    // An empty sub means the plain type; types 7 and 8 are also opened with sub 1.
    std::shared_ptr<RankDialog> open(int type, std::optional<int> sub, const json& payload) {
        auto board = show<RankDialog>(type, sub, payload);
        runFor(0.5);
        return board;
    }
    // Collects the row screens in list order, and nothing when the board has no list view. The
    // pointers are borrowed from the cells, so call this again after a tab change instead of
    // keeping an old result.
    static std::vector<BaseUi*> listed(RankDialog& board) {
        std::vector<BaseUi*> found;
        if (!board.listView()) return found;
        for (const auto& holder : board.listView()->cells())
            if (auto* cell = dynamic_cast<ListViewCell*>(holder.get()))
                found.push_back(dynamic_cast<BaseUi*>(cell->ui()));
        return found;
    }
    // A field that does not exist counts as hidden. An expected false therefore holds both for a
    // panel switched off and for one the layout lacks.
    static bool shown(BaseUi& ui, const std::string& name) {
        engine::Node* node = ui.findField(name);
        return node && node->isVisible();
    }
    // The label must exist: it is read without a null check, unlike in shown.
    static std::string text(BaseUi& ui, const char* label) {
        return ui.field<engine::Label>(label)->string();
    }

    std::vector<std::string> led;
};

// Every type reads the same payload, so the row count and row class show which part it took. Type
// 2 must list the three junior rows and type 3 the two senior ones; type 7 the three of battle and
// type 8 the two of alliance.
TEST_F(RankDialogTest, EachTypeShowsItsHeaderListTabsAndBottomControl) {
    const json payload = {
        {"list", rows(3)},
        {"my", {{"rank", 7}, {"power", 4100}, {"score", 300}, {"wave", 12}}},
        {"junior", {{"list", rows(3)}, {"my", {{"rank", 4}, {"stars", 55}}}}},
        {"senior", {{"list", rows(2)}, {"my", {{"rank", 0}, {"stars", 2}}}}},
        {"battle", rows(3)},
        {"alliance", rows(2)},
        {"activeData", json::array({peakRow(1, "Kestrel", 5, 2)})},
        {"personrank", {{"list", json::array({{{"name", "Ann"}, {"mygname", "Reef"}, {"stars", 9}}})}}},
        {"listrank", json::array({json::array({1, 2, 3, 4, 5, "Salt", 7, 18})})}};
    // One line of the table is one way to open the board. The rows, tabs and bottom control are
    // those expected right after opening, and rowClass is checked on the first row only.
    struct Case {
        int type;
        std::optional<int> sub;
        const char* header;  // nullptr: none
        std::size_t rows, tabs;
        const char* bottom;
        const char* rowClass;
    } cases[] = {
        {1, {}, "arenaPanel", 3, 1, "link2OtherBtn", "RankArenaCellUi"},
        {2, {}, "challengePanel", 3, 2, "closeBtn", "RankCellUi"},
        {3, {}, "challengePanel", 2, 2, "closeBtn", "RankCellUi"},
        {4, {}, "defensePanel", 3, 1, "closeBtn", "RankCellUi"},
        {5, {}, nullptr, 3, 1, "exploitBtn", "RankCellUi"},
        {6, {}, "countryBtePanel", 1, 1, "lbDesc", "ServerBattleRankCellUi"},
        {7, {}, nullptr, 3, 2, "closeBtn", "RankCellUi"},
        {8, {}, nullptr, 2, 2, "closeBtn", "RankCellUi"},
        {7, 1, nullptr, 1, 2, "closeBtn", "RankCellUi"},
        {8, 1, nullptr, 3, 1, "closeBtn", "RankCellUi"},
    };
    const std::vector<std::string> headers = {"arenaPanel", "challengePanel", "defensePanel",
                                              "countryBtePanel"};
    const std::vector<std::string> bottoms = {"lbDesc", "downDescLabel", "exploitBtn", "closeBtn",
                                              "link2OtherBtn"};
    for (const Case& c : cases) {
        // Names the failing case by type and sub, for example "7" against "7,1", which share a
        // type but expect different rows.
        SCOPED_TRACE(std::to_string(c.type) + (c.sub ? ",1" : ""));
        auto board = open(c.type, c.sub, payload);
        // Checks each header, not just the expected one, so a second visible header fails too. The
        // null test must come first, because a string may not be compared with a null pointer.
        for (const auto& header : headers)
            EXPECT_EQ(shown(*board, header), c.header && header == c.header) << header;
        for (const auto& bottom : bottoms)
            EXPECT_EQ(shown(*board, bottom), bottom == c.bottom) << bottom;
        EXPECT_EQ(shown(*board, "rightRankList2Panel"), c.type == 6);
        EXPECT_EQ(shown(*board, "rightRankListPanel"), c.type != 6);
        EXPECT_EQ(board->tabCount(), c.tabs);
        const auto* tabs = board->userFieldAs<FieldPath::Cells>(RankDialog::kTabsField);
        ASSERT_NE(tabs, nullptr);
        // The tab cells are keyed from 1 while selectedTab counts from 0, hence the added 1: a
        // board open on tab 0 is looked up at 1. The entries are weak, so the lock can give null
        // and is asserted before use.
        auto opening = std::dynamic_pointer_cast<RankBottonCellUi>(
            tabs->at(static_cast<int>(board->selectedTab()) + 1).lock());
        ASSERT_NE(opening, nullptr);
        EXPECT_FALSE(opening->button()->isEnabled()) << "the tab the board opens on is selected";
        const auto cells = listed(*board);
        // Must stop the test on a mismatch, since front() on an empty list is undefined.
        ASSERT_EQ(cells.size(), c.rows);
        EXPECT_EQ(cells.front()->className(), c.rowClass);
        EXPECT_TRUE(commands().empty()) << "the board shows the opener's reply and asks for nothing";
        // Each board is closed and given time to leave before the next case opens its own.
        board->close();
        runFor(0.5);
    }
}

// The junior and senior parts differ in length, own rank and stars, so a board that reads the
// wrong part cannot pass. The second half does the same with battle and alliance rows, three
// against five.
TEST_F(RankDialogTest, OnePayloadShowsThePartOfTheTypeAndATabShowsTheOther) {
    const json campaign = {{"junior", {{"list", rows(4)}, {"my", {{"rank", 4}, {"stars", 55}}}}},
                           {"senior", {{"list", rows(2)}, {"my", {{"rank", 0}, {"stars", 2}}}}}};
    auto normal = open(2, {}, campaign);
    EXPECT_EQ(normal->selectedTab(), 0u);
    EXPECT_EQ(text(*normal, "cmyRankLabel"), "4");
    EXPECT_EQ(text(*normal, "starLabel"), "55");
    EXPECT_EQ(listed(*normal).size(), 4u);
    // The first board is still open here; the checks go through each board's own pointer, so the
    // two do not mix.
    auto elite = open(3, {}, campaign);
    EXPECT_EQ(elite->selectedTab(), 1u);
    EXPECT_EQ(text(*elite, "cmyRankLabel"), getlocal("norank")) << "a rank of 0 is no rank";
    EXPECT_EQ(listed(*elite).size(), 2u);

    // Holds all the tab cells, not just the first: key 1 is the junior tab and key 2 the senior
    // one that type 3 opens on.
    auto* firstTab = elite->userFieldAs<FieldPath::Cells>(RankDialog::kTabsField);
    ASSERT_NE(firstTab, nullptr);
    auto tab = std::dynamic_pointer_cast<RankBottonCellUi>(firstTab->at(1).lock());
    auto selected = std::dynamic_pointer_cast<RankBottonCellUi>(firstTab->at(2).lock());
    EXPECT_FALSE(selected->button()->isEnabled()) << "the selected tab takes no tap";
    // From the senior tab back to the junior one: the selected index goes from 1 to 0 and the own
    // rank from the no-rank text to 4, with no new payload.
    ASSERT_TRUE(tap(*tab, "rankButton"));
    EXPECT_EQ(elite->selectedTab(), 0u);
    EXPECT_EQ(text(*elite, "cmyRankLabel"), "4");
    // The tab index and own rank are expected at once after the tap, while the list gets three
    // frames before its rows are counted.
    runFrames(3);
    EXPECT_EQ(listed(*elite).size(), 4u);
    EXPECT_TRUE(selected->button()->isEnabled());

    const json alliances = {{"battle", rows(3)}, {"alliance", rows(5)}};
    // Only the size is taken, because the board's pointer is a temporary that ends with this
    // statement.
    EXPECT_EQ(listed(*open(7, {}, alliances)).size(), 3u);
    auto card = open(8, {}, alliances);
    ASSERT_EQ(listed(*card).size(), 5u);
    // The first row has rank 1, and row() sets members to 20 + 1, hence 21.
    EXPECT_EQ(text(*listed(*card)[0], "allianceLabel"), "21") << "alliance rows show their members";
    EXPECT_TRUE(shown(*listed(*card)[0], "allianceScore"));
}

// The first case has both lists, and its activeRank must win: the own row is rank 2, marked true,
// though activeData holds a row with the player's uid. The second has activeData alone and finds
// rank 3 by the uid, written there as the string "4242". In the third, true in activeData does not
// mark an own row.
TEST_F(RankDialogTest, ThePeakWarFindsTheOwnRowByTrueOrByUid) {
    Player::instance().update({{"uid", 4242}, {"nickname", "Nemo"}});
    // A null rank stands for no own row. The name shown is then the player's nickname, Nemo, where
    // a found row shows the name it carries.
    struct Case {
        const char* name;
        json payload;
        const char* rank;
        const char* ownName;
        bool campShown;
    } cases[] = {
        {"the war under way",
         {{"activeRank", json::array({peakRow(1, "A", false, 1), peakRow(2, "Me", true, 2)})},
          {"activeData", json::array({peakRow(1, "X", 4242, 3)})}},
         "2",
         "Me",
         true},
        {"the last war",
         {{"activeData", json::array({peakRow(1, "A", 77, 1), peakRow(3, "Me", "4242", 9)})}},
         "3",
         "Me",
         false},
        {"no own row", {{"activeData", json::array({peakRow(1, "A", true, 1)})}}, nullptr, "Nemo", false},
    };
    // The camp decides between the icon and the text: camp 2 shows the icon, while camp 9 and a
    // missing row show the text instead.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = open(6, {}, c.payload);
        EXPECT_EQ(text(*board, "txtServerRank"), c.rank ? c.rank : getlocal("norank"));
        EXPECT_EQ(text(*board, "txtServerName"), c.ownName);
        EXPECT_EQ(shown(*board, "spCampIcon"), c.campShown);
        EXPECT_EQ(shown(*board, "txtUnknowCountry"), !c.campShown) << "no camp, or one outside 1-3";
        // With no own row the labels still get fixed texts: a dash for the camp and 0 for the
        // wins.
        if (!c.rank) {
            EXPECT_EQ(text(*board, "txtUnknowCountry"), "\u2014--");
            EXPECT_EQ(text(*board, "txtServerWinNum"), "0");
        }
        board->close();
        runFor(0.5);
    }
}

// Two separate rules are checked: which of the four rank panels a row shows, then which emblem the
// arena row takes from its rank's section.
TEST_F(RankDialogTest, RowsTakeTheirRankStyleAndArenaRowsTheirSectionsEmblem) {
    // Ranks 1 to 3 each have a panel of their own and their number is not checked. From 4 on,
    // panel 4 prints the rank. A rank of 0 or one that is no number also takes panel 4, with a
    // blank number.
    struct Case {
        json rank;
        int panel;
        const char* number;
    } cases[] = {{1, 1, nullptr},   {2, 2, nullptr}, {3, 3, nullptr}, {4, 4, "4"},
                 {1234, 4, "1234"}, {0, 4, ""},      {"x", 4, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank.dump());
        json entry = row(1, "R");
        entry["rank"] = c.rank;
        // Both row classes must follow the same rule, so each gets the same entry. The casts give
        // the list one element type, without which it would not compile.
        for (auto cell : {std::static_pointer_cast<BaseUi>(show<RankCellUi>(entry, 5)),
                          std::static_pointer_cast<BaseUi>(show<RankArenaCellUi>(entry))}) {
            // Going through all four panels proves that exactly one is visible.
            for (int panel = 1; panel <= 4; ++panel)
                EXPECT_EQ(shown(*cell, "rank" + std::to_string(panel) + "Panel"), panel == c.panel) << panel;
            if (c.number) {
                EXPECT_EQ(text(*cell, "numLabel"), c.number);
            }
            cell->removeFromParent();
        }
    }
    // Ranks 20 and 21 lie on either side of a border: 20 is still in section 1 and 21 is the first
    // of section 2. The remaining ranks reach sections 3 and 4.
    for (const auto& [rank, section] :
         std::vector<std::pair<int, int>>{{1, 1}, {20, 1}, {21, 2}, {201, 3}, {5000, 4}}) {
        SCOPED_TRACE(rank);
        // Checks the configured section first, so a change to the ranges stops here and does not
        // show up as a wrong picture.
        ASSERT_EQ(gameCfg::arenaRankSection(rank), section);
        json entry = row(1, "R");
        entry["rank"] = rank;
        auto cell = show<RankArenaCellUi>(entry);
        std::string stem = RankArenaCellUi::emblem(section);
        // Drops the file extension so that the sprite's picture name matches whatever ending it
        // has. With no dot, rfind gives npos and the whole name is kept.
        stem = stem.substr(0, stem.rfind('.'));
        // The emblem is expected on all four panels, not just on the one the rank makes visible.
        for (int panel = 1; panel <= 4; ++panel)
            EXPECT_NE(cell->field<engine::Sprite>("Dan" + std::to_string(panel) + "Sprite")
                          ->pictureName()
                          .find(stem),
                      std::string::npos)
                << panel;
        cell->removeFromParent();
    }
}

// Bad data must cost only its own text: an entry that is a number or an array keeps its place in
// the list, and the good row after it is still drawn in full.
TEST_F(RankDialogTest, RowsOfTheWrongShapeDrawBlanksAndTheRowButtonToasts) {
    auto board = open(5, {}, {{"list", json::array({42, json::array({1, 2}), row(3, "Ok")})}});
    const auto cells = listed(*board);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(text(*cells[0], "userNameLabel"), "");
    // The wording around the power stays and only the number is blank, so the expected text is
    // built with an empty argument.
    EXPECT_EQ(text(*cells[0], "fightingLabel"), getlocal("rank_power", {""}));
    EXPECT_TRUE(shown(*cells[0], "rank4Panel"));
    EXPECT_EQ(text(*cells[2], "userNameLabel"), "Ok");
    EXPECT_FALSE(shown(*cells[2], "waveLabel")) << "war-point rows show the fleet power, not the wave";
    ASSERT_TRUE(tap(*cells[2], "peopleButton"));
    EXPECT_EQ(toasts().back(), getlocal("unopened"));

    // Here the whole payload has the wrong shape, an array where an object belongs. The board
    // still opens, with no rows and with default texts for the own rank and wave.
    auto empty = open(4, {}, json::array({1, 2}));
    EXPECT_TRUE(listed(*empty).empty());
    EXPECT_EQ(text(*empty, "dmyRankLabel"), getlocal("norank"));
    EXPECT_EQ(text(*empty, "waveLabel"), "0");
}

// Covers the controls around the list: the arrows of the tab strip, then the bottom buttons of
// types 1, 5 and 8.
TEST_F(RankDialogTest, TheArrowsStayWhileEveryTabIsInViewAndTheBottomButtonsLeadOn) {
    auto board = open(2, {}, json::object());
    board->RButtonClick();
    EXPECT_EQ(board->firstTabInView(), 0u) << "two tabs fit in view";
    board->LButtonClick();
    EXPECT_EQ(board->firstTabInView(), 0u);

    auto arena = open(1, {}, {{"list", rows(1)}});
    ASSERT_TRUE(tap(*arena, "link2OtherBtn"));
    // Asserted before the next board opens, because led is never cleared and the later check
    // expects both names in order.
    ASSERT_EQ(led, std::vector<std::string>{"ArenaExchangeDialog"});
    auto points = open(5, {}, {{"list", rows(1)}});
    ASSERT_TRUE(tap(*points, "exploitBtn"));
    EXPECT_EQ(led, (std::vector<std::string>{"ArenaExchangeDialog", "StrongerDialog"}));
    // An empty payload is enough here, as only the close button matters. The test's own pointer
    // keeps the board alive after closing, so its missing parent can be read.
    auto alliance = open(8, {}, json::object());
    ASSERT_TRUE(tap(*alliance, "closeBtn"));
    runFor(0.5);
    EXPECT_FALSE(alliance->parent());
}

}  // namespace
}  // namespace main_ui_test

// The older arena panels: the rival panel rebuilt from the rival list each tick, the top ten from its
// reply, the score shop without the once-only rows bought, and their rows (names, alliance, rank, the
// ninth rival row's countdown, what the buttons do).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "app/ui/arena/ArenaExchangeCellUi.h"
#include "app/ui/arena/ArenaExchangeShop.h"
#include "app/ui/arena/ArenaExchangeUi.h"
#include "app/ui/arena/ArenaFightCellUi.h"
#include "app/ui/arena/ArenaFightUi.h"
#include "app/ui/arena/ArenaRankCellUi.h"
#include "app/ui/arena/ArenaRankUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace arena_test {
namespace {

using nlohmann::json;

// Shows the older arena panels and single rows against model data and server replies, then reads
// their labels, buttons and requests. The helpers turn a field name into its text, title or
// visibility, and cells() turns a panel's weak handles into typed rows. Rival lists reach the
// panels through the model, the top ten through an answered request, and the score shop through an
// explicit load. Time has to run after a model change before the rival panel shows it.
class ArenaLegacyPanelsTest : public ArenaTest {
  protected:
    static std::string text(const BaseUi& ui, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(ui.findField(name));
        return label ? label->string() : "<none>";
    }
    static std::string title(const BaseUi& ui, const char* name) {
        auto* button = dynamic_cast<engine::Button*>(ui.findField(name));
        return button ? button->titleText() : "<none>";
    }
    // The field must exist, since its result is dereferenced directly.
    static bool shown(const BaseUi& ui, const char* name) { return ui.findField(name)->isVisible(); }
    // The returned vector owns its rows: while a test holds it, they stay alive even if the panel
    // drops them. A handle that has expired or is of another class becomes a null element, so the
    // size still equals the number of places.
    template <class T>
    static std::vector<std::shared_ptr<T>> cells(const FieldPath::Cells& all) {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& [place, cell] : all)
            found.push_back(std::dynamic_pointer_cast<T>(cell.lock()));
        return found;
    }
    // Nine rivals: players but for a computer rival in the middle, ranks 101 to 109.
    static json nineRivals() {
        json list = json::array();
        // A row's index is its rank less 101, so the computer rival at rank 105 sits at index 4.
        for (long long rank = 101; rank <= 109; ++rank)
            list.push_back(rank == 105 ? npcRival(12, rank) : playerRival(rank, "P" + std::to_string(rank)));
        return list;
    }
};

TEST_F(ArenaLegacyPanelsTest, ARankRowShowsThePlayerOrTheComputerRival) {
    // The fixture's rival has an empty mygname, which the row shows as "none"; this copy fills it
    // in to get the alliance's name.
    json guild = playerRival(40);
    guild[0]["user"]["mygname"] = "Coral Reef";
    struct Case {
        json entry;
        std::string name, level, alliance;
    };
    const Case cases[] = {
        {playerRival(40), "Kestrel", "Lv:31", getlocal("rank_alliance") + ":" + getlocal("none")},
        {guild, "Kestrel", "Lv:31", getlocal("rank_alliance") + ":Coral Reef"},
        {npcRival(12, 40), getlocal("arena_npc_12"), "Lv:20",
         getlocal("rank_alliance") + ":" + getlocal("none")},
    };
    for (const Case& c : cases) {
        // Place 2 is an ordinary row, so it has the fight button and no countdown. The reward line
        // is built from element 2 of the entry, 45000 for the player and 45216 for the computer
        // rival, and the rank from the last element.
        auto row = show<ArenaRankCellUi>(ArenaRankCellUi::kFight, 2, c.entry);
        EXPECT_EQ(text(*row, "nameLabel"), c.name);
        EXPECT_EQ(text(*row, "levelTitleLabel"), c.level);
        EXPECT_EQ(text(*row, "allianceTitleLabel"), c.alliance);
        EXPECT_EQ(text(*row, "rewardTitleLabel"), getlocal("arena_reward", {c.entry[2]}));
        EXPECT_EQ(text(*row, "rankTitleLabel"), getlocal("arena_rank") + ":40");
        EXPECT_EQ(title(*row, "actionButton"), getlocal("arena_fight"));
        EXPECT_FALSE(shown(*row, "checkButton"));
        EXPECT_FALSE(shown(*row, "timeLabel"));
    }
}

TEST_F(ArenaLegacyPanelsTest, TheNinthRivalRowCountsDownToTenAtNight) {
    const long long midnight = get0ClockTs(static_cast<double>(kNow));
    // Pairs of the time of day and the seconds left until 22:00. At 21:00 one hour is left; at
    // 23:00 the hour has passed, so the count runs to the next day: 24 - 23 + 22 = 23 hours.
    const std::pair<long long, long long> cases[] = {{23 * 3600, 23 * 3600}, {21 * 3600, 3600}};
    for (const auto& [time, left] : cases) {
        // The clock is set before the row is made, because the text is read without letting time
        // run.
        base().setServerTime(midnight + time);
        auto row =
            show<ArenaRankCellUi>(ArenaRankCellUi::kFight, ArenaRankCellUi::kCountdownRow, playerRival(9));
        EXPECT_FALSE(shown(*row, "actionButton"));
        EXPECT_FALSE(shown(*row, "checkButton"));
        EXPECT_EQ(text(*row, "timeLabel"),
                  getlocal("arena_getRewardCountDown") + "\n" + formatSecond(static_cast<double>(left)))
            << time;
    }
    auto view = show<ArenaRankCellUi>(ArenaRankCellUi::kView, ArenaRankCellUi::kCountdownRow, playerRival(9));
    EXPECT_FALSE(shown(*view, "timeLabel")) << "only the rival panel counts down";
}

TEST_F(ArenaLegacyPanelsTest, TheFightButtonChallengesTheRankAndAViewRowRefuses) {
    auto fight = show<ArenaRankCellUi>(ArenaRankCellUi::kFight, 3, npcRival(7, 238));
    ASSERT_TRUE(tap(*fight, "actionButton"));
    ASSERT_EQ(commands(), std::vector<std::string>{"arena.arenachallenge"});
    // The request names the rival by the entry's rank, 238, and not by the row's place, 3.
    EXPECT_EQ(sent().back()["params"]["cRank"], 238);

    auto view = show<ArenaRankCellUi>(ArenaRankCellUi::kView, 3, npcRival(7, 238));
    // The handler is called directly, because the action button is hidden on a view row and can't
    // be tapped there.
    view->actionButtonClick();
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("unopened")});
    // Still the one request from the fight row, so the refusal sent nothing.
    EXPECT_EQ(commands().size(), 1u);
}

TEST_F(ArenaLegacyPanelsTest, TheRivalPanelIsRebuiltEachTickFromTheRivalList) {
    auto panel = show<ArenaFightUi>();
    EXPECT_TRUE(panel->allCells().empty()) << "no rivals, no rows";
    rivals(nineRivals());
    // A little over a second, so that at least one tick falls after the list was filled.
    runFor(1.1);
    auto rows = cells<ArenaRankCellUi>(panel->allCells());
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[4]->rank(), 105);
    EXPECT_FALSE(shown(*rows[7], "timeLabel"));
    EXPECT_TRUE(shown(*rows[8], "timeLabel")) << "the ninth row counts down";
    // A weak pointer, so that watching the row doesn't keep it alive.
    const std::weak_ptr<ArenaRankCellUi> first = rows[0];
    // Drops the test's own references. Without this the old row would survive the rebuild and
    // expired() would stay false.
    rows.clear();
    rivals(json::array({playerRival(7), playerRival(8)}));
    runFor(1.0);
    EXPECT_TRUE(first.expired()) << "the rows were made again";
    EXPECT_EQ(cells<ArenaRankCellUi>(panel->allCells()).size(), 2u);
    // An empty list is treated as nothing to show yet, not as an order to clear: the two rows from
    // the previous list remain.
    rivals(json::array());
    runFor(1.0);
    EXPECT_EQ(cells<ArenaRankCellUi>(panel->allCells()).size(), 2u) << "an empty list leaves the rows";
}

TEST_F(ArenaLegacyPanelsTest, TheTopTenAreNumberedByTheirPlace) {
    json twelve = json::array();
    for (long long i = 1; i <= 12; ++i)
        twelve.push_back(playerRival(500 + i, "T" + std::to_string(i)));
    // Twelve profiles are cut to ten, while a shorter list is shown whole.
    const std::pair<json, std::size_t> cases[] = {{twelve, 10u}, {json::array({twelve[0], twelve[1]}), 2u}};
    for (const auto& [profiles, count] : cases) {
        auto panel = show<ArenaRankUi>();
        // Showing the panel sends the request by itself, and the rows exist only once it is
        // answered.
        ASSERT_EQ(commands().back(), "expedition.gettoptenrank");
        answer({{"user_profile", profiles}});
        auto rows = cells<ArenaRankCellUi>(panel->allCells());
        ASSERT_EQ(rows.size(), count);
        EXPECT_EQ(rows[1]->rank(), 2) << "the place, not the entry's rank 502";
        EXPECT_EQ(text(*rows[1], "rankTitleLabel"), getlocal("arena_rank") + ":2");
        EXPECT_EQ(title(*rows[1], "checkButton"), getlocal("arena_view"));
        EXPECT_FALSE(shown(*rows[1], "actionButton"));
    }
    // Neither a non-zero return code nor a reply without profiles creates a list view, so a null
    // list view means that nothing was built.
    auto refused = show<ArenaRankUi>();
    answer({}, 3);
    EXPECT_EQ(refused->listView(), nullptr) << "a refusal shows nothing";
    auto empty = show<ArenaRankUi>();
    answer(json::object());
    EXPECT_EQ(empty->listView(), nullptr) << "nor does empty data";
}

TEST_F(ArenaLegacyPanelsTest, TheScoreShopLeavesOutOnceOnlyRowsThatTheCountersRecordAsBought) {
    auto panel = show<ArenaExchangeUi>();
    EXPECT_EQ(panel->listView(), nullptr) << "filled only when asked";
    // Showing the panel leaves it without a list; this call builds the rows, and is repeated below
    // to pick up changed counters.
    panel->loadListView();
    const auto all = cells<ArenaExchangeCellUi>(panel->allCells());
    ASSERT_FALSE(all.empty());
    long long onceOnly = 0;
    for (const auto& cell : all) {
        EXPECT_EQ(cell->showType(), 1);
        // Keeps the first once-only row found. Zero stands for none found, which the assertion
        // after the loop relies on.
        if (!onceOnly && arenaExchange::isOnceOnly(arenaExchange::row(1, cell->cellNum())))
            onceOnly = cell->cellNum();
    }
    ASSERT_NE(onceOnly, 0) << "the table has a once-only row";
    // The counters record purchases under the row's number as a string key, here with a count of
    // 1.
    fill({{"expedition", {{"info", {{"jingji", {{"num", 3}, {"shop", {{std::to_string(onceOnly), 1}}}}}}}}}});
    panel->loadListView();
    const auto left = cells<ArenaExchangeCellUi>(panel->allCells());
    // Exactly one row fewer: the other once-only rows and the repeatable ones must stay.
    EXPECT_EQ(left.size(), all.size() - 1);
    for (const auto& cell : left)
        EXPECT_NE(cell->cellNum(), onceOnly);
}

TEST_F(ArenaLegacyPanelsTest, AFightRowTakesItsRivalFromTheListAndIsTitledByItsAction) {
    rivals(json::array({playerRival(231), npcRival(5, 238)}));
    const std::pair<int, const char*> cases[] = {
        {1, "arena_fight"}, {2, "arena_fightBack"}, {3, "arena_view"}};
    for (const auto& [type, key] : cases) {
        // The second argument is the place in the rival list counted from 1, so 2 picks the
        // computer rival 5 at rank 238.
        auto row = show<ArenaFightCellUi>(type, 2);
        EXPECT_EQ(text(*row, "nameText"), getlocal("arena_npc_5"));
        EXPECT_EQ(text(*row, "levelText"), "Lv20");
        EXPECT_EQ(text(*row, "rankText"), "238");
        EXPECT_EQ(text(*row, "scoreText"), getlocal("arena_reward", {45216}));
        EXPECT_EQ(title(*row, "actionButton"), getlocal(key));
        ASSERT_TRUE(tap(*row, "actionButton"));
    }
    EXPECT_TRUE(commands().empty()) << "the fight row's button does nothing";
    // Place 7 is beyond the two rivals. The name label exists but stays empty, which text() would
    // tell apart from a missing field.
    auto missing = show<ArenaFightCellUi>(1, 7);
    EXPECT_EQ(text(*missing, "nameText"), "") << "no rival at that row";
}

}  // namespace
}  // namespace arena_test

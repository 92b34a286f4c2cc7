// The exchange shops: which rows each lists and when it rebuilds, the headers, and each row's checks,
// lines, red point and exchange.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ArenaFixture.h"
#include "app/config/gameConfig/Reward.h"
#include "app/ui/arena/ArenaExchangeCellUi.h"
#include "app/ui/arena/ArenaExchangeDialog.h"
#include "app/ui/arena/ArenaExchangeShop.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

namespace arena_test {
namespace {

using nlohmann::json;

// Checks the two exchange shops, show type 1 paid with arena score and show type 2 with honour,
// both as whole lists and as single rows. Helpers fill the model the shops read: balance, rank,
// purchase record, player level, feature switch and medals. Tests then open a dialog for order,
// headers and rebuilds, or make a lone row for its texts, checks and requests. The model has to be
// filled before a row or dialog is made, because the first texts are taken from it. The purchase
// record maps a row id to a count, and for once-only rows the mere presence of the id matters.
class ArenaExchangeTest : public ArenaTest {
  protected:
    // The arena table with a score and purchase record; the military record with honour and its own.
    static void score(long long rank, double points, const json& shop = json::object()) {
        // Writes rank, score and purchases together, so a call that omits the shop passes an empty
        // purchase record.
        fill({{"arena", {{"info", {{"rank", rank}, {"score", points}, {"num", 5}, {"shop", shop}}}}}});
    }
    static void honour(double points, const json& shop = json::object()) {
        fill({{"military", {{"level", 3}, {"honour", points}, {"info", {{"shop", shop}}}}}});
    }
    static void level(long long value) { fill({{"user", {{"level", value}}}}); }
    static void redTank(int on) { fill({{"switch", {{"funRedtank", on}}}}); }
    // Creates the given number of separate medal entries under keys from "1" upwards, so the cap
    // is tested on entries held; 0 gives an empty table.
    static void medals(int count) {
        json info = json::object();
        for (int i = 0; i < count; ++i)
            info[std::to_string(i + 1)] = {{"id", "10906"}, {"lv", 1}};
        fill({{"medal", {{"info", info}}}});
    }
    std::shared_ptr<ArenaExchangeDialog> open(int showType) {
        auto dialog = BaseUi::make<ArenaExchangeDialog>(showType);
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    // Builds one row without its dialog. Nothing drives the row in that case, so both update steps
    // are run once by hand to bring its texts and red point up to date.
    static std::shared_ptr<ArenaExchangeCellUi> cell(int showType, long long id) {
        auto row = BaseUi::make<ArenaExchangeCellUi>(id, arenaExchange::row(showType, id), showType);
        row->tick(0);
        row->fastTick(0);
        return row;
    }
    static std::string text(BaseUi& screen, const char* label) {
        return screen.field<engine::Label>(label)->string();
    }
    static bool shown(BaseUi& screen, const char* node) { return screen.findField(node)->isVisible(); }
};

TEST_F(ArenaExchangeTest, TheScoreShopListsByPlaceWithoutTakenRankRewardsOrTheSwitchedOffPart) {
    redTank(0);
    // Row 3 is a once-only reward and disappears once it is recorded. Row 1 has four purchases and
    // stays, since it can be bought again.
    score(45, 3000, {{"3", 1}, {"1", 4}});
    // The order follows each row's place in the table and not its id, which is why 11 and 12 come
    // before 10 and 9. Row 13 is missing while the switch is off and appears between 9 and 4 when
    // it is on.
    EXPECT_EQ(open(1)->listedIds(), (std::vector<long long>{1, 2, 11, 12, 10, 9, 4, 5, 6, 7, 8}));
    redTank(1);
    EXPECT_EQ(open(1)->listedIds(), (std::vector<long long>{1, 2, 11, 12, 10, 9, 13, 4, 5, 6, 7, 8}));
    honour(500);
    const auto honourIds = open(2)->listedIds();
    ASSERT_EQ(honourIds.size(), 13u);
    EXPECT_EQ(honourIds[8], 13);
    // An unknown show type lists nothing instead of falling back to one of the shops.
    EXPECT_TRUE(open(3)->listedIds().empty());
}

TEST_F(ArenaExchangeTest, EveryGoodOfBothShopsShowsItsNameIconAndDescription) {
    for (const int showType : {1, 2}) {
        for (long long id = 1; id <= 13; ++id) {
            SCOPED_TRACE(std::to_string(showType) + " row " + std::to_string(id));
            auto row = cell(showType, id);
            // The reward text is parsed with the game's own parser and must give exactly one good,
            // since a row shows one name and one icon.
            const RewardList goods =
                parseReward(engine::textOr(engine::member(arenaExchange::row(showType, id), "drop"), ""));
            ASSERT_EQ(goods.size(), 1u);
            EXPECT_FALSE(goods[0].icon.empty());
            for (const char* label : {"descTtileLabel", "descLabel"}) {
                EXPECT_FALSE(text(*row, label).empty()) << label;
                EXPECT_EQ(text(*row, label).find("**"), std::string::npos)
                    << label << ": " << text(*row, label);
            }
        }
    }
}

TEST_F(ArenaExchangeTest, AOnceOnlyPurchaseRebuildsTheListWithinASecondButADailyOneDoesNot) {
    redTank(1);
    score(5, 20000);
    auto dialog = open(1);
    ASSERT_EQ(dialog->listedIds().size(), 13u);
    // Row 11 has a daily limit, so a purchase changes its count but not the set of listed rows.
    score(5, 20000, {{"11", 1}});
    runFor(1.1);
    EXPECT_EQ(dialog->listedIds().size(), 13u);
    // The count is 0 on purpose: a once-only row is taken as soon as its id is in the record,
    // whatever the number.
    score(5, 20000, {{"11", 1}, {"8", 0}});
    // Slightly more than a second, so that at least one of the list's once-a-second checks falls
    // inside it.
    runFor(1.1);
    EXPECT_EQ(dialog->listedIds().size(), 12u);
    // Row 8 was last in the order, so row 7 takes its place at the end.
    EXPECT_EQ(dialog->listedIds().back(), 7);
}

TEST_F(ArenaExchangeTest, TheHeadersShowEachShopsBalance) {
    score(45, 3000);
    honour(1234);
    auto scoreShop = open(1);
    EXPECT_EQ(text(*scoreShop, "currentScoreTitleLabel"), getlocal("arena_currentScore") + ":");
    EXPECT_EQ(text(*scoreShop, "currentScoreLabel"), "3000");
    EXPECT_FALSE(shown(*scoreShop, "zhangongSprite"));
    auto honourShop = open(2);
    EXPECT_EQ(text(*honourShop, "currentScoreTitleLabel"), getlocal("nowHonor"));
    EXPECT_EQ(text(*honourShop, "currentScoreLabel"), "1234");
    EXPECT_TRUE(shown(*honourShop, "zhangongSprite"));
    auto* icon = honourShop->findField("zhangongSprite");
    // The balance has to start to the right of the icon, which is visible only in the honour shop.
    EXPECT_GT(honourShop->findField("currentScoreLabel")->position().x, icon->position().x);
}

// One attempt to buy a row: the player's state, the row and the expected outcome. The rank is used
// by the score shop only.
struct Purchase {
    const char* name;
    int showType;
    long long id;
    long long playerLevel;
    long long rank;
    double balance;
    json shop;
    int medalsHeld;
    std::string refusal;  // empty: sent
};

TEST_F(ArenaExchangeTest, EachShopChecksInOrderAndSendsTheRowId) {
    // Most cases sit on either side of a limit: score 1199 against a price of 1200, honour 999 and
    // 1000, rank 11 and 10 against a bound of 10, 4 and 5 daily purchases, 299 and 300 medals. The
    // first case fails on both level and score, so the level refusal proves which check runs
    // first. Rank 0 is refused as unranked even with enough score, while the honour shop accepts
    // it.
    const Purchase cases[] = {
        {"level before score", 1, 11, 20, 45, 0, json::object(), 0, "error_player_level_notEnough"},
        {"score", 1, 1, 40, 45, 1199, json::object(), 0, "error_arena_score_notEnough"},
        {"unranked", 1, 1, 40, 0, 5000, json::object(), 0, "error_arena_playerRank_notEnough"},
        {"rank above the bound", 1, 8, 40, 11, 0, json::object(), 0, "error_arena_playerRank_notEnough"},
        {"rank equal to the bound, free at score 0", 1, 8, 40, 10, 0, json::object(), 0, ""},
        {"once only with count 0", 1, 3, 40, 900, 0, {{"3", 0}}, 0, "error_arena_buyTime_notEnough"},
        {"daily limit reached", 1, 11, 40, 45, 9000, {{"11", 5}}, 0, "error_arena_buyTime_notEnough"},
        {"daily limit not reached", 1, 11, 40, 45, 9000, {{"11", 4}}, 0, ""},
        {"advancement part by its id", 1, 13, 40, 45, 9000, json::object(), 300, ""},
        {"honour level 40", 2, 9, 39, 0, 9000, json::object(), 0, "error_player_level_notEnough"},
        {"honour balance", 2, 1, 40, 0, 999, json::object(), 0, "error_honour_score_notEnough"},
        {"honour once only", 2, 6, 40, 0, 50000, {{"6", 0}}, 0, "error_arena_buyTime_notEnough"},
        {"honour weekly limit", 2, 11, 40, 0, 9000, {{"11", 40}}, 0, "error_arena_buyTime_notEnough"},
        {"honour medal cap", 2, 10, 40, 0, 9000, json::object(), 300, "buyMedalMax_error"},
        {"honour medal below the cap", 2, 10, 40, 0, 9000, json::object(), 299, ""},
        {"honour non-medal at the cap", 2, 12, 40, 0, 9000, json::object(), 300, ""},
        {"honour unranked needs no rank", 2, 1, 40, 0, 1000, json::object(), 0, ""},
    };
    for (const Purchase& c : cases) {
        // Resets the whole fixture for each case, so toasts, sent commands and model data from one
        // purchase cannot satisfy the checks of the next. The level and medals have to be set
        // after this.
        TearDown();
        SetUp();
        level(c.playerLevel);
        medals(c.medalsHeld);
        if (c.showType == 1)
            score(c.rank, c.balance, c.shop);
        else
            honour(c.balance, c.shop);
        auto row = cell(c.showType, c.id);
        // Taken just before the click, so the checks measure what this one click sends.
        const auto before = sent().size();
        row->exchangeButtonClick();
        if (c.refusal.empty()) {
            ASSERT_EQ(sent().size(), before + 1) << c.name;
            // The shops use different commands but the same parameter, the row's own id.
            EXPECT_EQ(sent().back()["cmd"],
                      c.showType == 1 ? "arena.rankexchange" : "countrybattle.honourexchange")
                << c.name;
            EXPECT_EQ(sent().back()["params"], json({{"exchangeId", c.id}})) << c.name;
        } else {
            // A refusal is decided on the client: a toast appears and no command goes out.
            EXPECT_EQ(sent().size(), before) << c.name;
            ASSERT_FALSE(toasts().empty()) << c.name;
            EXPECT_EQ(toasts().back(), getlocal(c.refusal)) << c.name;
        }
    }
}

TEST_F(ArenaExchangeTest, TheExchangeReplyToastsSuccessOrShowsTheServersError) {
    score(45, 5000);
    auto row = cell(1, 1);
    row->exchangeButtonClick();
    answer();
    EXPECT_EQ(toasts().back(), getlocal("arena_exchange_success"));
    row->exchangeButtonClick();
    answer(json::object(), -3);
    // The exact error text is left open; it is enough that a newer toast has replaced the success
    // message.
    EXPECT_NE(toasts().back(), getlocal("arena_exchange_success"));
    EXPECT_FALSE(toasts().empty());
}

TEST_F(ArenaExchangeTest, TheLineAboveTheButtonAndTheRedPoint) {
    level(30);
    // Level 30, rank 10, no score and two purchases of row 11: one state that brings out a
    // different line in each of the rows below.
    score(10, 0, {{"11", 2}});
    auto levelRow = cell(1, 9);
    EXPECT_TRUE(shown(*levelRow, "needLevelTitleLabel"));
    EXPECT_FALSE(shown(*levelRow, "descInfoLabel"));
    // Row 9 asks for level 35, so at level 30 the level line takes the place of the info line.
    EXPECT_EQ(text(*levelRow, "needLevelTitleLabel"), getlocal("arena_needLevel", {35}));
    auto daily = cell(1, 11);
    // Two of the five daily purchases are used, which leaves 3 in the text.
    EXPECT_EQ(text(*daily, "descInfoLabel"), getlocal("arena_exchange_desc_today", {3}));
    auto earned = cell(1, 8);
    EXPECT_FALSE(shown(*earned, "descInfoLabel"));
    // Rank 10 just meets row 8's bound of 10. The reward costs nothing and is ready to take, so
    // the red point lights and no condition is shown.
    EXPECT_TRUE(shown(*earned, "exchange_cell_redPoint"));
    EXPECT_EQ(text(*earned, "scoreTitleLabel"), getlocal("arena_free_score"));
    // One place below the bound: the row now names the rank it needs and the red point goes out.
    score(11, 0);
    auto short_ = cell(1, 8);
    EXPECT_EQ(text(*short_, "descInfoLabel"), getlocal("error_player_rank_notEnough", {10}));
    EXPECT_FALSE(shown(*short_, "exchange_cell_redPoint"));
    // Rank 0 would pass a plain "at most 10" comparison, so an unranked player has to be handled
    // separately: no red point, and no rank line either.
    score(0, 0);
    auto unranked = cell(1, 8);
    EXPECT_FALSE(shown(*unranked, "descInfoLabel"));
    EXPECT_FALSE(shown(*unranked, "exchange_cell_redPoint"));
    auto priced = cell(1, 1);
    EXPECT_EQ(text(*priced, "scoreTitleLabel"), getlocal("arena_needScore", {1200}));
    auto honourRow = cell(2, 5);
    EXPECT_EQ(text(*honourRow, "descLabel"), getlocal("nowHonor_exchange_desc_5"));
    // An honour row states its price in honour, 10000 for row 5, where a score row uses the arena
    // wording.
    EXPECT_EQ(text(*honourRow, "scoreTitleLabel"), getlocal("countryBattle_needHonor", {10000}));
}

}  // namespace
}  // namespace arena_test

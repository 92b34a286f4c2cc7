// The arena screen: the change price, the bottom bar, the refusals, the ladder's rows and their order, the
// guide's freeze, the exchange badge, the rebuilds, the fight purchase and the sheets it frees.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ArenaFixture.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Misc.h"
#include "app/models/Notification.h"
#include "app/ui/arena/ArenaDialog.h"
#include "app/ui/arena/ArenaListViewCellUi.h"
#include "app/ui/commonDialog/CommonBuyTimesDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

namespace arena_test {
namespace {

using nlohmann::json;

// Checks the arena screen end to end: the model is filled, the screen is opened, and its labels,
// rows, toasts and sent commands are read back. Taps put commands in the queue, a scripted reply
// changes the model, and the screen picks the change up on later frames, so frames must run
// between a change and its check. The model, the guide step, the list flag and the stack of
// dialogs are shared state that outlives a single screen. By default the player is ranked 45
// behind four rivals supplied out of order, which gives the sorting something to do.
class ArenaDialogTest : public ArenaTest {
  protected:
    void SetUp() override {
        ArenaTest::SetUp();
        arena(45);
        rivals(json::array({playerRival(41), npcRival(3, 44), playerRival(40, "Osprey"), npcRival(8, 42)}));
    }
    std::shared_ptr<ArenaDialog> open() {
        auto dialog = BaseUi::make<ArenaDialog>();
        dialog->show();
        // Half a second of frames lets the screen settle, so callers look at a built list and not
        // at a half-opened dialog.
        runFor(0.5);
        return dialog;
    }
    static std::string text(BaseUi& screen, const char* label) {
        return screen.field<engine::Label>(label)->string();
    }
    static bool shown(BaseUi& screen, const char* node) { return screen.findField(node)->isVisible(); }
    // Takes a snapshot in the order of the screen's own cell map. The returned pointers keep the
    // cells alive, so a rebuilt row cannot reuse an old address and comparing two snapshots tells
    // whether the same objects are still in place. A cell that is gone gives a null entry.
    static std::vector<std::shared_ptr<ArenaListViewCellUi>> rows(ArenaDialog& dialog) {
        std::vector<std::shared_ptr<ArenaListViewCellUi>> cells;
        for (const auto& [place, cell] : dialog.rivalCells())
            cells.push_back(std::dynamic_pointer_cast<ArenaListViewCellUi>(cell.lock()));
        return cells;
    }
};

TEST_F(ArenaDialogTest, TheNextChangeShowsItsPriceOrTheFreeLine) {
    // Pairs of changes already made and the price of the next: none made is free, 1 costs 1, 6
    // costs 2, 11 costs 5 and 16 costs 10. The values 19 and 35 check that the price then stays at
    // 10.
    const std::pair<long long, long long> cases[] = {{0, 0},   {1, 1},   {6, 2},  {11, 5},
                                                     {16, 10}, {19, 10}, {35, 10}};
    for (const auto& [freshNum, price] : cases) {
        rivals(json::array(), freshNum);
        auto dialog = open();
        EXPECT_EQ(shown(*dialog, "costDiamond"), price > 0) << freshNum;
        EXPECT_EQ(shown(*dialog, "diamondIcon"), price > 0) << freshNum;
        EXPECT_EQ(shown(*dialog, "lbFreeLabel"), price == 0) << freshNum;
        if (price > 0) {
            EXPECT_EQ(text(*dialog, "costDiamond"), std::to_string(price)) << freshNum;
        } else {
            EXPECT_EQ(text(*dialog, "lbFreeLabel"), getlocal("arena_replactNumber"));
        }
        // Each price gets its own screen, so no label state carries over from the previous case.
        dialog->close();
    }
}

TEST_F(ArenaDialogTest, AChangeOfRivalsNeedsThePriceInGemsAndRedrawsWhenFreshNumMoves) {
    // Eleven changes made put the price at 5. The 4 gems below are one short and the 5 after them
    // are exactly enough, which fixes the comparison at the boundary.
    rivals(json::array({playerRival(41)}), 11);
    fill({{"user", {{"gem", 4}}}});
    auto dialog = open();
    ASSERT_TRUE(tap(*dialog, "changeButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("error_gemNotEnough")});
    // The gem check runs before the request, so a refusal never reaches the server.
    EXPECT_TRUE(commands().empty());

    fill({{"user", {{"gem", 5}}}});
    ASSERT_TRUE(tap(*dialog, "changeButton"));
    ASSERT_EQ(commands(), std::vector<std::string>{"arena.getranksection"});
    EXPECT_EQ(sent().back()["params"], json({{"isExchange", true}}));
    // The reply carries both the new rivals and the new count; 16 changes move the price from 5 to
    // 10.
    answer({{"jinjilist", {{"list", json::array({npcRival(5, 43), npcRival(6, 44)})}, {"freshNum", 16}}}});
    runFrames(2);
    EXPECT_EQ(rows(*dialog).size(), 3u) << "the new rivals and the own row";
    EXPECT_EQ(text(*dialog, "costDiamond"), "10");

    // A change made elsewhere while the screen is open redraws the price too.
    rivals(json::array(), 0);
    // No request is involved here: the open screen has to notice the changed count in the model by
    // itself.
    runFrames(2);
    EXPECT_TRUE(shown(*dialog, "lbFreeLabel"));
}

TEST_F(ArenaDialogTest, TheLadderIsSortedByRankWithTheOwnRowAndAlternatingSides) {
    auto dialog = open();
    auto cells = rows(*dialog);
    ASSERT_EQ(cells.size(), 5u);
    // The four rivals were filled in as 41, 44, 40, 42; the own row takes its place by rank and is
    // not simply appended.
    const long long ranks[] = {40, 41, 42, 44, 45};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        ASSERT_NE(cells[i], nullptr);
        EXPECT_EQ(cells[i]->cellInfoRank(), ranks[i]);
        EXPECT_EQ(cells[i]->flipText(), i % 2 == 0 ? "left" : "right") << i;
        // The arrow is hidden on the last row only: for five rows, i = 3 still shows it and i = 4
        // does not.
        EXPECT_EQ(cells[i]->sideNode("Arrow")->isVisible(), i + 1 < cells.size()) << i;
    }
    EXPECT_TRUE(cells.back()->isMyCell());
    EXPECT_EQ(cells.back()->cellInfoName(), "Admiral");
    // The own line-up's ship of the highest slot that holds one (slot 3; slot 4's ship is not owned).
    EXPECT_EQ(dynamic_cast<engine::Label*>(cells.back()->sideNode("ShipName"))->string(),
              getlocal("tank11300") + "+2");
    // The inner container's y runs from a negative value at the top of the list to 0 at its end,
    // where the own row of this ladder sits.
    EXPECT_EQ(dialog->listView()->innerContainerPosition().y, 0) << "opened at the end of the list";
    EXPECT_TRUE(dialog->listView()->isTouchEnabled());
}

TEST_F(ArenaDialogTest, DuringAGuideStepTheListOpensAtFortyPercentAndOnlyItsRowsAnswer) {
    Misc::instance().setLeadNextTo(27);
    auto dialog = open();
    ListView& list = *dialog->listView();
    // The offset that shows the top of the list: view height minus content height. It is negative
    // only when the content overflows, and the assertion below guards that, since the 40 %
    // position would mean nothing otherwise.
    const double lowest = list.contentSize().height - list.innerContainerSize().height;
    ASSERT_LT(lowest, 0);
    // Scrolled 40 % down from the top leaves 60 % of the offset. With a view of 500 and content of
    // 1000, for example, the top is -500 and this position is -300.
    EXPECT_NEAR(list.innerContainerPosition().y, lowest * 0.6, 0.5);
    // The list itself stops taking touches and the global flag is raised instead, so it cannot
    // scroll away while its rows still answer.
    EXPECT_FALSE(list.isTouchEnabled());
    EXPECT_TRUE(listViewGlobalTouchBegin);
    auto cells = rows(*dialog);
    // The third row is the one in view at 40 %.
    ASSERT_TRUE(tap(*cells[2], "actionButton"));
    EXPECT_NE(BaseDialog::topDialog(), dialog) << "the row still opens its confirmation";
}

TEST_F(ArenaDialogTest, TheBottomBarFollowsTheModelAndAnUnrankedPlayerIsRefused) {
    auto dialog = open();
    EXPECT_EQ(text(*dialog, "currentRankTitleLabel"), "45");
    EXPECT_EQ(text(*dialog, "currentScoreLabel"), getlocal("arena_currentScore") + ":3000");
    EXPECT_EQ(text(*dialog, "leftNumTitleLabel"), getlocal("arena_leftNum") + "5");

    arena(0);
    // The bar is read after more than a second, so it may refresh on a slower beat than the
    // frames.
    runFor(1.5);
    EXPECT_EQ(text(*dialog, "currentRankTitleLabel"), "0");
    // An unranked player gets a bare 0, without the caption that precedes the score of a ranked
    // one.
    EXPECT_EQ(text(*dialog, "currentScoreLabel"), "0");
    ASSERT_TRUE(tap(*dialog, "changeButton"));
    ASSERT_TRUE(tap(*dialog, "buyButton"));
    const std::string refusal = getlocal("buildingNotOpenTip5", {12});
    // Both buttons refuse with the same text, one toast for each tap, and neither sends a command.
    EXPECT_EQ(toasts(), (std::vector<std::string>{refusal, refusal}));
    EXPECT_TRUE(commands().empty());
}

TEST_F(ArenaDialogTest, BuyingFightsOffersTheVipAllowanceLeft) {
    // Four fights are already bought. The stepper offers 6 more, which puts the allowance at 10
    // for this player.
    arena(45, 0, 4);
    auto dialog = open();
    ASSERT_TRUE(tap(*dialog, "buyButton"));
    runFor(0.5);
    auto stepper = std::dynamic_pointer_cast<CommonBuyTimesDialog>(BaseDialog::topDialog());
    ASSERT_NE(stepper, nullptr);
    EXPECT_EQ(stepper->stepper().params().limit, 6);
    EXPECT_EQ(stepper->stepper().params().price, 15);
    ASSERT_TRUE(tap(*stepper, "okButton"));
    ASSERT_EQ(commands(), std::vector<std::string>{"arena.buyarenanum"});
    EXPECT_EQ(sent().back()["params"], json({{"buyNum", 1}}));
    answer({}, 3);
    EXPECT_EQ(BaseDialog::topDialog(), stepper) << "a refusal leaves the stepper open";
    // The same stepper can be confirmed again after the refusal, and only the accepted purchase
    // closes it.
    ASSERT_TRUE(tap(*stepper, "okButton"));
    answer({{"arena", {{"info", {{"rank", 45}, {"num", 1}, {"bjn", 5}}}}}});
    EXPECT_EQ(BaseDialog::topDialog(), dialog);
    EXPECT_EQ(toasts().back(), getlocal("shop_buySuccess"));

    // Bought past the allowance: nothing left, never a limit below 0.
    arena(45, 0, 14);
    ASSERT_TRUE(tap(*dialog, "buyButton"));
    stepper = std::dynamic_pointer_cast<CommonBuyTimesDialog>(BaseDialog::topDialog());
    ASSERT_NE(stepper, nullptr);
    EXPECT_EQ(stepper->stepper().params().limit, 0);
    // Closed by hand because nothing was bought; otherwise it would stay on top for the next tap.
    stepper->close();

    fill({{"user", {{"vip", 0}}}});
    ASSERT_TRUE(tap(*dialog, "buyButton"));
    EXPECT_EQ(toasts().back(), getlocal("error_vipNotEnough"));
}

TEST_F(ArenaDialogTest, TheExchangeBadgeShowsARankRewardWaiting) {
    struct Case {
        long long rank;
        json shop;
        bool lit;
    };
    // At rank 150 the badge goes out once rows 3 to 6 are taken, so the remaining rank rewards ask
    // for a better rank. Rank 1500 earns none, and rank 0 means unranked, not best.
    const Case cases[] = {
        {150, json::object(), true},
        {150, json{{"3", 1}, {"4", 1}, {"5", 1}, {"6", 1}}, false},
        {1500, json::object(), false},
        {0, json::object(), false},
    };
    for (const Case& c : cases) {
        arena(c.rank, 5, 0, c.shop);
        auto dialog = open();
        EXPECT_EQ(shown(*dialog, "exchange_redPoint"), c.lit) << c.rank << " " << c.shop;
        dialog->close();
    }
}

TEST_F(ArenaDialogTest, AWonFightOrAMovedRankRebuildsTheLadder) {
    auto dialog = open();
    const auto before = rows(*dialog);
    runFrames(3);
    // Compares cell objects, not their contents, so a rebuild that drew identical rows would fail
    // here too.
    EXPECT_EQ(rows(*dialog), before) << "nothing changed: no rebuild";

    // A lost fight: the rows stay, the bar follows the model.
    arena(45, 4);
    runFor(1.5);
    EXPECT_EQ(rows(*dialog), before);
    EXPECT_EQ(text(*dialog, "leftNumTitleLabel"), getlocal("arena_leftNum") + "4");

    // A won fight raises the list flag and lifts the rank.
    rivals(json::array({playerRival(44), npcRival(3, 46)}));
    arena(42, 3);
    Notification::instance().setArenaListChange(true);
    runFrames(2);
    auto after = rows(*dialog);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after.front()->cellInfoRank(), 42);
    EXPECT_TRUE(after.front()->isMyCell());
    // Reading the flag has to clear it, or the ladder would be rebuilt on every following frame.
    EXPECT_FALSE(Notification::instance().getArenaListChange()) << "the flag is read once";
}

TEST_F(ArenaDialogTest, ClosingFreesTheWeatherSheetsAndLaterRepliesTouchNothing) {
    auto dialog = open();
    // Counts the recorded cache calls with the given prefix that mention the weather sheets, so
    // loads and releases can be compared.
    const auto weather = [this](const char* prefix) {
        std::size_t n = 0;
        for (const std::string& call : cache->callsOf(prefix))
            n += call.find("sunny_weather") != std::string::npos;
        return n;
    };
    EXPECT_EQ(weather("sheet+ "), 2u);
    // Leaves a change request waiting, so its reply lands after the screen has closed.
    ASSERT_TRUE(tap(*dialog, "changeButton"));
    dialog->close();
    runFor(0.5);
    EXPECT_EQ(weather("sheet- "), 2u);
    answer({{"jinjilist", {{"list", json::array()}, {"freshNum", 2}}}});
    runFrames(2);
    // The reply has an empty list, so a rebuild would leave just the own row. Five entries show
    // that the closed screen ignored it.
    EXPECT_TRUE(dialog->rivalCells().size() == 5u) << "the closed screen's rows were not rebuilt";
}

TEST_F(ArenaDialogTest, TheRankingAndTheFightLogOpenWithTheirReplies) {
    auto dialog = open();
    std::vector<std::pair<std::string, json>> opened;
    for (const char* name : {"RankDialog", "ArenaFightLogDialog"})
        engine::ClassRegistry::instance().add<BaseUi>(name, [&opened, name](const json& args) {
            opened.emplace_back(name, args);
            return std::static_pointer_cast<BaseUi>(BaseUi::make<testing_support::NamedDialog>(name));
        });
    ASSERT_TRUE(tap(*dialog, "rankButton"));
    ASSERT_EQ(commands().back(), "rank.gettopfiftyrank");
    answer({{"list", json::array()}});
    ASSERT_TRUE(tap(*dialog, "viewLogButton"));
    ASSERT_EQ(commands().back(), "arena.arenalog");
    answer({{"log", json::array()}});
    ASSERT_EQ(opened.size(), 2u);
    // Arguments are positional: a number, a title and the reply's data. The ranking passes null as
    // its title, the fight log its own text.
    EXPECT_EQ(opened[0].second, json::parse(R"([1, null, {"list": []}])"));
    EXPECT_EQ(opened[1].second, json::array({1, getlocal("arena_viewlog"), {{"log", json::array()}}}));
}

TEST_F(ArenaDialogTest, ASecondTapBeforeTheReplyOpensOneBoardAndARefusalNone) {
    auto dialog = open();
    int boards = 0;
    engine::ClassRegistry::instance().add<BaseUi>("RankDialog", [&boards](const json&) {
        ++boards;
        return std::static_pointer_cast<BaseUi>(BaseUi::make<testing_support::NamedDialog>("RankDialog"));
    });
    const std::size_t before = commands().size();
    ASSERT_TRUE(tap(*dialog, "rankButton"));
    // Calls the handler directly, so it is the command queue that drops the request and not
    // something in the way taps are delivered.
    dialog->rankButtonClick();
    EXPECT_EQ(commands().size(), before + 1) << "the queued command drops the second";
    answer({{"list", json::array()}});
    runFrames(2);
    EXPECT_EQ(boards, 1);
    // With the first reply in, the button can ask again; this time the negative code must keep the
    // board closed, so the count stays at 1.
    dialog->rankButtonClick();
    answer(json::object(), -1);
    runFrames(2);
    EXPECT_EQ(boards, 1);
}

}  // namespace
}  // namespace arena_test

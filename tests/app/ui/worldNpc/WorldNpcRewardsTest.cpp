// The battle's reward box (its kinds, its only way out and onExit once), the damage ranking with the
// player's own row and the rank-reward list.

#include <gtest/gtest.h>

#include "WorldNpcFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/worldBaseCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/worldNpc/WorldNpcGetRewardDialog.h"
#include "app/ui/worldNpc/WorldNpcRankDialog.h"
#include "app/ui/worldNpc/WorldNpcRewardDialog.h"

namespace world_npc_test {
namespace {

using nlohmann::json;

// Both the reward box and the ranking are tested on this fixture. Google Test builds a fresh
// fixture for each test, so the exit counter starts from zero in each one.
class WorldNpcRewardsTest : public WorldNpcTest {
  protected:
    // The callback captures the fixture, so each run of the box's exit handler adds one to the
    // shared counter. The box is returned as a shared pointer, which lets a test go on questioning
    // it after it has closed.
    std::shared_ptr<WorldNpcGetRewardDialog> openBox(const json& params) {
        auto box = BaseUi::make<WorldNpcGetRewardDialog>(params, [this] { ++exits; });
        box->show();
        runFor(1);
        return box;
    }
    int exits = 0;
};

TEST_F(WorldNpcRewardsTest, TheBoxShowsEachKindWithItsRewardsAndTheDamageLineForTypesTwoAndFour) {
    struct Case {
        json params;
        std::size_t cells;
        bool info;
        std::string boss;
        const char* heading;  // a fight without a kill heads the kill reward as still to be won
    };
    // The cell count follows the reward string: "3_100|4_5" splits at the bar into two cells, and
    // an empty string gives none. The boss line reads "0" both when PName is the number 0 and when
    // it is absent, as the second and third rows show. Type 4 alone takes the kill reward heading
    // here.
    const std::vector<Case> cases = {
        {{{"title", "Sunk"}, {"types", 1}, {"reward", worldBaseCfg::killgift()}},
         3,
         false,
         "",
         "worldNpc_rewardTitle"},
        {{{"title", "Fight"},
          {"types", 4},
          {"reward", worldBaseCfg::killgift()},
          {"dps", 5400},
          {"PName", 0}},
         3,
         true,
         "0",
         "worldNpc_killRewardTitle"},
        {{{"title", "Fight"}, {"types", 4}, {"reward", ""}, {"dps", 5400}},
         0,
         true,
         "0",
         "worldNpc_killRewardTitle"},
        {{{"title", "Alliance"},
          {"types", 2},
          {"reward", "3_100|4_5"},
          {"dps", 800},
          {"PName", "Kraken Lv.3"}},
         2,
         true,
         "Kraken Lv.3",
         "worldNpc_rewardTitle"},
    };
    for (const auto& c : cases) {
        auto box = openBox(c.params);
        EXPECT_EQ(text(*box, "titleLabel"), c.params["title"].get<std::string>());
        EXPECT_EQ(text(*box, "rewardTitleLabel"), getlocal(c.heading)) << c.params.dump();
        auto* list = listIn(*box, "listViewPanel");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->cells().size(), c.cells) << c.params.dump();
        EXPECT_EQ(box->findField("infoPanel")->isVisible(), c.info) << c.params.dump();
        if (c.info) {
            // dump() turns the number 5400 into the text "5400", the form in which the expected
            // line takes it.
            EXPECT_EQ(text(*box, "damageLabel"), getlocal("worldNpc_rewardDamage", {c.params["dps"].dump()}));
            EXPECT_EQ(text(*box, "bossLabel"), getlocal("worldNpc_rewardBoss", {c.boss}));
        }
        // An empty reward must not leave a blank list: the list's own message has to exist, carry
        // the no-reward text and be visible.
        if (c.cells == 0) {
            ASSERT_NE(list->emptyMessageUi(), nullptr);
            EXPECT_EQ(list->emptyMessageUi()->string(), getlocal("worldNpc_noReward"));
            EXPECT_TRUE(list->emptyMessageUi()->isVisible());
        }
        // Each box is closed before the next one opens. The four closings add up to the four exits
        // expected after the loop, so a handler that ran twice or not at all would show there.
        box->okButtonClick();
        runFrames(1);
    }
    EXPECT_EQ(exits, 4);
}

TEST_F(WorldNpcRewardsTest, OnlyOkOrTheBackKeyClosesTheBoxAndOnExitRunsOnce) {
    auto box = openBox({{"title", "Sunk"}, {"types", 1}, {"reward", worldBaseCfg::killgift()}});
    touch.tapAt({5, 5});
    runFrames(2);
    EXPECT_TRUE(box->isRunning()) << "a tap outside the box does nothing";
    EXPECT_EQ(exits, 0);

    BaseDialog::androidKeyBack();
    runFrames(1);
    EXPECT_FALSE(box->isRunning());
    EXPECT_EQ(exits, 1) << "the back key takes OK's path";
    // The box is already closed but still held here, so its handler can be called directly. The
    // count must stay at 1, which shows that a second OK does not run the exit callback again.
    box->okButtonClick();
    EXPECT_EQ(exits, 1);

    // The counter carries on from the first box, so one real tap on OK brings it from 1 to 2.
    auto again = openBox({{"title", "Sunk"}, {"types", 1}, {"reward", ""}});
    ASSERT_TRUE(tap(*again, "okButton"));
    runFrames(1);
    EXPECT_EQ(exits, 2);
}

TEST_F(WorldNpcRewardsTest, TheRankingListsTheRecordsRowsAndFillsTheOwnRowFromThePlayersRank) {
    // No record is set before this first ranking, so it shows the unranked state: a text in the
    // first column, blanks in the other three and no rows.
    auto empty = BaseUi::make<WorldNpcRankDialog>();
    empty->show();
    runFrames(2);
    EXPECT_EQ(text(*empty, "myrankLabel1"), getlocal("norank"));
    for (const char* label : {"myrankLabel2", "myrankLabel3", "myrankLabel4"})
        EXPECT_EQ(text(*empty, label), "");
    EXPECT_TRUE(listIn(*empty, "listviewPanel")->cells().empty());
    EXPECT_EQ(text(*empty, "rankingLabel4"), getlocal("level"));
    EXPECT_LT(empty->findField("rankingLabel4")->position().x,
              empty->findField("rankingLabel3")->position().x)
        << "the header's third column is label 4";
    EXPECT_FALSE(empty->findField("mylabelPanelForServerBattle")->isVisible());
    empty->close();

    // The third entry has only a rank and a name, and the list is expected to leave it out, giving
    // two cells from three entries. Rank 2 matches the Nemo entry, so the own row reads 2, Nemo,
    // 55 and the shortened form of 90000.
    setRecord({{"rank", 2}, {"ranklist", {{1, "Ada", 60, 250000}, {2, "Nemo", 55, 90000}, {3, "Cy"}}}});
    auto ranking = BaseUi::make<WorldNpcRankDialog>();
    ranking->show();
    runFrames(2);
    EXPECT_EQ(listIn(*ranking, "listviewPanel")->cells().size(), 2u);
    EXPECT_EQ(text(*ranking, "myrankLabel1"), "2");
    EXPECT_EQ(text(*ranking, "myrankLabel2"), "Nemo");
    EXPECT_EQ(text(*ranking, "myrankLabel3"), "55");
    EXPECT_EQ(text(*ranking, "myrankLabel4"), utilsNumTranslateThousand(90000));
    ASSERT_TRUE(tap(*ranking, "rewardButton"));
    runFrames(2);
    // The ranking opens the reward list itself, so the test has no pointer to it and looks it up
    // by its class name.
    auto rewards = BaseDialog::getDialogForName("WorldNpcRewardDialog");
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(listIn(*rewards, "listViewPanel")->cells().size(), 11u);
}

}  // namespace
}  // namespace world_npc_test

// The country wars' ranking: which ranking opens by default, the request of each, the own row of either war
// (flagged or found by uid, the last match staying), the rows of both cells, an empty reply, a reply after
// closing and the reward button.

#include <gtest/gtest.h>

#include "WarMapScreenTest.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/countryBattle/CountryBattleRankDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;
using Dialog = CountryBattleRankDialog;

class CountryBattleRankDialogTest : public testing_support::WarMapScreenTest {
  protected:
    void SetUp() override {
        WarMapScreenTest::SetUp();
        // The last rankings carry a uid in each row, and "777" is the one the tests mark as the
        // player's.
        Player::instance().set("uid", "777");
        // Records the arguments and returns a plain named dialog, so the reward button has
        // something real to open.
        engine::ClassRegistry::instance().add<BaseUi>("ContestRewardUi", [this](const json& args) {
            rewards.push_back(args);
            return std::static_pointer_cast<BaseUi>(
                BaseUi::make<testing_support::NamedDialog>("ContestRewardUi"));
        });
    }
    // Sets the start times of the peak war; the default ranking depends on them and on the clock.
    static void peakStarts(const json& starts) {
        ModelCenter::instance().fill({{"gcountrybattle", {{"activest", starts}}}});
    }
    // A value left out reaches the dialog as nullopt, which makes it choose the war or the ranking
    // itself.
    std::shared_ptr<Dialog> open(std::optional<int> type = std::nullopt,
                                 std::optional<int> ranking = std::nullopt) {
        auto dialog = BaseUi::make<Dialog>(type, ranking);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // Replies to the request under the given key, then runs half a second of frames so that the
    // list can build its rows before they are read.
    void answerRows(const char* key, const json& rows) {
        answer({{key, rows}});
        runFor(0.5);
    }
    static std::string text(BaseUi& ui, const std::string& label) {
        return ui.field<engine::Label>(label)->string();
    }
    // The place is the position in the list, counted from 1, and not the rank: a row of rank 7 can
    // stand at place 2. Gives null while no cell is registered there. The registry holds weak
    // pointers, so the result is usable only as long as the list keeps the cell.
    static BaseUi* row(Dialog& dialog, int place) {
        const auto* cells = dialog.userFieldAs<FieldPath::Cells>(Dialog::kCellsField);
        if (!cells || !cells->count(place)) return nullptr;
        return dynamic_cast<BaseUi*>(cells->at(place).lock().get());
    }
    // Counts the entries of the list itself, which has to be the first child of its panel.
    static std::size_t rows(Dialog& dialog) {
        return dynamic_cast<ListView*>(dialog.field("listviewPanel")->children().front().get())
            ->cells()
            .size();
    }

    std::vector<json> rewards;
};

TEST_F(CountryBattleRankDialogTest, OpensTheCurrentPeakRankingOnlyWhileAPeakWarRuns) {
    // A peak war runs for 1800 seconds with both ends included: start and start + 1800 open the
    // current ranking, one second before or after opens the last one. War 1 and a missing type
    // open the last ranking even ten seconds into a peak war.
    const double start = now - 100;
    struct Case {
        std::optional<int> type;
        double at;
        int ranking;
        const char* command;
    } cases[] = {{2, start, 1, "gcountrybattle.getactiverank"},
                 {2, start + 1800, 1, "gcountrybattle.getactiverank"},
                 {2, start + 1801, 2, "gcountrybattle.getlastrank"},
                 {2, start - 1, 2, "gcountrybattle.getlastrank"},
                 {1, start + 10, 2, "gcountrybattle.getlastrank"},
                 {std::nullopt, start + 10, 2, "gcountrybattle.getlastrank"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at - start);
        // Clock and start times are set before the dialog is made, because it picks its default
        // ranking on opening.
        setClock(c.at);
        peakStarts({start});
        auto dialog = open(c.type);
        EXPECT_EQ(dialog->countryType(), c.type.value_or(1)) << "the controller's war when none is given";
        EXPECT_EQ(dialog->showCurrentRank(), c.ranking);
        EXPECT_EQ(commands().back(), c.command);
        answerRows("activeData", json::array());
        dialog->close();
        runFrames(1);
    }
    // The current ranking of war 1 is reached only by asking for it, and it has a command of its
    // own without the leading g.
    open(1, 1);
    EXPECT_EQ(commands().back(), "countrybattle.getactiverank");
}

TEST_F(CountryBattleRankDialogTest, ThePeakWarsOwnRowIsFlaggedInTheCurrentRankingAndByUidInTheLast) {
    auto current = open(2, 1);
    // Before any reply the own row holds its starting values: no rank, a dash in place of the camp
    // icon, the player's name and zero wins.
    EXPECT_EQ(text(*current, "txtServerRank"), getlocal("norank"));
    EXPECT_FALSE(current->field("spCampIcon")->isVisible());
    EXPECT_EQ(text(*current, "txtUnknowCountry"), "\u2014--");
    EXPECT_EQ(text(*current, "txtServerName"), "Mara");
    EXPECT_EQ(text(*current, "txtServerWinNum"), "0");
    EXPECT_EQ(text(*current, "rankingLabel2"), getlocal("loe_rank_lable_title2"));
    EXPECT_EQ(text(*current, "rankingLabel4"), getlocal("countryBattleTop_RankingTitle2"));
    EXPECT_TRUE(current->field("mylabelPanelForServerBattle")->isVisible());
    EXPECT_FALSE(current->field("mylabelPanel")->isVisible());
    // The fourth value flags the player's row. Two rows carry it here, so the later one overwrites
    // the rank 2 and score 1234567 of the earlier.
    answerRows("activeRank", json::array({json::array({1, "Ann", 2500000, false, 4, 1}),
                                          json::array({2, "Mara", 1234567, true, 9, 3}),
                                          json::array({3, "Mara", 99, true, 9, 2})}));
    EXPECT_EQ(text(*current, "txtServerRank"), "3") << "the last flagged row stays";
    EXPECT_EQ(text(*current, "txtServerWinNum"), "99");
    EXPECT_TRUE(current->field("spCampIcon")->isVisible());
    EXPECT_FALSE(current->field("txtUnknowCountry")->isVisible());
    ASSERT_NE(row(*current, 1), nullptr);
    EXPECT_EQ(text(*row(*current, 1), "txtName"), "Ann");
    EXPECT_EQ(text(*row(*current, 1), "txtWinNum"), utilsNumTranslateThousand(2500000));
    current->close();
    runFrames(1);

    auto last = open(2, 2);
    // In the last ranking the fourth value is a uid, so Ann's "12" must not be taken for a set
    // flag; only "777" matches the player.
    answerRows("activeData", json::array({json::array({1, "Ann", 900, "12", 4, 1}),
                                          json::array({7, "Mara", 1234567, "777", 9, 3})}));
    EXPECT_EQ(text(*last, "txtServerRank"), "7");
    EXPECT_EQ(text(*last, "txtServerName"), "Mara");
    EXPECT_EQ(text(*last, "txtServerWinNum"), "1234567") << "as received";
    // The same score has two forms: the own row prints the raw number, the list cell the
    // translated one.
    EXPECT_EQ(text(*row(*last, 2), "txtWinNum"), utilsNumTranslateThousand(1234567)) << "the large form";
    EXPECT_EQ(text(*row(*last, 2), "txtRank"), "7");
}

TEST_F(CountryBattleRankDialogTest, TheCampBattleShowsRankNameLevelAndScoreAndTakesTheLastFlaggedRow) {
    auto dialog = open(1, 1);
    EXPECT_TRUE(dialog->field("mylabelPanel")->isVisible());
    EXPECT_EQ(text(*dialog, "myrankLabel1"), getlocal("norank"));
    // Label 4 heads the level and label 3 the score, so the numbers of the headings do not follow
    // the order of the labels in the rows.
    const char* headings[][2] = {{"rankingLabel1", "countryBattleTop_RankingTitle1"},
                                 {"rankingLabel2", "countryBattleTop_RankingTitle2"},
                                 {"rankingLabel4", "level"},
                                 {"rankingLabel3", "countryBattleTop_RankingTitle3"}};
    for (const auto& [label, key] : headings)
        EXPECT_EQ(text(*dialog, label), getlocal(key)) << label;
    // A row arrives as rank, name, score, flag, level, but is shown as rank, name, level, score;
    // Mara's 1200 and 41 therefore change places. Bo's flag is the number 0, which counts as not
    // set, so the row after hers does not replace it.
    answerRows("activeRank",
               json::array({json::array({1, "Ann", 2500000, false, 44}),
                            json::array({2, "Mara", 1200, true, 41}), json::array({3, "Bo", 1100, 0, 40})}));
    const char* own[] = {"2", "Mara", "41", "1200"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(*dialog, "myrankLabel" + std::to_string(i + 1)), own[i]);
    ASSERT_EQ(rows(*dialog), 3u);
    BaseUi* first = row(*dialog, 1);
    ASSERT_NE(first, nullptr);
    const std::string cell[] = {"1", "Ann", "44", utilsNumTranslateThousand(2500000)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(*first, "rankingLabel" + std::to_string(i + 1)), cell[i]);
    EXPECT_DOUBLE_EQ(first->contentSize().width, 607);
    EXPECT_DOUBLE_EQ(first->contentSize().height, 50);
    dialog->close();
    runFrames(1);

    // The last ranking, the peak war's also here, finds the player by uid, not by a set fourth value.
    auto last = open(1, 2);
    // Each fourth value here is set, and Bo's row comes last. Reading them as flags would end on
    // rank 6, whereas the match by uid gives 5.
    answerRows("activeData", json::array({json::array({1, "Ann", 900, 12, 4, 1}),
                                          json::array({5, "Mara", 700, "777", 9, 3}),
                                          json::array({6, "Bo", 600, 31, 2, 2})}));
    EXPECT_EQ(text(*last, "myrankLabel1"), "5");
    EXPECT_EQ(text(*last, "myrankLabel2"), "Mara");
}

TEST_F(CountryBattleRankDialogTest, AnEmptyOrLateReplyLeavesTheStartingRow) {
    auto empty = open(2, 1);
    // An empty array is a valid reply: the list has no cells and the own row keeps its starting
    // rank.
    answerRows("activeRank", json::array());
    EXPECT_EQ(rows(*empty), 0u);
    EXPECT_EQ(text(*empty, "txtServerRank"), getlocal("norank"));
    empty->close();
    runFrames(1);

    auto late = open(2, 1);
    // The test keeps its pointer after closing, so the labels can still be read once the late
    // reply has come.
    late->close();
    runFrames(1);
    // This row is flagged and would set rank 2 in an open dialog, so an unchanged label proves
    // that the reply was ignored.
    answerRows("activeRank", json::array({json::array({2, "Mara", 5, true, 9, 3})}));
    EXPECT_EQ(text(*late, "txtServerRank"), getlocal("norank"));
    EXPECT_EQ(rows(*late), 0u);
}

TEST_F(CountryBattleRankDialogTest, TheRewardButtonOpensTheRewardsOfItsWar) {
    for (int type : {1, 2}) {
        auto dialog = open(type, 1);
        answerRows("activeRank", json::array());
        ASSERT_TRUE(tap(*dialog, "rewardButton"));
        dialog->close();
        runFrames(1);
    }
    // War 1 asks for the rewards with 2 and war 2 with 4, so the war's own number is not what is
    // passed on.
    EXPECT_EQ(rewards, (std::vector<json>{{2}, {4}}));
}

}  // namespace

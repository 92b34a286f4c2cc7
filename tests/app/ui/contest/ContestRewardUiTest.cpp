// The rank-reward list: the band captions, the camp battle's thirteen rows, the peak war's bracket pages
// and its own-bracket line, the rows of a band's rewards and the lists of the two activities.

#include <gtest/gtest.h>

#include "ContestScreenTest.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/contest/ContestRewardCellUi.h"
#include "app/ui/contest/ContestRewardUi.h"

namespace {

using nlohmann::json;

// Opens the reward list for the activity its type selects and reads the built rows back. The camp
// battle (2) and the peak war (4) take their bands from GameConfigStore, the peak war by way of a
// bracket whose reward field names the band table. The other lists read ActivityCfg: the run
// without a type shows limtank and type 3 shows parade. The peak war uses its own list view and
// pager, so the tests read listviewForLegend there and listView elsewhere. A row's ui belongs to
// its cell, so the pointers from rows() hold only while the dialog lives.
class ContestRewardUiTest : public testing_support::ContestScreenTest {
  protected:
    std::shared_ptr<ContestRewardUi> list(std::optional<int> type) {
        auto dialog = BaseUi::make<ContestRewardUi>(type);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // Every row of the list, built.
    static std::vector<ContestRewardCellUi*> rows(ListView* view) {
        std::vector<ContestRewardCellUi*> built;
        // A peak war without brackets never creates its list view, and the helper then reports no
        // rows.
        if (!view) return built;
        for (const auto& holder : view->cells()) {
            auto* cell = dynamic_cast<ListViewCell*>(holder.get());
            // The cell's ui is fetched right after this, so it must be loaded first. Calling it
            // again on a loaded cell has to be harmless, since captions() and rows() may both run
            // over one list.
            cell->uiLoad();
            auto* row = dynamic_cast<ContestRewardCellUi*>(cell->ui());
            row->fastTick(0);
            built.push_back(row);
        }
        return built;
    }
    static std::vector<std::string> captions(ListView* view) {
        std::vector<std::string> texts;
        for (auto* row : rows(view))
            texts.push_back(text(*row, "rankingLable"));
        return texts;
    }
    // The title sits in the nested commonNewUi, so it is read from there and not from the dialog.
    std::string frameTitle(ContestRewardUi& dialog) {
        return text(*dynamic_cast<BaseUi*>(dialog.findField("commonNewUi")), "dialogTitleLabel");
    }
    static void brackets(const json& battlelevel) {
        GameConfigStore::instance().set("globalCountryMapActiveCfg", "battlelevel", battlelevel);
    }
    // rankUp is the better rank and so the smaller number: band(6, 10) covers ranks 6 to 10.
    // Callers that care about the rewards pass their own gift, whose entries are separated by "|".
    static json band(int up, int down, const std::string& gift = "3_1000") {
        return {{"rankUp", up}, {"rankDown", down}, {"gift", gift}};
    }
};

TEST_F(ContestRewardUiTest, CaptionsABandByItsRanks) {
    struct Case {
        long long up, down;
        bool campRow;
        // The open-ended form is tested before the single rank, so 10000 to 10000 reads as an end
        // band although both ranks are equal. It starts at a lower bound of 10000: 201 to 9999 is
        // still a plain range. Ranks 0 and 0 mean the camp reward only when campRow is set;
        // otherwise they are captioned as rank 0.
        std::string caption;
    } cases[] = {
        {3, 3, true, getlocal("limtankrankingnum", {3})},
        {6, 10, true, getlocal("limtankrankingnums", {6, 10})},
        {201, 9999, true, getlocal("limtankrankingnums", {201, 9999})},
        {201, 10000, true, getlocal("rankEndFont", {201})},
        {10000, 10000, true, getlocal("rankEndFont", {10000})},
        {0, 0, true, getlocal("buffFont_contest")},
        {0, 0, false, getlocal("limtankrankingnum", {0})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContestRewardCellUi::bandCaption(c.up, c.down, c.campRow), c.caption)
            << c.up << "-" << c.down;
}

TEST_F(ContestRewardUiTest, TheCampBattleListsItsTwelveBandsAndThenTheCampReward) {
    auto dialog = list(2);
    EXPECT_EQ(frameTitle(*dialog), getlocal("limtankrewardtitle"));
    EXPECT_EQ(text(*dialog, "infoLabel"), getlocal("contestReward_info"));
    // These nodes serve the peak war's paged list, so the camp battle must hide them.
    for (const char* hidden : {"listviewForLegend", "panelForLegend", "txtInfoForLegend"})
        EXPECT_FALSE(dialog->field(hidden)->isVisible()) << hidden;
    // Five single ranks, six ranges and one open end make the twelve bands; the camp reward
    // follows as the thirteenth row.
    std::vector<std::string> expected;
    for (int rank = 1; rank <= 5; ++rank)
        expected.push_back(getlocal("limtankrankingnum", {rank}));
    for (auto [up, down] : {std::pair{6, 10}, {11, 20}, {21, 50}, {51, 80}, {81, 120}, {121, 200}})
        expected.push_back(getlocal("limtankrankingnums", {up, down}));
    expected.push_back(getlocal("rankEndFont", {201}));
    expected.push_back(getlocal("buffFont_contest"));
    EXPECT_EQ(captions(dialog->listView()), expected);
    EXPECT_EQ(rows(dialog->listView()).back()->params().value()["gift"], "3_300000|1_2_1076");
}

TEST_F(ContestRewardUiTest, ABandShowsItsRewardsInOrderWithoutScrolling) {
    // Replaces the whole reward table by one band with five gifts.
    GameConfigStore::instance().set("countryMapActiveCfg", "rewards",
                                    {{"1", band(1, 1, "3_100|3_200|3_300|3_400|3_500")}});
    auto dialog = list(2);
    auto built = rows(dialog->listView());
    // One row is the configured band; the other is the camp reward, which is added whatever the
    // table holds.
    ASSERT_EQ(built.size(), 2u);
    auto* items = dynamic_cast<ListView*>(built.front()->field("rewardView")->children().front().get());
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->cells().size(), 5u);
    EXPECT_EQ(items->cellWidth(), 130);
    // With touch off, the inner list of rewards does not scroll.
    EXPECT_FALSE(items->isTouchEnabled());
}

TEST_F(ContestRewardUiTest, ThePeakWarOpensOnTheOwnBracketAndPagesToTheEnds) {
    // The brackets join without gaps, which lets the cases below test both sides of the border at
    // 49 and 50.
    brackets({{"1", {{"levelDown", 40}, {"levelUp", 49}, {"reward", "rewards1"}}},
              {"2", {{"levelDown", 50}, {"levelUp", 79}, {"reward", "rewards2"}}},
              {"3", {{"levelDown", 80}, {"levelUp", 100}, {"reward", "rewards3"}}}});
    // The last rank of 9999999 is above the 10000 limit, so the second caption is the open-ended
    // one from rank 2.
    GameConfigStore::instance().set("globalCountryMapActiveCfg", "rewards2",
                                    {{"1", band(1, 1)}, {"2", band(2, 9999999)}});
    GameConfigStore::instance().set("globalCountryMapActiveCfg", "rewards3", {{"1", band(1, 5)}});
    struct Case {
        int level;
        // page is the bracket opened, own the range named in the info line. They part at level 39,
        // which no bracket holds: the list falls back to page 1 while the line says 0~0.
        std::string page, own;
    } cases[] = {
        {40, "1", "40~49"}, {49, "1", "40~49"}, {50, "2", "50~79"}, {100, "3", "80~100"}, {39, "1", "0~0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Player::instance().set("level", c.level);
        auto dialog = list(4);
        EXPECT_EQ(dialog->currentBattleLevel(), c.page);
        EXPECT_EQ(text(*dialog, "txtInfoForLegend"), getlocal("loe_current_level_region") + ":" + c.own);
        EXPECT_FALSE(dialog->field("infoLabel")->isVisible());
        dialog->close();
    }

    // Level 55 is in the middle bracket, so there is a neighbour on both sides.
    Player::instance().set("level", 55);
    auto dialog = list(4);
    // Packs the visibility of six nodes into one string, the left three first: "111000" means that
    // paging left is possible and paging right is not.
    const auto pager = [&dialog] {
        std::string shown;
        for (const char* node :
             {"spLeftArrow", "txtLeftRank", "btnToLeft", "spRightArrow", "txtRightRank", "btnToRight"})
            shown += dialog->field(node)->isVisible() ? "1" : "0";
        return shown;
    };
    EXPECT_EQ(pager(), "111111");
    // The pager texts name the neighbouring brackets, not the current one, and write the range
    // with "-" where the title uses "~".
    EXPECT_EQ(text(*dialog, "txtLeftRank"), "40-49" + getlocal("levelPt"));
    EXPECT_EQ(text(*dialog, "txtRightRank"), "80-100" + getlocal("levelPt"));
    EXPECT_EQ(frameTitle(*dialog), getlocal("limtankrewardtitle") + "(50~79)");
    EXPECT_EQ(captions(dialog->listviewForLegend()),
              (std::vector<std::string>{getlocal("limtankrankingnum", {1}), getlocal("rankEndFont", {2})}));

    ASSERT_TRUE(tap(*dialog, "btnToRight"));
    EXPECT_EQ(dialog->currentBattleLevel(), "3");
    EXPECT_EQ(pager(), "111000");
    EXPECT_EQ(frameTitle(*dialog), getlocal("limtankrewardtitle") + "(80~100)");
    EXPECT_EQ(captions(dialog->listviewForLegend()),
              std::vector<std::string>{getlocal("limtankrankingnums", {1, 5})});
    // The page has moved to bracket 3, but this line stays with the player's own bracket.
    EXPECT_EQ(text(*dialog, "txtInfoForLegend"), getlocal("loe_current_level_region") + ":50~79");

    // The right button is hidden on the last page, so its handler is called directly to check that
    // the page stops there by itself.
    dialog->btnToRightClick();
    EXPECT_EQ(dialog->currentBattleLevel(), "3") << "no bracket beyond the last";
    // Two taps go from 3 over 2 to 1, where the left half of the pager disappears.
    ASSERT_TRUE(tap(*dialog, "btnToLeft"));
    ASSERT_TRUE(tap(*dialog, "btnToLeft"));
    EXPECT_EQ(dialog->currentBattleLevel(), "1");
    EXPECT_EQ(pager(), "000111");
}

TEST_F(ContestRewardUiTest, ThePeakWarWithOneBracketHasNoPagerAndWithoutBracketsNoRows) {
    Player::instance().set("level", 55);
    // The test sets no brackets here, so the list works with the single one from the fixture's
    // tables; level 55 opens it as page 1.
    auto dialog = list(4);
    EXPECT_EQ(dialog->currentBattleLevel(), "1");
    for (const char* node :
         {"spLeftArrow", "txtLeftRank", "btnToLeft", "spRightArrow", "txtRightRank", "btnToRight"})
        EXPECT_FALSE(dialog->field(node)->isVisible()) << node;
    EXPECT_EQ(rows(dialog->listviewForLegend()).size(), 21u);
    dialog->close();

    // An empty table differs from a level outside the brackets: there is no page to fall back to,
    // so the list view is not created and its panel is hidden.
    brackets(json::object());
    auto empty = list(4);
    EXPECT_EQ(empty->listviewForLegend(), nullptr);
    EXPECT_FALSE(empty->field("panelForLegend")->isVisible());
    EXPECT_EQ(text(*empty, "txtInfoForLegend"), getlocal("loe_current_level_region") + ":0~0");
}

TEST_F(ContestRewardUiTest, TheActivityListsReadTheirConfigurationAndShowNothingWithoutIt) {
    for (int type : {1, 3}) {
        auto dialog = list(type);
        // Without configuration the list view exists but is empty, unlike the peak war's, which is
        // null without brackets.
        EXPECT_TRUE(dialog->listView()->cells().empty()) << type;
        dialog->close();
    }
    // limtank has four bands and a separate joinRewards entry; parade has two bands and no such
    // entry.
    ActivityCfg::instance().update(
        {{"limtank",
          {{"rankRewards",
            {{"1", band(1, 1, "3_1|3_2|3_3|3_4|3_5")},
             {"2", band(2, 2)},
             {"3", band(3, 10)},
             {"4", band(11, 50)}}},
           {"joinRewards", "3_50"}}},
         {"parade", {{"rankRewards", {{"1", band(1, 3, "3_7|3_8")}, {"2", band(4, 99999)}}}}}});
    auto limtank = list(std::nullopt);
    auto built = rows(limtank->listView());
    // Four bands and the row for joinRewards, which comes last.
    ASSERT_EQ(built.size(), 5u);
    // In limtank the rows for the first two ranks hide their caption label; the text starts with
    // the band 3 to 10.
    EXPECT_FALSE(built[0]->field("rankingLable")->isVisible());
    EXPECT_FALSE(built[1]->field("rankingLable")->isVisible());
    EXPECT_EQ(text(*built[2], "rankingLable"), getlocal("limtankrankingnums", {3, 10}));
    EXPECT_EQ(text(*built[3], "rankingLable"), getlocal("limtankrankingnums", {11, 50}));
    EXPECT_EQ(text(*built[4], "rankingLable"), getlocal("limtankreward"));
    // Four frames, 128 px apart, and the five icons on the same pitch.
    auto* area = built[0]->field("rewardView");
    // Frame n stands at 1 + (n - 1) * 128, so frame 4 is at 385. The fifth gift gets an icon at
    // 513 but no frame.
    EXPECT_EQ(area->getChildByName("frame4")->position().x, 1 + 3 * 128);
    EXPECT_EQ(area->getChildByName("frame5"), nullptr);
    EXPECT_EQ(area->getChildByName("icon5")->position().x, 1 + 4 * 128);
    EXPECT_NE(area->getChildByName("icon4"), nullptr);
    limtank->close();

    // The second band ends at 99999, above the 10000 limit, and is captioned as everything from
    // rank 4.
    auto parade = list(3);
    EXPECT_EQ(captions(parade->listView()), (std::vector<std::string>{getlocal("limtankrankingnums", {1, 3}),
                                                                      getlocal("rankEndFont", {4})}));
    auto* first = rows(parade->listView()).front()->field("rewardView");
    // Parade has the same pitch of 128 but not the extra pixel of limtank: its second frame is at
    // 128, not 129. Two gifts give two frames.
    EXPECT_EQ(first->getChildByName("frame2")->position().x, 128);
    EXPECT_EQ(first->getChildByName("frame3"), nullptr);
}

}  // namespace

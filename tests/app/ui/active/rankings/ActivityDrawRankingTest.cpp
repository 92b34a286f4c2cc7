// The draw activities' rankings and lists: the four ranking dialogs (one table of what differs), the rank
// reward and prize lists, the prize and reward info dialog with its two row kinds, and the limited-ship
// draw page (free test, gem checks, the reward popup, the window, the ranked form).

#include <gtest/gtest.h>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/draws/LimTankUi.h"
#include "app/ui/active/rankings/ActivityRankingDialog.h"
#include "app/ui/active/rankings/ActivityRewardDialog.h"
#include "app/ui/active/rankings/LimTankRankingLabelCellUi.h"
#include "app/ui/active/rankings/LimTankRankingRewardCellUi.h"
#include "app/ui/active/rankings/LimTankRankingRewardUi.h"
#include "app/ui/active/rankings/LucktoturnRewardCellUi.h"
#include "app/ui/active/rankings/SecretLabInfoDialog.h"
#include "app/ui/active/rankings/SecretLabRewardUi.h"
#include "app/ui/active/rankings/SecretLabRinkingRewardCellUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/scene/Director.h"

namespace active_test {
namespace {

using nlohmann::json;

// The built cells of type T of a list, in list order (a row not built yet is skipped).
template <class T>
std::vector<T*> builtCells(ListView& list) {
    std::vector<T*> found;
    // The search runs depth first and stops at the first T it meets, so a holder yields at most
    // one cell. It is a std::function because a plain auto lambda cannot call itself by name.
    std::function<T*(engine::Node&)> first = [&](engine::Node& node) -> T* {
        if (auto* cell = dynamic_cast<T*>(&node)) return cell;
        for (const auto& child : node.children())
            if (auto* cell = first(*child)) return cell;
        return nullptr;
    };
    // A holder without a match adds nothing, so the result can be shorter than the list, and its
    // indexes are those of the built rows.
    for (const auto& holder : list.cells())
        if (auto* cell = first(*holder)) found.push_back(cell);
    return found;
}

class ActivityDrawRankingTest : public ActiveTest {
  protected:
    // Goes through the class registry by name, as a caller in the program can, and runs two frames
    // before the checks. className has to name a BaseDialog, since the cast result is used at
    // once.
    std::shared_ptr<BaseDialog> open(const std::string& className, const json& args = json::array()) {
        auto dialog = std::dynamic_pointer_cast<BaseDialog>(
            engine::ClassRegistry::instance().create<BaseUi>(className, args));
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // The rows carry no place. Row i is named P(i + 1), with level 60 - i and score 900 - i under
    // the given field, so index 1 is P2, level 59, score 899.
    static json ranks(int count, const std::string& scoreField) {
        json rows = json::array();
        for (int i = 0; i < count; ++i)
            rows.push_back({{"name", "P" + std::to_string(i + 1)}, {"level", 60 - i}, {scoreField, 900 - i}});
        return rows;
    }
    // Writes twelve ranges, eleven of one place and a last one from 12 to 10000. A json object
    // keeps its keys in text order (1, 10, 11, 12, 2), so a list that took them as they come would
    // show 10 in its second row.
    static void fiveRanges(const std::string& key, const std::string& table) {
        json ranges = json::object();
        for (int i = 1; i <= 12; ++i)
            ranges[std::to_string(i)] = {
                {"rankUp", i}, {"rankDown", i == 12 ? 10000 : i}, {"gift", "4_" + std::to_string(i)}};
        configs({{key, {{table, ranges}}}});
    }
};

TEST_F(ActivityDrawRankingTest, EachRankingDialogAsksItsCommandAndShowsItsScoresAndOwnRow) {
    struct Case {
        const char* dialog;
        const char* key;
        const char* command;
        // The score's field in a row of the reply. The own score is read from the activity state
        // under the next name, and for the limited ship the two differ.
        const char* score;
        const char* own;
        const char* info;
        json infoConfig;
        const char* value;
        double factor;
    } cases[] = {
        {"LimTankRankingDialog",
         "limtank",
         "limactive.getlimtankcfg",
         "score",
         "point",
         "limtankinfodes_limtank4",
         {{"rewardsRequire", {{"rank", 200}}}},
         "200",
         0.6},
        {"LuckTurnRankingDialog",
         "luckyturn",
         "limactive.getluckyturnrank",
         "point",
         "point",
         "lucktoturnpDes",
         {{"rankPoints", 500}},
         "500",
         0.6},
        {"PaintingDrawRankingDialog",
         "paintingslot",
         "limactive.getpaintingslotrank",
         "point",
         "point",
         "paintingslotDes",
         {{"requirerank", 300}},
         "300",
         0.64},
        {"SecretLabRankingDialog",
         "secretlab",
         "limactive.getsecretlabrank",
         "totalNum",
         "totalNum",
         "limtankinfodes_secretlab1",
         {{"rewardsRequireNum", 100}},
         "100",
         0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        configs({{c.key, c.infoConfig}});
        // For the limited ship the state holds both score 5 and point 77, so an own score of 5
        // would mean the rows' field name was used on the state.
        activity({{c.key, {{"place", 0}, {"seq", 1}, {"score", 5}, {c.own, 77}}}});
        auto dialog = std::dynamic_pointer_cast<ActivityRankingDialog>(open(c.dialog));
        ASSERT_TRUE(dialog);
        ASSERT_EQ(sent(c.command).size(), 1u);
        // Rank 12 lies beyond the three rows sent, so the own rank has to come from myrank and not
        // from a search of the list.
        answer({{"myrank", 12}, {"rank", ranks(3, c.score)}});
        runFrames(3);
        EXPECT_EQ(text(*dialog, "myrankLabel1"), " 12");
        // Name and level are the player's own. The rows sent are P1 to P3 with levels 60 to 58, so
        // neither value can have come from the reply.
        EXPECT_EQ(text(*dialog, "myrankLabel2"), "Ann \"Iron\" Lee");
        EXPECT_EQ(text(*dialog, "myrankLabel3"), "55");
        EXPECT_EQ(text(*dialog, "myrankLabel4"), " 77");
        auto rows = builtCells<LimTankRankingLabelCellUi>(*dialog->listView());
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(text(*rows[1], "rankingLabel1"), "2") << "the place is the position";
        EXPECT_EQ(text(*rows[1], "rankingLabel2"), "P2");
        EXPECT_EQ(text(*rows[1], "rankingLabel4"), "899") << "the member's score field, no leading space";
        // The requirement as rich text in a box narrowed by the member's factor.
        auto* info = dialog->field<engine::Label>("infolabel");
        // The plain label stays hidden and serves as the measure: the rich text's width is
        // compared below with this label's content width times the factor.
        EXPECT_FALSE(info->isVisible());
        auto* rich = dynamic_cast<RichTextNode*>(dialog->field("infoPanel")->getChildByName("infoRichText"));
        ASSERT_NE(rich, nullptr);
        EXPECT_EQ(rich->text(), getlocal(c.info, {c.value}));
        EXPECT_NEAR(rich->contentSize().width, c.factor * info->contentSize().width, 0.5)
            << "the one-line width narrowed by the member's factor";
        dialog->close();
        runFrames(2);
    }
}

TEST_F(ActivityDrawRankingTest, TheRewardButtonOpensWhatItsMemberNamesTitledRewards) {
    std::vector<json> made;
    // Replaces the registered factory with one that notes the arguments and still builds the real
    // dialog, so the click runs to its end. Element 0 is the index as an int, element 1 the title.
    engine::ClassRegistry::instance().add<BaseUi>(
        "ActivityRewardDialog", [&](const json& args) -> std::shared_ptr<BaseUi> {
            made.push_back(args);
            return BaseUi::make<ActivityRewardDialog>(args[0].get<int>(), args[1].get<std::string>());
        });
    struct Case {
        const char* dialog;
        int index;  // -1: the limited ship's box
    } cases[] = {{"LimTankRankingDialog", -1},
                 {"LuckTurnRankingDialog", 1},
                 {"PaintingDrawRankingDialog", 2},
                 {"SecretLabRankingDialog", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        made.clear();
        auto dialog = std::dynamic_pointer_cast<ActivityRankingDialog>(open(c.dialog));
        dialog->rewardInfoButtonClick();
        runFrames(1);
        if (c.index < 0) {
            EXPECT_TRUE(made.empty());
            ASSERT_TRUE(BaseDialog::getDialogForName("CommonMsgLvBoxDialog"));
        } else {
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0], json::array({c.index, getlocal("defenseOilRewardBtn")}));
        }
        for (auto& shown : BaseDialog::showingDialog())
            shown->close();
        runFrames(2);
    }
}

// Covers a reply without a rank, a refused reply and one that comes too late. No activity state is
// set in this test, which is why the own score stays empty.
TEST_F(ActivityDrawRankingTest, UnrankedRefusedAndStatelessRankingsKeepWhatTheyKnow) {
    configs({{"limtank", {{"rewardsRequire", {{"rank", " "}}}}}});
    auto dialog = std::dynamic_pointer_cast<ActivityRankingDialog>(open("LimTankRankingDialog"));
    EXPECT_EQ(text(*dialog, "myrankLabel1"), "") << "empty until the reply";
    // Rank 0 stands for unranked: the label takes the limtanknot text instead of a number.
    answer({{"myrank", 0}, {"rank", json::array()}});
    runFrames(2);
    EXPECT_EQ(text(*dialog, "myrankLabel1"), getlocal("limtanknot"));
    EXPECT_TRUE(dialog->listView()->cells().empty());
    EXPECT_EQ(text(*dialog, "myrankLabel2"), "Ann \"Iron\" Lee") << "the own row is filled all the same";
    EXPECT_EQ(text(*dialog, "myrankLabel4"), "") << "no state, no score";
    dialog->close();
    runFrames(2);

    auto refused = std::dynamic_pointer_cast<ActivityRankingDialog>(open("SecretLabRankingDialog"));
    // The non-zero second argument makes this a refused reply. It still carries rank 3 and two
    // full rows, so the empty label and list show that its data is not used.
    answer({{"myrank", 3}, {"rank", ranks(2, "totalNum")}}, 5);
    runFrames(2);
    EXPECT_EQ(text(*refused, "myrankLabel1"), "");
    EXPECT_TRUE(refused->listView()->cells().empty());
    refused->close();
    runFrames(2);

    // A reply that comes after the dialog closed touches nothing of it.
    std::weak_ptr<BaseDialog> gone = open("LuckTurnRankingDialog");
    gone.lock()->close();
    runFrames(2);
    answer({{"myrank", 4}, {"rank", ranks(2, "point")}});
    runFrames(1);
    // The request was still open when the dialog closed, so an expired pointer shows that the
    // waiting reply handler did not keep the dialog alive.
    EXPECT_TRUE(gone.expired());
}

// Builds the row on its own, without a list. Equal ends such as 3 and 3 give the text with one
// number, different ends such as 4 and 10 the text with both.
TEST_F(ActivityDrawRankingTest, RangeRowsNameOneOrTwoPlacesAndShowUpToFourIcons) {
    struct Case {
        json record;
        std::string rank;
        // At most two gifts are written as text while up to four get an icon, so the second case's
        // five gifts give two lines and four icons.
        std::vector<std::string> lines;
        std::size_t icons;
    } cases[] = {
        {{{"rankUp", 3}, {"rankDown", 3}, {"gift", "4_50"}},
         getlocal("limtankrankingnum", {3}),
         {getlocal("gem") + "x50"},
         1},
        {{{"rankUp", 4}, {"rankDown", 10}, {"gift", "4_50|3_1000|4_2|3_5|4_9"}},
         getlocal("limtankrankingnums", {4, 10}),
         {getlocal("gem") + "x50", getlocal("gold") + "x1000"},
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        auto cell = BaseUi::make<LimTankRankingRewardCellUi>(c.record);
        scene->addChild(cell);
        runFrames(1);
        EXPECT_EQ(text(*cell, "rankingReward"), c.rank);
        EXPECT_EQ(text(*cell, "rankingNewReward"), c.rank);
        for (std::size_t i = 0; i < 2; ++i) {
            auto* line = cell->field<engine::Label>("rankingReward" + std::to_string(i + 1));
            EXPECT_EQ(line->isVisible(), i < c.lines.size());
            if (i < c.lines.size()) {
                EXPECT_EQ(line->string(), c.lines[i]);
            }
        }
        std::size_t icons = 0;
        // A slot counts as filled only when its panel has more than one child; a single child is
        // taken as an empty slot.
        for (int slot = 1; slot <= 4; ++slot)
            icons += cell->field("rankingRewardPanel" + std::to_string(slot))->children().size() > 1 ? 1 : 0;
        EXPECT_EQ(icons, c.icons);
        cell->removeFromParent();
    }
}

TEST_F(ActivityDrawRankingTest, ThePoolListsByQualityThenKeyAsTextAndTabSetsPickTheirLists) {
    // The keys separate the sort rules. The type 6 record under key 2 comes first by quality; the
    // two type 4 records fall back on the key, where 10 precedes 9 as text but would follow it as
    // a number.
    GameConfigStore::instance().set("activesecretlabrandcfg", "1",
                                    {{"9", {{"type", 4}, {"item", 0}, {"count", 5}}},
                                     {"10", {{"type", 4}, {"item", 0}, {"count", 6}}},
                                     {"2", {{"type", 6}, {"item", "4"}, {"count", 1}}}});
    auto pool = BaseUi::make<LimTankRankingRewardUi>(2);
    scene->addChild(pool);
    runFrames(2);
    auto cells = builtCells<CommonItemCellUi>(*pool->listView());
    ASSERT_EQ(cells.size(), 3u) << "without a code, pool 1; built whole";
    EXPECT_EQ(pool->listView()->rowOrCol(), LimTankRankingRewardUi::kGridColumns) << "a grid, four a row";
    // The id is type, count and item joined by underscores: type 6, count 1 and item 4 give 6_1_4.
    EXPECT_EQ(cells[0]->rewardId(), "6_1_4") << "the blueprint's quality first";
    EXPECT_EQ(cells[1]->rewardId(), "4_6_0") << "\"10\" before \"9\"";
    pool->removeFromParent();

    // An index that names no list still makes a node, but its listView() is null, so a caller has
    // to expect that.
    EXPECT_EQ(BaseUi::make<LimTankRankingRewardUi>(9)->listView(), nullptr);

    // An empty argument array gives the default form: the orange tab is current and the second
    // orange button is hidden.
    auto first = std::dynamic_pointer_cast<ActivityRewardDialog>(open("ActivityRewardDialog", json::array()));
    EXPECT_EQ(first->tabs()->getCurrentTabName(), first->field("orangeButton")->name());
    EXPECT_FALSE(first->field("orangeTwoButton")->isVisible());
    first->close();
    runFrames(2);
    auto turn =
        std::dynamic_pointer_cast<ActivityRewardDialog>(open("ActivityRewardDialog", json::array({1, "T"})));
    EXPECT_EQ(turn->tabs()->getCurrentTabName(), turn->field("purpleButton")->name());
    auto* general =
        dynamic_cast<LimTankRankingRewardUi*>(turn->tabs()->getTab(turn->field("orangeButton")->name()));
    ASSERT_NE(general, nullptr) << "built with the dialog";
    EXPECT_EQ(LimTankRankingRewardUi::kindOf(general->index())->key, "2") << "the general tab shows set 2";
}

TEST_F(ActivityDrawRankingTest, SecretLabRangesReadOpenEndsAndSortAsNumbers) {
    struct Case {
        // A rankDown of 10000 is an open end and wins over equality: 51 to 10000 gives rankEndFont
        // with 51, and 10000 to 10000 takes the same text instead of the one for a single place,
        // which 5 to 5 gets.
        long long up, down;
        std::string text;
    } cases[] = {{10000, 10000, getlocal("rankEndFont", {10000})},
                 {51, 10000, getlocal("rankEndFont", {51})},
                 {5, 5, getlocal("limtankrankingnum", {5})},
                 {3, 10, getlocal("limtankrankingnums", {3, 10})}};
    for (const auto& c : cases)
        EXPECT_EQ(SecretLabRinkingRewardCellUi::rankText({{"rankUp", c.up}, {"rankDown", c.down}}), c.text);
    // Three spaces follow each reward, the last one included, so the text is not trimmed.
    EXPECT_EQ(SecretLabRinkingRewardCellUi::rewardText("4_5|3_100"),
              getlocal("gem") + " X5   " + getlocal("gold") + " X100   ");

    GameConfigStore::instance().set("activesecretlabgiftcfg", "1",
                                    {{"1", {{"1", "4_20"}}}, {"2", {{"1", "3_500"}}}});
    configs({{"secretlab", {{"paperId", "4"}}}});
    auto prizes = BaseUi::make<SecretLabRewardUi>(0);
    scene->addChild(prizes);
    runFrames(2);
    EXPECT_EQ(prizes->listView()->rowOrCol(), SecretLabRewardUi::kGridColumns) << "six a row";
    prizes->removeFromParent();

    fiveRanges("secretlab", "rankRewards");
    auto list = BaseUi::make<SecretLabRewardUi>(1);
    scene->addChild(list);
    // Rows are built as frames pass, so a few run first, and the check below asks for at least
    // three rows instead of all twelve.
    runFrames(4);
    auto rows = builtCells<SecretLabRinkingRewardCellUi>(*list->listView());
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows[0]->key(), "1");
    EXPECT_EQ(rows[1]->key(), "2") << "\"2\" before \"10\"";
}

TEST_F(ActivityDrawRankingTest, InfoVariantsBindTheirTabsShipAndNote) {
    configs({{"secretlab", {{"paperId", "4"}}}});
    struct Case {
        int variant;
        std::size_t tabs;
        // The last flag tells whether the RankingButton tab has content as soon as the dialog is
        // open; in variants 2 and 3 getTab gives null for it at this point.
        bool ship, note, built;
    } cases[] = {{1, 2, true, false, true}, {2, 4, false, false, false}, {3, 3, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        auto dialog = std::dynamic_pointer_cast<SecretLabInfoDialog>(
            open("SecretLabInfoDialog", json::array({c.variant})));
        std::size_t shown = 0;
        for (const char* name : SecretLabInfoDialog::kTabButtons)
            shown += dialog->field(name)->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, c.tabs);
        EXPECT_EQ(dialog->field("tanksprite")->isVisible(), c.ship);
        EXPECT_EQ(dialog->field("noteslabe")->isVisible(), c.note);
        EXPECT_NE(dialog->tabs()->getTab(dialog->field("rewardButton")->name()), nullptr)
            << "the first tab shows";
        EXPECT_EQ(dialog->tabs()->getTab(dialog->field("RankingButton")->name()) != nullptr, c.built);
        // The handler is called in each variant, also where the ship is hidden, so it has to tell
        // the variants apart itself: only variant 1 opens the handbook dialog.
        dialog->tankInfoButtonClick();
        runFrames(1);
        EXPECT_EQ(BaseDialog::getDialogForName("HandBookInfoDialog") != nullptr, c.variant == 1);
        for (auto& open : BaseDialog::showingDialog())
            open->close();
        runFrames(2);
    }
    auto none = std::dynamic_pointer_cast<SecretLabInfoDialog>(open("SecretLabInfoDialog", json::array()));
    EXPECT_EQ(none->variant(), 1);
}

// Rows 1 to 4 take the tiers of pointsReward by their number. Row 5, past the last tier, takes the
// separate gift entry and the text for taking part.
TEST_F(ActivityDrawRankingTest, BonusRowsWriteTiersAndOnlyTheTopTwoHaveTheirDetailButton) {
    configs({{"luckyturn",
              {{"pointsReward",
                {{"1", {{"rankUp", 1}, {"rankDown", 1}, {"gift", "4_500|3_1"}}},
                 {"2", {{"rankUp", 2}, {"rankDown", 2}, {"gift", "4_300"}}},
                 {"3", {{"rankUp", 3}, {"rankDown", 10}, {"gift", "4_200"}}},
                 {"4", {{"rankUp", 11}, {"rankDown", 50}, {"gift", "4_100"}}}}},
               {"gift", "4_10|3_5"}}}});
    struct Case {
        int row;
        // A tier's text names its first gift alone: row 1 holds 4_500|3_1 and shows only the gems.
        // Row 5 writes both of its gifts, each followed by a space.
        std::string rank, reward;
        bool button;
    } cases[] = {
        {1, getlocal("lucktoturnrankingnum", {1}), getlocal("gem") + "X500", true},
        {2, getlocal("lucktoturnrankingnum", {2}), getlocal("gem") + "X300", true},
        {3, getlocal("lucktoturnrankingnum", {"3-10"}), getlocal("gem") + "X200", false},
        {4, getlocal("lucktoturnrankingnum", {"11-50"}), getlocal("gem") + "X100", false},
        {5, getlocal("lucktoturnparticipate"), getlocal("gem") + "X10 " + getlocal("gold") + "X5 ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        auto cell = BaseUi::make<LucktoturnRewardCellUi>(c.row);
        scene->addChild(cell);
        runFrames(1);
        // A range goes into the same text as a single place, but as one string such as 3-10
        // instead of a number.
        EXPECT_EQ(text(*cell, "rankinglab"), c.rank);
        EXPECT_EQ(text(*cell, "rewardlab"), c.reward);
        EXPECT_EQ(cell->field("cellButton")->isVisible(), c.button);
        // Called even where the button is hidden, so for rows 3 to 5 the handler itself has to
        // refuse to open the tip.
        cell->cellButtonClick();
        runFrames(1);
        EXPECT_EQ(BaseDialog::getDialogForName("CommonItemTipDialog") != nullptr, c.button);
        for (auto& open : BaseDialog::showingDialog())
            open->close();
        runFrames(2);
        cell->removeFromParent();
    }
}

// Adds the state the limited-ship page reads: the activity's window and free time, the player's
// gems and the price. The tests set it before they make a page.
class LimTankPageTest : public ActivityDrawRankingTest {
  protected:
    // gettime is the moment from which a single draw is free. The window began a day ago and ends
    // in three days unless a test passes its own end.
    void limtank(long long gettime, long long et = kNow + 3 * 86400) {
        activity({{"limtank",
                   {{"place", 0},
                    {"seq", 1},
                    {"st", kNow - 86400},
                    {"et", et},
                    {"gettime", gettime},
                    {"point", 320}}}});
    }
    static void gems(long long count) { fill({{"user", {{"gem", count}}}}); }
    void SetUp() override {
        ActivityDrawRankingTest::SetUp();
        // One draw costs 280 gems and ten cost 2800; the paid cases below sit exactly at one of
        // these sums or one gem short of it.
        configs({{"limtank", {{"gem", 280}, {"paperId", "4"}, {"rewardsRequire", {{"rank", 200}}}}}});
    }
};

TEST_F(LimTankPageTest, TheFreeTestAndTheGemChecksChooseTheDraw) {
    struct Case {
        const char* name;
        long long gettime, gems;
        bool ten;
        // The value tells the draws apart: 0 for the free one, 1 for a single paid one, 2 for ten.
        // Ten are paid for even while a free draw is open, as the last case shows.
        std::optional<int> free;  // the `free` sent, none for a toast
    } cases[] = {
        {"free at equality", kNow, 0, false, 0},
        {"gems equal to the price", kNow + 1, 280, false, 1},
        {"too few for one", kNow + 1, 279, false, std::nullopt},
        {"enough for one, not ten", kNow + 1, 2799, true, std::nullopt},
        {"ten paid while free", kNow, 2800, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        limtank(c.gettime);
        gems(c.gems);
        auto ui = std::dynamic_pointer_cast<LimTankUi>(page("LimTankUi"));
        // Requests of earlier passes may still be in the log, so the check is on growth by one and
        // not on a total.
        const auto before = sent("limactive.getlimtankrewards").size();
        tap(*ui, c.ten ? "diamondButton" : "freeButton");
        const auto draws = sent("limactive.getlimtankrewards");
        if (c.free) {
            ASSERT_EQ(draws.size(), before + 1);
            EXPECT_EQ(draws.back()["params"]["free"], *c.free);
            answer({{"paperRewards", "6_1_4"}, {"paperpieceRewards", ""}});
            runFrames(1);
            for (auto& shown : BaseDialog::showingDialog())
                shown->close();
            runFrames(2);
        } else {
            // The shortage is found before anything is sent: with 279 gems against 280, or 2799
            // against 2800, the request count stays as it was.
            EXPECT_EQ(draws.size(), before);
            EXPECT_EQ(newestToast(), getlocal("gem") + getlocal("not_enough"));
        }
        ui->removeFromParent();
    }
}

TEST_F(LimTankPageTest, TheLookCountdownAndPopupFollowTheState) {
    // The free draw is 100 seconds away and the window ends one day after kMidnight, which
    // prepares the two limits that the clock is moved to below.
    limtank(kNow + 100, kMidnight + 86400);
    auto ui = std::dynamic_pointer_cast<LimTankUi>(page("LimTankUi"));
    EXPECT_EQ(title(*ui, "freeButton"), getlocal("limtankOnce"));
    EXPECT_TRUE(ui->field("priceLableOnce")->isVisible());
    EXPECT_EQ(text(*ui, "priceLable"), " 2800");
    EXPECT_EQ(text(*ui, "rankNumLable"), " 320");
    EXPECT_EQ(text(*ui, "timeLable"), " " + formatSecond(100));
    // The clock now equals gettime, and equality already counts as free: the caption changes and
    // the single price disappears within one frame.
    base().setServerTime(kNow + 100);
    runFrames(1);
    EXPECT_EQ(title(*ui, "freeButton"), getlocal("limtankfreedes"));
    EXPECT_FALSE(ui->field("priceLableOnce")->isVisible());
    // Ends at a local midnight: the last day is the day before.
    EXPECT_EQ(text(*ui, "active_time"), activityPage::windowText(Activity::instance().getLimTank()));
    // The time left is now kMidnight + 86400 - kMidnight, one day to the second.
    base().setServerTime(kMidnight);
    runFrames(1);
    EXPECT_EQ(ui->field<engine::Label>("alltimeLable")->textColor(), (engine::Color4B{255, 50, 50, 255}))
        << "red at exactly 86400 s";

    tap(*ui, "freeButton");
    answer({{"paperRewards", "6_1_4"}, {"paperpieceRewards", "7_5_4|7_2_4"}});
    runFrames(1);
    EXPECT_EQ(LimTankUi::drawRewards({{"paperRewards", "6_1_4"}, {"paperpieceRewards", "7_5_4"}}),
              "6_1_4|7_5_4");
    // An empty paperRewards leaves no separator in front of the pieces.
    EXPECT_EQ(LimTankUi::drawRewards({{"paperRewards", ""}, {"paperpieceRewards", "7_5_4"}}), "7_5_4");
    EXPECT_TRUE(BaseDialog::getDialogForName("CommonRewardNewUi"));
}

// Both names make a LimTankUi. The ranked form's description contains the required rank, 200 from
// the set-up, while the plain form shows the tank30200 text.
TEST_F(LimTankPageTest, TheRankedFormKeepsItsButtonsAndShowsTheRequirement) {
    limtank(kNow);
    auto plain = std::dynamic_pointer_cast<LimTankUi>(page("LimTankUi"));
    auto ranked = std::dynamic_pointer_cast<LimTankUi>(page("LimRankUi"));
    EXPECT_FALSE(plain->ranked());
    EXPECT_TRUE(ranked->ranked());
    // Where the label has no rich text the result is an empty string, so the searches below fail
    // as expectations instead of reading through null.
    auto richText = [](LimTankUi& ui) {
        auto rich = labelRich(*ui.field<engine::Label>("activityDescLabel"));
        return rich ? rich->text() : std::string();
    };
    EXPECT_NE(richText(*ranked).find("200"), std::string::npos);
    EXPECT_NE(richText(*plain).find(getlocal("tank30200")), std::string::npos);
}

// Both pages are made under the same window size, so layout they share cancels out in the
// difference and only the plain page's lowering is left.
TEST_F(LimTankPageTest, OnTallScreensOnlyThePlainPageLowersItsButtonsByHalfTheExcess) {
    limtank(kNow);
    for (double height : {960.0, 1136.0}) {
        SCOPED_TRACE(height);
        engine::Director::instance().setWinSize({640, height});
        auto plain = page("LimTankUi");
        auto ranked = page("LimRankUi");
        // Ranked minus plain is positive when the plain panel has the smaller y. From 960 to 1136
        // the height grows by 176, so the expected shift grows by 88.
        const double shift =
            ranked->findField("btnPanel")->position().y - plain->findField("btnPanel")->position().y;
        EXPECT_DOUBLE_EQ(shift, (height - LimTankUi::kDesignHeight) / 2);
        plain->removeFromParent();
        ranked->removeFromParent();
    }
}

}  // namespace
}  // namespace active_test

// The activity ranking dialog (three kinds: command, explanation and score text) and the rank-reward
// dialog with its rows: the band texts of each source, the slot frames, the prized-reward marks.

#include <gtest/gtest.h>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/rankings/LimtankCellUi.h"
#include "app/ui/active/rankings/LimtankInfoCellUi.h"
#include "app/ui/active/rankings/LimtankInfoDialog.h"
#include "app/ui/active/rankings/LimtankLankingDialog.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/RichText.h"

namespace active_test {
namespace {

using nlohmann::json;

template <class T>
std::vector<T*> builtCells(ListView& list) {
    std::vector<T*> found;
    // Returns the first T found depth first under one node, calling itself through the
    // std::function, so that a holder adds at most one cell to the result.
    std::function<T*(engine::Node&)> first = [&](engine::Node& node) -> T* {
        if (auto* cell = dynamic_cast<T*>(&node)) return cell;
        for (const auto& child : node.children())
            if (auto* cell = first(*child)) return cell;
        return nullptr;
    };
    for (const auto& holder : list.cells())
        if (auto* cell = first(*holder)) found.push_back(cell);
    return found;
}

class LimtankRankingDialogsTest : public ActiveTest {
  protected:
    // The registry name follows from the type asked for: LimtankInfoDialog gives its own name, any
    // other D that of the ranking dialog. D therefore has to be one of these two for the cast to
    // succeed.
    template <class D>
    std::shared_ptr<D> open(const json& args) {
        auto dialog = std::dynamic_pointer_cast<D>(engine::ClassRegistry::instance().create<BaseUi>(
            std::string(std::is_same_v<D, LimtankInfoDialog> ? "LimtankInfoDialog" : "LimtankLankingDialog"),
            args));
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // A label that is missing or hidden is read as "medal", so rows with a caption and rows with a
    // picture in its place fit into one list of strings that can be compared whole.
    static std::string caption(LimtankInfoCellUi& row) {
        auto* label = row.field<engine::Label>("rankingLable");
        return label && label->isVisible() ? label->string() : "medal";
    }
    // Every row of the list, built and run one frame.
    static std::vector<std::string> captions(ListView& list) {
        std::vector<std::string> out;
        // Loads each cell by hand instead of waiting for the list, so rows it has not built yet
        // are included. The zero tick lets the row do its per-frame work before its caption is
        // read.
        for (const auto& holder : list.cells()) {
            auto* cell = dynamic_cast<ListViewCell*>(holder.get());
            cell->uiLoad();
            auto* row = dynamic_cast<LimtankInfoCellUi*>(cell->ui());
            row->fastTick(0);
            out.push_back(caption(*row));
        }
        return out;
    }
    // Counts direct children only. Searching backwards from position 0 can match only at the
    // start, so "item" counts item1 and item2.
    static int childrenNamed(engine::Node& node, const std::string& prefix) {
        int count = 0;
        for (const auto& child : node.children())
            if (child->name().rfind(prefix, 0) == 0) ++count;
        return count;
    }
    // The configurations of the limited ship and, where given, the parade (a fill replaces them all).
    static void limtankConfig(const json& parade = nullptr) {
        json block = {{"limtank",
                       {{"gem", 100},
                        {"paperId", "302"},
                        {"rankRewards",
                         {{"1", {{"rankUp", 1}, {"rankDown", 1}, {"gift", "4_500|1_1_1009"}}},
                          {"2", {{"rankUp", 2}, {"rankDown", 2}, {"gift", "4_300"}}},
                          {"3", {{"rankUp", 3}, {"rankDown", 10}, {"gift", "3_200"}}},
                          {"4", {{"rankUp", 11}, {"rankDown", 50}, {"gift", "3_100"}}}}},
                        {"joinRewards", "3_50|3_60"},
                        {"rewardsRequire", {{"join", 800}}}}}};
        // Both blocks go into one call because a second one would drop the first. The default
        // argument is a json null, which stands for no parade.
        if (!parade.is_null()) block["parade"] = parade;
        configs(block);
    }
};

TEST_F(LimtankRankingDialogsTest, EachRankingKindAsksItsCommandAndPlacesRowsByTheirPosition) {
    struct Case {
        std::optional<int> type;
        const char* command;
        const char* explanation;
        const char* scoreField;
        // The two kinds opened with a number write the secretlabinfodes3 text after the score,
        // while the default kind shows the bare number.
        std::string secondScore;
    } cases[] = {
        {std::nullopt, "limactive.getlimtankcfg", "limtankinfodes2", "score", "70"},
        {2, "limactive.getsecretlabrank", "secretlabinfodes2", "totalNum",
         "70" + getlocal("secretlabinfodes3")},
        {3, "limactive.getparaderank", "paradeRankingDes", "totalNum", "70" + getlocal("secretlabinfodes3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto dialog = open<LimtankLankingDialog>(c.type ? json::array({*c.type}) : json::array());
        EXPECT_EQ(text(*dialog, "titleLable"), getlocal("ranktitle"));
        auto* rich =
            dynamic_cast<RichTextNode*>(dialog->field("infoLable")->parent()->getChildByName("infoRichText"));
        ASSERT_NE(rich, nullptr);
        EXPECT_EQ(rich->text(), getlocal(c.explanation) + getlocal("limtankinfodes4"));
        ASSERT_EQ(sent(c.command).size(), 1u);
        // Places come from the positions, whatever the entries carry.
        answer({{"myrank", 4},
                {"rank", json::array({{{"name", "Ann"}, {"rank", 9}, {c.scoreField, 90}},
                                      {{"name", "Bo"}, {"rank", 9}, {c.scoreField, 70}},
                                      {{"name", "Cy"}, {c.scoreField, 50}}})}});
        runFrames(3);
        auto rows = builtCells<LimtankCellUi>(*dialog->listView());
        ASSERT_EQ(rows.size(), 3u);
        // Ann and Bo both carry rank 9 and Cy carries none, yet the second and third rows read 2
        // and 3.
        EXPECT_EQ(rows[1]->place(), "2");
        EXPECT_EQ(rows[2]->place(), "3");
        EXPECT_EQ(rows[1]->name(), "Bo");
        EXPECT_EQ(rows[1]->score(), c.secondScore);
        // Thirty more frames give a repeated request the chance to appear; the count from the
        // opening must not change.
        runFrames(30);
        EXPECT_EQ(sent(c.command).size(), 1u) << "no refresh";
        dialog->close();
        runFrames(2);
    }
}

TEST_F(LimtankRankingDialogsTest, ARefusedRankingLeavesTheListEmptyAndAnUnknownKindAsksNothing) {
    auto dialog = open<LimtankLankingDialog>(json::array({2}));
    // The non-zero code refuses the reply, so no row is made.
    answer({}, 3);
    runFrames(3);
    EXPECT_TRUE(dialog->listView()->cells().empty());
    dialog->close();
    runFrames(2);
    // Counts requests of every kind, since an unknown type has no command to look for. The title
    // is set all the same.
    const auto before = requests().size();
    auto other = open<LimtankLankingDialog>(json::array({7}));
    EXPECT_EQ(requests().size(), before);
    EXPECT_EQ(text(*other, "titleLable"), getlocal("ranktitle"));
}

TEST_F(LimtankRankingDialogsTest, TheRewardDialogListsEachSourcesBandsInOrder) {
    // The parade bands sit on the edges of the caption rules: 9999 still ends a plain range, 10000
    // to 10000 is an open end and not a single place, and 0 to 0 is written as place 0.
    limtankConfig({{"rankRewards",
                    {{"1", {{"rankUp", 1}, {"rankDown", 1}, {"gift", "3_10"}}},
                     {"2", {{"rankUp", 2}, {"rankDown", 9999}, {"gift", "3_10"}}},
                     {"3", {{"rankUp", 10000}, {"rankDown", 10000}, {"gift", "3_10"}}},
                     {"4", {{"rankUp", 0}, {"rankDown", 0}, {"gift", "3_10"}}}}}});
    // The country battle's bands do not come from the configuration written above: five single
    // places, six ranges, the open end from 201 and the camp reward make thirteen rows.
    std::vector<std::string> country;
    for (int rank = 1; rank <= 5; ++rank)
        country.push_back(getlocal("limtankrankingnum", {rank}));
    for (auto [up, down] : {std::pair{6, 10}, {11, 20}, {21, 50}, {51, 80}, {81, 120}, {121, 200}})
        country.push_back(getlocal("limtankrankingnums", {up, down}));
    country.push_back(getlocal("rankEndFont", {201}));
    country.push_back(getlocal("buffFont_contest"));
    struct Case {
        // No type means the limited ship: four bands, the first two with medals, then a fifth row
        // for joinRewards. The 800 in its explanation is rewardsRequire.join.
        std::optional<int> type;
        std::string explanation;
        std::vector<std::string> captions;
    } cases[] = {
        {std::nullopt,
         getlocal("limtankinfodes1", {800}),
         {"medal", "medal", getlocal("limtankrankingnums", {3, 10}), getlocal("limtankrankingnums", {11, 50}),
          getlocal("limtankreward")}},
        {2, getlocal("countryBattleRankFont"), country},
        // Only the country battle's 0 to 0 row is its camp reward.
        {3,
         getlocal("paradeRewardDes"),
         {getlocal("limtankrankingnum", {1}), getlocal("limtankrankingnums", {2, 9999}),
          getlocal("rankEndFont", {10000}), getlocal("limtankrankingnum", {0})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.explanation);
        auto dialog = open<LimtankInfoDialog>(c.type ? json::array({*c.type}) : json::array());
        EXPECT_EQ(text(*dialog, "titleLable"), getlocal("limtankrewardtitle"));
        auto* rich = dynamic_cast<engine::RichText*>(
            dialog->field("infoLable")->parent()->getChildByName("infoRichText"));
        ASSERT_NE(rich, nullptr);
        ASSERT_NE(dialog->listView(), nullptr);
        EXPECT_EQ(captions(*dialog->listView()), c.captions);
        dialog->close();
        runFrames(2);
    }
    // Type 4 has no source: the title is still written, but neither a list nor an explanation is
    // made, so listView() is null.
    auto bare = open<LimtankInfoDialog>(json::array({4}));
    EXPECT_EQ(text(*bare, "titleLable"), getlocal("limtankrewardtitle"));
    EXPECT_EQ(bare->listView(), nullptr);
    EXPECT_EQ(bare->field("infoLable")->parent()->getChildByName("infoRichText"), nullptr);
}

TEST_F(LimtankRankingDialogsTest, LimitedShipRowsKeepFourFramesAndTheOthersMarkPrizesWithSparks) {
    limtankConfig();
    // Row 5: two plain items over four frames, no mark.
    auto join = show<LimtankInfoCellUi>(5);
    auto* area = join->field("rewardView");
    // The number of frames does not follow the gifts here: 3_50|3_60 fills two of the four.
    EXPECT_EQ(childrenNamed(*area, "frame"), 4);
    EXPECT_EQ(childrenNamed(*area, "item"), 2);
    // Row 1: gems and the item "1009", both prized: the glow, no sparks.
    auto first = show<LimtankInfoCellUi>(1);
    auto* firstArea = first->field("rewardView");
    EXPECT_EQ(childrenNamed(*firstArea, "frame"), 4);
    for (const char* item : {"item1", "item2"}) {
        auto* cell = dynamic_cast<BaseUi*>(firstArea->getChildByName(item));
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->field("qualityImage")->children().empty()) << "the glow behind " << item;
        EXPECT_EQ(childrenNamed(*cell, "neonSpark"), 0);
    }
    // A parade band: one frame per item, two sparks on the prized gems only.
    auto parade = show<LimtankInfoCellUi>(
        1, json{{"showType", 3}, {"rankUp", 1}, {"rankDown", 3}, {"gift", "4_50|3_100"}});
    auto* paradeArea = parade->field("rewardView");
    EXPECT_EQ(childrenNamed(*paradeArea, "frame"), 2);
    auto* gems = dynamic_cast<BaseUi*>(paradeArea->getChildByName("item1"));
    auto* gold = dynamic_cast<BaseUi*>(paradeArea->getChildByName("item2"));
    ASSERT_TRUE(gems && gold);
    EXPECT_EQ(childrenNamed(*gold, "neonSpark"), 0);
    ASSERT_EQ(childrenNamed(*gems, "neonSpark"), 2);
    auto* spark1 = gems->getChildByName("neonSpark1");
    auto* spark2 = gems->getChildByName("neonSpark2");
    // The start positions are copied before any time passes and later checks are relative to them,
    // so nothing depends on where the row lies.
    const engine::Vec2 start1 = spark1->position();
    const engine::Vec2 start2 = spark2->position();
    EXPECT_NEAR(start2.x - start1.x, 80, 1e-6) << "opposite corners of the 80 by 80 icon";
    EXPECT_NEAR(start2.y - start1.y, 80, 1e-6);
    // At 200 points a second an edge takes 0.4 s: the first spark runs right, the second left.
    runFor(0.2);
    // 0.2 s at 200 points a second is 40 points, half of an 80 point edge. The tolerance of 2
    // points equals 0.01 s of travel.
    EXPECT_NEAR(spark1->position().x - start1.x, 40, 2);
    EXPECT_NEAR(spark2->position().x - start2.x, -40, 2);
    // Four edges of 0.4 s make a lap of 1.6 s, so a spark that goes on is again 40 points right of
    // its start and level with it. One that stopped after its first lap would be back at its
    // start, with a difference of 0.
    runFor(1.6);
    EXPECT_NEAR(spark1->position().x - start1.x, 40, 2) << "a lap later the same place: it goes on";
    EXPECT_NEAR(spark1->position().y, start1.y, 2);
}

}  // namespace
}  // namespace active_test

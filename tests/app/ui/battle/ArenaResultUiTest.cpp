// The arena result panels: what `setIsWin` makes of the fight, the lines that follow the arena model, the
// panel left without a fight, and the names of both plates.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BattleResultsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Arena.h"
#include "app/models/ModelCenter.h"
#include "app/models/Notification.h"
#include "app/models/Player.h"
#include "app/ui/battle/ArenaResultUi.h"
#include "engine/core/JsonRead.h"

namespace battle_results_test {
namespace {

using nlohmann::json;

// Shows the arena panels over filled models and reads back their labels and tagged lines. SetUp
// supplies the two names and two successive ranks; setIsWin supplies the fight, and the panel then
// writes its lines as frames run. Lines made by the fight stay fixed, while the rank difference
// and the own score keep following the arena model, so tests change the model and let time pass
// instead of calling the panel.
class ArenaPanelTest : public BattleResultsTest {
  protected:
    void SetUp() override {
        BattleResultsTest::SetUp();
        useDisplay({640, 960});
        ModelCenter::instance().fill(json{{"user", {{"uid", 7}, {"nickname", "Ann"}}}});
        Player::instance().setComponentName("Rival");
        Arena::instance().updateArena(json{{"info", {{"rank", 8}}}});
        // The second update turns 8 into the former rank and 3 into the current one. The panel's
        // rankLabel shows the difference, 8 - 3 = 5.
        Arena::instance().updateArena(json{{"info", {{"rank", 3}}}});
    }
    // The text of the marked line of `tag`, or nothing when the panel has none.
    static std::optional<std::string> line(BaseUi& panel, int tag) {
        // A node of another type under the tag counts as no line.
        auto* node = dynamic_cast<RichTextNode*>(panel.field("InfoPanel")->getChildByTag(tag));
        if (!node) return std::nullopt;
        return node->text();
    }
    // Counts every direct child with the tag, so a line that was added twice shows up here, while
    // line() would look right.
    static int lines(BaseUi& panel, int tag) {
        int n = 0;
        for (const auto& child : panel.field("InfoPanel")->children())
            n += child->tag() == tag;
        return n;
    }
};

TEST_F(ArenaPanelTest, TheFightDecidesTheScoreTheMarkAndWhichScoreLineStands) {
    struct Case {
        const char* label;
        json isWin;
        json activity;
        json credit;
        double score;
        bool marked;
    };
    // Only null and false count as a lost fight. The numbers 0 and -1 are wins, scoring 100 and
    // marking the arena list as changed, so a plain truth test on the number would break the zero
    // case.
    const Case cases[] = {
        {"won", true, nullptr, 12, 100, true},
        {"wonWithActivity", 1, 30, 12, 100, true},
        {"absent", nullptr, nullptr, nullptr, 50, false},
        {"false", false, nullptr, 5, 50, false},
        {"zero", 0, nullptr, 5, 100, true},
        {"minusOne", -1, nullptr, 5, 100, true},
    };
    for (const Case& c : cases) {
        // Read for its effect: a mark left from earlier would otherwise pass for the work of this
        // fight.
        Notification::instance().getArenaListChange();
        auto panel = BaseUi::make<ArenaResultUi>();
        // The fight is handed over before the panel enters the scene, so its first frame already
        // has it.
        panel->setIsWin(c.isWin, c.activity, c.credit);
        scene->addChild(panel);
        runFor(2.5);
        EXPECT_EQ(panel->score(), c.score) << c.label;
        EXPECT_EQ(Notification::instance().getArenaListChange(), c.marked) << c.label;
        EXPECT_EQ(line(*panel, ArenaResultUi::kCreditLine),
                  getlocal("arena_result_tip3", {engine::numberOr(c.credit, 0)}))
            << c.label;
        EXPECT_EQ(text(*panel, "rank1DescLabel"), "") << c.label;
        // A missing activity counts as 0 and gives the plain score line; 30 gives the combined
        // line in its place. The two never stand together.
        const double activity = engine::numberOr(c.activity, 0);
        if (activity != 0) {
            EXPECT_EQ(line(*panel, ArenaResultUi::kScoreWithActivityLine),
                      getlocal("arena_result_tip2", {c.score, activity}))
                << c.label;
            EXPECT_EQ(line(*panel, ArenaResultUi::kScoreLine), std::nullopt) << c.label;
        } else {
            EXPECT_EQ(line(*panel, ArenaResultUi::kScoreLine), getlocal("arena_result_tip1", {c.score}))
                << c.label;
            EXPECT_EQ(line(*panel, ArenaResultUi::kScoreWithActivityLine), std::nullopt) << c.label;
        }
        // After 2.5 seconds of refreshing there is still one line, not a stack of them.
        EXPECT_EQ(lines(*panel, ArenaResultUi::kScoreLine), activity != 0 ? 0 : 1) << c.label;
        EXPECT_EQ(text(*panel, "rankLabel"), "5") << c.label;
        panel->removeFromParent();
    }
}

TEST_F(ArenaPanelTest, TheOwnRankScoreLineFollowsTheArenaModelWithinASecond) {
    auto panel = BaseUi::make<ArenaResultUi>();
    panel->setIsWin(true, nullptr, 12);
    scene->addChild(panel);
    runFrames(1);
    EXPECT_EQ(line(*panel, ArenaResultUi::kOwnScoreLine), getlocal("arena_result_tip", {64800}));
    // The former rank is now 3, so the difference becomes 3 - 1 = 2 and the own score goes from
    // 64800 to 72000.
    Arena::instance().updateArena(json{{"info", {{"rank", 1}}}});
    // Just over the one second within which the panel must pick up the change.
    runFor(1.1);
    EXPECT_EQ(line(*panel, ArenaResultUi::kOwnScoreLine), getlocal("arena_result_tip", {72000}));
    EXPECT_EQ(text(*panel, "rankLabel"), "2");
    EXPECT_EQ(lines(*panel, ArenaResultUi::kOwnScoreLine), 1);
}

TEST_F(ArenaPanelTest, WithoutAFightOnlyTheRankTheOwnScoreAndTheNamesAreWritten) {
    auto panel = show<ArenaResultUi>();
    runFor(1.5);
    EXPECT_EQ(text(*panel, "rankLabel"), "5");
    EXPECT_EQ(line(*panel, ArenaResultUi::kOwnScoreLine), getlocal("arena_result_tip", {64800}));
    for (int tag :
         {ArenaResultUi::kCreditLine, ArenaResultUi::kScoreLine, ArenaResultUi::kScoreWithActivityLine})
        EXPECT_EQ(line(*panel, tag), std::nullopt) << tag;
    // This text is the layout's own, equal to the label's name, and shows the label was left
    // alone. With a fight the panel blanks rank1DescLabel.
    EXPECT_EQ(text(*panel, "rank1DescLabel"), "rank1DescLabel");
    EXPECT_EQ(text(*panel, "rankDescLabel"), "rankDescLabel");
    EXPECT_EQ(text(*panel, "anameLabel"), "Ann");
    EXPECT_EQ(text(*panel, "bnameLabel"), "Rival");
}

// This panel is given no fight either; it takes both names from the models SetUp filled, and one
// frame is enough.
TEST_F(ArenaPanelTest, TheLosePlateShowsTheSameTwoNamesInThePlayersFont) {
    auto panel = show<ArenaAndRobLoseUi>();
    runFrames(1);
    EXPECT_EQ(text(*panel, "anameLabel"), "Ann");
    EXPECT_EQ(text(*panel, "bnameLabel"), "Rival");
    EXPECT_EQ(panel->field<engine::Label>("bnameLabel")->fontName(), getFont(1));
}

}  // namespace
}  // namespace battle_results_test

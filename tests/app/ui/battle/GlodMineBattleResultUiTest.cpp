// The gold-mine panel: the reward rows of each kind of fight and replay, short player lists, and the taunt,
// which is sent a second later without the panel and confirmed only when typed.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BattleResultsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/models/ModelCenter.h"
#include "app/ui/battle/GlodMineBattleResultUi.h"
#include "engine/scene/Sprite.h"

namespace battle_results_test {
namespace {

using nlohmann::json;

// Hands reports of mine and alliance fights to the gold-mine panel and checks which of its three
// reward rows stay, with what number and picture. A table of cases drives the row checks, and a
// further test covers a report with a single player. The taunt tests call a static function
// instead, let the clock run and look at the requests sent, then answer them to see whether a
// confirmation appears. The fixture's player has uid 7, which the log keys in the table are
// matched against.
const char* const kIcons[] = {"GoldIcon", "GoldMineIcon", "MilitaryMineIcon"};
// Parallel to kIcons and to RowsCase::numbers: the same index means the same row in all three, so
// their order must change together.
const char* const kNumbers[] = {"GoldNumber", "GoldMineNumber", "MilitaryNumber"};

class GoldMinePanelTest : public BattleResultsTest {
  protected:
    void SetUp() override {
        BattleResultsTest::SetUp();
        useDisplay({640, 960});
        ModelCenter::instance().fill(json{{"user", {{"uid", 7}, {"nickname", "Ann"}}}});
    }
    const json players = json::array({{{"name", "Ann"}}, {{"name", "Bob"}}});
};

struct RowsCase {
    const char* label;
    std::string type;
    // In the goldmine cases 1 and 2 show what was paid and 3 clears every row. In the alliance
    // cases 2 makes the log key decide: "7_99" belongs to uid 7 and keeps its rows, "8_99" does
    // not and clears them.
    int bid;
    // Null stands for a report without amounts: a mine fight then shows "0" for gold and ore,
    // while the alliance rows show fixed numbers that do not come from here.
    json arr;
    // 1 is a win and -1 a loss; in an alliance battle that is the difference between 200000 and
    // 50000 in the first row.
    int success;
    std::string flogkey;
    std::string numbers[3];  // "-": the row is cleared (no text, no icon)
    std::string secondIcon;  // the picture of row 2 when shown
};

class GoldMineRows : public GoldMinePanelTest, public testing::WithParamInterface<RowsCase> {};

TEST_P(GoldMineRows, ShowWhatTheFightPaid) {
    const RowsCase& c = GetParam();
    auto panel = show<GlodMineBattleResultUi>();
    panel->setReward(players, c.arr, c.bid, 2, c.success, c.flogkey, c.type);
    for (int row = 0; row < 3; ++row) {
        const bool cleared = c.numbers[row] == "-";
        EXPECT_EQ(text(*panel, kNumbers[row]), cleared ? "" : c.numbers[row]) << kNumbers[row];
        EXPECT_EQ(shown(*panel, kIcons[row]), !cleared) << kIcons[row];
    }
    // Row 2 shares one sprite between two rewards, ore for a mine fight and a star for alliance
    // fights, so the picture has to be checked as well as the number. Cases with a cleared row 2
    // leave secondIcon empty and skip this.
    if (!c.secondIcon.empty()) {
        EXPECT_EQ(panel->field<engine::Sprite>("GoldMineIcon")->pictureName(), c.secondIcon);
    }
    EXPECT_EQ(text(*panel, "anameLabel"), "Ann");
    EXPECT_EQ(text(*panel, "bnameLabel"), "Bob");
    EXPECT_FALSE(shown(*panel, "militaryInfo"));
}

const std::string kOre = "ccs/UiImages/icon/kuangshi.webp";
const std::string kStar = "ccs/UiImages/battle/winLose_img_star_1.webp";
// Zero is treated differently by row: a gold or ore amount of 0 still reads "0", but a military
// amount of 0 clears the third row, as in the plunder case, where 40 in the revenge case shows it.
INSTANTIATE_TEST_SUITE_P(
    Fights, GoldMineRows,
    testing::Values(
        RowsCase{"plunderWithoutArr", "goldmine", 1, nullptr, 1, "7_1", {"0", "0", "-"}, kOre},
        RowsCase{"plunder",
                 "goldmine",
                 1,
                 {{"getGold", 12000}, {"ore", 300}, {"military", 0}},
                 1,
                 "7_1",
                 {"12000", "300", "-"},
                 kOre},
        RowsCase{"revengeWithCredit",
                 "goldmine",
                 2,
                 {{"getGold", 50}, {"ore", 6}, {"military", 40}},
                 -1,
                 "7_1",
                 {"50", "6", "40"},
                 kOre},
        RowsCase{"logReplay",
                 "goldmine",
                 3,
                 {{"getGold", 50}, {"ore", 6}, {"military", 40}},
                 1,
                 "7_1",
                 {"-", "-", "-"},
                 ""},
        RowsCase{"allianceBattleLost", "allianceBattle", 1, nullptr, -1, "7_1", {"50000", "2", "-"}, kStar},
        RowsCase{"allianceBattleWon", "allianceBattle", 1, nullptr, 1, "7_1", {"200000", "2", "-"}, kStar},
        RowsCase{"ownAllianceLog", "allianceBattle", 2, nullptr, 1, "7_99", {"200000", "2", "-"}, kStar},
        RowsCase{"othersAllianceLog", "allianceBattle", 2, nullptr, 1, "8_99", {"-", "-", "-"}, ""},
        RowsCase{"contestAttack", "allianceContest", 1, nullptr, 1, "7_1", {"-", "2", "-"}, kStar},
        RowsCase{"othersContestLog", "allianceContest", 2, nullptr, 1, "x_1", {"-", "-", "-"}, ""}),
    [](const testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.label); });

TEST_F(GoldMinePanelTest, AReportWithOnePlayerLeavesTheSecondNameEmpty) {
    auto panel = show<GlodMineBattleResultUi>();
    panel->setReward(json::array({{{"name", "Ann"}}}), nullptr, 1, 0, 1, "7_1", "goldmine");
    EXPECT_EQ(text(*panel, "bnameLabel"), "");
    EXPECT_TRUE(loggedLineWith("fewer than two players"));
}

TEST_F(GoldMinePanelTest, TheTauntGoesOnTheWireASecondLaterWithThePanelGone) {
    auto panel = show<GlodMineBattleResultUi>();
    const std::size_t before = sentRequests().size();
    GlodMineBattleResultUi::updateminegoldfightlog("7_1_55", 0, "See you at the mine");
    // Taking the panel out of the scene and dropping the test's own pointer shows that the delayed
    // request does not depend on either.
    panel->removeFromParent();
    panel.reset();
    // The two waits stand on either side of the one-second delay: nothing at 0.9 seconds, one
    // request by 1.1.
    runFor(0.9);
    EXPECT_EQ(sentRequests().size(), before);
    runFor(0.2);
    ASSERT_EQ(sentRequests().size(), before + 1);
    const json sent = sentRequests().back();
    EXPECT_EQ(sent["cmd"], "minegold.updateminegoldfightlog");
    EXPECT_EQ(sent["params"], (json{{"logKey", "7_1_55"}, {"num", 0}, {"content", "See you at the mine"}}));
}

TEST_F(GoldMinePanelTest, OnlyATypedTauntThatTheServerTookIsConfirmed) {
    struct Case {
        long long num;
        int ret;
        bool confirmed;
    };
    // A num of 0 marks a typed taunt and a ret of 0 an accepted one; only both together give the
    // confirmation. The other two cases each change one of them.
    for (const Case& c : {Case{0, 0, true}, Case{3, 0, false}, Case{0, 1, false}}) {
        const std::size_t before = sentRequests().size();
        GlodMineBattleResultUi::updateminegoldfightlog("7_1_55", c.num, "taunt");
        runFor(1.1);
        ASSERT_EQ(sentRequests().size(), before + 1);
        answer(c.ret);
        const auto shown = toasts();
        // The count is taken anew in each pass, so the second case also relies on the first
        // confirmation having left toasts() by then.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), getlocal("GoldMine_UserSay_succes")),
                  c.confirmed ? 1 : 0)
            << c.num << " " << c.ret;
        // The extra seconds leave time for a repeated request to show up before the count is
        // checked again.
        runFor(3.5);
        EXPECT_EQ(sentRequests().size(), before + 1) << "a refused taunt is not sent again";
    }
}

}  // namespace
}  // namespace battle_results_test

// The fight screen in the alliance contest's modes: watching a match (no attacks, the bet bar and its
// gate), following a match of the running step or of another, the countdown to the phase's end, and the
// result asked for once the match's window ended, shown in the result card.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/AllianceContest.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceBattleAttackDialog.h"
#include "app/ui/alliance/AllianceBattleCellUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using nlohmann::json;

namespace {

// The instants form one timeline in seconds. Betting runs from kT1 to kT2, a day later, and the
// matches follow from kT2 on. Tests pick a phase by setting the server clock a few seconds to
// either side of these bounds.
constexpr long long kT1 = 1'699'920'000;
constexpr long long kT2 = kT1 + 86400;
constexpr long long kWeek = 604800;

// Builds seven instants: kT1, kT2, then the ends of five two-hour steps, from kT2 + 7200 to kT2 +
// 36000. The shift moves all seven by the same amount, so cycle(kWeek) is the same timetable a
// week later.
json cycle(long long shift = 0) {
    json times = json::array({kT1 + shift, kT2 + shift});
    for (int i = 1; i <= 5; ++i)
        times.push_back(kT2 + 7200 * i + shift);
    return times;
}

// A member row is read by position, so the order of the values matters: uid, name, stars and
// attacks come first, and the remaining values are the same for both sides here.
json member(long long uid, const char* name, int stars, int attacks) {
    return json::array({uid, name, stars, attacks, 1250000, 1, 1, "10100"});
}

// The extra object replaces whole top-level keys, since update does not merge nested objects:
// passing a "mainfo" would drop the default name and member list. The default must be an empty
// object, because update throws on a null value.
json match(json extra = json::object()) {
    json part = {{"time", cycle()},
                 {"nexttime", cycle(kWeek)},
                 {"ak", 1},
                 {"join", true},
                 {"mainfo",
                  {{"name", "Loopback Fleet"},
                   {"zid", 1},
                   {"aid", 7001},
                   {"pic", 7},
                   {"mem", json::array({member(42, "Nemo", 20, 2)})}}},
                 {"tainfo",
                  {{"name", "Harbour Watch"},
                   {"zid", 4},
                   {"aid", 8100},
                   {"pic", 3},
                   {"mem", json::array({member(900, "Sunk", 12, 6)})}}}};
    part.update(extra);
    return part;
}

class AllianceBattleAttackContestTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        for (const char* name : {"AllianceContestResultDialog", "AllianceContestAbetDialog"})
            engine::ClassRegistry::instance().add<BaseUi>(
                name, [name](const json& args) -> std::shared_ptr<BaseUi> {
                    return BaseUi::make<main_ui_test::ScreenDouble>(name, args);
                });
        // These ids tie the player to the match: uid 42 is the row in mainfo and 7001 is that
        // side's aid, which makes mainfo the player's own side.
        Player::instance().update({{"uid", 42}, {"mygid", 7001}});
    }
    // The clock and the model are set before the dialog is made, because it reads its phase and
    // its match from them. The half second afterwards lets the lists build their cards; enemyCard
    // would find none without it.
    std::shared_ptr<AllianceBattleAttackDialog> open(int mode, const char* seepId, long long now, json part) {
        base().serverTime = now;
        AllianceContest::instance().update(part);
        auto dialog = BaseUi::make<AllianceBattleAttackDialog>(mode, std::string(seepId));
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    // A list cell is a holder with the card among its children, so the card is found by its type.
    // Null means no list, no rows or no card, hence the ASSERT_NE before most uses. The pointer
    // belongs to the dialog and must not outlive it.
    static AllianceBattleCellUi* enemyCard(AllianceBattleAttackDialog& dialog) {
        auto* list = dialog.rightList();
        if (!list || list->cells().empty()) return nullptr;
        for (const auto& child : list->cells()[0]->children())
            if (auto* cell = dynamic_cast<AllianceBattleCellUi*>(child.get())) return cell;
        return nullptr;
    }
    // A missing node counts as not shown, so a true answer proves both that the node exists and
    // that it is visible.
    static bool shown(BaseUi& ui, const char* name) {
        auto* node = ui.findField(name);
        return node && node->isVisible();
    }
    static bool usable(BaseUi& ui, const char* name) {
        auto* button = ui.field<engine::Button>(name);
        return button && button->isEnabled();
    }
};

TEST_F(AllianceBattleAttackContestTest, WatchingInTheBetsShowsTheBetBarAndNoAttack) {
    // Ten seconds after kT1 the bets are open, which the screen reports as statTag 1. Mode 2 with
    // join false is the spectator's view.
    auto dialog = open(2, "1_1", kT1 + 10, match({{"join", false}}));
    EXPECT_EQ(dialog->statTag(), 1);
    EXPECT_TRUE(shown(*dialog, "downYaZhuPanel"));
    EXPECT_FALSE(shown(*dialog, "downPanel"));
    ASSERT_NE(enemyCard(*dialog), nullptr);
    EXPECT_FALSE(shown(*enemyCard(*dialog), "attackButton"));
    EXPECT_TRUE(usable(*dialog, "YaZhuButton"));
    EXPECT_EQ(dialog->field<engine::Label>("nameLable2")->string(), "Harbour Watch");
    tap(*dialog, "YaZhuButton");
    EXPECT_EQ(opened.back(), "AllianceContestAbetDialog");

    // Nothing tells the dialog about the bet. It has to find it in the model during a refresh,
    // which the 1.5 seconds leave time for, and then shut the button.
    AllianceContest::instance().update({{"bet", 3}});
    runFor(1.5);
    EXPECT_FALSE(usable(*dialog, "YaZhuButton"));
}

TEST_F(AllianceBattleAttackContestTest, TheBetButtonIsShutWhenTheScreenOpenedAfterTheBets) {
    // At kT2 + 10 the betting day is over and statTag is 2, so the button must be shut from the
    // first build and not just by a later change.
    auto dialog = open(2, "1_1", kT2 + 10, match({{"join", false}}));
    EXPECT_EQ(dialog->statTag(), 2);
    EXPECT_FALSE(usable(*dialog, "YaZhuButton"));
}

// The seepId begins with the step's number, so "1_1" belongs to the first step and "2_1" to the
// second. mayAttack is the expected state of both the enemy card's attack button and the own log
// button.
struct FollowCase {
    const char* name;
    const char* seepId;
    bool join;
    bool mayAttack;
};

class ContestFollowTest : public AllianceBattleAttackContestTest,
                          public testing::WithParamInterface<FollowCase> {};

TEST_P(ContestFollowTest, AttacksAndTheOwnLogOnlyInAMatchOfTheRunningStepWithASlot) {
    const FollowCase& c = GetParam();
    // The clock stands in the first match step, kT2 to kT2 + 7200. Mode 3 shows the normal lower
    // panel in all three cases, so what differs is which buttons can be used.
    auto dialog = open(3, c.seepId, kT2 + 10, match({{"join", c.join}}));
    ASSERT_NE(enemyCard(*dialog), nullptr);
    EXPECT_EQ(shown(*enemyCard(*dialog), "attackButton"), c.mayAttack);
    EXPECT_EQ(usable(*dialog, "logButton"), c.mayAttack);
    EXPECT_TRUE(shown(*dialog, "downPanel"));
    EXPECT_FALSE(shown(*dialog, "downYaZhuPanel"));
}

// The first case meets both conditions and each of the others breaks one: a match of another step,
// or no slot. The names become part of the test names, where googletest accepts no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ContestFollowTest,
                         testing::Values(FollowCase{"RunningStep", "1_1", true, true},
                                         FollowCase{"OtherStep", "2_1", true, false},
                                         FollowCase{"NoSlot", "1_1", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllianceBattleAttackContestTest, AnAttackSendsTheContestsCommandWithTheMatch) {
    auto dialog = open(3, "1_1", kT2 + 10, match());
    tap(*enemyCard(*dialog), "attackButton");
    // The last command is asserted first, so that the parameters below are read from the attack's
    // request and not from an earlier one. 900 is the uid of the enemy row.
    ASSERT_EQ(commands().back(), "topalliancebattle.abattleattack");
    EXPECT_EQ(lastRequest()["params"]["defenseUserId"], 900);
    // The step ends at kT2 + 7200 and the clock stands at kT2 + 10, which leaves 7190 seconds.
    // That is under two hours, so the label rounds down to one.
    EXPECT_EQ(dialog->field<engine::Label>("TimeFont")->string(), getlocal("hour", {1}));
}

TEST_F(AllianceBattleAttackContestTest, OnceTheWindowEndsTheResultIsAskedForUntilItComesThenShown) {
    auto dialog = open(3, "1_1", kT2 + 7200 - 5, match());
    EXPECT_EQ(dialog->field<engine::Label>("TimeFont")->string(), "00:05");
    // Opening the screen may already have sent commands, so the count is taken first. A larger
    // count afterwards shows that passing the window's end caused a new request.
    const auto before = commands().size();
    base().serverTime = kT2 + 7200 + 1;
    runFor(1.5);
    ASSERT_GT(commands().size(), before);
    EXPECT_EQ(commands().back(), "topalliancebattle.getbattleinfo");
    EXPECT_EQ(lastRequest()["params"]["lookid"], "1_1");
    // An empty answer means the result is not there yet. The dialog must stay open and go on
    // asking.
    answer(json::object());
    EXPECT_FALSE(dialog->isOver());

    // Past the first minute it asks every 15 s, not every refresh.
    base().serverTime = kT2 + 7200 + 70;
    // The first run lets a request that is already due go out before the count is taken. The next
    // 3.1 seconds span several refreshes and must add none.
    runFor(1.1);
    const auto slow = commands().size();
    runFor(3.1);
    EXPECT_EQ(commands().size(), slow);

    // The clock moves 20 seconds on from the last step, past the 15 second pause, so the next
    // refresh has to ask again.
    base().serverTime = kT2 + 7200 + 90;
    runFor(1.1);
    ASSERT_EQ(commands().back(), "topalliancebattle.getbattleinfo");
    json result = match();
    // The own side loses and the enemy wins. The checks below expect the winner first in the
    // result card, so Harbour Watch must come before Loopback Fleet although mainfo is the own
    // side.
    result["mainfo"]["win"] = 0;
    result["tainfo"]["win"] = 1;
    answer({{"topabattleinfo", {{"mainfo", result["mainfo"]}, {"tainfo", result["tainfo"]}}}});
    EXPECT_TRUE(dialog->isOver());
    ASSERT_FALSE(opened.empty());
    // Searching backwards from position 0 is a prefix test: the dialog's name must be followed by
    // its arguments, an array that starts with an object.
    EXPECT_EQ(opened.back().rfind("AllianceContestResultDialog [{", 0), 0u);
    EXPECT_NE(opened.back().find("Harbour Watch"), std::string::npos);
    EXPECT_LT(opened.back().find("Harbour Watch"), opened.back().find("Loopback Fleet"));
    EXPECT_FALSE(BaseDialog::getDialogForName("AllianceBattleAttackDialog"));
}

}  // namespace

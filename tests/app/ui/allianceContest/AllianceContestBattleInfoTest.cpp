// The contest's bracket: empty slots, the lit lines of the steps won, the match buttons up to the highest
// step, the attack panel on the player's match, the bet marks, the countdown, the close on a phase change
// or a closed result card, and the fight screen's mode from a match button.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/models/AllianceContest.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceFixture.h"
#include "app/ui/allianceContest/AllianceContestBattleInfoDialog.h"
#include "app/ui/allianceContest/AllianceContestBattleInfoUI.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

using nlohmann::json;

namespace {

// Checks the bracket screen, and the dialog that holds it, against replies built by hand. entry(),
// bracket() and reply() build up the server's answer, and bracketOf() shows a screen from it. What
// appears depends on that reply, on the AllianceContest singleton (phase times, bet, end flag) and
// on base().serverTime. SetUp() therefore fills the model and the clock first, and a test that
// changes either on an open screen runs frames or taps before it looks again.
constexpr long long kT1 = 1'699'920'000;
constexpr long long kT2 = kT1 + 86400;
constexpr long long kWeek = 604800;
constexpr long long kMine = 7001;

// Gives seven rising times: the start of the bets, the start of the fights, then the end of each
// of the five steps, the last at kT2 + 36000. The shift moves the whole table, so a shift of kWeek
// yields the following cycle.
json cycle(long long shift = 0) {
    json times = json::array({kT1 + shift, kT2 + shift});
    for (int i = 1; i <= 5; ++i)
        times.push_back(kT2 + 7200 * i + shift);
    return times;
}

// The fields are known by position alone, so their order must hold: slot, alliance id, zone, step
// reached, bets, name, and the leader at the end. The seventh value stays within 1 to 15: slot 14
// gives 15 and slot 15 gives 1.
json entry(int slot, long long aid, long long zid, int reached) {
    return json::array(
        {slot, aid, zid, reached, 3, "Alliance " + std::to_string(slot), slot % 15 + 1, 20, 0, "Leader"});
}

// 32 alliances in step 1, ids 8001 on, with the changes given.
json bracket(const std::map<int, json>& changes = {}) {
    json list = json::object();
    for (int k = 1; k <= 32; ++k)
        list[std::to_string(k)] = entry(k, 8000 + k, 2, 1);
    // A change replaces the default entry under the same key, so the map's key and the entry's
    // first field must name the same slot.
    for (const auto& [k, e] : changes)
        list[std::to_string(k)] = e;
    return list;
}

json reply(const json& list, json extra = json::object()) {
    json info = {{"list", list}, {"ak", 1}, {"join", true}};
    // Runs after the defaults are in place because update() overwrites equal keys; a test's own
    // "ak" or "join" wins over 1 and true.
    info.update(extra);
    return {{"data", {{"topabattleinfo", info}}}};
}

class AllianceContestBattleInfoTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        // The fight screen is replaced by a double, so a tap on a match can be checked by the name
        // and arguments it was opened with.
        engine::ClassRegistry::instance().add<BaseUi>(
            "AllianceBattleAttackDialog", [](const json& args) -> std::shared_ptr<BaseUi> {
                return BaseUi::make<main_ui_test::ScreenDouble>("AllianceBattleAttackDialog", args);
            });
        // An entry is the player's own when its alliance id is kMine. The default ids run from
        // 8001 to 8032, so a plain bracket holds no match of the player.
        Player::instance().update({{"uid", 100001}, {"mygid", kMine}});
        AllianceContest::instance().update({{"time", cycle()}, {"nexttime", cycle(kWeek)}});
        // Ten seconds into the fights of step one, the phase that tests start from unless they
        // move the clock.
        base().serverTime = kT2 + 10;
    }
    std::shared_ptr<AllianceContestBattleInfoUI> bracketOf(const json& r) {
        return show<AllianceContestBattleInfoUI>(r, std::weak_ptr<BaseDialog>{});
    }
    // A node that does not exist counts as hidden, so a misspelt name would satisfy a check for
    // false.
    static bool shown(BaseUi& ui, const std::string& name) {
        auto* node = ui.findField(name);
        return node && node->isVisible();
    }
    static std::string picture(BaseUi& ui, int slot) {
        auto* plate = ui.field<engine::Sprite>("BattleInfoButton" + std::to_string(slot));
        return plate ? plate->pictureName() : "";
    }
    static int shownButtons(BaseUi& ui, int step) {
        int count = 0;
        // Each step halves the matches: 32 >> 1 is 16 in step one and 32 >> 5 is 1 in the final.
        for (int m = 1; m <= 32 >> step; ++m)
            count += shown(ui, "battleinfoButton" + AllianceContestBattleInfoUI::pairingId(step, m));
        return count;
    }
};

TEST(AllianceContestBracketTest, ASlotPlaysItsMatchOfEachStep) {
    // The match is the slot divided by 2 to the power of the step, rounded up. Slot 16 gives 8, 4,
    // 2, 1, 1, and its first opponent, slot 15, must give the same row.
    const int slot16[] = {8, 4, 2, 1, 1};
    for (int step = 1; step <= 5; ++step) {
        EXPECT_EQ(AllianceContestBattleInfoUI::matchOf(16, step), slot16[step - 1]) << step;
        EXPECT_EQ(AllianceContestBattleInfoUI::matchOf(15, step), slot16[step - 1]) << step;
    }
    EXPECT_EQ(AllianceContestBattleInfoUI::matchOf(17, 1), 9);
    // 3725 seconds are 1 h 2 min 5 s and show as hours and minutes; 125 seconds show as minutes
    // and seconds. The flag tells the two forms apart.
    EXPECT_EQ(AllianceContestBattleInfoUI::countdown(3725), std::make_pair(std::string("01:02"), false));
    EXPECT_EQ(AllianceContestBattleInfoUI::countdown(125), std::make_pair(std::string("02:05"), true));
}

TEST_F(AllianceContestBattleInfoTest, AnEmptySlotIsTheOneOfZoneZeroNotEveryAllianceOfIdOne) {
    // Both slots carry alliance id 1, and only the zone differs. The bet is named as slot 3 to
    // show that an empty slot gets no mark even then.
    auto ui = bracketOf(reply(bracket({{3, entry(3, 1, 0, 1)}, {4, entry(4, 1, 5, 1)}}), {{"bet", 3}}));
    EXPECT_EQ(ui->field<engine::Label>("allianceNamelab3")->string(), getlocal("allianceContest_noOpponent"));
    EXPECT_DOUBLE_EQ(ui->findField("allianceNamelab3")->position().x,
                     AllianceContestBattleInfoUI::kEmptyNameX);
    EXPECT_FALSE(shown(*ui, "areaLable3"));
    EXPECT_FALSE(shown(*ui, "supportIcon3"));
    EXPECT_EQ(picture(*ui, 3), "ccs/BigImages/AllianceContest/BattleInfoButtonLose.webp");
    EXPECT_EQ(ui->field<engine::Label>("allianceNamelab4")->string(), "Alliance 4");
    EXPECT_EQ(ui->field<engine::Label>("areaLable4")->string(), "(" + getlocal("loginServer", {"5"}) + ")");
    // This picture does not mean the player's alliance: slot 4 has id 1 while the player's is
    // 7001. The player's own slot gets the Win picture, as the attack panel's test shows.
    EXPECT_EQ(picture(*ui, 4), "ccs/BigImages/AllianceContest/BattleInfoButtonMine.webp");
}

TEST_F(AllianceContestBattleInfoTest, LinesFollowTheStepsWonAndButtonsTheHighestStep) {
    auto first = bracketOf(reply(bracket()));
    EXPECT_EQ(shownButtons(*first, 1), 16);
    EXPECT_EQ(shownButtons(*first, 2), 0);
    EXPECT_TRUE(shown(*first, "vsPanel"));

    // Reaching step n means n - 1 steps won. Slot 16 has won all five and lights 16, 2_8, 3_4 and
    // 4_2, each number being its match in the step before. Slot 5 has won two and lights 5 and
    // 2_3.
    auto ui =
        bracketOf(reply(bracket({{16, entry(16, 8016, 2, 6)}, {5, entry(5, 8005, 2, 3)}}), {{"ak", 5}}));
    for (const char* lit : {"BattleInfoYellow16", "BattleInfoYellow2_8", "BattleInfoYellow3_4",
                            "BattleInfoYellow4_2", "BattleInfoYellow5", "BattleInfoYellow2_3"})
        EXPECT_TRUE(shown(*ui, lit)) << lit;
    // Slot 15 lost at once, and slot 5 stopped in step three, so its next lines, 3_2 and 4_1, stay
    // dark.
    for (const char* dark : {"BattleInfoYellow15", "BattleInfoYellow3_2", "BattleInfoYellow4_1"})
        EXPECT_FALSE(shown(*ui, dark)) << dark;
    for (int step = 1; step <= 5; ++step)
        EXPECT_EQ(shownButtons(*ui, step), 32 >> step) << step;
    EXPECT_FALSE(shown(*ui, "vsPanel"));
    EXPECT_EQ(picture(*ui, 15), "ccs/BigImages/AllianceContest/BattleInfoButtonLose.webp");
}

struct AttackCase {
    const char* name;
    int ak;
    bool join;
    bool panel;
};

class BracketAttackTest : public AllianceContestBattleInfoTest,
                          public testing::WithParamInterface<AttackCase> {};

TEST_P(BracketAttackTest, ThePanelStandsOnThePlayersMatchOnly) {
    const AttackCase& c = GetParam();
    // Slot 20 plays match 5 of step two, since 20 / 4 is 5, hence the id 2_5 below. For ak 6,
    // which is no step, the entry stays at step 2.
    auto ui = bracketOf(
        reply(bracket({{20, entry(20, kMine, 2, c.ak == 6 ? 2 : c.ak)}}), {{"ak", c.ak}, {"join", c.join}}));
    EXPECT_EQ(shown(*ui, "BattleInfoAttackPanel"), c.panel);
    if (!c.panel) return;
    EXPECT_FALSE(shown(*ui, "battleinfoButton2_5"));
    // The panel takes the place of the match's button, which is hidden but keeps its position.
    EXPECT_EQ(ui->findField("BattleInfoAttackPanel")->position(),
              ui->findField("battleinfoButton2_5")->position());
    EXPECT_EQ(picture(*ui, 20), "ccs/BigImages/AllianceContest/BattleInfoButtonWin.webp");
}

// NoSlot keeps the player's entry in the bracket and only sets join to false, so that flag alone
// must hold the panel back.
INSTANTIATE_TEST_SUITE_P(Cases, BracketAttackTest,
                         testing::Values(AttackCase{"StepTwo", 2, true, true},
                                         AttackCase{"NoSuchStep", 6, true, false},
                                         AttackCase{"NoSlot", 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllianceContestBattleInfoTest, BetMarksFollowTheModelAndTheCountdownThePhase) {
    AllianceContest::instance().update({{"bet", 0}});
    auto ui = bracketOf(reply(bracket(), {{"bet", 0}}));
    runFrames(1);
    for (int k = 1; k <= 32; ++k)
        EXPECT_FALSE(shown(*ui, "supportIcon" + std::to_string(k))) << k;
    // Only the model changes here, with no new reply; the open screen has to pick the bet up on
    // its next frame.
    AllianceContest::instance().update({{"bet", 7}});
    runFrames(1);
    EXPECT_TRUE(shown(*ui, "supportIcon7"));
    EXPECT_EQ(ui->field<engine::Label>("battleinfolab1")->string(), getlocal("allianceContest_Time_2"));
    // Step one ends at kT2 + 7200 and the clock stands at kT2 + 10, which leaves 7190 seconds, or
    // 1 h 59 min 50 s.
    EXPECT_EQ(ui->field<engine::Label>("battleinfolab3")->string(), "01:59");
}

TEST_F(AllianceContestBattleInfoTest, ThePhaseChangeOrAClosedResultCardClosesTheDialog) {
    base().serverTime = kT2 + 7200 + 10;
    auto dialog = BaseUi::make<AllianceContestBattleInfoDialog>(reply(bracket()));
    dialog->show();
    runFrames(2);
    ASSERT_TRUE(BaseDialog::getDialogForName("AllianceContestBattleInfoDialog"));
    // Moves from the fights of step two into those of step three while the dialog is open.
    base().serverTime = kT2 + 2 * 7200 + 10;
    runFrames(2);
    EXPECT_FALSE(BaseDialog::getDialogForName("AllianceContestBattleInfoDialog"));

    BaseUi::make<AllianceContestBattleInfoDialog>(reply(bracket()))->show();
    runFrames(2);
    // The result card sets this flag when it closes. The bracket must clear it as it closes, or
    // the next bracket opened would find it still set.
    AllianceContest::instance().setbattleEnd(true);
    runFrames(2);
    EXPECT_FALSE(BaseDialog::getDialogForName("AllianceContestBattleInfoDialog"));
    EXPECT_FALSE(AllianceContest::instance().getbattleEnd());
}

TEST_F(AllianceContestBattleInfoTest, AMatchOpensTheFightScreenToWatchInTheBetsElseToFollow) {
    AllianceContest::instance().update({{"join", false}});
    base().serverTime = kT1 + 10;
    auto ui = bracketOf(reply(bracket(), {{"join", false}}));
    tap(*ui, "battleinfoButton1_8");
    ASSERT_EQ(commands().back(), "topalliancebattle.getbattleinfo");
    answer({{"topabattleinfo", {{"mainfo", {{"name", "A"}}}, {"tainfo", {{"name", "B"}}}}}});
    // The screen stays open from the bets into the fights, so the mode, 2 and then 3, must come
    // from the clock at the time of the match's request and not from when the bracket was built.
    base().serverTime = kT2 + 10;
    tap(*ui, "battleinfoButton1_8");
    answer(json::object());
    EXPECT_EQ(opened, (std::vector<std::string>{"AllianceBattleAttackDialog [2,\"1_8\"]",
                                                "AllianceBattleAttackDialog [3,\"1_8\"]"}));
}

}  // namespace

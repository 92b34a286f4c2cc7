// The contest's home screen: the next-time area, the lit row and the bracket button's title by phase, the
// guards and the fetch of the two request buttons with the moves of `redVis`, the screen's badge rule and
// the explanation's spans.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/models/AllianceContest.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/ui/alliance/AllianceFixture.h"
#include "app/ui/allianceContest/AllianceContestDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/TimeZone.h"

using nlohmann::json;

namespace {

// Tuesday 14 November 2023, 00:00 UTC; the bets last a day, each step's fights two hours.
constexpr long long kT1 = 1'699'920'000;
// The bets end and the fights of step one begin at this same second.
constexpr long long kT2 = kT1 + 86400;
// End of the fifth and last step, 36000 seconds after kT2, so 10:00 UTC on the Wednesday.
constexpr long long kT7 = kT2 + 5 * 7200;
// Distance to the next cycle, whose bets therefore start on Tuesday 21 November 2023, the date
// expected once this cycle is over.
constexpr long long kWeek = 604800;

// Index 0 is the start of the bets, index 1 the start of the fights, and indexes 2 to 6 the ends
// of the five steps, the last one being kT7.
json cycle(long long shift = 0) {
    json times = json::array({kT1 + shift, kT2 + shift});
    for (int i = 1; i <= 5; ++i)
        times.push_back(kT2 + 7200 * i + shift);
    return times;
}

// Has no "data" level because it is handed to answer() as the content of a reply. Without entries
// the list is an empty object, while join and ak stay set, so only the list marks the bracket as
// empty.
json bracketReply(bool withEntries = true) {
    json list = json::object();
    if (withEntries) list["1"] = json::array({1, 7001, 3, 1, 0, "Loopback Fleet", 2, 20, 0, "Captain"});
    return {{"topabattleinfo", {{"list", list}, {"join", true}, {"ak", 1}}}};
}

class AllianceContestDialogTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        // Records each value reported for the contest's badge, in order, and drops those of other
        // keys, so that a test can compare one frame with the next.
        ModelServices::setRedPoint([this](const std::string& key, bool on, std::optional<double>) {
            if (key == AllianceContest::kRedPointKey) badges.push_back(on);
        });
        // The screens the buttons lead to are replaced by doubles that keep only name and
        // arguments. The lambda copies the pointer to the literal, which stays valid after the
        // loop.
        for (const char* name : {"AllianceContestBattleInfoDialog", "AllianceContestBetRankDialog",
                                 "AllianceBattleSeeRewDialog", "CampDialog"})
            engine::ClassRegistry::instance().add<BaseUi>(
                name, [name](const json& args) -> std::shared_ptr<BaseUi> {
                    return BaseUi::make<main_ui_test::ScreenDouble>(name, args);
                });
        Player::instance().update({{"uid", 100001}, {"mygid", 7001}});
        contest.update({{"time", cycle()}, {"nexttime", cycle(kWeek)}, {"join", true}});
    }
    std::shared_ptr<AllianceContestDialog> open(long long now) {
        // The clock is set before the dialog exists, so its first frame already falls in the
        // wanted phase.
        base().serverTime = now;
        auto dialog = BaseUi::make<AllianceContestDialog>();
        dialog->show();
        runFrames(1);
        return dialog;
    }
    static std::string text(BaseUi& screen, const std::string& label) {
        auto* node = screen.field<engine::Label>(label);
        return node ? node->string() : "(none)";
    }
    // The rows whose highlight shows.
    static std::vector<int> litRows(BaseUi& screen) {
        std::vector<int> lit;
        // Row 1 is the bets and rows 2 to 6 are the five steps, so step n lights row n + 1. The
        // result is a list, which also shows when no row or more than one is lit.
        for (int i = 1; i <= 6; ++i)
            if (auto* node = screen.findField("YellowBg" + std::to_string(i)); node && node->isVisible())
                lit.push_back(i);
        return lit;
    }

    // Dates and clocks are drawn in local time, so the zone is fixed here; otherwise the expected
    // texts would depend on the machine.
    testing_support::TimeZone zone{"UTC"};
    // The same singleton that the dialog reads, so an update made here reaches a dialog that is
    // already open.
    AllianceContest& contest = AllianceContest::instance();
    std::vector<bool> badges;
};

// A null caption stands for the fights: the next-time texts must then be empty and OpenLable must
// show its text instead. Outside the fights it is the reverse.
struct HomeCase {
    const char* name;
    long long now;
    bool join;
    std::vector<int> lit;
    const char* caption;  // NextTimeLable's key; none while the fights run
    std::string next;
    const char* joinTitle;
};

class HomePhaseTest : public AllianceContestDialogTest, public testing::WithParamInterface<HomeCase> {};

TEST_P(HomePhaseTest, ShowsTheNextTimeTheLitRowAndTheBracketTitle) {
    const HomeCase& c = GetParam();
    contest.update({{"join", c.join}});
    auto dialog = open(c.now);
    EXPECT_EQ(litRows(*dialog), c.lit);
    EXPECT_EQ(text(*dialog, "NextTimeLable"), c.caption ? getlocal(c.caption) : "");
    EXPECT_EQ(text(*dialog, "NextFont"), c.next);
    EXPECT_EQ(text(*dialog, "OpenLable"), c.caption ? "" : getlocal("allianceAttack_State1"));
    EXPECT_EQ(dialog->field<engine::Button>("JoinButton")->titleText(), getlocal(c.joinTitle));
}

// The cases sit close to the phase limits. One hour before kT2 gives "01:00:00" and row 1, kT2 +
// 10 gives row 2, and kT7 - 10 is still the final in row 6. Ten seconds after kT7, no row is lit
// and the date is that of the next cycle. During the fights, the bracket button's title depends on
// whether the player has a slot.
INSTANTIATE_TEST_SUITE_P(
    Phases, HomePhaseTest,
    testing::Values(
        HomeCase{"BeforeT1",
                 kT1 - 10,
                 true,
                 {},
                 "allianceContest_NextTimes",
                 "2023-11-14",
                 "allianceAttack_AttackName2_1"},
        HomeCase{
            "Bets", kT2 - 3600, true, {1}, "allianceTineOutPut", "01:00:00", "allianceAttack_AttackName2_1"},
        HomeCase{"StepOneWithSlot", kT2 + 10, true, {2}, nullptr, "", "allianceJoinStat1"},
        HomeCase{"FinalWithoutSlot", kT7 - 10, false, {6}, nullptr, "", "allianceJoinStat2"},
        HomeCase{"AfterT7",
                 kT7 + 10,
                 true,
                 {},
                 "allianceContest_NextTimes",
                 "2023-11-21",
                 "allianceAttack_AttackName2_1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllianceContestDialogTest, RowsShowWeekdaysAndClocksOfTheActiveTableInLocalTime) {
    auto dialog = open(kT7 + 10);
    EXPECT_EQ(text(*dialog, "weekLable1"), getlocal("week2"));
    // The bets run from Tuesday 00:00 to Wednesday 00:00, so this row names both weekdays; the
    // rows of the steps show only clocks.
    EXPECT_EQ(text(*dialog, "timeLable1"), getlocal("week2") + "00:00-" + getlocal("week3") + "00:00");
    // Row 3 is step two, which runs from kT2 + 7200 to kT2 + 14400.
    EXPECT_EQ(text(*dialog, "timeLable3"), "02:00-04:00");
    EXPECT_EQ(text(*dialog, "statLable6"), getlocal("allianceContest_Time_6"));
    // Replaces the fixture's zone while the dialog is open. Tokyo is nine hours ahead of UTC, so
    // 02:00-04:00 becomes 11:00-13:00 after one more frame, and the explanation must follow as
    // well.
    testing_support::TimeZone tokyo("Asia/Tokyo");
    runFrames(1);
    EXPECT_EQ(text(*dialog, "timeLable3"), "11:00-13:00");
    EXPECT_NE(AllianceContestDialog::infoText().find("11:00----13:00"), std::string::npos);
}

TEST_F(AllianceContestDialogTest, BeforeTheCycleTheRequestButtonsOnlyToast) {
    auto dialog = open(kT1 - 10);
    const auto sent = commands().size();
    tap(*dialog, "JoinButton");
    tap(*dialog, "ToBetButton");
    // Checks the commands as well as the toasts, since a request sent beside the toast would
    // otherwise go unnoticed.
    EXPECT_EQ(commands().size(), sent);
    EXPECT_EQ(toasts(), std::vector<std::string>(2, getlocal("notOpen")));
}

TEST_F(AllianceContestDialogTest, WithoutAnAllianceTheButtonsRefuseAndPhaseTwoLightsOneFrame) {
    // An id of 0 means the player has no alliance.
    Player::instance().update({{"mygid", 0}});
    contest.setredVis(2);
    auto dialog = open(kT2 - 1);
    tap(*dialog, "JoinButton");
    EXPECT_EQ(toasts().back(), getlocal("allianceAttack_NotAlliance"));
    // Drops what was reported while the dialog opened, so that index 0 is the first frame after
    // the clock passes kT2.
    badges.clear();
    base().serverTime = kT2 + 1;
    runFrames(2);
    ASSERT_GE(badges.size(), 2u);
    // The first frame of the new phase lights the badge and the second puts it out, since the
    // player has no alliance. The model's own flag stays on throughout.
    EXPECT_TRUE(badges[0]);
    EXPECT_FALSE(badges[1]);
    EXPECT_TRUE(contest.getredVis());
}

// redVis is set as a number but read back as a bool, hence the two types; both 1 and 2 read as
// true.
struct FetchCase {
    const char* name;
    long long now;
    bool join;
    int redVisBefore;
    bool redVisAfter;
};

class HomeFetchTest : public AllianceContestDialogTest, public testing::WithParamInterface<FetchCase> {};

TEST_P(HomeFetchTest, TheBracketOpensWithTheReplyAndMovesRedVis) {
    const FetchCase& c = GetParam();
    contest.update({{"join", c.join}});
    contest.setredVis(c.redVisBefore);
    auto dialog = open(c.now);
    tap(*dialog, "JoinButton");
    ASSERT_EQ(commands().back(), "topalliancebattle.abattleinfo");
    json reply = bracketReply();
    // bracketReply() has join set to true, so the case's value is written over it to keep the
    // reply in line with the model.
    reply["topabattleinfo"]["join"] = c.join;
    answer(reply);
    ASSERT_EQ(opened.size(), 1u);
    // rfind() from position 0 finds the text only at the very start, so the arguments after the
    // name are left open.
    EXPECT_EQ(opened[0].rfind("AllianceContestBattleInfoDialog", 0), 0u);
    EXPECT_EQ(contest.getredVis(), c.redVisAfter);
}

// In the bets, opening the bracket clears the flag only for a player with a slot. In the fights it
// is the other way round: it stays on with a slot and is cleared without one.
INSTANTIATE_TEST_SUITE_P(Moves, HomeFetchTest,
                         testing::Values(FetchCase{"BetsWithSlot", kT1 + 10, true, 1, false},
                                         FetchCase{"BetsWithoutSlotUnchanged", kT1 + 10, false, 1, true},
                                         FetchCase{"FightsWithSlot", kT2 + 10, true, 2, true},
                                         FetchCase{"FightsWithoutSlot", kT2 + 10, false, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllianceContestDialogTest, AnEmptyBracketOrAFailureOnlyToastsAndTheRankingOpensModeThree) {
    auto dialog = open(kT1 + 10);
    tap(*dialog, "ToBetButton");
    // A successful reply with an empty list must open nothing, just like the failure with code 5
    // after it.
    answer(bracketReply(false));
    tap(*dialog, "ToBetButton");
    answer(json::object(), 5);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(toasts().back(), getlocal("allianceContest_waitFor"));
    tap(*dialog, "ToBetButton");
    answer(bracketReply());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("AllianceContestBetRankDialog", 0), 0u);

    tap(*dialog, "RankButton");
    ASSERT_EQ(commands().back(), "topalliancebattle.getabattlerank");
    // Unlike an empty bracket, an empty ranking still opens its screen, here in mode 3; only a
    // failed request ends in a toast.
    answer({{"listrank", json::array()}});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].rfind("AllianceBattleSeeRewDialog [3,", 0), 0u);
    tap(*dialog, "RankButton");
    answer(json::object(), 5);
    EXPECT_EQ(toasts().back(), getlocal("error_rank_noData"));
}

}  // namespace

// The alliance battle's page: the action button and countdown by phase, the sign-up checks, the
// ranking, the help text's schedule in local time, and the reward browser's first mode.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/allianceBattleCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/AllianceBattle.h"
#include "app/models/ModelServices.h"
#include "app/ui/alliance/AllianceFixture.h"
#include "app/ui/allianceBattle/AllianceBattleDialog.h"
#include "app/ui/allianceBattle/AllianceBattleSeePagUi.h"
#include "app/ui/allianceBattle/AllianceBattleSeeRewDialog.h"
#include "app/ui/contest/ContesResCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/TimeZone.h"

using nlohmann::json;

namespace {

// Thursday 1 January 2026, 00:00 UTC.
constexpr long long kOpen = 1767225600;
// One day after the opening, so Friday 00:00 UTC.
constexpr long long kMatching = kOpen + 86400;
// Ten hours into Friday. The page's countdown in the sign-up phase runs to this moment, not to
// kMatching.
constexpr long long kFight = kMatching + 36000;
// Twelve hours of fight, ending on Friday at 22:00 UTC.
constexpr long long kEnd = kFight + 43200;

// Builds a battle record in its sign-up phase, with a member who passes the sign-up checks. The
// changes replace whole top-level keys, so a test that passes myinfo must give po, alevel and mn
// together.
json signUpPhase(json changes = json::object()) {
    json part = {{"time", json::array({json::array({kOpen, kMatching, kFight, kEnd})})},
                 {"ak", 1},
                 {"myinfo", {{"po", 1}, {"alevel", 12}, {"mn", 12}}}};
    part.update(changes);
    return part;
}

// Fixes the server clock and feeds the AllianceBattle model, either directly before the page opens
// or through the answered fetch, then reads the page's button and labels after a frame.
class AllianceBattleDialogTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        // The model gets its texts through this hook, which here turns plain strings into the
        // values getlocal takes. The texts the tests expect come from the same getlocal, so both
        // sides agree whatever the language.
        ModelServices::setText([](const std::string& key, const std::vector<std::string>& values) {
            return getlocal(key, std::vector<LocalValue>(values.begin(), values.end()));
        });
        // 100 seconds after the opening, which is inside the sign-up phase.
        base().serverTime = kOpen + 100;
    }
    // The page with its opening fetch answered (taps wait behind the wait layer until then), unless
    // the test answers it.
    std::shared_ptr<AllianceBattleDialog> open(bool answerFetch = true) {
        auto dialog = BaseUi::make<AllianceBattleDialog>();
        dialog->show();
        runFrames(1);
        if (answerFetch) {
            // The empty reply lifts the wait layer without changing the battle record that a test
            // has already put in the model.
            answer(json::object());
            runFrames(1);
        }
        return dialog;
    }
    // A missing button gives an empty title, so a wrong name fails the comparison and does not
    // crash.
    static std::string title(BaseUi& screen, const char* button) {
        auto* node = screen.field<engine::Button>(button);
        return node ? node->titleText() : "";
    }
    // Asks for both flags, because a button can take taps yet look grey, or the other way round.
    static bool enabled(BaseUi& screen) {
        auto* node = screen.field<engine::Button>("attackButton");
        return node && node->isEnabled() && node->isBright();
    }
    static std::string text(BaseUi& screen, const char* label) {
        auto* node = screen.field<engine::Label>(label);
        return node && node->isVisible() ? node->string() : "(hidden)";
    }
};

TEST_F(AllianceBattleDialogTest, ShowsNotOpenUntilTheFirstReplyThenThePhasesButton) {
    // The fetch is left unanswered to show the page as it stands before it knows any phase.
    auto dialog = open(false);
    ASSERT_EQ(commands(), std::vector<std::string>{"alliancebattle.abattleinfo"});
    EXPECT_EQ(title(*dialog, "attackButton"), getlocal("allianceAttack_State2"));
    EXPECT_FALSE(enabled(*dialog));
    EXPECT_EQ(text(*dialog, "labelOpen"), getlocal("allianceAttack_State2"));
    EXPECT_EQ(text(*dialog, "labelCD_Time"), "(hidden)");
    answer({{"abattleinfo", signUpPhase()}});
    runFrames(1);
    EXPECT_EQ(title(*dialog, "attackButton"), getlocal("allianceAttack_AttackName1"));
    EXPECT_TRUE(enabled(*dialog));
    EXPECT_EQ(text(*dialog, "labelOpen"), "(hidden)");
    // The countdown runs to the fight: 86400 + 36000 - 100 is 122300 seconds, or one day and
    // 09:58:20.
    EXPECT_EQ(text(*dialog, "labelCD_Time"), AllianceBattle::getShowFormatTime(kFight - kOpen - 100));
}

TEST_F(AllianceBattleDialogTest, ASignedUpAllianceSeesTheButtonDisabledFromTheSecondFrame) {
    // The model is filled before the page exists, so the late change of the button comes from the
    // page's frames and not from a reply.
    AllianceBattle::instance().update(signUpPhase({{"baoming", true}}));
    // Entering the scene runs the first frame.
    auto dialog = BaseUi::make<AllianceBattleDialog>();
    dialog->show();
    EXPECT_EQ(title(*dialog, "attackButton"), getlocal("allianceAttack_AttackName1"));
    EXPECT_TRUE(enabled(*dialog));
    // The sign-up is taken into account one frame later than the phase, so the button turns here.
    runFrames(1);
    EXPECT_EQ(title(*dialog, "attackButton"), getlocal("allianceAttack_AttackName1_1"));
    EXPECT_FALSE(enabled(*dialog));
}

TEST_F(AllianceBattleDialogTest, ACountdownOfADayOrMoreShowsTheDays) {
    AllianceBattle::instance().update(signUpPhase());
    // 90061 seconds are 86400 + 3600 + 60 + 1, which gives one day and 01:01:01. The clock is then
    // still within the sign-up day.
    base().serverTime = kFight - 90061;
    auto dialog = open();
    EXPECT_EQ(text(*dialog, "labelCD_Time"), getlocal("allianceAttack_FormatCD", {1}) + "01:01:01");
}

// One sign-up that must be turned down, with the toast it must raise.
struct Refusal {
    const char* name;
    json myinfo;
    // Null leaves allianceNumLimmit out of the record, so the built-in minimum applies.
    json serverMinimum;
    const char* toast;
    // Values put into the toast's text; empty for toasts without numbers.
    std::vector<LocalValue> values;
};

// Runs the one test body below for each Refusal, on top of the battle page's fixture.
class SignUpRefusalTest : public AllianceBattleDialogTest, public testing::WithParamInterface<Refusal> {};

TEST_P(SignUpRefusalTest, ToastsAndSendsNothing) {
    const Refusal& c = GetParam();
    json part = signUpPhase({{"myinfo", c.myinfo}});
    if (!c.serverMinimum.is_null()) part["allianceNumLimmit"] = c.serverMinimum;
    AllianceBattle::instance().update(part);
    auto dialog = open();
    // Counted after the page has opened, because opening already sends the fetch.
    const auto sent = commands().size();
    tap(*dialog, "attackButton");
    EXPECT_EQ(commands().size(), sent);
    ASSERT_FALSE(toasts().empty());
    // The last toast is compared, so one raised earlier does not matter.
    EXPECT_EQ(toasts().back(), getlocal(c.toast, c.values));
}

// Each row breaks a single rule and satisfies the others, so its toast can be traced to one check.
// Nine members fall short of the usual 10, while 12 would pass that but fall short of the 15 set
// by the server.
INSTANTIATE_TEST_SUITE_P(Checks, SignUpRefusalTest,
                         testing::Values(Refusal{"OrdinaryMember",
                                                 {{"po", 0}, {"alevel", 12}, {"mn", 30}},
                                                 nullptr,
                                                 "allianceAttack_DemandTips1",
                                                 {}},
                                         Refusal{"LevelOne",
                                                 {{"po", 1}, {"alevel", 1}, {"mn", 30}},
                                                 nullptr,
                                                 "allianceAttack_DemandTips2",
                                                 {}},
                                         Refusal{"TooFew",
                                                 {{"po", 2}, {"alevel", 12}, {"mn", 9}},
                                                 nullptr,
                                                 "allianceAttack_DemandTips3",
                                                 {30, 10}},
                                         Refusal{"TooFewForTheServer",
                                                 {{"po", 2}, {"alevel", 12}, {"mn", 12}},
                                                 15,
                                                 "allianceAttack_DemandTips3",
                                                 {30, 15}}),
                         [](const testing::TestParamInfo<Refusal>& info) {
                             // GoogleTest appends this to the test's name and accepts only
                             // letters, digits and underscores there, hence names without spaces.
                             return std::string(info.param.name);
                         });

TEST_F(AllianceBattleDialogTest, AnOfficerSignsUpAndTheReplyTurnsTheButton) {
    auto dialog = open(false);
    answer({{"abattleinfo", signUpPhase()}});
    runFrames(1);
    tap(*dialog, "attackButton");
    ASSERT_EQ(commands().back(), "alliancebattle.signup");
    // The reply carries just baoming; the button can turn only if the phase and times received
    // earlier stay in place, so the model has to merge and not replace.
    answer({{"abattleinfo", {{"baoming", true}}}});
    runFrames(1);
    EXPECT_EQ(title(*dialog, "attackButton"), getlocal("allianceAttack_AttackName1_1"));
    // No tainfo has arrived, so there is no enemy to name yet.
    EXPECT_EQ(dialog->field<engine::Label>("enemyNameLabel")->string(), "");
}

TEST_F(AllianceBattleDialogTest, InTheFightASignedUpMemberEntersTheFightScreenAndSeesTheEnemy) {
    AllianceBattle::instance().update(
        signUpPhase({{"ak", 3}, {"baoming", true}, {"tainfo", {{"name", "Harbour Watch"}, {"zid", 4}}}}));
    // The clock is moved into the fight along with ak, so that phase and schedule agree.
    base().serverTime = kFight + 60;
    auto dialog = open();
    EXPECT_EQ(title(*dialog, "attackButton"), getlocal("allianceAttack_AttackName3"));
    EXPECT_EQ(text(*dialog, "labelOpen"), getlocal("allianceAttack_State1"));
    // The server number, 4, goes into the text before the alliance's name.
    EXPECT_EQ(dialog->field<engine::Label>("enemyNameLabel")->string(),
              getlocal("allianceAttack_EnemyName", {4, "Harbour Watch"}));
    tap(*dialog, "attackButton");
    EXPECT_EQ(opened, std::vector<std::string>{"AllianceBattleAttackDialog"});
}

TEST_F(AllianceBattleDialogTest, WithoutASignUpTheActionOnlyToasts) {
    // The same phase as the test before but without baoming, so the difference in the button and
    // the tap comes from the missing sign-up.
    AllianceBattle::instance().update(signUpPhase({{"ak", 3}}));
    base().serverTime = kFight + 60;
    auto dialog = open();
    EXPECT_EQ(title(*dialog, "attackButton"), getlocal("allianceAttack_AttackName2_2"));
    tap(*dialog, "attackButton");
    // Checked beside the toast, because the tap must not open the fight screen as well.
    EXPECT_TRUE(opened.empty());
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), getlocal("allianceAttack_SeekEmptyTips1"));
}

TEST_F(AllianceBattleDialogTest, RankingOpensTheBoardOfTypeSevenOrToastsItsFailure) {
    // The model holds no battle here; the ranking does not depend on a phase.
    auto dialog = open();
    tap(*dialog, "rankingButton");
    ASSERT_EQ(commands().back(), "alliancebattle.getabattlerank");
    answer({{"list", json::array()}});
    // The board receives its type, 7, then null, and then the reply's data unchanged.
    EXPECT_EQ(opened, std::vector<std::string>{"RankDialog [7,null,{\"list\":[]}]"});
    tap(*dialog, "rankingButton");
    // A refused request opens nothing new and shows its own text, whatever the code.
    answer(json::object(), 5);
    EXPECT_EQ(toasts().back(), getlocal("error_rank_noData"));
}

TEST_F(AllianceBattleDialogTest, HelpWritesTheScheduleInTheDevicesTimeZone) {
    AllianceBattle::instance().update(signUpPhase());
    // Builds the expected sentence from weekday keys and clock times, so the search below checks
    // the day, the time and their order at once.
    const auto phase = [](const char* key, const char* day1, const char* at1, const char* day2,
                          const char* at2) {
        return getlocal(key, {getlocal(day1), at1, getlocal(day2), at2});
    };
    {
        // The block ends this zone before the next one is set, so the two do not overlap.
        testing_support::TimeZone zone("UTC");
        const std::string help = AllianceBattleDialog::helpText();
        EXPECT_NE(help.find(phase("explainDesc_AllianceAttack2", "allianceAttack_Week4", "00:00",
                                  "allianceAttack_Week5", "00:00")),
                  std::string::npos)
            << help;
        EXPECT_NE(help.find(phase("explainDesc_AllianceAttack4", "allianceAttack_Week5", "10:00",
                                  "allianceAttack_Week5", "22:00")),
                  std::string::npos)
            << help;
    }
    // Tokyo is nine hours ahead of UTC: the fight's 10:00 becomes 19:00 on the same Friday, and
    // its end at 22:00 becomes 07:00 on Saturday. The weekday has to move with the hour.
    testing_support::TimeZone zone("Asia/Tokyo");
    EXPECT_NE(
        AllianceBattleDialog::helpText().find(phase("explainDesc_AllianceAttack4", "allianceAttack_Week5",
                                                    "19:00", "allianceAttack_Week6", "07:00")),
        std::string::npos);
    auto dialog = open();
    // Above, helpText is called directly; this tap checks that the page's button does bring up a
    // message box.
    tap(*dialog, "helpButton");
    runFrames(1);
    EXPECT_TRUE(BaseDialog::getDialogForName("CommonMsgBoxDialog"));
}

TEST_F(AllianceBattleDialogTest, TheRewardBrowsersFirstModeListsResultsThenEightRankRows) {
    auto browser = show<AllianceBattleSeeRewDialog>(1);
    runFrames(2);
    // The first mode has two pages, so the third tab must be hidden.
    EXPECT_FALSE(browser->field("tab3Button")->isVisible());
    EXPECT_EQ(title(*browser, "tab1Button"), getlocal("allianceAttack_Tab1"));
    auto results = show<AllianceBattleSeePagUi>(1, 1);
    auto ranks = show<AllianceBattleSeePagUi>(2, 1);
    // The rows are built over several frames, so reading the titles sooner could find fewer.
    runFrames(30);
    // Collects the titles of the rows that exist; a holder whose row is not built yet adds
    // nothing, so the result can be shorter than the list.
    auto titles = [](AllianceBattleSeePagUi& page) {
        std::vector<std::string> found;
        for (const auto& holder : page.listView()->cells())
            for (const auto& child : holder->children())
                if (auto* row = dynamic_cast<ContesResCell*>(child.get()))
                    found.push_back(row->field<engine::Label>("RankLable")->string());
        return found;
    };
    EXPECT_EQ(titles(*results),
              (std::vector<std::string>{
                  getlocal("allianceAttack_SeeRewName1"), getlocal("allianceAttack_SeeRewName2"),
                  getlocal("allianceAttack_SeeRewName3"), getlocal("allianceAttack_SeeRewName4")}));
    // Rows are built as they scroll into view: the first page of rank rows, and the open-ended last one.
    ASSERT_EQ(ranks->listView()->cells().size(), 8u);
    const auto rankTitles = titles(*ranks);
    // Stops the test before index 3 is read from a list that is too short.
    ASSERT_GE(rankTitles.size(), 4u);
    EXPECT_EQ(rankTitles[0], getlocal("limtankrankingnum", {1}));
    // The fourth row covers a range, ranks 4 to 5, and so uses the plural text with two numbers.
    EXPECT_EQ(rankTitles[3], getlocal("limtankrankingnums", {4, 5}));
    // Row 8 may lie below the visible part, so its cell is made directly from the table. It has no
    // upper rank and shows 31 alone.
    auto last = show<ContesResCell>(allianceBattleCfg::get("rankReward")["8"], 2);
    EXPECT_EQ(last->field<engine::Label>("RankLable")->string(), getlocal("rankEndFont", {31}));
}

TEST_F(AllianceBattleDialogTest, TheContestsRewardPagesListItsThreeTables) {
    // Pairs a page number with the rows it must list: 6, 5 and 2.
    const std::pair<int, std::size_t> pages[] = {{1, 6}, {2, 5}, {3, 2}};
    for (const auto& [page, rows] : pages) {
        // The second argument, 2, picks the contest's tables; the test above passes 1 for the
        // alliance battle's.
        auto list = show<AllianceBattleSeePagUi>(page, 2);
        runFrames(2);
        // Stops here if the page has no list, since the next line reads through the pointer.
        ASSERT_NE(list->listView(), nullptr);
        EXPECT_EQ(list->listView()->cells().size(), rows) << page;
    }
}

}  // namespace

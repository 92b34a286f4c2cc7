// The hub's in-server tab: its static texts, the battle state through a week (countdown, go button,
// standings), the auto-battle toggle's table and its reply, and where the go button leads.

#include <gtest/gtest.h>

#include "ContestScreenTest.h"
#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/CountryBattle.h"
#include "app/ui/contest/ContestWorldUi.h"
#include "support/TempDir.h"
#include "support/TimeZone.h"

namespace {

using nlohmann::json;

// Runs the in-server tab against a clock the tests move and a camp battle model they fill. On each
// tick the tab compares the clock with the battle starts and sets countdown, go button, standings
// and auto toggle from that, so a test changes the clock or the model first and ticks afterwards.
// Taps send commands, and what follows (a toast, or the map dialog) waits for the reply that
// answer() supplies. The model outlives a tab, so cases that depend on earlier own info overwrite
// it or clear it.
class ContestWorldUiTest : public testing_support::ContestScreenTest {
  protected:
    void SetUp() override {
        ContestScreenTest::SetUp();
        for (const char* name :
             {"CountryBattleDialog", "ContestAllotCampDialog", "ContestRewardUi", "ArenaExchangeDialog"})
            standIn(name);
        // active and lastactive differ in every score, so the number on screen tells which of the
        // two lists the tab is showing.
        map({{"activest", {s1, s2, s3}},
             {"active", {{18400, 7, 3}, {15200, 6, 1}, {9800, 5, 2}}},
             {"lastactive", {{24100, 8, 1}, {20500, 7, 3}, {12000, 4, 2}}},
             {"myinfo", {{"info", json::object()}}}});
    }
    // The tab is attached to the fixture's host and has run one frame, so its time-dependent parts
    // are already set when it is returned.
    std::shared_ptr<ContestWorldUi> tab() {
        auto ui = show<ContestWorldUi>(*host);
        runFrames(1);
        return ui;
    }
    // The clock is set before the tick, because the tick is what makes an open tab read it.
    void at(double seconds, ContestWorldUi& ui) {
        setClock(seconds);
        ui.tick(1);
    }
    // Replaces the whole info object: an empty one also removes an auto value set earlier.
    static void ownInfo(const json& info) { map({{"myinfo", {{"info", info}}}}); }
    engine::Button* toggle(ContestWorldUi& ui) { return ui.field<engine::Button>("setAutoButton"); }

    testing_support::TimeZone zone{"UTC0"};
    // Day 0 starts at 1987200 (the fixture's clock, 2000000, is 03:33:20 of it); battles at 20:00 of days
    // 0, 2 and 4.
    const double day0 = 1987200;
    // The starts are 2059200, 2232000 and 2404800. Three battles repeat each week, so the one
    // before s1 is s3 less 604800 seconds.
    const double s1 = day0 + 20 * 3600, s2 = s1 + 2 * 86400, s3 = s1 + 4 * 86400;
    std::shared_ptr<BaseUi> host = BaseUi::make<BaseUi>();
};

TEST_F(ContestWorldUiTest, FillsItsStaticTexts) {
    auto ui = tab();
    EXPECT_EQ(title(*ui, "millitaryShopButton"), getlocal("nowHonor_title"));
    EXPECT_EQ(title(*ui, "rankButton"), getlocal("worldNpc_RankingRewardTitle"));
    EXPECT_EQ(title(*ui, "gotoButton"), getlocal("gotoMenu"));
    EXPECT_EQ(text(*ui, "taskInfoLable"), getlocal("taskInfoLable_font", {getlocal("countryMap_13")}));
    EXPECT_EQ(text(*ui, "rankInfoLable"), getlocal("contestScore"));
    // Day 0 is day 23 after 1 January 1970, a Thursday, and so a Saturday; days 2 and 4 are Monday
    // and Wednesday. That gives week6, week1 and week3. The minutes are not padded, hence "20:0".
    EXPECT_EQ(text(*ui, "openLable"),
              getlocal("openLable_font",
                       {getlocal("week6") + "," + getlocal("week1") + "," + getlocal("week3"), "20:0"}));
    // The buff line is 15 %, turned into rich text 17 px under the target line.
    const std::string buff = getlocal("buffInfoLable_font", {getlocal("buff1", {15})});
    auto* label = ui->field<engine::Label>("buffInfoLable");
    // The label stays as the anchor for the position check below, while its text is read from the
    // rich text made from it.
    auto rich = labelRich(*label);
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->text(), buff);
    const engine::Node* task = ui->field("taskInfoLable");
    EXPECT_DOUBLE_EQ(label->position().y, task->position().y - task->contentSize().height / 2 - 17);
}

TEST_F(ContestWorldUiTest, TheKoreanEditionShowsNoScoreNote) {
    testing_support::TempDir package;
    package.write("config/platCfg.json", R"({"pKr": {"language": "kr"}})");
    addResourceFolder(package.path().string());
    // The edition is a global, so it is kept here and put back at the end for the tests that
    // follow.
    const std::string edition = platId;
    platId = "pKr";
    // Drops the platform configuration already read, so that the next access finds the file in the
    // folder just added.
    platCfg().reset();
    ASSERT_EQ(getPlatLanguage(), "kr");
    auto ui = tab();
    EXPECT_EQ(text(*ui, "rankInfoLable"), "");
    platId = edition;
    platCfg().reset();
}

TEST_F(ContestWorldUiTest, TheScheduleTimeIsTheFirstStartOutsideMidnight) {
    struct Case {
        json starts;
        // Starts in the hour after midnight are passed over: 0:05 is skipped and 9:05 is shown,
        // unpadded, as "9:5". When both starts fall in that hour the last one stands, 0:10. An
        // empty list gives dashes.
        std::string clock;
    } cases[] = {{{day0 + 300, day0 + 86400 + 9 * 3600 + 300, day0 + 2 * 86400 + 600}, "9:5"},
                 {{day0 + 300, day0 + 86400 + 600}, "0:10"},
                 {json::array(), "\u2014--"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        map({{"activest", c.starts}});
        auto ui = tab();
        // Looks for the time within the line, because the weekday names around it change with the
        // starts.
        EXPECT_NE(text(*ui, "openLable").find(c.clock), std::string::npos) << text(*ui, "openLable");
        ui->removeFromParent();
    }
}

TEST_F(ContestWorldUiTest, FollowsTheBattlesThroughTheWeek) {
    const std::string running = getlocal("countryBattleActiveStart");
    struct Case {
        const char* when;
        double time;
        // A battle lasts 1800 seconds, its start included and its end not. At the end the
        // countdown runs to s2: 172800 - 1800 = 171000 seconds. After the third it runs to s1 a
        // week later: 604800 - 345600 - 1800 = 257400. Once the list is a week old no start lies
        // ahead, which leaves dashes.
        std::string countdown;
        bool goEnabled;
        const char* heading;
        const char* bestPlace;  // the score in slot 3
    } cases[] = {
        {"a second before", s1 - 1, formatSecond(1), false, "lastLable_font", "24100"},
        {"at the start", s1, running, true, "currentLable_font", "18400"},
        {"at its last second", s1 + 1799, running, true, "currentLable_font", "18400"},
        {"at its end", s1 + 1800, formatSecond(s2 - s1 - 1800), false, "lastLable_font", "24100"},
        {"after the third", s3 + 1800, formatSecond(s1 + 604800 - s3 - 1800), false, "lastLable_font",
         "24100"},
        {"with a list a week old", s3 + 604800 + 1800, "\u2014--", false, "lastLable_font", "24100"},
    };
    // One tab goes through all the times, so this also checks that an open tab switches over and
    // back by itself.
    auto ui = tab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        at(c.time, *ui);
        EXPECT_EQ(text(*ui, "timeOutLable"), c.countdown);
        EXPECT_EQ(ui->field<engine::Button>("gotoButton")->isEnabled(), c.goEnabled);
        EXPECT_EQ(text(*ui, "lastLable"), getlocal(c.heading));
        EXPECT_EQ(text(*ui, "resNumber3"), c.bestPlace);
    }
}

TEST_F(ContestWorldUiTest, TheAutoToggleFollowsTheSettingUntilTheNextBattleEnds) {
    struct Case {
        const char* when;
        double time;
        json info;  // null: no own info
        bool shown;
        // No value means that the tab has not decided: either the toggle is hidden or there is no
        // own info to judge by.
        std::optional<bool> status;
        const char* titleKey;  // nullptr: the layout's title stays
        // Dim is used for one state, a running battle with auto off, where it can no longer be
        // switched on. The button stays enabled even then, so a tap can still explain why.
        bool bright;
    } cases[] = {
        {"running, off", s1 + 10, json::object(), true, false, "countryBattle_setAuto", false},
        {"running, set since the last battle",
         s1 + 10,
         {{"auto", s1 - 100}},
         true,
         true,
         "countryBattle_cancelAuto",
         true},
        {"running, set before the last battle",
         s1 + 10,
         {{"auto", s3 - 604800 - 1}},
         true,
         false,
         "countryBattle_setAuto",
         false},
        {"running, switched off", s1 + 10, {{"auto", false}}, true, false, "countryBattle_setAuto", false},
        {"before today's battle, off", s1 - 3600, json::object(), true, false, "countryBattle_setAuto", true},
        {"before today's battle, on",
         s1 - 3600,
         {{"auto", s1 - 7200}},
         true,
         true,
         "countryBattle_cancelAuto",
         true},
        {"a day without a battle", s1 + 3600, {{"auto", s1 - 100}}, false, std::nullopt, nullptr, true},
        {"the next battle day, set before the battle that ended",
         s2 - 3600,
         {{"auto", s1 - 100}},
         true,
         false,
         "countryBattle_setAuto",
         true},
        {"running, without own info", s1 + 10, nullptr, true, std::nullopt, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Own info from the case before would otherwise remain, and the last case needs a model
        // without any.
        CountryBattle::instance().clear();
        map({{"activest", {s1, s2, s3}}});
        if (!c.info.is_null()) ownInfo(c.info);
        setClock(c.time);
        // Each case builds a new tab after the clock is set, so nothing shown can come from an
        // earlier state.
        auto ui = tab();
        EXPECT_EQ(toggle(*ui)->isVisible(), c.shown);
        EXPECT_EQ(ui->autoStatus(), c.status);
        EXPECT_EQ(title(*ui, "setAutoButton"), c.titleKey ? getlocal(c.titleKey) : "Button");
        EXPECT_EQ(toggle(*ui)->isBright(), c.bright);
        EXPECT_TRUE(toggle(*ui)->isEnabled());
        // Only a day without a battle leaves the battle flag as it was (none yet).
        EXPECT_EQ(ui->activeGoing().has_value(), c.shown);
        ui->removeFromParent();
    }
}

TEST_F(ContestWorldUiTest, TheHiddenToggleShowsAgainOnTheNextBattleDay) {
    // An hour after the start the battle of day 0 has been over for 30 minutes, and no other
    // follows that day.
    setClock(s1 + 3600);
    auto ui = tab();
    EXPECT_FALSE(toggle(*ui)->isVisible());
    // One minute past midnight of day 2, long before its battle: the day alone brings the toggle
    // back, on the same tab.
    at(day0 + 2 * 86400 + 60, *ui);
    EXPECT_TRUE(toggle(*ui)->isVisible());
    EXPECT_EQ(title(*ui, "setAutoButton"), getlocal("countryBattle_setAuto"));
}

TEST_F(ContestWorldUiTest, SetAutoSendsTheOppositeAndToastsWhatTheModelSays) {
    struct Case {
        const char* when;
        double time;
        json info;
        bool sent;
        // The value sent is the opposite of the current state. It stays null where no command may
        // go out.
        json set;
        // On success the toast follows the info in the reply: an auto time gives the set text, an
        // empty object the cancel text.
        json replyInfo;
        int ret;
        std::string toast;
    } cases[] = {
        {"on between battles",
         s1 - 3600,
         json::object(),
         true,
         true,
         {{"auto", s1 - 3600}},
         0,
         getlocal("countryBattle_setAutoSuccess")},
        {"off between battles",
         s1 - 3600,
         {{"auto", s1 - 7200}},
         true,
         false,
         json::object(),
         0,
         getlocal("countryBattle_cancelAutoSuccess")},
        {"off during a battle",
         s1 + 10,
         {{"auto", s1 - 100}},
         true,
         false,
         json::object(),
         0,
         getlocal("countryBattle_cancelAutoSuccess")},
        {"refused", s1 - 3600, json::object(), true, true, nullptr, 1, getlocal("fail")},
        {"on during a battle", s1 + 10, json::object(), false, nullptr, nullptr, 0,
         getlocal("countryBattle_activeGoingCannotAuto")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        const std::size_t before = commands().size();
        // Old toasts are removed so that the last one found belongs to this case.
        CommonDialogTool::removeAllTips();
        ownInfo(c.info);
        setClock(c.time);
        auto ui = tab();
        ASSERT_TRUE(tap(*ui, "setAutoButton"));
        if (c.sent) {
            ASSERT_EQ(commandsSince(before), std::vector<std::string>{"countrybattle.setauto"});
            EXPECT_EQ(sent().back()["params"], json({{"set", c.set}}));
            // A refusal carries a non-zero code and no data, so the model keeps its state and the
            // toast is the general failure.
            answer(
                c.ret == 0 ? json{{"countrybattle", {{"myinfo", {{"info", c.replyInfo}}}}}} : json::object(),
                c.ret);
        } else {
            // Switching on during a battle is stopped before anything is sent; switching off at
            // the same moment is allowed, as the third case shows.
            EXPECT_TRUE(commandsSince(before).empty());
        }
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), c.toast);
        ui->removeFromParent();
    }
}

TEST_F(ContestWorldUiTest, GoOpensTheMapAfterItsReplyUnlessAutoIsOnOrTheMapIsOpen) {
    setClock(s1 + 10);
    // Set 100 seconds before the start, so auto is on for the running battle and the player may
    // not enter by hand.
    ownInfo({{"auto", s1 - 100}});
    auto ui = tab();
    ASSERT_TRUE(tap(*ui, "gotoButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("countryBattle_annotFightInAuto")});
    EXPECT_TRUE(commands().empty());

    ownInfo(json::object());
    // The tab keeps its own auto state, so it needs a tick to notice that the model has changed.
    ui->tick(1);
    ASSERT_TRUE(tap(*ui, "gotoButton"));
    ASSERT_EQ(commands(), std::vector<std::string>{"countrybattle.getmapinfo"});
    EXPECT_TRUE(opened.empty()) << "nothing opens before the reply";
    // The reply carries both countryFlag and a camp in the peak war's part; the allotment notice
    // then opens after the map.
    answer({{"countryFlag", true}, {"gcountrybattle", {{"myinfo", {{"country", 2}}}}}});
    EXPECT_EQ(opened,
              (std::vector<Opened>{{"CountryBattleDialog", {1}}, {"ContestAllotCampDialog", json::array()}}));

    // The map stands open beneath the hub: go does nothing.
    runFrames(1);
    ASSERT_TRUE(tap(*ui, "gotoButton"));
    // Still the one command from before: with the map already open, the tap does not ask for it
    // again.
    EXPECT_EQ(commands().size(), 1u);
}

TEST_F(ContestWorldUiTest, TheOtherButtonsOpenTheCampRewardsAndTheHonourShop) {
    auto ui = tab();
    ASSERT_TRUE(tap(*ui, "rankButton"));
    ASSERT_TRUE(tap(*ui, "millitaryShopButton"));
    // Both screens are opened with 2; for the reward list that is the type of the camp battle.
    EXPECT_EQ(opened, (std::vector<Opened>{{"ContestRewardUi", {2}}, {"ArenaExchangeDialog", {2}}}));
}

}  // namespace

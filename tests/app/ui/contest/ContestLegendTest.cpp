// The hub's cross-server tab and its two rankings: the war's mode through the week, the reloads it
// starts, the podium's rows and portraits, the camp standings, and where the buttons lead.

#include <gtest/gtest.h>

#include "ContestScreenTest.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/ui/contest/ContestLegendCampRank.h"
#include "app/ui/contest/ContestLegendLeaderboard.h"
#include "app/ui/contest/ContestLegendUi.h"
#include "app/ui/contest/ContestTexts.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/ClippingNode.h"
#include "support/TimeZone.h"

namespace {

using nlohmann::json;

// Covers the cross-server tab and the two rankings inside it, the leaderboard of players and the
// camp standings. The clock and the start times decide the mode: 1 shows the running war, 2 the
// last one. The tab hands that mode to both rankings; the leaderboard then requests its rows from
// the server, while the camp standings are read from the map. Tests set the clock, show a view,
// run a frame and answer the open requests, or call tick() directly to step a view without
// waiting. The rankings are also tested alone, with the mode passed in by hand.
class ContestLegendTest : public testing_support::ContestScreenTest {
  protected:
    void SetUp() override {
        ContestScreenTest::SetUp();
        for (const char* name : {"CountryBattleDialog", "ContestRewardUi", "RankDialog"})
            standIn(name);
        // Standings are [score, nodes, camp]. The running war leads with 5200 and the last war
        // with 8800, so the first money label alone shows which mode a ranking is in.
        peakMap({{"activest", {s1, s2, s3}},
                 {"active", {{5200, 9, 3}, {4100, 7, 1}, {900, 2, 2}}},
                 {"lastactive", {{8800, 12, 2}, {6100, 8, 3}, {3000, 5, 1}}},
                 {"countryinfo", {{"glevel", 55}}}});
    }
    // The tab on the scene, its first ranking load answered with no rows (the wait layer covers the screen
    // until then).
    std::shared_ptr<ContestLegendUi> tab() {
        auto ui = show<ContestLegendUi>(*host);
        runFrames(1);
        answerRanks(json::array(), json::array());
        return ui;
    }
    // Counts over the whole history of sent commands, not just those since the last step.
    long long sentCount(const std::string& command) const {
        const auto all = commands();
        return std::count(all.begin(), all.end(), command);
    }
    // Answers the requests still open, oldest first, with the rows of the command each sent.
    void answerRanks(const json& running, const json& last) {
        // One body carries both lists, so it fits whichever of the two ranking requests is open.
        answer({{"activeRank", running}, {"activeData", last}});
    }
    // Name, score and zone sit at the same places in both kinds of row, but the portrait does not:
    // it is the seventh entry here and the ninth in lastRow, whose seventh is a fixed 11.
    static json runningRow(const std::string& name, int score, int zone, int portrait, bool own = false) {
        return {1, name, score, own, zone, 2, portrait, 0};
    }
    static json lastRow(const std::string& name, int score, int zone, int portrait) {
        return {1, name, score, 30001, zone, 1, 11, 0, portrait};
    }
    // A camp icon as a sprite shows it without the sheet loaded.
    static std::string campIcon(int camp) {
        return "ccs/UiImages/icon/legion_icon_0" + std::to_string(camp) + ".webp";
    }
    // The portrait is the single child of the clipping node; a missing clip or any other number of
    // children gives a marker text that matches no picture.
    static std::string portraitOf(ContestLegendLeaderboard& board, int place) {
        auto* item = board.field("rankItem" + std::to_string(place));
        auto* clip = item ? item->getChildByName<engine::ClippingNode>("userHeadClip") : nullptr;
        if (!clip || clip->children().size() != 1) return "<no portrait>";
        return static_cast<engine::Sprite*>(clip->children().front().get())->pictureName();
    }

    // Fixes local time to UTC, so that the 20:30 built into the start times is also the time shown
    // on screen.
    testing_support::TimeZone zone{"UTC0"};
    // Day 0 starts at 1987200 (a Saturday); wars at 20:30 of days 0, 2 and 4, each 1800 s long.
    const double day0 = 1987200;
    // Members are initialised in the order they are declared, so day0 must stay above this line,
    // and s1 ahead of s2 and s3. The values are 2061000, 2233800 and 2406600.
    const double s1 = day0 + 20 * 3600 + 1800, s2 = s1 + 2 * 86400, s3 = s1 + 4 * 86400;
    std::shared_ptr<BaseUi> host = BaseUi::make<BaseUi>();
};

TEST_F(ContestLegendTest, FillsTheScheduleThePrizeAndTheButtons) {
    auto ui = tab();
    // The weekdays follow the order of the starts, so Saturday comes before Monday and Wednesday.
    EXPECT_EQ(text(*ui, "openLable"),
              getlocal("openLable_font",
                       {getlocal("week6") + "," + getlocal("week1") + "," + getlocal("week3"), "20:30"}));
    // The table's prize is "1_10_1231": ten of item 1231 for holding node 13.
    EXPECT_EQ(
        text(*ui, "taskInfoLable"),
        getlocal("loe_RewardInfo", {getlocal("serverMap_13"), "10", parseReward("1_10_1231").front().title}));
    EXPECT_EQ(title(*ui, "btnCampRank"), getlocal("ServerRankButtonFont"));
    EXPECT_EQ(title(*ui, "btnFight"), getlocal("gotoMenu"));
    EXPECT_FALSE(ui->field("btnPersonRank")->isVisible());
    EXPECT_FALSE(ui->campRank()->isVisible());
    EXPECT_EQ(text(*ui->leaderboard(), "txtRankRegion"), getlocal("allianceAttack_Tab4") + "(40~100)");
}

TEST_F(ContestLegendTest, OpenedDuringAWarBothRankingsShowItAtOnce) {
    // The clock is moved into the war before the tab is built, since the mode of the first load is
    // decided on opening.
    setClock(s1 + 60);
    auto ui = tab();
    EXPECT_EQ(ui->showCurrentRank(), 1);
    EXPECT_TRUE(ui->field<engine::Button>("btnFight")->isEnabled());
    EXPECT_EQ(text(*ui, "txtCountDown"), getlocal("countryBattleActiveStart"));
    // Opening could start a load twice, once for the tab's mode and once for the leaderboard's
    // first reload; exactly one request may go out, and none for the last war.
    EXPECT_EQ(sentCount("gcountrybattle.getactiverank"), 1);
    EXPECT_EQ(sentCount("gcountrybattle.getlastrank"), 0);
    EXPECT_FALSE(loggedLineWith("already queued")) << "the tab's mode and the first reload are one load";
    ContestLegendCampRank& camps = *ui->campRank();
    EXPECT_EQ(text(camps, "txtMoney1"), "5200");
    EXPECT_EQ(camps.field<engine::Sprite>("spLegion1")->pictureName(), campIcon(3));
}

TEST_F(ContestLegendTest, TheTickAfterAWarsEndSwitchesBothRankingsToTheLastWar) {
    struct Case {
        const char* when;
        double end;
        double next;
    } cases[] = {{"the first war", s1 + 1800, s2}, {"the week's last war", s3 + 1800, s1 + 604800}};
    // A war's end no longer belongs to it: one second earlier the mode is 1, at the end itself it
    // is 2. The countdown then runs to the next start, 171000 s after the first war. After the
    // week's last war it wraps to the first start a week later, 257400 s away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        setClock(c.end - 1);
        auto ui = tab();
        ASSERT_EQ(ui->showCurrentRank(), 1);
        // Counted after the tab has loaded, so that only what the tick sends is compared.
        const std::size_t before = commands().size();
        setClock(c.end);
        ui->tick(1);
        EXPECT_EQ(ui->showCurrentRank(), 2);
        EXPECT_FALSE(ui->field<engine::Button>("btnFight")->isEnabled());
        EXPECT_EQ(text(*ui, "txtCountDown"), formatSecond(c.next - c.end));
        EXPECT_EQ(commandsSince(before), std::vector<std::string>{"gcountrybattle.getlastrank"});
        EXPECT_EQ(text(*ui->campRank(), "txtMoney1"), "8800");
        EXPECT_EQ(ui->leaderboard()->showCurrentRank(), 2);
        // The tick left a request open; it is answered and the tab taken off the shared host, so
        // that the next case starts without either.
        answerRanks(json::array(), json::array());
        ui->removeFromParent();
    }
}

TEST_F(ContestLegendTest, WithoutStartTimesFightStaysDisabledInTheLastWarsMode) {
    peakMap({{"activest", json::array()}});
    auto ui = tab();
    EXPECT_EQ(ui->showCurrentRank(), 2);
    EXPECT_FALSE(ui->field<engine::Button>("btnFight")->isEnabled());
    EXPECT_EQ(text(*ui, "txtCountDown"), ContestTexts::kNoTime);
}

TEST_F(ContestLegendTest, TheViewButtonsSwapTheRankingsAndNeverShowTogether) {
    auto ui = tab();
    auto shown = [&] {
        return std::vector<bool>{ui->field("btnCampRank")->isVisible(),
                                 ui->field("btnPersonRank")->isVisible(), ui->leaderboard()->isVisible(),
                                 ui->campRank()->isVisible()};
    };
    // Kept as a snapshot to prove that two taps lead back to the opening state; its actual values
    // are checked at the end.
    const auto first = shown();
    ASSERT_TRUE(tap(*ui, "btnCampRank"));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, true}));
    ASSERT_TRUE(tap(*ui, "btnPersonRank"));
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(first, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ContestLegendTest, RewardsOpenThePeakWarListAndFightOpensTheMapOnlyOnce) {
    // Fight is enabled only while a war runs, so the clock has to be inside one before the button
    // is tapped.
    setClock(s1 + 60);
    auto ui = tab();
    ASSERT_TRUE(tap(*ui, "btnRankReward"));
    EXPECT_EQ(opened.back(), (Opened{"ContestRewardUi", {4}}));
    ASSERT_TRUE(tap(*ui, "btnFight"));
    // Fight first asks for the map and opens the dialog when the answer arrives, so the answer has
    // to come before the check on opened.
    EXPECT_EQ(commands().back(), "gcountrybattle.getmapinfo");
    answer({{"gcountrybattle", json::object()}});
    EXPECT_EQ(opened.back(), (Opened{"CountryBattleDialog", {2}}));
    const std::size_t before = commands().size();
    ASSERT_TRUE(tap(*ui, "btnFight"));
    EXPECT_TRUE(commandsSince(before).empty()) << "a map dialog is open already";
}

TEST_F(ContestLegendTest, ThePodiumFillsPlacesFromTheRowsInOrder) {
    struct Case {
        const char* what;
        json rows;
        std::vector<std::string> names;
        bool champion;
    } cases[] = {
        {"no rows", json::array(), {"\u2014--", "\u2014--", "\u2014--"}, false},
        {"two rows",
         {runningRow("Ana", 900, 3, 5), runningRow("Bo", 800, 7, 6)},
         {"Ana", "Bo", "\u2014--"},
         true},
        {"three rows",
         {runningRow("Ana", 900, 3, 5), runningRow("Bo", 800, 7, 6), runningRow("Cy", 700, 9, 7)},
         {"Ana", "Bo", "Cy"},
         true},
        {"a row that is no list and one that lacks its zone",
         {"Ana", {1, "Bo", 800}, runningRow("Cy", 700, 9, 7)},
         {"\u2014--", "\u2014--", "Cy"},
         false},
    };
    auto board = show<ContestLegendLeaderboard>();
    runFrames(1);
    // One board takes the cases in turn, so each must also clear what the former showed. A bad row
    // empties its place and does not move the others up: Cy stays third behind two unusable rows,
    // where Ana and Bo stood before. The champion's effects depend on place 1 alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board->setRankPlayerInfo(c.rows, 1);
        for (int place = 1; place <= 3; ++place) {
            const std::string n = std::to_string(place);
            EXPECT_EQ(text(*board, "txtUserName" + n), c.names[static_cast<std::size_t>(place - 1)]);
            // An empty place has to lose its score and portrait along with the name, or the former
            // player's would remain.
            if (c.names[static_cast<std::size_t>(place - 1)] == "\u2014--") {
                EXPECT_EQ(text(*board, "txtWinNum" + n), "\u2014--");
                EXPECT_EQ(portraitOf(*board, place), ContestLegendLeaderboard::kNoPortrait);
            }
        }
        EXPECT_EQ(board->field("spChampionEffectFire")->isVisible(), c.champion);
        EXPECT_EQ(board->field("spChampionEffectStar")->isVisible(), c.champion);
    }
    board->setRankPlayerInfo(json::array({runningRow("Ana", 900, 3, 5)}), 1);
    EXPECT_EQ(text(*board, "txtArea1"), "3" + getlocal("loe_area"));
    EXPECT_EQ(text(*board, "txtWinNum1"), getlocal("ServerUserRankResFont", {900}));
}

TEST_F(ContestLegendTest, RunningRowsShowPortraitSevenLastRowsPortraitNine) {
    auto board = show<ContestLegendLeaderboard>();
    runFrames(1);
    // The mode passed with the rows selects the entry to read: 5 from the seventh in mode 1, 6
    // from the ninth in mode 2.
    board->setRankPlayerInfo(json::array({runningRow("Ana", 900, 3, 5)}), 1);
    EXPECT_EQ(portraitOf(*board, 1), Player::instance().getIcon(5, true));
    board->setRankPlayerInfo(json::array({lastRow("Ana", 900, 3, 6)}), 2);
    EXPECT_EQ(portraitOf(*board, 1), Player::instance().getIcon(6, true));
    // Guards the check above: if icons 6 and 11 were the same picture, reading the seventh entry
    // by mistake would go unnoticed.
    EXPECT_NE(Player::instance().getIcon(6, true), Player::instance().getIcon(11, true));
}

TEST_F(ContestLegendTest, EachPortraitIsCutToTheLayoutsFrameBeneathThePlacesNodes) {
    auto board = show<ContestLegendLeaderboard>();
    runFrames(1);
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        auto* item = board->field("rankItem" + std::to_string(place));
        auto* clip = item->getChildByName<engine::ClippingNode>("userHeadClip");
        ASSERT_NE(clip, nullptr);
        // An inverted clip would show the portrait outside the frame instead of inside it.
        EXPECT_FALSE(clip->isInverted());
        for (const auto& child : item->children())
            if (child.get() != clip) {
                EXPECT_LT(clip->localZOrder(), child->localZOrder());
            }
        // The layout's frame: 156 x 156 around (80, 110); the portrait at scale 0.44 on the same spot.
        const engine::Rect frame = clip->stencil()->boundingBox();
        // The corner follows from the centre and half the size: 80 - 78 = 2 and 110 - 78 = 32. The
        // small tolerance allows for rounding in the transform.
        EXPECT_NEAR(frame.size.width, 156, 0.01);
        EXPECT_NEAR(frame.size.height, 156, 0.01);
        EXPECT_NEAR(frame.origin.x, 2, 0.01);
        EXPECT_NEAR(frame.origin.y, 32, 0.01);
        ASSERT_EQ(clip->children().size(), 1u);
        EXPECT_DOUBLE_EQ(clip->children().front()->scaleX(), 0.44);
        // The layout's own head node must be gone, or it would be drawn beside the clipped
        // portrait.
        EXPECT_EQ(board->findField("spUserHead" + std::to_string(place)), nullptr);
    }
}

TEST_F(ContestLegendTest, PlacesTwoAndThreeStandLeftAndRightOfTheCentre) {
    auto board = show<ContestLegendLeaderboard>();
    runFrames(1);
    // The same local point is taken in each item and compared in world space, so the order is the
    // one seen on screen, whatever the items' own offsets.
    const double left = board->field("rankItem2")->convertToWorldSpace({80, 0}).x;
    const double centre = board->field("rankItem1")->convertToWorldSpace({80, 0}).x;
    const double right = board->field("rankItem3")->convertToWorldSpace({80, 0}).x;
    EXPECT_LT(left, centre);
    EXPECT_LT(centre, right);
    EXPECT_GT(board->field("rankItem1")->position().y, board->field("rankItem2")->position().y);
}

TEST_F(ContestLegendTest, AModeChangeLoadsAtOnceAndThePeriodKeepsItsCount) {
    auto board = show<ContestLegendLeaderboard>();
    runFrames(1);
    EXPECT_EQ(commands().back(), "gcountrybattle.getlastrank") << "the first tick loads";
    answerRanks(json::array(), json::array({lastRow("Ana", 900, 3, 6)}));
    EXPECT_EQ(text(*board, "txtUserName1"), "Ana");
    // Ten ticks after the first load the reload counter stands at 10. The mode change loads
    // immediately without resetting it, so 20 more ticks reach 30 in silence and the 31st reloads,
    // now with the running war's command.
    for (int i = 0; i < 10; ++i)
        board->tick(1);
    std::size_t before = commands().size();
    board->setRankDetail(1);
    EXPECT_EQ(commandsSince(before), std::vector<std::string>{"gcountrybattle.getactiverank"});
    answerRanks(json::array({runningRow("Bo", 800, 7, 6)}), json::array());
    EXPECT_EQ(text(*board, "txtUserName1"), "Bo");
    EXPECT_EQ(board->refreshLeaderboardDelay(), 10);
    before = commands().size();
    for (int i = 0; i < 20; ++i)
        board->tick(1);
    EXPECT_TRUE(commandsSince(before).empty());
    board->tick(1);
    EXPECT_EQ(commandsSince(before), std::vector<std::string>{"gcountrybattle.getactiverank"})
        << "31 ticks after the first load";
}

TEST_F(ContestLegendTest, AFailedLoadLeavesThePlacesAndTheFullRankingFollowsTheWar) {
    auto board = show<ContestLegendLeaderboard>();
    runFrames(1);
    answerRanks(json::array(), json::array({lastRow("Ana", 900, 3, 6)}));
    board->setRankDetail(2);
    // The -1 makes the request fail; the rows already on the board have to survive it.
    answer(json::object(), -1);
    EXPECT_EQ(text(*board, "txtUserName1"), "Ana");

    ASSERT_TRUE(tap(*board, "btnRankInfo"));
    EXPECT_EQ(commands().back(), "gcountrybattle.getlastrank") << "no war runs";
    answer(json::object(), -1);
    EXPECT_EQ(toasts().back(), getlocal("error_rank_noData"));
    EXPECT_EQ(openedCount("RankDialog"), 0);

    // The clock moves into a war while the board itself stays in mode 2. The full ranking still
    // asks for the running war, so its choice follows the clock and not the board's mode.
    setClock(s1 + 60);
    ASSERT_TRUE(tap(*board, "btnRankInfo"));
    EXPECT_EQ(commands().back(), "gcountrybattle.getactiverank");
    answer({{"activeRank", json::array({runningRow("Bo", 800, 7, 6)})}});
    ASSERT_EQ(openedCount("RankDialog"), 1);
    // The rank dialog receives three arguments: 6, a null and the server's answer, from which the
    // rows are read under activeRank.
    EXPECT_EQ(opened.back().args[0], 6);
    EXPECT_TRUE(opened.back().args[1].is_null());
    EXPECT_EQ(opened.back().args[2]["activeRank"][0][1], "Bo");
}

TEST_F(ContestLegendTest, TheChampionsStarsRunInTheirOwnOrder) {
    auto board = show<ContestLegendLeaderboard>();
    runFrames(1);
    engine::Timeline* timeline = board->animation();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->duration(), 63);
    // Ten pictures, one every 7 frames, put the last at frame 63, which is the whole duration.
    // Their order is that of names sorted as text, so picture 10 comes second, at frame 7.
    const std::vector<int> order = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9};
    auto* star = board->field<engine::Sprite>("spChampionEffectStar");
    for (std::size_t key = 0; key < order.size(); ++key) {
        // Jumps straight to the key and stops there, so the picture can be read without playing
        // the animation.
        timeline->gotoFrameAndPause(static_cast<int>(key * 7));
        EXPECT_EQ(star->pictureName(), "ccs/UiImages/legendOfEmpireEffectXing/legendOfEmpire_xing_" +
                                           std::to_string(order[key]) + ".png")
            << "frame " << key * 7;
    }
}

TEST_F(ContestLegendTest, TheCampRankingShowsEmptyFormsAndStandingsInOrder) {
    auto camps = show<ContestLegendCampRank>(*host);
    runFrames(1);
    EXPECT_EQ(text(*camps, "txtRankReward"), getlocal("serverInfoLableFont", {30, 20}));
    EXPECT_EQ(text(*camps, "txtRank1"), getlocal("lucktoturnrankingnum", {getlocal("allianceAttack_Week1")}));
    EXPECT_EQ(text(*camps, "txtStronghold1"), getlocal("countryNumber_font", {"12"}));
    EXPECT_EQ(camps->field<engine::Sprite>("spLegion1")->pictureName(), campIcon(2));

    peakMap({{"lastactive", json::array({{8800, 12, 2}})}});
    // Passing the same mode again makes the ranking read the map anew. With one row left, places 2
    // and 3 go back to dashes and to the icon of their own number, so place 2 drops camp 3's icon;
    // the in-server slots would keep theirs.
    camps->setRankDetail(2);
    EXPECT_EQ(text(*camps, "txtMoney1"), "8800");
    for (int place : {2, 3}) {
        const std::string n = std::to_string(place);
        EXPECT_EQ(text(*camps, "txtRank" + n), "\u2014--");
        EXPECT_EQ(camps->field<engine::Sprite>("spLegion" + n)->pictureName(), campIcon(place));
    }
    peakMap({{"lastactive", json::array()}});
    camps->setRankDetail(2);
    // Place 1 showed camp 2 until now, so its return to icon 1 proves that an empty list resets
    // the icons as well.
    for (int place : {1, 2, 3})
        EXPECT_EQ(camps->field<engine::Sprite>("spLegion" + std::to_string(place))->pictureName(),
                  campIcon(place));
}

TEST_F(ContestLegendTest, TheCampRewardReadsWholePercents) {
    // Set before the view is shown, with shares that differ from the usual 30 and 20, so the text
    // must come from the table: 0.15 reads "15" and 0.3 reads "30", without decimals.
    GameConfigStore::instance().set("globalCountryMapActiveCfg", "countryrewards", {{"1", 0.15}, {"2", 0.3}});
    auto camps = show<ContestLegendCampRank>(*host);
    runFrames(1);
    EXPECT_EQ(text(*camps, "txtRankReward"), getlocal("serverInfoLableFont", {"15", "30"}));
}

}  // namespace

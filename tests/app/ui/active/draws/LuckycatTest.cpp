// The lucky cat page: the order of a stake's checks, the roll and its landing on the server's amount, the
// locks, the figures of a page built later, and leaving during a roll.

#include <gtest/gtest.h>

#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/draws/LuckycatUi.h"
#include "engine/scene/Sprite.h"

namespace active_test {
namespace {

using nlohmann::json;

constexpr const char* kStake = "limactive.getluckycatrewards";

// The page is rebuilt from the activity state in most cases, and a stake is a tap followed by a
// reply that carries both the amount won and the new state. Rolling and landing need time, so
// cases advance it with runFor or runFrames.
class LuckycatTest : public ActiveTest {
  protected:
    void SetUp() override {
        ActiveTest::SetUp();
        // Stakes of 100 to 1000; stake 3 opens the thousands, stake 6 the ten-thousands.
        json stakes = json::object();
        // Stake n costs n * 100, so stake 4 costs 400. The unlock value is the digit position that
        // the stake opens, counted from the units as 1, and 0 opens none.
        for (int stake = 1; stake <= 10; ++stake)
            stakes[std::to_string(stake)] = {{"consume", stake * 100},
                                             {"unlock", stake == 3   ? 4
                                                        : stake == 6 ? 5
                                                                     : 0}};
        configs({{"luckycat", stakes}});
        cat(1, 0);
        // Enough gems and VIP for every stake, so that cases about the roll are not stopped by a
        // check.
        fill({{"user", {{"gem", 100000}, {"vip", 3}}}});
    }
    // usedNum is the number of the next stake, not of those made: 1 before the first and 11 when
    // all ten are done. addGem is what the last stake won on top of its price.
    void cat(long long usedNum, long long addGem) {
        activity({{"luckycat",
                   {{"place", 0},
                    {"seq", 1},
                    {"st", kNow - 86400},
                    {"et", kNow + 3 * 86400},
                    {"usedNum", usedNum},
                    {"addGem", addGem}}}});
    }
    std::shared_ptr<LuckycatUi> catPage() {
        return std::dynamic_pointer_cast<LuckycatUi>(page("LuckycatUi"));
    }
    static bool locked(LuckycatUi& ui, int position) {
        return ui.findField("lockSprite" + std::to_string(position))->isVisible();
    }
    // A stake answered with `addGem`; the reply's activity block moves `usedNum` on.
    void stake(LuckycatUi& ui, long long addGem, long long usedAfter) {
        tap(ui, "diamondButton");
        answer({{"addGem", addGem},
                {"activity",
                 {{"luckycat",
                   {{"place", 0},
                    {"seq", 1},
                    {"st", kNow - 86400},
                    {"et", kNow + 3 * 86400},
                    {"usedNum", usedAfter},
                    {"addGem", addGem}}}}}});
    }
};

TEST_F(LuckycatTest, AStakeIsCheckedForVipThenTheEndThenARollThenTheGems) {
    // Rows that break two rules at once fix the order: with VIP 1 and all ten stakes made, the VIP
    // toast must win. usedNum 4 means a price of 400, so 399 gems are refused and 400 are enough.
    struct Case {
        const char* name;
        long long vip, gems, usedNum;
        std::string toast;  // empty: the stake is sent
    } cases[] = {
        {"VIP one below, with gems", 1, 100000, 1, "limActivity_vip_no"},
        {"VIP too low and all made", 1, 100000, 11, "limActivity_vip_no"},
        {"all ten made", 3, 100000, 11, "luckycaterro"},
        {"one gem short", 3, 399, 4, "gem"},
        {"gems equal to the price", 2, 400, 4, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill({{"user", {{"gem", c.gems}, {"vip", c.vip}}}});
        cat(c.usedNum, 0);
        auto ui = catPage();
        EXPECT_EQ(text(*ui, "vipGradeLabel"), getlocal("limActivity_vip_restrict", {2}));
        // Requests pile up over the rows of the table, so each row compares with the count taken
        // just before its tap.
        const auto before = sent(kStake).size();
        tap(*ui, "diamondButton");
        if (c.toast.empty()) {
            ASSERT_EQ(sent(kStake).size(), before + 1);
            EXPECT_FALSE(sent(kStake).back().contains("params")) << "no parameter object";
        } else {
            EXPECT_EQ(sent(kStake).size(), before);
            EXPECT_EQ(newestToast(),
                      c.toast == "gem" ? getlocal("gem") + getlocal("not_enough") : getlocal(c.toast));
        }
        ui->removeFromParent();
    }
}

TEST_F(LuckycatTest, TheRollLandsOnTheAmountAfterTwoSecondsAndIgnoresClicksMeanwhile) {
    cat(5, 0);
    auto ui = catPage();
    // The fifth stake costs 500 and wins 450, so the roll has to land on 500 + 450 = 950.
    stake(*ui, 450, 6);
    EXPECT_TRUE(ui->rolling());
    runFrames(3);
    // The string starts with the highest position: index 0 is the ten-thousands and index 4 the
    // units. 950 has three digits, so indexes 2 to 4 roll and the first two stay at 0.
    const std::string shown = ui->digitsShown();
    EXPECT_EQ(shown.substr(0, 2), "00") << "positions above the length keep their 0";
    EXPECT_EQ(shown[2], shown[4]) << "the rolled positions show one counter";
    EXPECT_NE(shown[4], '0') << "0 never shows while rolling";
    tap(*ui, "diamondButton");
    EXPECT_EQ(sent(kStake).size(), 1u) << "a click while rolling is ignored";

    // Three frames of the roll have already passed, so a full landing time from here reaches its
    // end.
    runFor(LuckycatUi::kLandingSeconds);
    EXPECT_FALSE(ui->rolling());
    EXPECT_EQ(ui->digitsShown(), "00950");
    EXPECT_EQ(newestToast(), getlocal("luckycatdiamond", {950}));
    EXPECT_TRUE(ui->lampTimerRuns());
    EXPECT_FALSE(locked(*ui, 5)) << "five stakes made open the ten-thousands";

    // The sixth stake costs 600, and 600 + 11745 = 12345 fills all five positions.
    stake(*ui, 11745, 7);
    runFor(LuckycatUi::kLandingSeconds + 0.1);
    EXPECT_EQ(ui->digitsShown(), "12345");

    // The seventh stake costs 700, and 700 + 99900 = 100600 has one digit more than there are
    // positions. Cutting it to the low five would give 00600, while the toast still names the full
    // amount.
    stake(*ui, 99900, 8);
    runFor(LuckycatUi::kLandingSeconds + 0.1);
    EXPECT_NE(ui->digitsShown(), "00600") << "an amount of six digits is not written";
    EXPECT_EQ(newestToast(), getlocal("luckycatdiamond", {100600}));
}

TEST_F(LuckycatTest, LocksOpenAsTheNextStakeReachesTheirUnlock) {
    // usedNum is the next stake, so the thousands are open at 3, before stake 3 is made, and still
    // locked at 2. The row with 11 shows that the locks stay open once all stakes are done.
    struct Case {
        long long usedNum;
        bool thousandsLocked, tenThousandsLocked;
    } cases[] = {{1, true, true}, {2, true, true}, {3, false, true}, {6, false, false}, {11, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usedNum);
        cat(c.usedNum, 0);
        auto ui = catPage();
        // No stake names positions 1 to 3 as its unlock, so they are open from the start.
        for (int position = 1; position <= 3; ++position)
            EXPECT_FALSE(locked(*ui, position));
        EXPECT_EQ(locked(*ui, 4), c.thousandsLocked);
        EXPECT_EQ(locked(*ui, 5), c.tenThousandsLocked);
        ui->removeFromParent();
    }
}

TEST_F(LuckycatTest, APageBuiltLaterShowsTheLastResultTheStakesLeftTheNextPriceAndChasesItsFrames) {
    // The digits are the last stake's price plus addGem: with usedNum 4 the last stake was 3, so
    // 300 + 300 = 600. An addGem of 0 shows zeros, not the bare price. In these rows litTop is the
    // longer of the next price's digits and its unlock: 400 lights 3, 1000 lights 4, and stake 6
    // with its unlock lights 5.
    struct Case {
        long long usedNum, addGem;
        const char* digits;
        const char* left;
        const char* price;
        int litTop;  // the highest position the opening chase lights
    } cases[] = {
        {1, 0, "00000", "10", "100", 3},
        {3, 0, "00000", "8", "300", 4},  // about to open the thousands
        {4, 300, "00600", "7", "400", 3},
        {6, 900, "01400", "5", "600", 5},  // about to open the ten-thousands
        {11, 1500, "02500", "0", "1000", 4},
        {999, 0, "00000", "0", "1000", 4},  // bounded to all made
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usedNum);
        cat(c.usedNum, c.addGem);
        auto ui = catPage();
        EXPECT_EQ(ui->digitsShown(), c.digits);
        EXPECT_EQ(text(*ui, "numLable"), c.left);
        EXPECT_EQ(text(*ui, "priceLable"), c.price);
        EXPECT_TRUE(ui->chaseRuns());
        // A short run is enough for the opening chase to light its frames before they are read.
        runFor(0.1);
        // Position p's frame is lightSprite 6 - p.
        for (int position = 1; position <= LuckycatUi::kPositions; ++position)
            EXPECT_EQ(ui->findField("lightSprite" + std::to_string(6 - position))->isVisible(),
                      position <= c.litTop)
                << "position " << position;
        ui->removeFromParent();
    }
}

TEST_F(LuckycatTest, LeavingMidRollDropsTheLandingAndAFailedStakeRollsNothing) {
    auto ui = catPage();
    // The first stake costs 100, so this roll would have ended in a toast for 100 + 450 = 550, the
    // one looked for below.
    stake(*ui, 450, 2);
    runFrames(10);
    ui->removeFromParent();
    EXPECT_FALSE(ui->rolling());
    // Longer than the landing takes, so a landing still scheduled after the page left would have
    // shown its toast by now.
    runFor(3);
    for (const auto& toast : toasts())
        EXPECT_NE(toast, getlocal("luckycatdiamond", {550}));

    auto again = catPage();
    tap(*again, "diamondButton");
    EXPECT_FALSE(again->chaseRuns()) << "a stake stops the opening chase";
    // A refusal starts no roll, and the chase that the tap stopped is not started again either.
    answer({}, 3);
    EXPECT_FALSE(again->rolling());
    EXPECT_FALSE(again->chaseRuns());
    // The text is split into single characters and a letter passes, but a minus sign gives an
    // empty list instead of the parts around it.
    EXPECT_EQ(LuckycatUi::gsplit("09a"), (std::vector<std::string>{"0", "9", "a"}));
    EXPECT_TRUE(LuckycatUi::gsplit("9-1").empty());
    EXPECT_TRUE(LuckycatUi::gsplit("").empty());
}

}  // namespace
}  // namespace active_test

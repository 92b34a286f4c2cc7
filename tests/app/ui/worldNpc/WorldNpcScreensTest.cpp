// The world boss screen and its fight screen: the window's phase on screen, the challenge, the side
// panels, the kill reward, the waiting reward, the buffs, the cool-down and its price, the automatic
// attack's VIP rule and the attack with its refusals and its kill.

#include <gtest/gtest.h>

#include "WorldNpcFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Misc.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/worldNpc/WorldNpcDetailUi.h"
#include "app/ui/worldNpc/WorldNpcDialog.h"
#include "app/ui/worldNpc/WorldNpcWaitDialog.h"

namespace world_npc_test {
namespace {

using nlohmann::json;

// The boss screen and the fight screen are opened by separate helpers because only the boss screen
// is given server answers on opening. The fight screen works from the record already held, so a
// test that needs a special state calls setRecord before opening it.
class WorldNpcScreensTest : public WorldNpcTest {
  protected:
    // The screen, with the server's answers to its two opening requests: the record as it stands and
    // whether a reward waits.
    std::shared_ptr<WorldNpcDialog> openBossScreen(bool rewardWaiting = false) {
        auto screen = BaseUi::make<WorldNpcDialog>();
        screen->show();
        runFrames(1);
        // The answers follow the order of the requests, the record first and the reward flag
        // second. Swapped, each request would get the other's data.
        answer(expedition(Expendition::instance().getWorldNpcData()));
        answer({{"rewardflag", rewardWaiting ? 1 : 0}});
        runFrames(1);
        return screen;
    }
    std::shared_ptr<WorldNpcWaitDialog> openFightScreen() {
        auto screen = BaseUi::make<WorldNpcWaitDialog>();
        screen->show();
        runFrames(1);
        return screen;
    }
    // The tests rely on a null result when no dialog of that name is open, and use it to prove
    // that a screen has closed or never appeared.
    static std::shared_ptr<BaseDialog> open(const char* name) { return BaseDialog::getDialogForName(name); }
};

TEST_F(WorldNpcScreensTest, TheBossScreenShowsThePhaseAtTheWindowsEdgesAndAsksForTheBossAndItsReward) {
    // The window lasts 1800 seconds and starts one second from now, so the first countdown reads
    // 00:00:01. The clock is then set by hand to the start, the end and one second past the end,
    // which pins both edges as belonging to the open phase.
    setRecord({{"st", kNow + 1}, {"et", kNow + 1801}});
    auto screen = openBossScreen();
    EXPECT_EQ(commands(),
              (std::vector<std::string>{"expedition.getworldnpc", "expedition.checkworldreward"}));
    EXPECT_EQ(text(*screen, "countdownLableTime"), "00:00:01");
    EXPECT_EQ(text(*screen, "countdownLableTitle"), getlocal("longMarch_bossCountdownLableTitle"));
    EXPECT_EQ(text(*screen, "openLabel"), "(hidden)");
    ASSERT_TRUE(tap(*screen, "dekaronButton"));
    EXPECT_EQ(toasts().back(), getlocal("worldNpc_notStart"));

    base().serverTime = kNow + 1;
    // Running the frames lets the screen notice the new time, but does not move the server clock.
    // If it did, the check at kNow + 1801 would already find the window ended.
    runFor(1);
    EXPECT_EQ(text(*screen, "openLabel"), getlocal("worldNpc_OpenActivity"));
    EXPECT_EQ(text(*screen, "countdownLableTime"), "(hidden)");
    base().serverTime = kNow + 1801;
    runFor(1);
    EXPECT_EQ(text(*screen, "openLabel"), getlocal("worldNpc_OpenActivity"))
        << "the end itself is still open";
    ASSERT_TRUE(tap(*screen, "dekaronButton"));
    EXPECT_NE(open("WorldNpcWaitDialog"), nullptr);
    // Closed here so that the null check at the end speaks for the last tap alone and cannot find
    // this earlier fight screen.
    open("WorldNpcWaitDialog")->close();
    runFrames(1);

    base().serverTime = kNow + 1802;
    runFor(1);
    EXPECT_EQ(text(*screen, "openLabel"), getlocal("worldNpc_ActivityEnd"));
    ASSERT_TRUE(tap(*screen, "dekaronButton"));
    EXPECT_EQ(toasts().back(), getlocal("worldNpc_ActivityEnd"));
    EXPECT_EQ(open("WorldNpcWaitDialog"), nullptr);
}

TEST_F(WorldNpcScreensTest, TheBossScreenShowsTheKillRewardAndSlidesItsOpenSidePanel) {
    auto screen = openBossScreen();
    auto* icons = listIn(*screen, "itemPanel");
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->cells().size(), 3u);
    EXPECT_EQ(text(*screen, "explainLabel"), getlocal("worldNpc_skill_1"));
    EXPECT_TRUE(screen->isSidePanelOpen());
    // The position is taken while the panel is open, as the boss screen starts. Closing must move
    // it left by exactly kSideSlide and opening must bring it back, so the slide has to finish on
    // its target within the half second given, with no drift left over.
    const double start = screen->findField("buffPanel")->position().x;
    ASSERT_TRUE(tap(*screen, "offStateButton"));
    runFor(0.5);
    EXPECT_DOUBLE_EQ(screen->findField("buffPanel")->position().x, start - WorldNpcScreen::kSideSlide);
    EXPECT_FALSE(screen->findField("offStateButton")->isVisible());
    ASSERT_TRUE(tap(*screen, "openStateButton"));
    runFor(0.5);
    EXPECT_DOUBLE_EQ(screen->findField("buffPanel")->position().x, start);

    // The fight screen starts the other way round, with the panel closed and the opening button
    // showing.
    auto fight = openFightScreen();
    EXPECT_FALSE(fight->isSidePanelOpen());
    EXPECT_TRUE(fight->findField("openStateButton")->isVisible());
}

TEST_F(WorldNpcScreensTest, TheDetailsListTheSkillsClassesTheBoughtBuffsAndTheShipsWithABonus) {
    // Rows come in a fixed order: classes at 0 to 2, the bought buff at 3 and ships from 4. The
    // second slot holds 0 and so gets no row, which makes 3 + 1 + 5 = 9. Ten purchases in the
    // first slot show as 100.
    const auto rows = WorldNpcDetailUi::rowsFor({{"buff", 1}, {"buybuff", {10, 0}}});
    ASSERT_EQ(rows.size(), 3u + 1u + 5u) << "three classes, one bought slot, five ships";
    EXPECT_EQ(rows[0].subject, getlocal("tank_type_8"));
    EXPECT_EQ(rows[0].effect, getlocal("worldNpc_strengthened"));
    EXPECT_EQ(rows[2].subject, getlocal("tank_type_1"));
    EXPECT_EQ(rows[2].effect, getlocal("worldNpc_weakened"));
    EXPECT_EQ(rows[3].effect, getlocal("worldNpc_BuffTitle1", {100}));
    EXPECT_EQ(rows[4].subject, getlocal("tank10300"));
    EXPECT_EQ(rows[4].effect, getlocal("worldNpc_shipBonus", {150}));
    // With an unknown skill and no bought buffs only the five ship rows remain, so missing fields
    // are read as nothing bought.
    EXPECT_EQ(WorldNpcDetailUi::rowsFor({{"buff", 9}}).size(), 5u) << "an unknown skill lists no classes";

    auto fight = openFightScreen();
    ASSERT_TRUE(tap(*fight, "detailButton"));
    runFrames(1);
    EXPECT_NE(open("CommonMsgBoxDialog"), nullptr);
}

TEST_F(WorldNpcScreensTest, TheRewardButtonCollectsAWaitingRewardElseOpensTheAwardCentreAtTheBossReward) {
    // This value comes back as the second argument of the award centre, seen below as 50.0.
    Misc::instance().setRewardWorldNpc(50);
    auto screen = openBossScreen(true);
    ASSERT_TRUE(tap(*screen, "rewardCenterButton"));
    EXPECT_EQ(commands().back(), "expedition.getworldreward");
    answer({{"reward", "4_50|1_3_1059"}});
    runFrames(1);
    ASSERT_NE(open("CommonGetRewardDialog"), nullptr);
    // Collecting clears the waiting flag. That is what sends the next tap on the same button to
    // the award centre instead of to the server.
    EXPECT_FALSE(screen->rewardWaiting());
    open("CommonGetRewardDialog")->close();
    runFrames(1);

    ASSERT_TRUE(tap(*screen, "rewardCenterButton"));
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), "AwardCenterDialog [1,50.0]");
    EXPECT_EQ(commands().back(), "expedition.getworldreward") << "nothing more was sent";

    RedPointCenter::instance().set(WorldNpcDialog::kBadgeKey, true);
    runFrames(1);
    auto* button = screen->findField("rewardCenterButton");
    const engine::Node* badge = nullptr;
    // The badge is found by its kind among the button's children. The raw pointer stays usable
    // because the screen, which is still held, keeps its nodes.
    for (const auto& child : button->children())
        if (child->kind() == "RedPoint") badge = child.get();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible());
    RedPointCenter::instance().set(WorldNpcDialog::kBadgeKey, false);
    // No frame is run between the change and this check, so the badge must hide as part of the set
    // call itself.
    EXPECT_FALSE(badge->isVisible());
    EXPECT_LT(button->position().x, 640) << "moved into the body";
}

TEST_F(WorldNpcScreensTest, BuffsShowTheirTotalsStopAtTheirMostAndWantTheGems) {
    // Each purchase adds 10 to the first buff and 5 to the second, so 10 and 3 purchases show as
    // 100 and 15. Ten is the most for a slot, which the first has reached.
    setRecord({{"buybuff", {10, 3}}});
    auto fight = openFightScreen();
    EXPECT_EQ(text(*fight, "buff1Label"), getlocal("worldNpc_BuffTitle1", {100}));
    EXPECT_EQ(text(*fight, "buffNum1Label"), "10/10");
    EXPECT_EQ(text(*fight, "buff2Label"), getlocal("worldNpc_BuffTitle2", {15}));
    EXPECT_EQ(buttonTitle(*fight, "buff1Button"), getlocal("worldNpc_buffPrice", {10}));
    // The number of requests so far is the baseline: a refused purchase must leave it unchanged.
    const std::size_t sent = commands().size();

    ASSERT_TRUE(tap(*fight, "buff1Button"));
    EXPECT_EQ(toasts().back(), getlocal("worldNpc_buffMax"));
    EXPECT_EQ(commands().size(), sent);

    // One gem below the price of 10 brings the recharge offer and no request, while exactly 10 is
    // enough further down.
    Player::instance().set("gem", 9);
    ASSERT_TRUE(tap(*fight, "buff2Button"));
    EXPECT_NE(open("CommonMsgBoxDialog"), nullptr) << "the recharge offer";
    EXPECT_EQ(commands().size(), sent);
    open("CommonMsgBoxDialog")->close();

    Player::instance().set("gem", 10);
    ASSERT_TRUE(tap(*fight, "buff2Button"));
    EXPECT_EQ(lastRequest()["cmd"], "expedition.buyworldbuff");
    // The request numbers the buffs from 1, like the buttons.
    EXPECT_EQ(lastRequest()["params"], (json{{"buff", 2}}));
    answer(expedition({{"st", kNow - 60}, {"et", kNow + 1740}, {"buybuff", {10, 10}}}));
    EXPECT_EQ(text(*fight, "buff2Label"), getlocal("worldNpc_BuffTitle2", {50}));
    EXPECT_EQ(text(*fight, "buffNum2Label"), "10/10");
}

TEST_F(WorldNpcScreensTest, TheCooldownIsPricedAndEndedForGemsThroughAConfirmation) {
    // The price is one gem for every two seconds left, rounded up: 60 seconds cost 30, and at kNow
    // + 31 the remaining 29 seconds cost 15.
    setRecord({{"cd", kNow + 60}});
    auto fight = openFightScreen();
    EXPECT_EQ(text(*fight, "priceGemLabel"), "30");
    EXPECT_EQ(text(*fight, "alterTimeLabel"), "00:01:00");
    base().serverTime = kNow + 31;
    runFor(1);
    EXPECT_EQ(text(*fight, "priceGemLabel"), "15");
    const std::size_t sent = commands().size();

    Player::instance().set("gem", 14);
    // During the cool-down the attack button asks for confirmation instead of attacking. The gems
    // are checked only after the player confirms, so with 14 gems the price box still opens first
    // and the recharge offer follows.
    ASSERT_TRUE(tap(*fight, "attButton"));
    // The lookup returns the base dialog type, so the cast is needed to read the content.
    auto box = std::dynamic_pointer_cast<CommonDialog>(open("CommonDialog"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->content(), getlocal("worldNpc_speedCD", {15}));
    ASSERT_TRUE(tap(*box, "bottomButton3"));
    runFrames(1);
    EXPECT_NE(open("CommonMsgBoxDialog"), nullptr) << "gems short: the recharge offer";
    EXPECT_EQ(commands().size(), sent);
    open("CommonMsgBoxDialog")->close();

    Player::instance().set("gem", 15);
    ASSERT_TRUE(tap(*fight, "attButton"));
    box = std::dynamic_pointer_cast<CommonDialog>(open("CommonDialog"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(tap(*box, "bottomButton3"));
    EXPECT_EQ(commands().back(), "expedition.speedworldnpc");
    answer(expedition({{"st", kNow - 60}, {"et", kNow + 1740}, {"cd", 0}}));
    runFrames(1);
    EXPECT_EQ(text(*fight, "priceGemLabel"), "(hidden)");
    EXPECT_FALSE(fight->findField("alterInfoPanel")->isVisible());
}

TEST_F(WorldNpcScreensTest, TheAutomaticAttackWantsTheVipLevelThatGrantsIt) {
    auto fight = openFightScreen();
    // With no VIP level set, the label and the toast both name level 3, and the tap sends nothing.
    EXPECT_EQ(text(*fight, "vipLabel"), getlocal("worldNpc_autoVip", {3}));
    const std::size_t sent = commands().size();
    ASSERT_TRUE(tap(*fight, "autoButton"));
    EXPECT_EQ(toasts().back(), getlocal("worldNpc_autoVip", {3}));
    EXPECT_EQ(commands().size(), sent);

    Player::instance().set("vip", 3);
    ASSERT_TRUE(tap(*fight, "autoButton"));
    EXPECT_EQ(lastRequest()["params"], (json{{"set", 1}}));
    answer(expedition({{"st", kNow - 60}, {"et", kNow + 1740}, {"auto", 1}}));
    EXPECT_EQ(buttonTitle(*fight, "autoButton"), getlocal("worldNpc_autoOn"));
    ASSERT_TRUE(tap(*fight, "autoButton"));
    // The requested value is the opposite of the record's current one: after the answer with auto
    // 1, the same button asks for 0.
    EXPECT_EQ(lastRequest()["params"], (json{{"set", 0}}));

    // Answered after the screen closed: nothing is drawn on what is gone.
    fight->close();
    runFrames(1);
    answer(expedition({{"st", kNow - 60}, {"et", kNow + 1740}, {"auto", 0}}));
    // The test's pointer keeps the closed screen alive, so its button can still be read. The title
    // stays at the earlier text although the late answer said auto 0.
    EXPECT_EQ(buttonTitle(*fight, "autoButton"), getlocal("worldNpc_autoOn"));
}

TEST_F(WorldNpcScreensTest, ARefusedAttackStartsNothingAndAKillClosesTheFightScreenBeforeTheBattle) {
    // The boss screen is opened first so that it lies under the fight screen and can be checked as
    // the top dialog once the kill has closed the fight.
    auto boss = openBossScreen();
    auto fight = openFightScreen();
    ASSERT_TRUE(tap(*fight, "attButton"));
    EXPECT_EQ(commands().back(), "expedition.attackworldnpc");
    answer({{"worldflag", 1}});
    runFor(1);
    EXPECT_EQ(toasts().back(), getlocal("worldNpc_flag_1"));
    EXPECT_TRUE(fights().empty());

    // An ordinary hit: the battle starts after the delay and the fight screen stays for the return.
    ASSERT_TRUE(tap(*fight, "attButton"));
    answer({{"battle", {{"dps", 5400}}}});
    // Half the delay must start nothing. The next run adds a full delay, making one and a half in
    // all, so the battle is certainly due by then.
    runFor(WorldNpcWaitDialog::kAttackDelay / 2);
    EXPECT_TRUE(fights().empty());
    runFor(WorldNpcWaitDialog::kAttackDelay);
    ASSERT_EQ(fights().size(), 1u);
    EXPECT_EQ(fights()[0], (json{{"type", "worldnpc"}, {"bid", "100101"}}));
    EXPECT_NE(open("WorldNpcWaitDialog"), nullptr);

    ASSERT_TRUE(tap(*fight, "attButton"));
    answer({{"battle", {{"dps", 9000}}}, {"killFlag", 1}});
    // The extra 0.1 keeps the check clear of the exact moment at which the delay runs out.
    runFor(WorldNpcWaitDialog::kAttackDelay + 0.1);
    EXPECT_EQ(fights().size(), 2u);
    EXPECT_EQ(open("WorldNpcWaitDialog"), nullptr);
    EXPECT_EQ(BaseDialog::topDialog(), boss) << "the world boss screen is what the battle returns to";

    // Closed by the player during the delay: nothing to close, and the battle still starts.
    fight = openFightScreen();
    ASSERT_TRUE(tap(*fight, "attButton"));
    answer({{"battle", {{"dps", 9000}}}, {"killFlag", 1}});
    fight->close();
    // Dropping the last pointer held here means the delayed start must not count on the fight
    // screen still existing.
    fight.reset();
    runFor(WorldNpcWaitDialog::kAttackDelay + 0.1);
    EXPECT_EQ(fights().size(), 3u);
}

TEST_F(WorldNpcScreensTest, OutsideTheWindowTheAttackIsRefusedOnScreen) {
    // The start lies 100 seconds ahead, so the refusal comes from the client and the request count
    // does not move.
    setRecord({{"st", kNow + 100}, {"et", kNow + 1900}});
    auto fight = openFightScreen();
    const std::size_t sent = commands().size();
    ASSERT_TRUE(tap(*fight, "attButton"));
    EXPECT_EQ(toasts().back(), getlocal("worldNpc_notStart"));
    EXPECT_EQ(commands().size(), sent);
    // The label counts to the window's end even before its start: 1900 seconds are 31 minutes and
    // 40 seconds.
    EXPECT_EQ(text(*fight, "timeEndLabel"), "00:31:40");
}

}  // namespace
}  // namespace world_npc_test

// The route map's stage panel: the cost line, titles and sweep buttons by the attacks left, the reset
// prices, the battle button's tap guard, the gem shortage box, the sweeps and the drop row.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GateFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/FireSurround.h"
#include "app/models/MilitaryRank.h"
#include "app/ui/challenge/ChallengeSideUi.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/Clock.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"

namespace gate_test {
namespace {

using nlohmann::json;

// Checks the stage panel by writing attack and reset counts into the shared Challenge record,
// showing a panel for a stage and reading its labels, buttons and the commands it sends. Time
// comes from a virtual clock that moves only when a test advances it, so the battle button's tap
// guard can be measured exactly. The recharge screen is replaced by a counting factory. panelFor
// writes the record before it sets the stage, so the panel is filled from the new counts.
class StagePanelTest : public GateTest {
  protected:
    void SetUp() override {
        GateTest::SetUp();
        engine::Clock::install(clock);
        // The factory counts every opening and returns a plain dialog built on an existing layout,
        // so a test can check that the recharge screen was asked for without needing its content.
        engine::ClassRegistry::instance().add<BaseUi>("ChargeDialog", [this](const json&) {
            ++recharges;
            return BaseUi::make<BaseDialog>(BaseUi::uiPath("camp", "CampTankSelectDialog"));
        });
    }
    void TearDown() override {
        // The global clock is released before the base teardown and before the fixture's own clock
        // member is destroyed.
        engine::Clock::install(nullptr);
        GateTest::TearDown();
    }
    // Stage 100101 (99 attacks a day, resets 100 to 300) attacked `attacked` times today after `resets`.
    std::shared_ptr<ChallengeSideUi> panelFor(long long attacked, long long resets) {
        json record = loginRecord();
        // The second and third numbers are today's attacks and resets; 97 attacks out of 99 leave
        // two.
        record["jinfo"]["100101"] = {3, attacked, resets};
        Challenge::instance().update(record);
        auto panel = show<ChallengeSideUi>();
        panel->setChallengeId("100101");
        runFrames(1);
        return panel;
    }
    static engine::Button* button(ChallengeSideUi& panel, const char* name) {
        return panel.field<engine::Button>(name);
    }
    int recharges = 0;
    // Starts far above zero. A stage change sets the last tap time to 0, so the first tap after it
    // lies well outside the three-second guard.
    std::shared_ptr<engine::VirtualClock> clock = std::make_shared<engine::VirtualClock>(1'000'000);
};

TEST_F(StagePanelTest, TheCostLineTitlesAndSweepsFollowTheAttacksLeft) {
    // The first two rows have attacks left, 3 and 9, and show the oil cost. The other three have
    // none left and show a reset price in gems.
    struct Case {
        long long attacked;
        long long resets;
        bool oil;
        // The oil cost is 5 in both oil rows. The gem price grows with the resets used: 100 after
        // none, 200 after two, 300 after five.
        std::string cost;
        const char* battle;
        // The number in the multi-sweep title is the attacks left, capped at five: 99 - 96 = 3
        // gives 3 and 99 - 90 = 9 gives 5. With none left the title goes back to 5 while the
        // button is disabled.
        long long five;
    } cases[] = {{96, 0, true, "5", "attack", 3},
                 {90, 3, true, "5", "attack", 5},
                 {99, 0, false, "100", "reset", 5},
                 {99, 2, false, "200", "reset", 5},
                 {99, 5, false, "300", "reset", 5}};
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: 99 attacks after 2 resets
        // reads 992. Single-digit resets keep it unambiguous.
        SCOPED_TRACE(c.attacked * 10 + c.resets);
        auto panel = panelFor(c.attacked, c.resets);
        EXPECT_EQ(panel->findField("iconOil")->isVisible(), c.oil);
        EXPECT_EQ(panel->findField("costNumLabel")->isVisible(), c.oil);
        EXPECT_EQ(panel->findField("iconDiamond")->isVisible(), !c.oil);
        EXPECT_EQ(panel->findField("costDiamondNumLabel")->isVisible(), !c.oil);
        EXPECT_EQ(text(*panel, c.oil ? "costNumLabel" : "costDiamondNumLabel"), c.cost);
        EXPECT_EQ(button(*panel, "battleButton")->titleText(), getlocal(c.battle));
        EXPECT_EQ(button(*panel, "sweepFiveButton")->titleText(),
                  getlocal("challenge_muti_saodang", {c.five}));
        EXPECT_EQ(button(*panel, "sweepButton")->isEnabled(), c.oil);
        EXPECT_EQ(button(*panel, "sweepFiveButton")->isEnabled(), c.oil);
        EXPECT_EQ(text(*panel, "passTitleLabel"), getlocal("challenge_100101"));
        EXPECT_EQ(text(*panel, "goldNumLabel"), "240");
        EXPECT_EQ(text(*panel, "expNumLabel"), "200");
        // Takes this panel off the scene before the next case rewrites the shared record.
        panel->removeFromParent();
    }
}

TEST_F(StagePanelTest, AMilitaryRankRaisesTheWinsGoldAndExperience) {
    // The rank must be set before the panel is shown, because the gold label is filled with the
    // bonus already added.
    MilitaryRank::instance().update({{"level", 4}});
    auto panel = panelFor(0, 0);
    EXPECT_EQ(text(*panel, "goldNumLabel"), std::to_string(MilitaryRank::instance().getPrivilegeValueAdd(
                                                MilitaryRank::NormalChallengeGoldUp, 240, false)));
    // The expected value above comes from the same rank model, so this guards against a bonus of
    // nothing passing unnoticed.
    EXPECT_NE(text(*panel, "goldNumLabel"), "240");
}

TEST_F(StagePanelTest, AllResetsUsedToastsAndTheBoxAsksForTheNextPrice) {
    // Five resets are used, so the tap ends in a toast and no box opens, although the panel still
    // shows a price.
    auto panel = panelFor(99, 5);
    ASSERT_TRUE(tap(*panel, "battleButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("challenge_reset_max")});
    EXPECT_EQ(BaseDialog::getDialogForName("CommonDialog"), nullptr);

    auto again = panelFor(99, 1);
    ASSERT_TRUE(tap(*again, "battleButton"));
    auto box = std::dynamic_pointer_cast<CommonDialog>(BaseDialog::getDialogForName("CommonDialog"));
    ASSERT_NE(box, nullptr);
    // One reset used puts the price at 150, between the 100 and 200 of the cases above.
    EXPECT_EQ(box->content(), getlocal("challenge_reset_confirm", {150}));
    ASSERT_TRUE(tap(*box, "bottomButton3"));
    EXPECT_EQ(commands(), std::vector<std::string>{"challenge.reset"});
    EXPECT_EQ(lastRequest()["params"]["cid"], "100101");
    answer({}, 1);
    EXPECT_NE(box->parent(), nullptr) << "a refused reset keeps the box";
    // The box kept after the refusal has to work again, so the same button sends a second request
    // without being reopened.
    ASSERT_TRUE(tap(*box, "bottomButton3"));
    answer({{"challenge", loginRecord()}});
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(toasts().back(), getlocal("challenge_reset_succuess"));
}

TEST_F(StagePanelTest, TooFewGemsCloseTheBoxAndOfferTheRechargeScreen) {
    // One gem short of the first reset price of 100.
    Player::instance().set("gem", 99);
    auto panel = panelFor(99, 0);
    ASSERT_TRUE(tap(*panel, "battleButton"));
    auto box = std::dynamic_pointer_cast<CommonDialog>(BaseDialog::getDialogForName("CommonDialog"));
    ASSERT_NE(box, nullptr);
    // The box still opens with too few gems; the shortage is noticed only on this confirmation,
    // which closes the box and sends nothing.
    ASSERT_TRUE(tap(*box, "bottomButton3"));
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_TRUE(commands().empty());
    // The shortage box is looked up only after half a second, which gives the first box time to go
    // and the second to open.
    runFor(0.5);
    auto shortage =
        std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::getDialogForName("CommonMsgBoxDialog"));
    ASSERT_NE(shortage, nullptr);
    EXPECT_EQ(shortage->getButtonByIndex(1)->titleText(), getlocal("cancel"));
    EXPECT_EQ(shortage->getButtonByIndex(2)->titleText(), getlocal("confirm"));
    ASSERT_TRUE(touch.tap(shortage->getButtonByIndex(2)));
    runFor(1);
    EXPECT_EQ(recharges, 1);
}

TEST_F(StagePanelTest, TheBattleButtonTakesOneTapInThreeSecondsAndTheFirstAfterAStageChange) {
    auto panel = panelFor(0, 0);
    auto attacks = [this] {
        int sent = 0;
        // The list holds every command sent so far, so the count is a running total and only
        // attack requests add to it.
        for (const auto& command : commands())
            sent += command == "challenge.attacknpc";
        return sent;
    };
    ASSERT_TRUE(tap(*panel, "battleButton"));
    EXPECT_EQ(attacks(), 1);
    // The refusal settles the request, so from here on only the time guard can hold back a tap.
    answer({}, 1);
    // The next taps fall 0.5, 2.5 and 3.5 seconds after the first. The last one goes through
    // although only one second has passed since the swallowed tap before it, so a swallowed tap
    // does not restart the guard.
    clock->advance(0.5);
    ASSERT_TRUE(tap(*panel, "battleButton"));
    clock->advance(2);
    ASSERT_TRUE(tap(*panel, "battleButton"));
    EXPECT_EQ(attacks(), 1) << "within the guard";
    clock->advance(1);
    ASSERT_TRUE(tap(*panel, "battleButton"));
    EXPECT_EQ(attacks(), 2) << "three whole seconds on";
    answer({}, 1);
    panel->setChallengeId("100102");
    // Zero means no tap yet for this stage; the clock is not advanced before the tap that follows.
    EXPECT_EQ(panel->lastClickBattleTime(), 0);
    ASSERT_TRUE(tap(*panel, "battleButton"));
    EXPECT_EQ(attacks(), 3) << "a new stage is tapped at once";
    EXPECT_EQ(lastRequest()["params"]["cid"], "100102");
}

TEST_F(StagePanelTest, EachStageChangeRenewsTheOneFireOnTheBattleButton) {
    auto panel = panelFor(0, 0);
    // panelFor has already set a stage once, so this second change must remove the earlier fire
    // before adding its own.
    panel->setChallengeId("100102");
    int emitters = 0;
    for (const auto& child : panel->field("battleButton")->children())
        emitters += dynamic_cast<engine::ParticleSystem*>(child.get()) != nullptr;
    // One fire consists of two emitters; a fire left over from the first stage would make it four.
    EXPECT_EQ(emitters, 2);
}

TEST_F(StagePanelTest, SweepsAskForTheSweepLevelThenSweepOnceOrUpToFive) {
    auto panel = panelFor(97, 0);
    // One below the level of 20 that sweeping needs; both buttons must refuse with the same toast
    // and send nothing.
    Player::instance().set("level", 19);
    ASSERT_TRUE(tap(*panel, "sweepButton"));
    ASSERT_TRUE(tap(*panel, "sweepFiveButton"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{getlocal("challenge_saodang_needLevel", {20}),
                                                  getlocal("challenge_saodang_needLevel", {20})}));
    EXPECT_TRUE(commands().empty());
    Player::instance().set("level", 20);
    ASSERT_TRUE(tap(*panel, "sweepFiveButton"));
    ASSERT_EQ(commands(), std::vector<std::string>{"challenge.mopupnpc"});
    // The count sent is the smaller of five and the attacks left: 99 - 97 = 2.
    EXPECT_EQ(lastRequest()["params"]["num"], 2) << "two attacks left";
    answer({}, 1);
    ASSERT_TRUE(tap(*panel, "sweepButton"));
    EXPECT_EQ(lastRequest()["params"]["num"], 1);
}

TEST_F(StagePanelTest, TheDropRowPlacesEachValidDropByItsPlaceInTheList) {
    auto panel = show<ChallengeSideUi>();
    panel->setChallengeId("100201");
    runFrames(1);
    const auto drops = Challenge::instance().getDrop("100201", false);
    auto* row = panel->field("rewardlistPanel");
    // Without this check, an empty drop list would skip the loop below and the test would pass
    // without looking at a cell.
    ASSERT_FALSE(row->children().empty());
    for (std::size_t place = 1; place <= drops.size(); ++place) {
        auto* cell = dynamic_cast<CommonItemCell*>(row->getChildByName("drop" + std::to_string(place)));
        ASSERT_NE(cell, nullptr) << place;
        // Places count from 1 and lie 95 apart: the first cell is at x = 35, the second at 130.
        EXPECT_EQ(cell->position(), (engine::Vec2{-60 + 95.0 * static_cast<double>(place), 66}));
    }
    // Compares the identity of the first cell, not its content: a rebuilt row would look the same
    // but hold new nodes.
    const auto before = row->children().front().get();
    runFrames(2);
    EXPECT_EQ(row->children().front().get(), before) << "the row is rebuilt only when the drops change";
}

}  // namespace
}  // namespace gate_test

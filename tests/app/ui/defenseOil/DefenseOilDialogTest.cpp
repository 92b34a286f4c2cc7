// The oil-field defence screen: the sweep's clock on screen, the wave block at the table's end, the gates
// and limits of the four actions, the purchases for gems, the finish of a sweep, the fight with its freeze
// and the other buttons.

#include <gtest/gtest.h>

#include <algorithm>

#include "DefenseOilFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/defenseOil/DefenseOilDialog.h"
#include "engine/ui/RichText.h"

namespace defense_oil_test {
namespace {

using nlohmann::json;

// Sets the oil-field record and the server clock, then checks what the defence screen shows,
// toasts and sends. setDefense() supplies the record and openScreen() shows the screen and runs
// one frame; a later change of record or clock needs another frame before the labels are read.
// Buttons that cost something open a confirmation box, which box() finds and tapConfirm() presses.
// commands() collects what was sent and answer() plays the server, with a second argument of 1 for
// a refusal.
class DefenseOilDialogTest : public DefenseOilTest {
  protected:
    // One frame is enough for the labels and buttons to take their state from the record.
    std::shared_ptr<DefenseOilDialog> openScreen() {
        auto screen = BaseUi::make<DefenseOilDialog>();
        screen->show();
        runFrames(1);
        return screen;
    }
    // Joins the text of all pieces, so a sentence split by colour compares as one string; a null
    // node gives an empty one.
    static std::string line(engine::RichText* rich) {
        std::string out;
        if (rich)
            for (const auto& element : rich->elements())
                out += element.text;
        return out;
    }
    static long long count(const std::vector<std::string>& texts, const std::string& text) {
        return std::count(texts.begin(), texts.end(), text);
    }
    // A failed assertion in here ends only this helper, and the calling test goes on with its next
    // statement.
    void tapConfirm() {
        auto open = box();
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(tap(*open, "bottomButton3"));
    }
};

TEST_F(DefenseOilDialogTest, ASweepCountsItsWavesAndTimeAndTellsOnceThatItRanOutWhenSeenRunning) {
    // Waves 11 to 15 are to be swept at 30 seconds each, so the whole sweep takes 150 seconds.
    setDefense({{"st", kNow}, {"cdn", 10}, {"edn", 15}});
    // The clock is already inside the sweep when the screen opens, so the screen sees it running
    // and may announce its end later.
    base().serverTime = kNow + 70;
    auto screen = openScreen();
    // At 70 seconds two waves are done: 10 + 2 puts the screen on wave 13, 80 seconds remain, and
    // the three waves left cost 3. Second 89 is still wave 13, and second 90 begins wave 14 with
    // 60 seconds and a cost of 2.
    const struct {
        long long at;
        long long wave;
        const char* time;
        const char* cost;
    } moments[] = {{70, 13, "01:20", "3"}, {89, 13, "01:01", "3"}, {90, 14, "01:00", "2"}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.at);
        base().serverTime = kNow + m.at;
        runFrames(1);
        EXPECT_EQ(screen->currentWave(), m.wave);
        EXPECT_EQ(line(screen->waveLine()), "Wave " + std::to_string(m.wave));
        EXPECT_EQ(text(*screen, "leftTimeLabel"), getlocal("defenseOil_surplusText") + m.time);
        EXPECT_EQ(text(*screen, "diamondNumLabel"), m.cost);
        EXPECT_TRUE(shown(*screen, "endButton"));
        EXPECT_FALSE(shown(*screen, "cancelButton"));
        EXPECT_FALSE(shown(*screen, "actionButton"));
        EXPECT_FALSE(screen->fightsLine()->isVisible());
    }
    // Five waves of 30 seconds are exactly over, so the screen is idle again and points at wave
    // 16.
    base().serverTime = kNow + 150;
    // Several frames pass after the end, so a toast repeated with each update would be counted
    // more than once.
    runFrames(3);
    EXPECT_EQ(screen->currentWave(), 16);
    EXPECT_TRUE(shown(*screen, "cancelButton"));
    EXPECT_FALSE(shown(*screen, "endButton"));
    EXPECT_TRUE(shown(*screen, "actionButton"));
    EXPECT_TRUE(screen->fightsLine()->isVisible());
    EXPECT_EQ(text(*screen, "leftTimeLabel"), "");
    EXPECT_EQ(count(toasts(), getlocal("defenseOil_saodangOver_success")), 1) << "once, however many frames";

    // The second screen meets a sweep that is already over and never saw it run, so the count of
    // toasts must stay at 1.
    screen->close();
    runFrames(1);
    auto later = openScreen();
    runFrames(2);
    EXPECT_EQ(later->currentWave(), 16);
    EXPECT_EQ(count(toasts(), getlocal("defenseOil_saodangOver_success")), 1)
        << "not on a screen opened later";
}

TEST_F(DefenseOilDialogTest, TheIdleScreenShowsTheNextWavesFiguresAndTheCountsLeft) {
    // With 14 waves cleared the next is 15. Three fights used out of two would give -1, which has
    // to show as 0.
    setDefense({{"cdn", 14}, {"challengeNum", 3}, {"reset", 0}});
    auto screen = openScreen();
    EXPECT_EQ(screen->currentWave(), 15);
    EXPECT_EQ(line(screen->waveLine()), "Wave 15");
    EXPECT_EQ(line(screen->fightsLine()), getlocal("defenseOilLast_Title") + "0/2" + getlocal("once"))
        << "never below 0";
    EXPECT_EQ(text(*screen, "leftResetTimesLabel"), getlocal("defenseOil_resetSurplusDesc", {2}));
    EXPECT_EQ(text(*screen, "goldLabel"), "1900");
    EXPECT_EQ(text(*screen, "leftTimeLabel"), "");
    EXPECT_FALSE(shown(*screen, "endButton"));
    auto* items = screen->findField("rewardListViewPanel");
    ASSERT_EQ(items->children().size(), 1u) << "wave 15 pays one item";
    EXPECT_TRUE(items->isVisible());
    EXPECT_FALSE(screen->rewardText()->isVisible());
    // A sixth of the width is the middle of the row's first third, and the item sits 5 below half
    // height.
    EXPECT_DOUBLE_EQ(items->children()[0]->position().x, items->contentSize().width / 6);
    EXPECT_DOUBLE_EQ(items->children()[0]->position().y, items->contentSize().height / 2 - 5);

    // Wave 14 pays gold alone: the note stands in the row's place.
    setDefense({{"cdn", 13}});
    // A frame has to pass before the new record reaches the reward block.
    runFrames(1);
    EXPECT_FALSE(items->isVisible());
    EXPECT_TRUE(screen->rewardText()->isVisible());
    EXPECT_EQ(screen->rewardText()->text(), getlocal("defenseOilTeward_Title"));
}

TEST_F(DefenseOilDialogTest, PastTheLastWaveTheBlockShowsTheLastWaveAndTheFightIsRefused) {
    // The count cleared equals the table's length, so the next wave would be 151, which has no
    // row; the block stays on 150.
    setDefense({{"cdn", 150}, {"maxDefense", 150}});
    auto screen = openScreen();
    EXPECT_EQ(screen->maxWareNum(), 150);
    EXPECT_TRUE(screen->isMaxWave());
    EXPECT_EQ(line(screen->waveLine()), "Wave 150");
    EXPECT_EQ(text(*screen, "goldLabel"), "5000");
    EXPECT_EQ(screen->findField("rewardListViewPanel")->children().size(), 2u);
    ASSERT_TRUE(tap(*screen, "actionButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("defenseOilArriveMaxLv")});
    EXPECT_TRUE(commands().empty());
    // The refusal must not leave the screen frozen as a real fight would.
    EXPECT_FALSE(screen->isAttack());
}

TEST_F(DefenseOilDialogTest, ASweepBeyondTheHighestReachedWaveIsRefusedWithoutTheWaveChoice) {
    // After 40 cleared waves a sweep would begin at 41, past the highest wave reached. The press
    // is answered by the toast alone.
    setDefense({{"cdn", 40}});
    auto screen = openScreen();
    ASSERT_TRUE(tap(*screen, "cancelButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("defenseOilWave_MaxStage")});
    EXPECT_EQ(BaseDialog::getDialogForName("DefenseOilSelectWaveDialog"), nullptr);
}

TEST_F(DefenseOilDialogTest, FightsAndResetsAreBoughtWithinTheVipLimitsAtTheirPrices) {
    // An empty command marks a case that ends in a toast. VIP 3 may buy five fights, so with four
    // bought the next costs 50 gems and with five it is refused. It may buy one reset for 100,
    // which VIP 2 may not.
    const struct {
        const char* name;
        int vip;
        json record;
        const char* button;
        std::string expected;  // the box's text, or the toast when no box opens
        const char* command;
    } cases[] = {
        {"VIP 0, fights used",
         0,
         {{"challengeNum", 2}},
         "actionButton",
         getlocal("defenseOil_buy_fight_use_over"),
         ""},
        {"VIP 3, four bought",
         3,
         {{"challengeNum", 2}, {"bdt", 4}},
         "actionButton",
         getlocal("defenseOil_buy_fight_ask", {50}),
         "expedition.buydefenseoilnum"},
        {"VIP 3, five bought",
         3,
         {{"challengeNum", 2}, {"bdt", 5}},
         "actionButton",
         getlocal("defenseOil_buy_fight_use_over"),
         ""},
        {"VIP 3, resets used",
         3,
         {{"reset", 2}},
         "resetButton",
         getlocal("defenseOil_buy_reset_ask", {100}),
         "expedition.buyresetnum"},
        {"VIP 3, reset bought",
         3,
         {{"reset", 2}, {"brt", 1}},
         "resetButton",
         getlocal("defenseOil_buy_reset_use_over"),
         ""},
        {"VIP 2, resets used",
         2,
         {{"reset", 2}},
         "resetButton",
         getlocal("defenseOil_buy_reset_use_over"),
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Sent commands pile up over the cases, so each one compares with the count before it,
        // while the toasts are cleared for an exact comparison.
        const std::size_t sent = commands().size();
        CommonDialogTool::removeAllTips();
        // The VIP level and the record are in place before the screen opens, so each case starts
        // from its own limits.
        Player::instance().set("vip", c.vip);
        setDefense(c.record);
        auto screen = openScreen();
        ASSERT_TRUE(tap(*screen, c.button));
        if (std::string(c.command).empty()) {
            EXPECT_EQ(box(), nullptr);
            EXPECT_EQ(toasts(), std::vector<std::string>{c.expected});
            EXPECT_EQ(commands().size(), sent);
        } else {
            ASSERT_NE(box(), nullptr);
            EXPECT_EQ(box()->content(), c.expected);
            tapConfirm();
            ASSERT_EQ(commands().size(), sent + 1);
            EXPECT_EQ(commands().back(), c.command);
            // A refusal grants nothing and leaves the box open, so the box is closed by hand
            // before the next case looks for one.
            answer({}, 1);
            if (auto open = box()) open->close();
        }
        // Buying a fight is not starting one, so the screen must not freeze.
        EXPECT_FALSE(screen->isAttack());
        screen->close();
        runFrames(1);
    }
}

TEST_F(DefenseOilDialogTest,
       APurchaseClosesOnTheServersYesKeepsItsBoxOnARefusalAndSendsNothingWhenGemsAreShort) {
    Player::instance().set("vip", 3);
    // One gem short of the price of 50.
    Player::instance().set("gem", 49);
    setDefense({{"challengeNum", 2}, {"bdt", 4}});
    auto screen = openScreen();
    ASSERT_TRUE(tap(*screen, "actionButton"));
    tapConfirm();
    // The shortage is found at the confirmation: nothing is sent, the purchase box goes, and the
    // recharge offer takes its place.
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(box(), nullptr);
    EXPECT_NE(BaseDialog::getDialogForName("CommonMsgBoxDialog"), nullptr) << "the recharge offer";
    BaseDialog::getDialogForName("CommonMsgBoxDialog")->close();

    // Exactly the price is enough.
    Player::instance().set("gem", 50);
    ASSERT_TRUE(tap(*screen, "actionButton"));
    tapConfirm();
    answer({}, 1);
    EXPECT_EQ(toasts().back(), getlocal("defenseOil_buy_fight_fail"));
    ASSERT_NE(box(), nullptr) << "a refusal keeps the box";
    // The same box is confirmed a second time, so after a refusal its button has to work again.
    tapConfirm();
    // This time the server grants the purchase, and only now may the box close.
    answer(expedition({{"challengeNum", 1}, {"bdt", 5}}));
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(toasts().back(), getlocal("defenseOil_buy_fight_success"));
}

TEST_F(DefenseOilDialogTest, AFreeResetClosesItsBoxFirstAndIsRefusedDuringASweep) {
    // A sweep of 20 waves has just begun, so the reset must be turned down before it opens a box.
    setDefense({{"st", kNow}, {"edn", 20}});
    auto screen = openScreen();
    ASSERT_TRUE(tap(*screen, "resetButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("defenseOil_please_over_saodang_first")});
    EXPECT_EQ(box(), nullptr);

    // A record without a start time and an end wave means no sweep is running.
    setDefense(json::object());
    runFrames(1);
    ASSERT_TRUE(tap(*screen, "resetButton"));
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->content(), getlocal("defenseOilReset"));
    tapConfirm();
    // The box is gone before the server has answered, unlike a purchase, which waits for the
    // reply.
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(commands(), std::vector<std::string>{"expedition.defenseoilreset"});
    answer(expedition({{"cdn", 0}, {"reset", 2}}));
    EXPECT_EQ(toasts().back(), getlocal("defenseOil_reset_success"));
    runFrames(1);
    // With the cleared count back at 0 the next wave is the first.
    EXPECT_EQ(screen->currentWave(), 1);
}

TEST_F(DefenseOilDialogTest, AFinishChargesTheWavesLeftAndAfterTheSweepRanOutSendsNothing) {
    setDefense({{"st", kNow}, {"cdn", 10}, {"edn", 15}});
    base().serverTime = kNow + 70;
    auto screen = openScreen();
    ASSERT_TRUE(tap(*screen, "endButton"));
    ASSERT_NE(box(), nullptr);
    // At 70 seconds waves 13, 14 and 15 are left, hence 3 gems, and 15 is where the sweep ends.
    EXPECT_EQ(box()->content(), getlocal("defenseOilWave_OverDesc", {3, 15}));
    // The gems drop to one short while the box is open, so they have to be checked when the button
    // is pressed.
    Player::instance().set("gem", 2);
    tapConfirm();
    EXPECT_TRUE(commands().empty());
    EXPECT_NE(BaseDialog::getDialogForName("CommonMsgBoxDialog"), nullptr);
    BaseDialog::getDialogForName("CommonMsgBoxDialog")->close();

    // Three gems for three waves is just enough.
    Player::instance().set("gem", 3);
    ASSERT_TRUE(tap(*screen, "endButton"));
    tapConfirm();
    EXPECT_EQ(commands(), std::vector<std::string>{"expedition.defenseoilover"});
    answer(expedition({{"cdn", 15}}));
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(toasts().back(), getlocal("defenseOil_saodangOver_success"));

    // The clock still stands at 70 seconds, so this record puts the screen back into a running
    // sweep.
    setDefense({{"st", kNow}, {"cdn", 10}, {"edn", 15}});
    runFrames(1);
    ASSERT_TRUE(tap(*screen, "endButton"));
    // The sweep ends by itself while its box is still open. Confirming then has nothing to pay
    // for: the box closes with the success toast, and the command count stays at the one from
    // before.
    base().serverTime = kNow + 150;
    runFrames(1);
    tapConfirm();
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(commands().size(), 1u) << "nothing more sent";
    EXPECT_EQ(toasts().back(), getlocal("defenseOil_saodangOver_success"));
}

TEST_F(DefenseOilDialogTest, BelowTheUnlockLevelTheFourActionsOnlyToast) {
    // One level below the 25 that the toast names.
    setLevel(24);
    // The end button shows only during a sweep, and the cancel and action buttons only without
    // one, so the four are pressed in two rounds.
    setDefense({{"st", kNow}, {"edn", 20}});
    auto screen = openScreen();
    for (const char* button : {"endButton", "resetButton"})
        ASSERT_TRUE(tap(*screen, button)) << button;
    setDefense(json::object());
    runFrames(1);
    for (const char* button : {"cancelButton", "actionButton"})
        ASSERT_TRUE(tap(*screen, button)) << button;
    // Exactly four toasts, one for each press, and none from anything further along.
    EXPECT_EQ(toasts(), std::vector<std::string>(4, getlocal("longMarch_unLockTick", {25})));
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(box(), nullptr);
    EXPECT_EQ(BaseDialog::getDialogForName("DefenseOilSelectWaveDialog"), nullptr);
    EXPECT_FALSE(screen->isAttack());

    ASSERT_TRUE(tap(*screen, "rewardButton")) << "the other buttons work at any level";
    EXPECT_NE(BaseDialog::getDialogForName("DefenseOilRewardDialog"), nullptr);
}

TEST_F(DefenseOilDialogTest, AFightFreezesTheScreenUntilItEntersAgainOrTheServerRefusesIt) {
    auto screen = openScreen();
    ASSERT_TRUE(tap(*screen, "actionButton"));
    EXPECT_TRUE(screen->isAttack());
    EXPECT_EQ(commands(), std::vector<std::string>{"expedition.defenseoil"});
    // A new record arrives during the fight, and the frozen screen must keep the wave it had.
    setDefense({{"cdn", 14}});
    runFrames(1);
    EXPECT_EQ(screen->currentWave(), 13) << "frozen";
    answer({}, 1);
    EXPECT_FALSE(screen->isAttack()) << "a refused fight gives the screen back";
    // Lifting the freeze does not redraw by itself; the next frame brings the waiting record in,
    // 14 + 1 = 15.
    runFrames(1);
    EXPECT_EQ(screen->currentWave(), 15);

    ASSERT_TRUE(tap(*screen, "actionButton"));
    // A successful reply starts the battle but leaves the screen frozen, unlike the refusal above.
    answer({{"battle", {{"report", json::array()}}}, {"isSkip", 0}, {"battleResult", true}});
    ASSERT_EQ(fights().size(), 1u);
    EXPECT_TRUE(screen->isAttack());
    // Taken before the removal, since a detached node no longer has a parent. Removing the screen
    // and adding it again makes it enter a second time, which is what lifts the freeze; the shared
    // pointer keeps it alive in between.
    auto* parent = screen->parent();
    screen->removeFromParent();
    parent->addChild(screen);
    EXPECT_FALSE(screen->isAttack()) << "back from the battle";
}

TEST_F(DefenseOilDialogTest, TheRankingOpensOnlyWithASuccessfulReplyAndTheFleetCountsItsEntry) {
    engine::ClassRegistry::instance().add<BaseUi>(
        "RankDialog", [](const json& args) -> std::shared_ptr<BaseUi> {
            return BaseUi::make<main_ui_test::ScreenDouble>("RankDialog", args);
        });
    auto screen = openScreen();
    ASSERT_TRUE(tap(*screen, "rankButton"));
    EXPECT_EQ(commands(), std::vector<std::string>{"rank.defenseoilranking"});
    answer({}, 1);
    // A refused reply opens nothing, and the button must work again for the next try.
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(tap(*screen, "rankButton"));
    answer({{"rank", 7}});
    // The reply is handed on whole as the third argument.
    EXPECT_EQ(opened, std::vector<std::string>{R"(RankDialog [4,null,{"rank":7}])"});

    ASSERT_TRUE(tap(*screen, "campButton"));
    EXPECT_EQ(opened.back(), "CampDialog");
    EXPECT_EQ(clicks(4), 1);
}

}  // namespace
}  // namespace defense_oil_test

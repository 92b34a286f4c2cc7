// The older expedition screens: the mode card's counters and world-boss countdown, the stage cards'
// refusals in order, and the stage dialogs' home button.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/models/Expendition.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/ui/longMarch/LongMarchCell.h"
#include "app/ui/longMarch/LongMarchCommonModel1Dialog.h"
#include "app/ui/longMarch/LongMarchSubCell.h"
#include "app/ui/mainUi/MainUiFixture.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;

// A fixed server time that every countdown is measured from. The world boss window in SetUp opens
// 3600 s after it and ends 5400 s after it, so it lasts half an hour.
constexpr long long kNow = 1'700'000'000;

// Tests the older cards one at a time and their stage dialog with a list open beneath it. SetUp
// registers doubles for the screens that the cards open, fixes the server time and fills the
// player and expedition models. The tests then change level, oil, tries or time, build a card and
// read its labels, the toasts, `opened` or the commands sent. The models have to be set before the
// card that reads them is built.
class OlderExpeditionTest : public main_ui_test::MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        for (const char* name : {"DefenseOilDialog", "BuyOilDialog", "LongMarchCommonModel1Dialog"})
            engine::ClassRegistry::instance().add<BaseUi>(
                name, [name](const json& args) -> std::shared_ptr<BaseUi> {
                    return BaseUi::make<main_ui_test::ScreenDouble>(name, args);
                });
        base().setServerTime(kNow);
        Player::instance().update({{"level", 60}, {"vip", 0}, {"oil", 500}});
        Expendition::instance().update(
            {{"info",
              {{"pirate", {1, 0, 2, 0, 0, 0}}, {"worldnpc", {{"st", kNow + 3600}, {"et", kNow + 5400}}}}}});
    }
    // The mode card spells this label with a small t; the thieves' stage card below uses
    // `restTimesLabel`. The cast is dereferenced at once, so the card must have the label.
    std::string counter(BaseUi& cell) {
        return dynamic_cast<engine::Label*>(find(cell, "resttimesLabel"))->string();
    }
    engine::Color4B counterColour(BaseUi& cell) {
        return dynamic_cast<engine::Label*>(find(cell, "resttimesLabel"))->textColor();
    }
};

// The supply line shows 3 because its rows have used 1, 0 and 2 of two tries each, leaving 1 + 2 +
// 0. For the boss the text follows the server time: 3000 s on, 600 s remain, shown as 00:10:00 and
// in red. The fight counts as on from the very second it starts, and the last case lies one second
// past the end.
TEST_F(OlderExpeditionTest, TheModeCardsCountersFollowTheLevelAndTheWorldBossWindow) {
    struct Case {
        const char* what;
        int mode;
        int level;
        long long now;
        std::string text;
        bool red;
        bool grey;
    };
    const Case cases[] = {
        {"supply line", 1, 60, kNow, getlocal("longMarch_dailyRest", {3}), false, false},
        {"thieves locked", 2, 10, kNow, getlocal("longMarch_unLockTick", {14}), true, true},
        {"quiz", 6, 60, kNow, getlocal("longMarch_answer1"), false, false},
        {"boss an hour away", 7, 60, kNow, getlocal("longMarch_bossCountdownLableTitle") + "\n01:00:00",
         false, false},
        {"boss ten minutes away", 7, 60, kNow + 3000,
         getlocal("longMarch_bossCountdownLableTitle") + "\n00:10:00", true, false},
        {"boss fight on", 7, 60, kNow + 3600, getlocal("worldNpc_OpenActivity"), false, false},
        {"boss over", 7, 60, kNow + 5401, getlocal("worldNpc_ActivityEnd"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLevel(c.level);
        base().setServerTime(c.now);
        auto cell = show<LongMarchCell>(c.mode);
        runFrames(2);
        EXPECT_EQ(counter(*cell), c.text);
        // Red is recognised by a green part of zero.
        EXPECT_EQ(counterColour(*cell).g == 0, c.red);
        EXPECT_EQ(cell->grey(), c.grey);
        cell->removeFromParent();
    }
    // Mode 8 has no counter to show: its label is hidden and the card is grey.
    auto notOpen = show<LongMarchCell>(8);
    runFrames(2);
    EXPECT_FALSE(find(*notOpen, "resttimesLabel")->isVisible());
    EXPECT_TRUE(notOpen->grey());
}

// One card stays alive through both halves. At 4000 s the window is open and the kill flag
// survives the card's updates; at 6000 s it has ended, and the next frames clear both flags.
TEST_F(OlderExpeditionTest, TheWorldBossFlagsClearOnlyOutsideItsWindow) {
    base().setServerTime(kNow + 4000);
    Misc::instance().setkilWorldBoss(true);
    Misc::instance().setIsWorldNpcDead(true);
    auto cell = show<LongMarchCell>(7);
    runFrames(2);
    EXPECT_TRUE(Misc::instance().getkilWorldBoss());
    base().setServerTime(kNow + 6000);
    runFrames(2);
    EXPECT_FALSE(Misc::instance().getkilWorldBoss());
    EXPECT_FALSE(Misc::instance().getIsWorldNpcDead());
}

TEST_F(OlderExpeditionTest, AModeCardsTapCallsItsOwnerAndThenItsModesScreen) {
    std::vector<int> told;
    auto supply = show<LongMarchCell>(1, [&told](int mode) { told.push_back(mode); });
    runFrames(2);
    ASSERT_TRUE(tap(*supply, "cellButton"));
    supply->removeFromParent();
    auto quiz = show<LongMarchCell>(6, [&told](int mode) { told.push_back(mode); });
    runFrames(2);
    ASSERT_TRUE(tap(*quiz, "cellButton"));
    // The owner is told of both taps, but only the supply card leads to a screen.
    EXPECT_EQ(told, (std::vector<int>{1, 6}));
    EXPECT_EQ(opened, (std::vector<std::string>{"LongMarchCommonModel1Dialog"}))
        << "the quiz card opens nothing";
}

// The first two cases fail several gates at once, so the refusal shows which is checked first. Row
// 2 at level 20 is locked, spent and without oil, yet only the level of 24 is reported. Row 3
// passes the level and reports its tries, not the missing oil.
TEST_F(OlderExpeditionTest, AStageCardRefusesInOrderLevelTriesThenOil) {
    struct Case {
        const char* what;
        int row;
        int level;
        json pirate;
        long long oil;
        std::string toast;
        std::string opened;
        bool attacks;
    };
    const Case cases[] = {
        {"locked and spent",
         2,
         20,
         {0, 2, 0, 0, 0, 0},
         0,
         getlocal("longMarch_level_error", {24}),
         "",
         false},
        {"spent and short of oil",
         3,
         60,
         {0, 0, 2, 0, 0, 0},
         0,
         getlocal("error_challenge_maxAttack"),
         "",
         false},
        {"short of oil", 1, 60, {1, 0, 0, 0, 0, 0}, 5, "", "BuyOilDialog", false},
        {"ready", 1, 60, {1, 0, 0, 0, 0, 0}, 500, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        // The number of commands is noted per case, because the last command alone could be left
        // from an earlier one.
        const std::size_t sent = commands().size();
        setLevel(c.level);
        Player::instance().set("oil", c.oil);
        Expendition::instance().update({{"info", {{"pirate", c.pirate}}}});
        auto cell = show<LongMarchSubCell>(c.row);
        runFrames(2);
        ASSERT_TRUE(tap(*cell, "ItemClickButton"));
        runFrames(2);
        if (!c.toast.empty()) {
            ASSERT_FALSE(toasts().empty());
            EXPECT_EQ(toasts().back(), c.toast);
        }
        EXPECT_EQ(opened.empty() ? "" : opened.back(), c.opened);
        // An attack counts only if the list has grown and its last entry is the attack command; a
        // refused tap must leave this false.
        EXPECT_EQ(commands().size() > sent && commands().back() == "expedition.pirate", c.attacks);
        cell->removeFromParent();
    }
}

// At level 20 row 5 still waits for level 30, so the level text is shown in place of the tries.
// The hidden label is filled all the same, with 2, since none of the row's tries are used.
TEST_F(OlderExpeditionTest, AThievesCardShowsItsRowGreyUntilItsLevel) {
    setLevel(20);
    auto cell = show<LongMarchSub1Cell>(5);
    runFrames(2);
    EXPECT_FALSE(find(*cell, "restTimesLabel")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Label*>(find(*cell, "levelLabel"))->string(),
              getlocal("longMarch_unLockTick", {30}));
    EXPECT_EQ(dynamic_cast<engine::Label*>(find(*cell, "titleLabel"))->string(), getlocal("longMarch_sub5"));
    EXPECT_EQ(dynamic_cast<engine::Label*>(find(*cell, "restTimesLabel"))->string(),
              getlocal("longMarch_dailyRest", {2}));
}

TEST_F(OlderExpeditionTest, HomeClosesTheStageDialogAndTheOpenList) {
    // Gives a plain dialog the class name of the open list, so it can stand in for the list
    // beneath the stage dialog.
    struct Named : BaseDialog {
        using BaseDialog::BaseDialog;
        std::string className() const override { return "LongMarchDialog"; }
    };
    auto hub = BaseUi::make<Named>(BaseUi::uiPath("longMarch", "LongMarchDialog"));
    hub->show();
    auto stages = BaseUi::make<LongMarchCommonModel2Dialog>();
    stages->show();
    runFor(0.6);
    ASSERT_EQ(stages->itemcells().size(), 3u);
    // The cells are held weakly: `lock` gives null for one that is gone, and the cast gives null
    // for another type, so this checks both.
    EXPECT_NE(std::dynamic_pointer_cast<LongMarchSub1Cell>(stages->itemcells().at(1).lock()), nullptr);
    ASSERT_TRUE(tap(*stages, "homeButton"));
    runFor(0.6);
    // One tap on home has to close the list underneath as well as the stage dialog itself.
    EXPECT_TRUE(BaseDialog::showingDialog().empty());
}

}  // namespace

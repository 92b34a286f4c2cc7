// The expedition hub: the mode cards' gates and routing, the tap rules, the guide's jump and the stage
// lists of the supply line and the thieves.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Expendition.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/longMarch/LongMarchCellUi.h"
#include "app/ui/longMarch/LongMarchDetailDialog.h"
#include "app/ui/longMarch/LongMarchDialog.h"
#include "app/ui/longMarch/LongMarchEnterDialog.h"
#include "app/ui/mainUi/MainUiFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"

namespace {

using nlohmann::json;

class ExpeditionHubTest : public main_ui_test::MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        for (const char* name :
             {"LongMarchDetailDialog", "SailingDialog", "GoldMineMainDialog", "BuyOilDialog"})
            engine::ClassRegistry::instance().add<BaseUi>(
                name, [name](const json& args) -> std::shared_ptr<BaseUi> {
                    return BaseUi::make<main_ui_test::ScreenDouble>(name, args);
                });
        Player::instance().update({{"level", 60}, {"vip", 0}, {"oil", 500}, {"tutorial", 10}});
        // Each number is the tries already used in one row, out of two: rows 1 to 3 are the supply
        // line, 4 to 6 the thieves. Here row 1 has one left, row 3 none, and the thieves' rows all
        // have two.
        Expendition::instance().update({{"info", {{"pirate", {1, 0, 2, 0, 0, 0}}}}});
    }
    // The card at list position `place`, built and ticked.
    template <class Screen>
    LongMarchCellUi* card(Screen& list, int place) {
        // `place` counts from 1. For cards past the third the list is laid out first and then
        // jumped to its end, before the wait that lets the cards build. The result is null if the
        // card is missing or of another type, so callers check it.
        if (place > 3) {
            list.listView()->doLayout();
            list.listView()->jumpToPercentVertical(100);
        }
        runFor(1.2);
        return dynamic_cast<LongMarchCellUi*>(find(list, "itemcells." + std::to_string(place)));
    }
    // Moves the fake clock first and then runs frames for the same time, so clock-based tap rules
    // and frame-based ticks both see it pass.
    void pass(double seconds) {
        testing_support::fakes().clock->advance(seconds);
        runFor(seconds);
    }
};

TEST_F(ExpeditionHubTest, EachModeCardGatesItsTapByItsSwitchLevelAndTries) {
    struct Case {
        const char* what;
        int level;
        json switches;
        json pirate;
        // Places 6 to 9 stand for 1 to 4 of the PvP list: 8 is its third card, mode 10, and 9 its
        // fourth, mode 11.
        int place;  // in the PvE list 1, 2, 3, 7, 12 or, past 5, in the PvP list 5, 4, 10, 11
        std::string toast;
        std::string opened;
    };
    // An empty `toast` means no toast is compared, while an empty `opened` requires that nothing
    // opened. The two cases without a switch differ: the world boss opens when its switch is
    // absent, the camp battle stays shut.
    const Case cases[] = {
        {"supply line", 60, json::object(), {1, 0, 2, 0, 0, 0}, 1, "", "LongMarchDetailDialog"},
        {"supply line spent", 60, json::object(), {2, 2, 2, 0, 0, 0}, 1, getlocal("error_arena_notime"), ""},
        {"gold mine at 44", 44, json::object(), json::array(), 8, getlocal("longMarch_level_error", {45}),
         ""},
        {"sailing off", 60, {{"funOfflineTask", 0}}, json::array(), 5, getlocal("unopened"), ""},
        {"sailing on", 60, {{"funOfflineTask", 1}}, json::array(), 5, "", "SailingDialog"},
        {"world boss without a switch", 60, json::object(), json::array(), 4, "", "WorldNpcDialog"},
        {"camp battle without a switch", 60, json::object(), json::array(), 9, getlocal("unopened"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        setLevel(c.level);
        SwitchRecord::instance().update(c.switches);
        Expendition::instance().update({{"info", {{"pirate", c.pirate}}}});
        auto list = show<LongMarchDialog>(c.place > 5 ? std::string(LongMarchDialog::kPvpList)
                                                      : std::string(LongMarchDialog::kPveList));
        const int place = c.place > 5 ? c.place - 5 : c.place;
        ASSERT_NE(card(*list, place), nullptr);
        // Three seconds puts the tap clear of the interval in which a card ignores taps.
        pass(3);
        ASSERT_TRUE(tap(*list, "itemcells." + std::to_string(place) + ".btnCell"));
        runFrames(2);
        const auto shown = toasts();
        if (!c.toast.empty()) {
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.back(), c.toast);
        }
        // An entry is the screen's name, then a space and its arguments if it has any. Cutting at
        // the first space leaves the name; without a space, `find` gives npos and the whole entry
        // is kept.
        EXPECT_EQ(opened.empty() ? "" : opened.back().substr(0, opened.back().find(' ')), c.opened);
        list->removeFromParent();
    }
}

// The label shows two minus the fights used, floored at zero: one used leaves 1, and five used
// reads 0 rather than -3.
TEST_F(ExpeditionHubTest, TheDefenceCardCountsTheFightsLeftAndNeverShowsFewerThanNone) {
    // Two failed fights a day (`defencefailcnt`); the server may count more than that.
    const struct {
        int used;
        int shown;
    } cases[] = {{0, 2}, {1, 1}, {2, 0}, {5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.used);
        Expendition::instance().update({{"info", {{"defense", {{"challengeNum", c.used}}}}}});
        auto list = show<LongMarchDialog>(std::string(LongMarchDialog::kPveList));
        // The card is fetched by position, so its mode is checked first; another list order would
        // put a different mode's counter under test.
        ASSERT_EQ(list->modeIds()[2], 3) << "the oil-field defence is the third card";
        ASSERT_NE(card(*list, 3), nullptr);
        auto* counter = dynamic_cast<engine::Label*>(find(*list, "itemcells.3.lbCount"));
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->string(), getlocal("arena_leftNum") + std::to_string(c.shown));
        list->removeFromParent();
    }
}

// `tap` returning true tells only that the touch was delivered; whether the card accepted it shows
// in the size of `opened`. The tap one second after the first is ignored, and the one two seconds
// after it counts, so an ignored tap does not start the interval again.
TEST_F(ExpeditionHubTest, ATapInTheSameOrNextSecondAndAReleaseAfterScrollingAreNoTaps) {
    auto list = show<LongMarchDialog>(std::string(LongMarchDialog::kPveList));
    ASSERT_NE(card(*list, 1), nullptr);
    pass(3);
    ASSERT_TRUE(tap(*list, "itemcells.1.btnCell"));
    EXPECT_EQ(opened.size(), 1u);
    pass(1);
    ASSERT_TRUE(tap(*list, "itemcells.1.btnCell"));
    EXPECT_EQ(opened.size(), 1u) << "the next whole second";
    pass(1);
    ASSERT_TRUE(tap(*list, "itemcells.1.btnCell"));
    EXPECT_EQ(opened.size(), 2u);

    // The wait rules out the tap interval, leaving the 11 px movement as the reason why the
    // release opens nothing.
    pass(3);
    auto* cell = find(*list, "itemcells.2.btnCell");
    ASSERT_NE(cell, nullptr);
    const engine::Vec2 at = testing_support::TouchDriver::centreOf(*cell);
    touch.drag(at, {at.x, at.y + 11}, 4);
    runFrames(2);
    EXPECT_EQ(opened.size(), 2u) << "a drag of 11 px";
}

// Counted from the first tap, the second button is tried at about 0.1 s, during the sweep, and at
// 0.55 s, after the list has opened; both are dropped. By about 1.15 s `playing()` is false again
// and the same button works.
TEST_F(ExpeditionHubTest, TheEntryIgnoresTapsDuringItsSweepAndHalfASecondAfter) {
    int steps = 0;
    setNextUserLeadHandler([&steps] { ++steps; });
    auto entry = show<LongMarchEnterDialog>();
    ASSERT_TRUE(tap(*entry, "btnPve"));
    EXPECT_TRUE(entry->playing());
    runFor(0.1);
    ASSERT_TRUE(tap(*entry, "btnPvp"));
    runFor(0.15);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::string("LongMarchDialog [\"") + LongMarchDialog::kPveList + "\"]");
    // The dropped tap must not advance the tutorial either, so the handler has run once.
    EXPECT_EQ(steps, 1);
    runFor(0.3);
    ASSERT_TRUE(tap(*entry, "btnPvp"));
    runFor(0.3);
    EXPECT_EQ(opened.size(), 1u) << "within 0.5 s of the list";
    runFor(0.3);
    EXPECT_FALSE(entry->playing());
    ASSERT_TRUE(tap(*entry, "btnPvp"));
    runFor(0.3);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], std::string("LongMarchDialog [\"") + LongMarchDialog::kPvpList + "\"]");
    // The handler holds a reference to the local `steps`, so it is cleared before that variable
    // goes out of scope.
    setNextUserLeadHandler({});
}

// Mode 0 is a card with nothing behind it. The click is called directly, and it must reach the
// tutorial handler without calling the owner's callback or raising a toast.
TEST_F(ExpeditionHubTest, APlaceholderCardOnlyAdvancesTheTutorial) {
    int steps = 0;
    int calls = 0;
    setNextUserLeadHandler([&steps] { ++steps; });
    auto cell = show<LongMarchCellUi>(LongMarchCellUi::kMode, 0, 0, [&calls](int, int) { ++calls; });
    pass(3);
    cell->btnCellClick();
    runFrames(2);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(toasts().empty());
    setNextUserLeadHandler({});
}

TEST_F(ExpeditionHubTest, TheTwListAndTheGuidesJump) {
    // The jump depends on the order of the modes, not just their number: two lists of five give
    // 100 and 20. An empty list gives no value, which differs from a jump to 0.
    EXPECT_EQ(LongMarchDialog::guideJumpPercent({1, 2, 3, 7, 12}), 100.0);
    EXPECT_EQ(LongMarchDialog::guideJumpPercent({1, 2, 7, 4, 3}), 20.0);
    EXPECT_EQ(LongMarchDialog::guideJumpPercent({}), std::nullopt);
    // The configuration is loaded before the list is built. Under it mode 4 takes the place of 12,
    // and 3 moves from third to last.
    commonCfg::load("tw");
    auto list = show<LongMarchDialog>(std::string(LongMarchDialog::kPveList));
    EXPECT_EQ(list->modeIds(), (std::vector<int>{1, 2, 7, 4, 3}));
    // An unknown list name falls back to the PvE list instead of giving an empty screen.
    auto unknown = show<LongMarchDialog>(std::string("nothing"));
    EXPECT_EQ(unknown->configName(), LongMarchDialog::kPveList);
}

// Positions 1 to 3 of this dialog are rows 4 to 6. At level 20 row 4 is open and row 5 locked,
// which the flag picture marks.
TEST_F(ExpeditionHubTest, TheThievesListRowsFourToSixAndItsCostLines) {
    setLevel(20);
    auto stages = show<LongMarchDetailDialog>(2, std::string("thieves"));
    auto* first = card(*stages, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->index(), 4);
    EXPECT_FALSE(find(*stages, "itemcells.1.flagSprite")->isVisible());
    EXPECT_TRUE(find(*stages, "itemcells.2.flagSprite")->isVisible());
    EXPECT_EQ(card(*stages, 3)->index(), 6);
    // Row 5 opens at 30: its tries stay counted and it reads the unlock text.
    auto* locked = card(*stages, 2);
    // The fifth value set in SetUp is 0 used, so two tries are left even though the row is locked.
    EXPECT_EQ(locked->atkCount(), 2);
    EXPECT_EQ(dynamic_cast<engine::Label*>(find(*stages, "itemcells.2.lbCost"))->string(),
              getlocal("levelUnlock", {30}));
    // The cost line is kept while the tries stay the same.
    setLevel(60);
    // The wait gives the card time to tick at the new level, so the old text is really kept and
    // not merely waiting for a refresh.
    runFor(1.2);
    EXPECT_EQ(dynamic_cast<engine::Label*>(find(*stages, "itemcells.2.lbCost"))->string(),
              getlocal("levelUnlock", {30}));
    // Row 4 with oil short: the attack controller offers oil.
    Player::instance().set("oil", 0);
    pass(3);
    ASSERT_TRUE(tap(*stages, "itemcells.1.btnCell"));
    runFrames(2);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), "BuyOilDialog");
    // Here an unknown list name has no fallback: the dialog shows no cards.
    EXPECT_TRUE(show<LongMarchDetailDialog>(3, std::string("none"))->itemcells().empty());
}

}  // namespace

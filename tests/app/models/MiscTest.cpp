/*
 * Pins down how Misc keeps small pieces of session state and when it lets them go. clear() returns
 * one group of values to their start and leaves another alone, while reset() also restores values
 * that clear() keeps. Some state is consumed by reading: the take methods hand a mark out once and
 * remove it. All tests share the one Misc instance, which the fixture resets before each of them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/models/Misc.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

// The values checked under "reset" are first moved away from their start, so a clear() that
// skipped one would be seen. A new field belongs in one of the two groups below, depending on
// whether it has to outlive clear().
TEST_F(ModelsTest, MiscClearResetsTheLoginsMarksAndKeepsTheRest) {
    auto& misc = Misc::instance();
    EXPECT_EQ(misc.getStar(), 0);
    misc.setPaymentFlag({"p"});
    misc.setLeadNextTo(27);
    misc.setLeadOver(true);
    misc.setneedWait(false);
    misc.setAutoOpen(4, "1-1");
    misc.setStar(2);
    misc.setIsHome(false);
    misc.setReplayIndex(1);
    misc.setNameVisible(false);
    misc.setIsReplay(true);
    misc.setIsPieceRobed(true);
    misc.setBattleTankTypes({"10100"});
    misc.setkilWorldBoss(true);
    misc.setAfficheShow(false);
    misc.setSwitchPeakWarResult({{"r", 1}});
    misc.setMainUiTouch(3);
    misc.setIsComment(1);
    misc.setleapfrog(true);
    misc.setShareType(2);
    misc.setIsCleanUpResInBattle(false);
    misc.setSwitchOutTime(99.5);
    misc.setLastAttackChallengeId("010203");
    misc.setIsBindLogin(true);
    misc.setBindLoginType("600001");
    misc.setBoxIndex(2);
    misc.setIsPlatChange(true);
    EXPECT_EQ(misc.getStar(), 2);

    misc.clear();
    // reset
    EXPECT_EQ(misc.getPaymentFlag(), json::array());
    // The start value is 100, not 0, so the 27 set above must not merely be zeroed.
    EXPECT_EQ(misc.getLeadData(), 100);
    EXPECT_TRUE(misc.getAutoOpen(4).is_null());
    EXPECT_EQ(misc.getStar(), 0);
    EXPECT_TRUE(misc.getIshome());
    EXPECT_EQ(misc.getReplayIndex(), 0);
    EXPECT_FALSE(misc.getIsReplay());
    EXPECT_FALSE(misc.getIsPieceRobed());
    EXPECT_EQ(misc.getBattleTankTypes(), json::array());
    EXPECT_TRUE(misc.getAfficheShow());
    // The start values differ in type from what was set: an object goes back to an empty text
    // here, and the text "010203" goes back to the number 0 further down. A reader has to cope
    // with both.
    EXPECT_EQ(misc.getSwitchPeakWarResult(), "");
    EXPECT_EQ(misc.getMainUiTouch(), json::object());
    EXPECT_TRUE(misc.getIsCleanUpResInBattle());
    EXPECT_EQ(misc.getSwitchOutTime(), 0);
    EXPECT_EQ(misc.getLastAttackChallengeId(), 0);
    EXPECT_FALSE(misc.getIsBindLogin());
    // kept
    EXPECT_TRUE(misc.getLeadOver());
    EXPECT_FALSE(misc.getneedWait());
    EXPECT_FALSE(misc.getNameVisible());
    EXPECT_TRUE(misc.getkilWorldBoss());
    EXPECT_EQ(misc.getIsComment(), 1);
    EXPECT_TRUE(misc.getleapfrog());
    EXPECT_EQ(misc.getShareType(), 2);
    // The bind login's type outlives clear() although the flag set together with it is lowered.
    EXPECT_EQ(misc.getBindLoginType(), "600001");
    EXPECT_EQ(misc.getBoxIndex(), 2);
    EXPECT_EQ(misc.getIsPlatChange(), true);

    // Of the values clear() kept, these two show that reset() goes further and brings back their
    // start as well.
    misc.reset();
    EXPECT_FALSE(misc.getIsPlatChange());
    EXPECT_TRUE(misc.getNameVisible());
}

// A mark opens its screen when its text starts with "1", but type 4 also needs a 1 after the dash:
// "1-0" opens nothing. For type 9 the text after the dash becomes the tab. Type 8 is not opened
// here even with "1-1".
TEST_F(ModelsTest, AnAfterFightMarkReopensItsScreenOnce) {
    auto& misc = Misc::instance();
    struct Case {
        int type;
        json value;
        std::vector<int> opened;
        std::string tab;
    } cases[] = {
        {3, "1", {3}, ""},
        {4, "1-1", {4}, ""},
        {4, "1-0", {}, ""},
        {9, "1-shipDrawButton", {9}, "shipDrawButton"},
        {9, "0-shipDrawButton", {}, ""},
        {8, "1-1", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        misc.setAutoOpen(c.type, c.value);
        auto open = misc.takeMainSceneAutoOpen();
        std::vector<int> types;
        for (const auto& o : open)
            types.push_back(o.type);
        EXPECT_EQ(types, c.opened);
        if (!open.empty()) {
            EXPECT_EQ(open.front().tab, c.tab);
        }
        // The mark is gone even if it opened nothing, so a refused "1-0" cannot fire on a later
        // visit.
        EXPECT_TRUE(misc.getAutoOpen(c.type).is_null());
        EXPECT_TRUE(misc.takeMainSceneAutoOpen().empty());
    }
    // Set in the order 9, 3 and returned as 3, 9: the order of the setters does not decide which
    // screen comes first.
    misc.setAutoOpen(9, "1-shipDrawButton");
    misc.setAutoOpen(3, "1");
    auto both = misc.takeMainSceneAutoOpen();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].type, 3);
    EXPECT_EQ(both[1].type, 9);

    // A mark may hold a number as well as a text, and setting it to null is the way to remove it.
    misc.setAutoOpen(6, 2);
    EXPECT_EQ(misc.getAutoOpen(6), 2);
    misc.setAutoOpen(6, nullptr);
    EXPECT_TRUE(misc.getAutoOpen(6).is_null());
}

// The take reads the flag and lowers it in one step, so a second caller gets false; showing the
// tip twice would need a new setIsPieceRobed(true).
TEST_F(ModelsTest, ThePiecePlunderedTipIsTakenOnce) {
    auto& misc = Misc::instance();
    misc.setIsPieceRobed(true);
    EXPECT_TRUE(misc.takeIsPieceRobed());
    EXPECT_FALSE(misc.takeIsPieceRobed());
    EXPECT_FALSE(misc.getIsPieceRobed());
}

// Each click adds 1 under the number written as text, so two clicks on 3 and one on 4 give {"3":
// 2, "4": 1}. A click on 0 is no count but empties them all.
TEST_F(ModelsTest, ClickCountsAndThePaymentFlag) {
    auto& misc = Misc::instance();
    misc.setMainUiTouch(3);
    misc.setMainUiTouch(3);
    misc.setMainUiTouch(4);
    EXPECT_EQ(misc.getMainUiTouch(), json({{"3", 2}, {"4", 1}}));
    misc.setMainUiTouch(0);
    EXPECT_EQ(misc.getMainUiTouch(), json::object());

    using engine::TargetPlatform;
    EXPECT_EQ(misc.paymentFlagText(TargetPlatform::Android), "");
    misc.setPaymentFlagAndroid({"a1"});
    EXPECT_EQ(misc.paymentFlagText(TargetPlatform::IPhone), "");
    EXPECT_EQ(misc.paymentFlagText(TargetPlatform::Android), "a1");
    // Only the first entry of the list is used, and a number is turned into text: [7, 8] reads "7"
    // on the iPad. An empty list, or a platform with no list such as Linux, gives an empty text.
    misc.setPaymentFlag({7, 8});
    EXPECT_EQ(misc.paymentFlagText(TargetPlatform::Android), "a1") << "the iOS list is never read on Android";
    EXPECT_EQ(misc.paymentFlagText(TargetPlatform::IPad), "7");
    EXPECT_EQ(misc.paymentFlagText(TargetPlatform::Linux), "");
    misc.setPaymentFlagAndroid(json::array());
    EXPECT_EQ(misc.paymentFlagText(TargetPlatform::Android), "");
}

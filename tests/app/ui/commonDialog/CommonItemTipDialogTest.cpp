// The item tip: the reward lines by reward type, the VIP line, the buff countdown, and a box that keeps
// the dim beneath and closes on a release outside it.

#include <gtest/gtest.h>

#include "RewardDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/models/Buff.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/commonDialog/CommonItemTipDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

// Reward tips are opened from a reward string and an optional VIP level, and a third argument
// selects a buff instead. The expected texts are built with the same localisation and parsing
// functions the application uses, so the tests hold in whichever language is loaded. The buff case
// also depends on the server clock, which is set by hand and advanced between frames.
class CommonItemTipDialogTest : public RewardDialogsTest {
  protected:
    static std::string text(BaseUi& tip, const char* name) {
        return tip.field<engine::Label>(name)->string();
    }
};

TEST_F(CommonItemTipDialogTest, RewardLinesFollowTheRewardType) {
    struct Case {
        const char* reward;
        std::string amount, desc;
    };
    const RewardRecord blueprint = parseReward("6_1_1").front();
    const RewardRecord piece = parseReward("10_1_100601").front();
    // Type 1 shows its count and its own description. Type 2 shows a labelled value of 88 in place
    // of its count of 1. Types 6 and 10 keep the count but put the reward's title into a
    // description template, which is why both records are parsed beforehand.
    const Case cases[] = {
        {"1_40_1013", getlocal("num") + ": 40", parseReward("1_40_1013").front().desc},
        {"2_1_1", getlocal("tank_add_type_2") + getlocal("symbol_Colon") + "88",
         parseReward("2_1_1").front().desc},
        {"6_1_1", getlocal("num") + ": 1", getlocal("tips_Tank_Font1", {blueprint.title})},
        {"10_1_100601", getlocal("num") + ": 1", getlocal("tips_Parts_Font2", {piece.title})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        auto tip = open<CommonItemTipDialog>(c.reward);
        EXPECT_EQ(text(*tip, "itemCountLabel"), c.amount);
        EXPECT_EQ(text(*tip, "itemDescLabel"), c.desc);
        EXPECT_EQ(text(*tip, "itemNameLabel"), parseReward(c.reward).front().title);
        ASSERT_NE(tip->itemCell(), nullptr);
        // Display type 4 has neither count nor name in the cell, since the tip's own labels carry
        // both.
        EXPECT_EQ(tip->itemCell()->cType(), 4);
        // Each tip is closed before the next pass, so the tips do not pile up.
        tip->close();
    }
}

TEST_F(CommonItemTipDialogTest, VipLineOnlyAboveZero) {
    // A level of 0 means no requirement, so the line is hidden instead of asking for level 0.
    auto plain = open<CommonItemTipDialog>("1_40_1013", 0);
    EXPECT_FALSE(plain->field("vipDescLabel")->isVisible());
    auto vip = open<CommonItemTipDialog>("1_40_1013", 5);
    EXPECT_TRUE(vip->field("vipDescLabel")->isVisible());
    EXPECT_EQ(text(*vip, "vipDescLabel"), getlocal("monthsign_needVipLevel", {5}));
}

TEST_F(CommonItemTipDialogTest, KeepsTheDimBeneathAndClosesOnAReleaseOutsideTheBox) {
    auto box = open<CommonMsgBoxDialog>("Below", std::vector<CommonMsgBoxDialog::Button>{},
                                        CommonMsgBoxDialog::Content{std::string("text")});
    const auto dim = box->currentDim();
    // The dim beneath must be above zero, or the later comparisons would hold even with no dim at
    // all.
    ASSERT_GT(dim, 0);
    auto tip = open<CommonItemTipDialog>("1_40_1013");
    EXPECT_EQ(tip->currentDim(), 0);
    EXPECT_EQ(box->currentDim(), dim);
    // A release on the panel itself counts as inside and leaves the tip open.
    ASSERT_TRUE(tap(*tip, "dialogPanel"));
    EXPECT_TRUE(tip->isRunning());
    // The release outside closes only the topmost tip; the box below must not react to the same
    // touch.
    tapBeside();
    EXPECT_FALSE(tip->isRunning());
    EXPECT_TRUE(box->isRunning());
    EXPECT_EQ(box->currentDim(), dim);
}

TEST_F(CommonItemTipDialogTest, BuffCountsDownEveryFrameAndShowsZeroOnceRunOut) {
    base().setServerTime(1000);
    // With the clock at 1000 and the end at 1090, 90 seconds remain. The value 0.15 appears in the
    // text as 15.
    Buff::instance().update({{"countryBattle2", {{"v", 0.15}, {"st", 900}, {"et", 1090}}}});
    // The tip is made but not yet shown, so the plain time set during construction can be read;
    // the first frame after show replaces it with the countryBuffTime sentence.
    auto tip = BaseUi::make<CommonItemTipDialog>("", 0, 2);
    EXPECT_EQ(text(*tip, "itemCountLabel"), formatSecond(90));
    EXPECT_EQ(text(*tip, "itemNameLabel"), getlocal("buffName"));
    EXPECT_EQ(text(*tip, "itemDescLabel"), getlocal("buffInfoLable_font", {getlocal("buff2", {15})}));
    tip->show();
    runFrames(1);
    EXPECT_EQ(text(*tip, "itemCountLabel"), getlocal("countryBuffTime", {formatSecond(90)}));
    // The clock is now 10 seconds past the end, and the remaining time must stop at 0 instead of
    // becoming -10.
    base().setServerTime(1100);
    runFrames(1);
    EXPECT_EQ(text(*tip, "itemCountLabel"), getlocal("countryBuffTime", {formatSecond(0)}));
}

}  // namespace
}  // namespace shared_layouts_test

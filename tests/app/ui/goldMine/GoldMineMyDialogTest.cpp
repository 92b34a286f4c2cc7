// The own mine and the ore sale: the figures of the current and next level, the stored gold capped and
// uncapped, the wait, the take and the upgrade with their refusals and the order after a success, the pit
// view, and the sale's figure before and after its reply.

#include <gtest/gtest.h>

#include "GoldMineFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/goldMine/GoldMineMyDialog.h"
#include "app/ui/goldMine/GoldMineMySellOreDialog.h"
#include "app/ui/goldMine/GoldMinePitBigUi.h"
#include "support/RecordingAudioDevice.h"

namespace gold_mine_test {
namespace {

using nlohmann::json;

// Checks the own mine, its pit view and the ore sale by comparing their figures with the mine and
// ore the tests write. The screens read the models again on a frame, so a changed clock or ore
// count shows after runFrames. Take, upgrade and sale each send a request, and the test answers it
// with success or with code 1. A successful reply carries new model data, so the order between
// that update, the redraw and the toast matters.
class GoldMineMyTest : public GoldMineTest {
  protected:
    std::shared_ptr<GoldMineMyDialog> open() {
        auto screen = BaseUi::make<GoldMineMyDialog>();
        screen->show();
        runFrames(2);
        return screen;
    }
    // Counts the recorded audio calls that name the upgrade sound, so a test can tell one playback
    // from a repeated one.
    int upgradeSounds() const {
        int count = 0;
        for (const auto& call : audio->calls)
            if (call.find("partsUpgrade") != std::string::npos) ++count;
        return count;
    }
};

// Level 1 shows its own figures beside those of level 2: the speed rises from 60000 to 72000,
// while the capacity stays the same. Level 5 is the top, so the next level's labels read "Max",
// the price is 0 and a tap ends in a toast without a request.
TEST_F(GoldMineMyTest, LevelsShowTheirFiguresAndTheTopLevelRefusesTheUpgrade) {
    setMine({{"level", 1}});
    auto first = open();
    EXPECT_EQ(text(*first, "Speed"), getlocal("myGlodMineSpeed", {60000}));
    EXPECT_EQ(text(*first, "Speed2"), getlocal("myGlodMineSpeed", {72000}));
    EXPECT_EQ(text(*first, "AllNumber"), "10000000");
    EXPECT_EQ(text(*first, "AllNumber2"), "10000000");
    EXPECT_EQ(text(*first, "NeedNumber"), "15000");
    EXPECT_EQ(text(*first, "Level2"), "2");
    first->close();

    setMine({{"level", 5}});
    // Holding no ore shows that the price is really 0: against a positive price the figure would
    // take the colour for too little ore.
    setOre(0);
    auto top = open();
    for (const char* label : {"Level2", "AllNumber2", "Speed2"})
        EXPECT_EQ(text(*top, label), "Max") << label;
    EXPECT_EQ(text(*top, "NeedNumber"), "0");
    EXPECT_EQ(top->field<engine::Label>("NeedNumber")->textColor().r, 255);
    EXPECT_EQ(top->field<engine::Label>("NeedNumber")->textColor().g, 255) << "white: nothing to pay";
    const std::size_t before = sent();
    ASSERT_TRUE(tap(*top, "UpButton"));
    EXPECT_EQ(lastToast(), getlocal("militaryRank_MaxPrivilegeLV"));
    EXPECT_EQ(sent(), before);
}

// Gold grows by whole minutes, 1000 each at level 1. After 59 s nothing is added to the 9999999;
// after 60 s the sum is 10000999. The capacity figure stops at 10000000, the figure to take shows
// the full sum, and the hint label appears once the mine is full.
TEST_F(GoldMineMyTest, StoredGoldIsCappedOnlyInTheCapacityFigure) {
    setMine({{"level", 1}}, {{"st", kNow - 59}, {"totalGoldNum", 9999999}});
    auto screen = open();
    EXPECT_EQ(text(*screen, "GoldNumber1"), "9999999");
    EXPECT_FALSE(shown(*screen, "placeGetLable"));
    base().serverTime = kNow + 1;
    runFrames(1);
    EXPECT_EQ(text(*screen, "GoldNumber1"), "10000000");
    EXPECT_EQ(text(*screen, "CanGetNumber"), "10000999");
    EXPECT_TRUE(shown(*screen, "placeGetLable"));
}

// Of the 14400 s of waiting, 14399 have passed, so one second is left and the tap is refused
// without a request. One second later the take is sent. A failed reply only raises its toast, and
// the button works again for the next try.
TEST_F(GoldMineMyTest, TakeWaitsOutItsTimeAndRedrawsBeforeItsToast) {
    setMine(json::object(), {{"gettime", kNow - 14399}, {"st", kNow}});
    auto screen = open();
    EXPECT_EQ(text(*screen, "TimeLable"), getlocal("myGlodMineCanGetTime") + getlocal("symbol_Colon"));
    EXPECT_EQ(text(*screen, "TimeNumber"), formatSecond(1));
    const std::size_t before = sent();
    ASSERT_TRUE(tap(*screen, "GetButton"));
    EXPECT_EQ(lastToast(), getlocal("GoldMine_TimeErro"));
    EXPECT_EQ(sent(), before);

    base().serverTime = kNow + 1;
    runFrames(1);
    EXPECT_EQ(text(*screen, "TimeLable"), getlocal("myGlodMineCanGetTimes") + getlocal("symbol_Colon"));
    ASSERT_TRUE(tap(*screen, "GetButton"));
    answer(json::object(), 1);
    EXPECT_EQ(lastToast(), getlocal("longMarch_goldMineGetfail"));
    ASSERT_TRUE(tap(*screen, "GetButton")) << "a take of nothing stored is still sent";
    EXPECT_EQ(commands().back(), "minegold.takegold");
    // The reply brings a different level, so the Level label shows whether the screen was redrawn
    // from it; the test runs no frame of its own before looking.
    answer({{"minegold", {{"level", 3}, {"info", {{"gettime", kNow + 1}, {"st", kNow + 1}}}}}});
    EXPECT_EQ(text(*screen, "Level"), "3");
    EXPECT_EQ(lastToast(), getlocal("longMarch_goldMineGetSucces"));
}

// The price at level 1 is 15000 ore. One short of it gives a toast and the warning colour; with
// exactly 15000 the next frame turns the figure white and the tap sends the request.
TEST_F(GoldMineMyTest, UpgradeNeedsTheOreAndPlaysItsEffectsOnceAfterTheRedraw) {
    setMine({{"level", 1}});
    setOre(14999);
    auto screen = open();
    ASSERT_TRUE(tap(*screen, "UpButton"));
    EXPECT_EQ(lastToast(), getlocal("GoldMine_OreCantUp"));
    EXPECT_EQ(screen->field<engine::Label>("NeedNumber")->textColor().g, 35) << "colorQuality6 while short";

    setOre(15000);
    runFrames(1);
    EXPECT_EQ(screen->field<engine::Label>("NeedNumber")->textColor().g, 255);
    ASSERT_TRUE(tap(*screen, "UpButton"));
    EXPECT_EQ(commands().back(), "minegold.upgrade");
    // The reply raises the level to 2, so the price shown must already be that of the next step,
    // 45000.
    answer({{"minegold", {{"level", 2}, {"info", {{"st", kNow}}}}}});
    EXPECT_EQ(text(*screen, "Level"), "2");
    EXPECT_EQ(text(*screen, "NeedNumber"), "45000");
    // Frames and model updates redraw the screen several times, but the sound belongs to the
    // successful reply and plays once.
    EXPECT_EQ(upgradeSounds(), 1);
    EXPECT_EQ(lastToast(), getlocal("upgrade_success"));
}

// Before a level is set, the label is visible but empty. Level 0 gives the bare name without a
// number, and level 3 adds ":3".
TEST_F(GoldMineMyTest, PitViewDrawsANewLevelOnceAndNoNumberForLevelZero) {
    auto pit = show<GoldMinePitBigUi>();
    runFrames(1);
    EXPECT_EQ(text(*pit, "mineName2Label"), "");
    pit->setMineLevel(0);
    runFrames(1);
    EXPECT_EQ(text(*pit, "mineName2Label"), getlocal("myGlodMineLevel"));
    pit->setMineLevel(3);
    runFrames(1);
    EXPECT_EQ(text(*pit, "mineName2Label"), getlocal("myGlodMineLevel") + ":3");
}

class GoldMineSellTest : public GoldMineTest {};

// Ore sells at 10 gold each, so 1500 held gives 15000. A sale of nothing is sent as well and
// reports 0. Success closes the dialog.
TEST_F(GoldMineSellTest, SaleToastsTheFigureFromBeforeItsReply) {
    const struct {
        long long held;
        std::string figure;
    } cases[] = {{1500, "15000"}, {0, "0"}, {1, "10"}};
    for (const auto& c : cases) {
        setOre(c.held);
        auto sale = BaseUi::make<GoldMineMySellOreDialog>();
        sale->show();
        runFrames(1);
        EXPECT_EQ(text(*sale, "getGoldNumbLabel"), c.figure) << c.held;
        ASSERT_TRUE(tap(*sale, "determineSaleButton"));
        EXPECT_EQ(commands().back(), "minegold.exchangeore");
        // The reply empties the storage before the toast is read, so a figure computed after the
        // reply would be 0 in all three cases.
        answer({{"storage", {{"info", {{GoldMine::kOreItem, 0}}}}}});
        EXPECT_EQ(lastToast(), getlocal("goldMineSellOre_success", {c.figure})) << c.held;
        EXPECT_EQ(BaseDialog::getDialogForName("GoldMineMySellOreDialog"), nullptr);
    }
}

// Ore that arrives while the dialog is open changes both the item's count and the gold figure on
// the next frame. A failed sale leaves the dialog open, so the player can try again.
TEST_F(GoldMineSellTest, HeldCountFollowsOnTheNextFrameAndAFailureKeepsTheDialog) {
    setOre(20);
    auto sale = BaseUi::make<GoldMineMySellOreDialog>();
    sale->show();
    runFrames(1);
    setOre(30);
    runFrames(1);
    EXPECT_EQ(sale->oreCell()->numLabel()->string(), "30");
    EXPECT_EQ(text(*sale, "getGoldNumbLabel"), "300");
    ASSERT_TRUE(tap(*sale, "determineSaleButton"));
    answer(json::object(), 1);
    EXPECT_EQ(lastToast(), getlocal("goldMineSellOre_failure"));
    EXPECT_NE(BaseDialog::getDialogForName("GoldMineMySellOreDialog"), nullptr);
}

}  // namespace
}  // namespace gold_mine_test

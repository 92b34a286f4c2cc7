// The command centre's dialog and its supply panel: the figures drawn every frame, the two supplies with
// their gates and replies, the gold animation, the rank tab's gate, and the panel's close.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/SheetHold.h"
#include "app/config/resCfg.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/network/base.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/commandCenter/CommandCenterDialog.h"
#include "app/ui/commandCenter/CommandCenterUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using nlohmann::json;

// The server time of each test. Supply times are given relative to it, so the expected counts do
// not depend on the real clock.
constexpr long long kNow = 1'800'000'000;

// Adds the supply data to the camp fixture. player() fills the records, panel() shows the screen,
// and tests then move the server time, fill again, or tap and answer(), and read the labels after
// a frame.
class CommandCenterTest : public CampTest {
  protected:
    void SetUp() override {
        CampTest::SetUp();
        resCfg::load("en");
        base().setServerTime(kNow);
    }
    // The player at `level` and `vip` with `gem` gems, the rank `rank` and the supply record.
    void player(int level, int vip, long long gem, const json& info, int rank = 1) {
        // Gold is fixed at 500, as no test here depends on it; a test that needs other sections
        // fills them itself.
        fill({{"user", {{"level", level}, {"vip", vip}, {"gem", gem}, {"gold", 500}}},
              {"military", {{"level", rank}}},
              {"commandcenter", {{"info", info}}}});
    }
    // Runs two frames, because the figures are drawn by the frame and not by showing the panel.
    std::shared_ptr<CommandCenterUi> panel() {
        auto shown = show<CommandCenterUi>();
        runFrames(2);
        return shown;
    }
    static std::string text(BaseUi& screen, const char* name) {
        return screen.field<engine::Label>(name)->string();
    }
    // Both must hold: a button that is enabled but greyed, or bright but disabled, does not count
    // as on.
    static bool on(BaseUi& screen, const char* name) {
        auto* button = screen.field<engine::Button>(name);
        return button->isEnabled() && button->isBright();
    }
};

TEST_F(CommandCenterTest, ThePanelDrawsEveryFigureAfreshEachFrame) {
    // A base supply comes back after 7200 seconds. With none held and 7199 seconds gone, one
    // second is missing.
    player(15, 3, 100, {{"sn", 0}, {"sdt", kNow - 7199}, {"vipSn", 2}}, 10);
    auto screen = panel();
    // The base of 10800 plus the vip share of 1620 (15 per cent) and the rank share of 1296 (12
    // per cent) gives 13716. Both shares are of the base alone, not of each other's result.
    const std::string gold = engine::numberText(10800 + 1620 + 1296);
    for (const char* name : {"supplyValueLabel", "baseRewardCalcLabel", "vipRewardCalcLabel"})
        EXPECT_EQ(text(*screen, name), gold) << name;
    EXPECT_EQ(text(*screen, "baseRewardLabel"), engine::numberText(10800));
    EXPECT_EQ(text(*screen, "vipAddLabel"), engine::numberText(1620));
    EXPECT_EQ(text(*screen, "militaryAddValueLabel"), engine::numberText(1296));
    EXPECT_EQ(text(*screen, "militaryNameLabel"), getlocal("militaryRank_Name10"));
    EXPECT_EQ(text(*screen, "roleLevelLabel"), "15");
    // vipSn counts supplies taken and the label shows those left: 20 - 2 = 18.
    EXPECT_EQ(text(*screen, "vipCountLabel"), "18/20");
    EXPECT_EQ(text(*screen, "gemCostLabel"), "6");
    EXPECT_EQ(text(*screen, "baseCountLabel"), "0/6");
    // 7200 - 7199 leaves one second to wait.
    EXPECT_EQ(text(*screen, "huifuTimeLabel"), formatSecond(1));
    EXPECT_FALSE(on(*screen, "baseSupplyButton")) << "nothing held";
    EXPECT_FALSE(screen->field<engine::Label>("clickTimeLabel")->isVisible());

    // Now 7200 seconds have passed. Only the time is moved and no record filled, so the count can
    // change only because the panel works it out anew in the frame.
    base().setServerTime(kNow + 1);
    runFrames(1);
    EXPECT_EQ(text(*screen, "baseCountLabel"), "1/6");
    EXPECT_TRUE(on(*screen, "baseSupplyButton")) << "the frame it comes back, without a new record";

    // Five held and one more from the 7200 seconds make six, which is full, so the waiting time
    // gives way to a text. With all 20 VIP supplies taken, none is left and that button goes off.
    fill({{"commandcenter", {{"info", {{"sn", 5}, {"sdt", kNow - 7200}, {"vipSn", 20}}}}}});
    runFrames(1);
    EXPECT_EQ(text(*screen, "baseCountLabel"), "6/6");
    EXPECT_EQ(text(*screen, "huifuTimeLabel"), getlocal("commandCenter_supplyFull"));
    EXPECT_EQ(text(*screen, "vipCountLabel"), "0/20");
    EXPECT_EQ(text(*screen, "gemCostLabel"), "42") << "the price still shows";
    EXPECT_FALSE(on(*screen, "vipSupplyButton"));
}

TEST_F(CommandCenterTest, WithoutARecordNothingCanBeTaken) {
    // Level and gems are enough for both supplies, so only the missing supply record keeps the
    // buttons off.
    fill({{"user", {{"level", 15}, {"vip", 3}, {"gem", 100}}}});
    auto screen = panel();
    EXPECT_EQ(text(*screen, "baseCountLabel"), "0/6");
    EXPECT_FALSE(on(*screen, "baseSupplyButton"));
    EXPECT_FALSE(on(*screen, "vipSupplyButton"));
}

TEST_F(CommandCenterTest, SuppliesAreSentOnlyPastTheirGates) {
    // An empty toast on a refused case means that the recharge box is expected instead.
    struct Case {
        const char* name;
        int level;
        long long gem;
        const char* button;
        bool sent;
        std::string toast;
    } cases[] = {
        {"base supply", 20, 0, "baseSupplyButton", true, ""},
        {"VIP supply at the price exactly", 20, 6, "vipSupplyButton", true, ""},
        {"VIP supply one gem short", 20, 5, "vipSupplyButton", false, ""},
        {"base supply below level 9", 8, 100, "baseSupplyButton", false,
         getlocal("buildingNotOpenTip1", {9})},
        {"VIP supply below level 9", 8, 100, "vipSupplyButton", false, getlocal("buildingNotOpenTip2", {9})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The time is just now, so nothing is coming back and exactly two base supplies are held.
        // Two VIP supplies taken put the price at 6 gems, which the cases with 6 and 5 gems lie
        // around.
        player(c.level, 0, c.gem, {{"sn", 2}, {"sdt", kNow}, {"vipSn", 2}});
        auto screen = panel();
        // The list of requests grows from case to case, so only the difference counts.
        const auto before = socket->requests().size();
        tap(*screen, c.button);
        runFrames(1);
        EXPECT_EQ(socket->requests().size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            // The base supply is sent as type 1 and the VIP supply as type 2.
            const int type = std::string(c.button) == "baseSupplyButton" ? 1 : 2;
            EXPECT_EQ(lastRequest(), (json{{"cmd", "center.supply"}, {"params", {{"supplyType", type}}}}));
            // Answers the request, so that it is not left open when the next case begins.
            answer();
        }
        const bool offered = BaseDialog::getDialogForName("CommonMsgBoxDialog") != nullptr;
        // Of the five cases only the one with 5 gems for a price of 6 is refused without a toast,
        // and only there must the box appear.
        EXPECT_EQ(offered, !c.sent && c.toast.empty()) << "the recharge box for too few gems";
        if (!c.toast.empty()) {
            ASSERT_FALSE(toasts().empty());
            EXPECT_EQ(toasts().back(), c.toast);
        }
        // The box and the panel go before the next case, which would otherwise find this case's
        // box and count it as its own.
        BaseDialog::closeAllDialog();
        runFrames(1);
    }
}

TEST_F(CommandCenterTest, ASupplysReplyAnimatesItsColumnAndToasts) {
    player(20, 0, 100, {{"sn", 2}, {"sdt", kNow}, {"vipSn", 0}});
    auto screen = panel();
    auto* lower = screen->findField("iconGoldLower");
    auto* senior = screen->findField("iconGoldSenior");
    // The icon may have children of its own, so sprites are counted from here.
    const auto lowerBefore = lower->children().size();
    tap(*screen, "baseSupplyButton");
    answer();
    // Taken without running the first animation to its end, so the second sprite must join the
    // first and not replace it.
    tap(*screen, "baseSupplyButton");
    answer();
    EXPECT_EQ(lower->children().size(), lowerBefore + 2) << "quick supplies overlap";
    // A new sprite is added last, so back() is that of the second supply.
    EXPECT_EQ(lower->children().back()->scaleX(), CommandCenterUi::kAnimationScale);
    EXPECT_EQ(toasts().back(), getlocal("commandCenter_tip_supply_success"));
    // The length of a whole animation, frames times seconds per frame, with a tenth of a second to
    // spare; after that both sprites must have removed themselves.
    runFor(CommandCenterUi::kAnimationFrames * CommandCenterUi::kAnimationFrameSeconds + 0.1);
    EXPECT_EQ(lower->children().size(), lowerBefore) << "each sprite goes when its frames are played";

    const auto seniorBefore = senior->children().size();
    tap(*screen, "vipSupplyButton");
    // The 3 makes this a failed reply: the VIP column gets no sprite and the toast reports the
    // failure.
    answer(json::object(), 3);
    EXPECT_EQ(senior->children().size(), seniorBefore);
    EXPECT_EQ(toasts().back(), getlocal("commandCenter_tip_supply_fail"));
}

TEST_F(CommandCenterTest, ThePanelAloneClosesByItsFrameAndItsGoldControlDoesNothing) {
    player(20, 0, 100, {{"sn", 2}, {"sdt", kNow}});
    // A second holder of the sheet makes the panel's own hold visible: 2 while both hold it, 1
    // once the panel is closed, and 0 after this one is released.
    SheetHold other("RES_Mall");
    auto screen = panel();
    EXPECT_EQ(SheetHold::holders("RES_Mall"), 2);
    tap(*screen, "commonShopDialog.goldButton");
    runFrames(1);
    EXPECT_EQ(BaseDialog::showingDialog().size(), 1u) << "no second panel";
    tap(*screen, "commonShopDialog.gemButton");
    runFrames(1);
    // Closes the panel together with whatever the gem button opened, so the close button below is
    // tried on a new panel.
    BaseDialog::closeAllDialog();
    runFrames(1);

    screen = panel();
    tap(*screen, "commonShopDialog.closeButton");
    runFrames(1);
    EXPECT_FALSE(screen->isRunning());
    EXPECT_EQ(SheetHold::holders("RES_Mall"), 1) << "the sheet stays for its other holder";
    other.release();
    EXPECT_EQ(SheetHold::holders("RES_Mall"), 0);
}

// The gate stands at the first opening of the tab: it needs level 21 and the switch on. A refused
// choice must leave the supply tab current and the rank tab unbuilt.
TEST_F(CommandCenterTest, TheRankTabOpensOnlyPastItsGateAndThenSwitchesFreely) {
    struct Case {
        const char* name;
        int level;
        json switches;
        std::string toast;
    } closed[] = {
        {"below its level", 20, json::object(), getlocal("buildingOpenlevelUnlock", {21})},
        {"switched off", 30, {{"funMili", 0}}, getlocal("unopened")},
        {"hidden", 30, {{"funMili", -1}}, getlocal("unopened")},
    };
    for (const auto& c : closed) {
        SCOPED_TRACE(c.name);
        fill({{"user", {{"level", c.level}}}, {"switch", c.switches}});
        auto dialog = show<CommandCenterDialog>();
        runFor(0.5);
        // Tapped twice, so that the first refusal must not leave the tab marked as chosen and let
        // the second tap through.
        ASSERT_TRUE(tap(*dialog, "tabMilitaryRankButton"));
        ASSERT_TRUE(tap(*dialog, "tabMilitaryRankButton"));
        ASSERT_FALSE(toasts().empty());
        EXPECT_EQ(toasts().back(), c.toast);
        EXPECT_EQ(dialog->tabViewComponent()->getCurrentTabName(), CommandCenterDialog::kSupplyTab);
        EXPECT_EQ(dialog->tabViewComponent()->getTab(CommandCenterDialog::kMilitaryTab), nullptr);
        // The dialog is closed before the next case shows its own.
        dialog->close();
        runFrames(1);
    }

    // Level 21 is the lowest that passes; 20 was refused above.
    fill({{"user", {{"level", 21}}}, {"switch", {{"funMili", 1}}}});
    auto dialog = show<CommandCenterDialog>();
    runFor(0.5);
    // The field holds a pointer to the tab view, and the lookup gives a pointer to that field,
    // hence the extra dereference.
    auto* tabs = *dialog->userFieldAs<TabViewComponent*>("tabViewComponent");
    ASSERT_EQ(tabs, dialog->tabViewComponent());
    EXPECT_NE(tabs->getTab(CommandCenterDialog::kSupplyTab), nullptr) << "supply tab built at once";
    tap(*dialog, "tabMilitaryRankButton");
    EXPECT_EQ(tabs->getCurrentTabName(), CommandCenterDialog::kMilitaryTab);
    EXPECT_NE(tabs->getTab(CommandCenterDialog::kMilitaryTab), nullptr);
    // The switch goes off after the rank tab has been opened once. Going away and back must still
    // work, as the gate is not asked again for an open dialog.
    fill({{"switch", {{"funMili", 0}}}});
    tap(*dialog, "tabCenterButton");
    tabs->switchTab(CommandCenterDialog::kMilitaryTab);
    EXPECT_EQ(tabs->getCurrentTabName(), CommandCenterDialog::kMilitaryTab) << "no second check";
}

TEST_F(CommandCenterTest, ThePanelsCloseAsATabClosesTheDialog) {
    player(20, 0, 100, {{"sn", 2}, {"sdt", kNow}});
    auto dialog = show<CommandCenterDialog>();
    runFrames(2);
    // The cast gives null if the tab is missing or of another type, which the ASSERT below catches
    // before the tap.
    auto* supply =
        dynamic_cast<CommandCenterUi*>(dialog->tabViewComponent()->getTab(CommandCenterDialog::kSupplyTab));
    ASSERT_NE(supply, nullptr);
    // The same button closes only the panel when it stands alone; as a tab it has to take the
    // whole dialog with it, leaving nothing on the screen.
    tap(*supply, "commonShopDialog.closeButton");
    runFrames(1);
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_TRUE(BaseDialog::showingDialog().empty());
}

}  // namespace
}  // namespace camp_test

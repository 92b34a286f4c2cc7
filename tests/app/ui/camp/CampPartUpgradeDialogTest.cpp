// The part upgrade page and its buttons: the numbers, the top and a lower cap, the automatic upgrade's
// gate, the stepping through the wearer's slots and through all parts, the tutorial's swipe lock, and a
// reply that comes after a page turn.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/partUpgradeCfg.h"
#include "app/core/ui/lists/PageView.h"
#include "app/models/TankPart.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampPartUpgradeDialog.h"
#include "app/ui/camp/CampPartUpgradePageUi.h"
#include "app/ui/camp/controller/CampController.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using nlohmann::json;

// Tests of the upgrade dialog and its pages. The numbers are read from the page now shown, while
// the buttons tapped belong to the dialog, and replies are fed in by hand to control when they
// arrive.
class CampPartUpgradeDialogTest : public CampTest {
  protected:
    // The callback is told the part shown when an upgrade succeeds. Tests that don't look at
    // reports leave it empty.
    std::shared_ptr<CampPartUpgradeDialog> open(const std::string& part, CampPartText::Paging paging,
                                                CampPartGrowthDialog::ChangeCallback callback = {}) {
        auto dialog = BaseUi::make<CampPartUpgradeDialog>(part, paging, std::move(callback));
        dialog->show();
        runFor(0.6);
        return dialog;
    }
    static std::string text(CampPartUpgradeDialog& dialog, const char* name) {
        // Asks for the page on every call, so after a page turn the text is that of the new page.
        return dialog.page()->field<engine::Label>(name)->string();
    }
    // Gives the reward id of the cost cell, or an empty string if the node holds no such cell,
    // which makes a comparison fail instead of crashing.
    static std::string costCell(CampPartUpgradeDialog& dialog) {
        const auto& held = dialog.page()->field("cost1Node")->children();
        auto* cell = held.empty() ? nullptr : dynamic_cast<CommonItemCellUi*>(held.front().get());
        return cell ? cell->rewardId() : std::string();
    }
    void TearDown() override {
        // The mode is static and outlives the dialog. Without the reset to 3, a test that sets 1
        // or 2 would change the automatic upgrade in the tests after it.
        CampPartUpgradeDialog::autoUpgradeType = 3;
        CampTest::TearDown();
    }
};

TEST_F(CampPartUpgradeDialogTest, ThePageShowsValueGainBonusAndTheGold) {
    json data = partsFleet();
    // Level 10 gives 88 + 4.4 x 9 = 127.6, shown as 127. The gain is the step of 4.4 cut to 4, not
    // the difference of the shown values: level 11 would show 132, which is 5 more.
    data["parts"]["info"]["501"]["level"] = 10;
    fill(data);
    auto dialog = open("501", CampPartText::Paging::WearerSlots);
    EXPECT_EQ(text(*dialog, "attri1Label"), "127");
    EXPECT_EQ(text(*dialog, "attri1NewLabel"), "+4");
    EXPECT_EQ(text(*dialog, "levelLabel"), "10");
    EXPECT_EQ(text(*dialog, "levelNewLabel"), "11");
    EXPECT_EQ(text(*dialog, "levelTitleCount"), "+0");
    EXPECT_EQ(text(*dialog, "attri2Label"), "0%");
    // The gold is looked up for the current level, 10, and not for the level to be reached.
    EXPECT_EQ(costCell(*dialog), "3_" + engine::numberText(*partUpgradeCfg::upgradeGold(2, 1, 10)) + "_1");
    EXPECT_FALSE(dialog->touchCloseEnable());
    EXPECT_FALSE(dialog->page()->field("loadForLabel")->isVisible());
}

// A part at its cap is treated in two ways. At player level 100 the cap is 300 and the page says
// "Max"; at a lower player level the page still shows the next level, and the tap is refused with
// a toast.
TEST_F(CampPartUpgradeDialogTest, MaxOnlyAtTheTopPlayerLevelAndTheCapToastBelowIt) {
    json data = partsFleet();
    data["user"]["level"] = 100;
    data["parts"]["info"]["501"]["level"] = 300;
    fill(data);
    auto top = open("501", CampPartText::Paging::WearerSlots);
    EXPECT_EQ(text(*top, "levelNewLabel"), "Max");
    EXPECT_EQ(text(*top, "attri1NewLabel"), "Max");
    EXPECT_FALSE(top->page()->field("ArrowGreen")->isVisible());
    EXPECT_TRUE(top->page()->field("ArrowGreen_Copy")->isVisible());
    // The cost cell stays filled at the top level as well, with the gold of level 300.
    EXPECT_EQ(costCell(*top), "3_" + engine::numberText(*partUpgradeCfg::upgradeGold(2, 1, 300)) + "_1");
    top->closeNoLead();
    runFor(0.5);

    // A fresh copy brings the player back to level 30, whose cap is 3 x 30 = 90.
    data = partsFleet();
    data["parts"]["info"]["501"]["level"] = 90;
    fill(data);
    auto capped = open("501", CampPartText::Paging::WearerSlots);
    EXPECT_EQ(text(*capped, "levelNewLabel"), "91") << "a level-30 player's cap is 90";
    ASSERT_TRUE(tap(*capped, "upgradeButton"));
    EXPECT_TRUE(socket->requests().empty());
    EXPECT_EQ(toasts().back(), getlocal("camp_lineup_partUpgrade_max_level"));
}

TEST_F(CampPartUpgradeDialogTest, TheAutomaticUpgradeOpensAtLevel35OrVip3) {
    // Either condition is enough. Level 34 with VIP 0 or 2 meets neither, level 35 passes without
    // VIP, and VIP 3 passes at level 20.
    struct Case {
        int vip;
        int level;
        bool sends;
    } cases[] = {{0, 34, false}, {2, 34, false}, {0, 35, true}, {3, 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("VIP " + std::to_string(c.vip) + " at level " + std::to_string(c.level));
        json data = partsFleet();
        data["user"]["vip"] = c.vip;
        data["user"]["level"] = c.level;
        fill(data);
        // Requests add up over the passes, so a refused tap is recognised by an unchanged count,
        // not by an empty list.
        const std::size_t sent = socket->requests().size();
        auto dialog = open("501", CampPartText::Paging::WearerSlots);
        ASSERT_TRUE(tap(*dialog, "autoUpgradeButton"));
        if (c.sends) {
            EXPECT_EQ(lastRequest(),
                      (json{{"cmd", "parts.upgrade"}, {"params", {{"partsId", "501"}, {"auto", true}}}}));
            // Level 3 plus the gains 1 and 3 makes 7. In this mode the whole reply is shown at
            // once, with a single success toast.
            json parts = partsFleet()["parts"];
            parts["info"]["501"]["level"] = 7;
            answer({{"parts", parts}, {"uplevels", {1, 3}}});
            EXPECT_EQ(toasts().back(), getlocal("camp_lineup_partUpgrade_success"));
            EXPECT_EQ(text(*dialog, "levelLabel"), "7");
        } else {
            EXPECT_EQ(socket->requests().size(), sent);
            // The text takes the level first and the VIP second, the reverse of the order in the
            // cases.
            EXPECT_EQ(toasts().back(), getlocal("autoUpgradeConditionVipAndLevel", {35, 3}));
        }
        dialog->closeNoLead();
        runFor(0.5);
    }
}

TEST_F(CampPartUpgradeDialogTest, TheOtherAutomaticModesReplayTheGainsOrRepeatUntilStopped) {
    json data = partsFleet();
    data["user"]["vip"] = 3;
    fill(data);
    // In mode 1 one reply is played back gain by gain. The model holds level 7 at once, while the
    // level shown climbs from 3 to 4 and, about a second later, to 7.
    CampPartUpgradeDialog::autoUpgradeType = 1;
    auto replay = open("501", CampPartText::Paging::WearerSlots);
    ASSERT_TRUE(tap(*replay, "autoUpgradeButton"));
    json parts = partsFleet()["parts"];
    parts["info"]["501"]["level"] = 7;
    const std::size_t before = toasts().size();
    answer({{"parts", parts}, {"uplevels", {1, 3}}});
    EXPECT_TRUE(replay->isAutoUpgrading());
    EXPECT_EQ(replay->currentShowLevel(), 4);
    EXPECT_EQ(toasts().size(), before + 1) << "the first gain at once";
    EXPECT_EQ(toasts().back(), getlocal("upgrade_success"));
    runFor(1.1);
    // A gain of more than one level has its own toast, which names the size: here 3.
    EXPECT_EQ(toasts().back(), getlocal("upgrade_success_bomb", {3}));
    EXPECT_EQ(replay->currentShowLevel(), 7);
    EXPECT_FALSE(replay->isAutoUpgrading());
    replay->closeNoLead();
    runFor(0.5);

    CampPartUpgradeDialog::autoUpgradeType = 2;
    auto repeat = open("501", CampPartText::Paging::WearerSlots);
    // The button sits on the dialog and not on the page, so the page helper can't read its title.
    auto title = [&repeat] { return repeat->field<engine::Button>("autoUpgradeButton")->titleText(); };
    ASSERT_TRUE(tap(*repeat, "autoUpgradeButton"));
    EXPECT_EQ(title(), getlocal("cancel"));
    // Mode 2 repeats the ordinary single upgrade, so the request says auto is false. After each
    // reply the next round waits in the controller.
    EXPECT_EQ(lastRequest()["params"]["auto"], false);
    answer({{"parts", parts}, {"uplevels", {1}}});
    EXPECT_TRUE(CampController::instance().hasPendingPartRepeat());
    // The same button stops the run: the title goes back and the waiting round is dropped.
    ASSERT_TRUE(tap(*repeat, "autoUpgradeButton"));
    EXPECT_EQ(title(), getlocal("autoUpgrade"));
    EXPECT_FALSE(CampController::instance().hasPendingPartRepeat());

    // Starts a second run so that a round is waiting when the dialog closes. The controller
    // outlives the dialog and must not go on upgrading afterwards.
    ASSERT_TRUE(tap(*repeat, "autoUpgradeButton"));
    answer({{"parts", parts}, {"uplevels", {1}}});
    repeat->closeNoLead();
    runFor(0.5);
    EXPECT_FALSE(CampController::instance().hasPendingPartRepeat()) << "leaving ends the run";
}

TEST_F(CampPartUpgradeDialogTest, PagesStepThroughTheWearersSlotsOrAllParts) {
    fill(partsFleet());
    auto alone = open("504", CampPartText::Paging::WearerSlots);
    alone->rightButtonClick();
    runFor(0.5);
    // Checks the dialog's part after one turn and the page's after the other, as both have to stay
    // on 504.
    EXPECT_EQ(alone->partId(), "504") << "one worn part pages to itself";
    alone->leftButtonClick();
    runFor(0.5);
    EXPECT_EQ(alone->page()->partId(), "504");
    alone->closeNoLead();
    runFor(0.5);

    const std::vector<std::string>& order = TankPart::instance().getAllPartsIdsForPartsSort();
    // With a single part, front and back would be the same and the wrap-around would prove
    // nothing.
    ASSERT_GE(order.size(), 2u);
    auto all = open(order.back(), CampPartText::Paging::AllParts);
    all->rightButtonClick();
    runFor(0.5);
    EXPECT_EQ(all->partId(), order.front()) << "the last part's next is the first";
    all->leftButtonClick();
    runFor(0.5);
    EXPECT_EQ(all->partId(), order.back());
    // Turned pages are not kept for good: after two turns no more than two cells remain.
    EXPECT_LE(all->pageView()->pageCells().size(), 2u);
}

TEST_F(CampPartUpgradeDialogTest, TheTutorialLocksSwipesButNotTheArrows) {
    json data = partsFleet();
    data["user"]["tutorial"] = 5;
    fill(data);
    auto dialog = open("501", CampPartText::Paging::WearerSlots);
    // The lock sits on the page view's touch scrolling alone. The arrows turn pages by another way
    // and still step from 501 over the empty slot to 507.
    EXPECT_FALSE(dialog->pageView()->isTouchScrollEnabled());
    dialog->rightButtonClick();
    runFor(0.5);
    EXPECT_EQ(dialog->partId(), "507");
}

// The request goes out for 501, but the page is on 507 when the reply comes. Redraw and report
// follow the page shown, not the part that was upgraded.
TEST_F(CampPartUpgradeDialogTest, AReplyAfterAPageTurnRedrawsAndReportsThePartShownNow) {
    fill(partsFleet());
    std::vector<std::string> reported;
    auto dialog = open("501", CampPartText::Paging::WearerSlots,
                       [&reported](const std::string& part) { reported.push_back(part); });
    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    dialog->rightButtonClick();
    runFor(0.5);
    json parts = partsFleet()["parts"];
    // The two levels differ on purpose of the check: a label of 4 would mean the page had drawn
    // 501, and 2 means it drew 507.
    parts["info"]["501"]["level"] = 4;
    parts["info"]["507"]["level"] = 2;
    answer({{"parts", parts}, {"uplevels", {1}}});
    EXPECT_EQ(reported, std::vector<std::string>{"507"});
    EXPECT_EQ(text(*dialog, "levelLabel"), "2");

    dialog->closeNoLead();
    runFor(0.5);
    // The returned pointer is dropped at the end of this statement, so the test itself doesn't
    // keep this dialog alive when its reply arrives after the closing.
    ASSERT_TRUE(tap(*open("501", CampPartText::Paging::WearerSlots), "upgradeButton"));
    BaseDialog::closeAllDialog();
    runFor(0.5);
    answer({{"parts", parts}, {"uplevels", {1}}});
    EXPECT_EQ(reported.size(), 1u) << "a reply after the dialog closed calls nothing of it";
}

}  // namespace
}  // namespace camp_test

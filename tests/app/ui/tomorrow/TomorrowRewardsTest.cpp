// The next-day gift: the claim window's three states each second, the claim and its replies, the showcase
// of a ship and of another reward, and the opening after the first-play tutorial.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/gameCfg.h"
#include "app/models/GameEvent.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "app/models/Tank.h"
#include "app/network/base.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/tomorrow/TommorrowTankGroupUi.h"
#include "app/ui/tomorrow/TomorrowRewardsDialog.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace tomorrow_test {
namespace {

using nlohmann::json;

// Checks the next-day gift against a fixed server time, so that each window is written as an
// offset from it and each countdown is known in advance. A test writes the gift record, opens the
// dialog and reads its panels and button, or taps the button and plays the server's reply. Two
// further tests look at the showcase that pictures the configured reward and at the gift window
// that opens by itself when the campaign dialog closes. Tests that loop over cases close their
// dialogs at the end of a pass, because later lookups go by class name and would find a leftover.
constexpr long long kNow = 1'800'000'000;

class TomorrowTest : public camp_test::CampTest {
  protected:
    void SetUp() override {
        CampTest::SetUp();
        base().setServerTime(kNow);
    }
    // Writes the record at the path the game server uses in its replies; a null record plays a
    // player who has no gift.
    static void gift(const json& record) { fill({{"gameevent", {{"info", {{"tomorrow", record}}}}}}); }
    std::shared_ptr<TomorrowRewardsDialog> open() {
        auto dialog = BaseUi::make<TomorrowRewardsDialog>();
        dialog->show();
        runFrames(1);
        return dialog;
    }
    static std::string text(BaseUi& screen, const char* name) {
        return screen.field<engine::Label>(name)->string();
    }
    // A picture's path without its ending (a ".png" name shows its ".webp" file).
    static std::string stem(const std::string& path) { return path.substr(0, path.rfind('.')); }
};

TEST_F(TomorrowTest, TheWindowShowsItsCountdownAndOpensTheButtonOnlyInsideIt) {
    // When over is true, caption and time stay unused, since the panel that holds them is hidden.
    // Both ends of the window are tried to the second: at et itself the gift can still be claimed
    // with a countdown of 0, and one second later it is over. A claimed gift counts as over even
    // inside its window.
    struct Case {
        const char* name;
        json record;
        std::string caption, time;
        bool open, over;
    } cases[] = {
        {"before st",
         {{"flag", 0}, {"st", kNow + 90}, {"et", kNow + 1000}},
         getlocal("tomorrow_startIn"),
         formatSecond(90),
         false,
         false},
        {"inside",
         {{"flag", 0}, {"st", kNow - 10}, {"et", kNow + 1000}},
         getlocal("tomorrow_endIn"),
         formatSecond(1000),
         true,
         false},
        {"at et",
         {{"flag", 0}, {"st", kNow - 10}, {"et", kNow}},
         getlocal("tomorrow_endIn"),
         formatSecond(0),
         true,
         false},
        {"past et", {{"flag", 0}, {"st", kNow - 10}, {"et", kNow - 1}}, "", "", false, true},
        {"claimed", {{"flag", 1}, {"st", kNow - 10}, {"et", kNow + 1000}}, "", "", false, true},
        {"no record", nullptr, "", "", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gift(c.record);
        auto dialog = open();
        EXPECT_EQ(dialog->field("rewardInfo1Panel")->isVisible(), !c.over);
        EXPECT_EQ(dialog->field("rewardInfo2Panel")->isVisible(), c.over);
        if (c.over) {
            EXPECT_EQ(text(*dialog, "Info2Label"), getlocal("tomorrow_over"));
        } else {
            EXPECT_EQ(text(*dialog, "Info1LabelTitle"), c.caption);
            EXPECT_EQ(text(*dialog, "Info1LabelTime"), c.time);
        }
        auto* button = dialog->field<engine::Button>("receiveButton");
        EXPECT_EQ(button->isEnabled(), c.open);
        // The title stays the same in every state, so the enabled flag is what tells the player
        // whether a claim is possible.
        EXPECT_EQ(button->titleText(), getlocal("tomorrow_receiveButton"));
        dialog->close();
        runFrames(1);
    }
}

TEST_F(TomorrowTest, TheCountdownFollowsTheServerClockAndOpensAtSt) {
    // The start lies two seconds ahead, so the dialog opens in its waiting state, and moving the
    // clock by exactly 2 lands on st, the first second that allows a claim.
    gift({{"flag", 0}, {"st", kNow + 2}, {"et", kNow + 100}});
    auto dialog = open();
    EXPECT_FALSE(dialog->field<engine::Button>("receiveButton")->isEnabled());
    base().setServerTime(kNow + 2);
    // The dialog refreshes its state once a second, so a little more than a second must run before
    // the new time shows.
    runFor(1.1);
    EXPECT_EQ(text(*dialog, "Info1LabelTitle"), getlocal("tomorrow_endIn"));
    // The expected rest is taken from the live clock instead of kNow + 2, so it holds even if the
    // clock moved on during the run.
    EXPECT_EQ(text(*dialog, "Info1LabelTime"),
              formatSecond(static_cast<double>(kNow + 100 - base().serverTime)));
    EXPECT_TRUE(dialog->field<engine::Button>("receiveButton")->isEnabled());
}

TEST_F(TomorrowTest, ASuccessfulClaimShowsTheGiftAndClosesARefusalStays) {
    // Code 1 is the refusal and 0 the success; the refusal goes first and leaves the gift window
    // open until the cleanup at the end of the pass.
    for (int ret : {1, 0}) {
        SCOPED_TRACE(ret);
        gift({{"flag", 0}, {"st", kNow - 10}, {"et", kNow + 1000}});
        auto dialog = open();
        ASSERT_TRUE(tap(*dialog, "receiveButton"));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments. The whole request is compared, so an added params entry would fail here.
        EXPECT_EQ(lastRequest(), (json{{"cmd", "event.eventtomorrow"}}));
        answer(ret == 0 ? json{{"gameevent", {{"info", {{"tomorrow", {{"flag", 1}}}}}}}} : json::object(),
               ret);
        runFrames(1);
        // The cast passes a null on, so shown is null when no reward dialog is open, which is what
        // the refusal expects.
        auto shown = std::dynamic_pointer_cast<CommonGetRewardDialog>(
            BaseDialog::getDialogForName("CommonGetRewardDialog"));
        EXPECT_EQ(shown != nullptr, ret == 0);
        EXPECT_EQ(BaseDialog::getDialogForName("TomorrowRewardsDialog") != nullptr, ret != 0);
        if (shown) {
            EXPECT_EQ(shown->rewards(), "26_1_10500");
            EXPECT_EQ(shown->type(), 1);
        }
        BaseDialog::closeAllDialog();
        runFrames(1);
    }
}

TEST_F(TomorrowTest, ATapBesideTheBoxClosesTheDialog) {
    auto dialog = open();
    EXPECT_GT(dialog->currentDim(), 0);
    // Without an opening or closing action, a single frame after the tap is enough for the dialog
    // to be gone.
    EXPECT_EQ(dialog->actionType(), BaseDialog::kNoAction);
    touch.tapAt({10, 10});
    runFrames(1);
    EXPECT_EQ(BaseDialog::getDialogForName("TomorrowRewardsDialog"), nullptr);
}

TEST_F(TomorrowTest, TheShowcaseShowsAShipsPictureOrAnotherRewardsIcon) {
    auto ship = show<TommorrowTankGroupUi>();
    // The picture name may carry another ending than the path asked for, so both sides are cut at
    // the last dot before they are compared.
    EXPECT_EQ(stem(ship->field<engine::Sprite>("tankSprite")->pictureName()),
              stem(Tank::getTankXImage("10500")));
    const RewardRecord shipReward = parseReward("26_1_10500").front();
    EXPECT_EQ(text(*ship, "tankNameLabel"), shipReward.title);
    EXPECT_EQ(ship->field<engine::Label>("tankNameLabel")->color(), getQualityColor(shipReward.quality));

    // Has to come before the second showcase is built; the first was built from the ship reward
    // 26_1_10500.
    gameCfg::setTomorrowRewards("1_5_1010");
    auto item = show<TommorrowTankGroupUi>();
    const RewardRecord itemReward = parseReward("1_5_1010").front();
    EXPECT_EQ(stem(item->field<engine::Sprite>("tankSprite")->pictureName()), stem(itemReward.icon));
    EXPECT_EQ(text(*item, "tankNameLabel"), itemReward.title);
}

TEST_F(TomorrowTest, TheCampaignsCloseAfterTheTutorialOpensTheGiftOnce) {
    // A bare dialog under the campaign dialog's class name. Showing and closing it is enough to
    // set off the gift, so the test needs nothing of the real campaign screen.
    struct Challenge : BaseDialog {
        Challenge() : BaseDialog(uiPath("commonDialog", "CommonNewDialog")) {}
        std::string className() const override { return "ChallengeDialog"; }
    };
    struct Case {
        const char* name;
        // For funTomorrowClose, -1 turns the feature off, while 1 lets the gift open.
        int flag, funTomorrowClose;
        bool opens;
    } cases[] = {{"open gift", 0, 1, true}, {"claimed", 1, 1, false}, {"switched off", 0, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gift({{"flag", c.flag}, {"st", kNow - 10}, {"et", kNow + 1000}});
        SwitchRecord::instance().update(json{{"funTomorrowClose", c.funTomorrowClose}});
        // The tutorial step and the lead-over mark must both be in place before the first close
        // below, since that close is the moment the gift may open.
        Player::instance().set("tutorial", 20);
        Misc::instance().setLeadOver(true);
        // The second round closes the campaign dialog again and must not add another gift window,
        // so the open case still expects one.
        for (int round = 0; round < 2; ++round) {
            BaseUi::make<Challenge>()->show();
            BaseDialog::getDialogForName("ChallengeDialog")->close();
        }
        runFrames(1);
        int gifts = 0;
        // Counts the windows instead of looking one up by name, because a lookup could not tell
        // one gift from two.
        for (const auto& dialog : BaseDialog::showingDialog())
            gifts += dialog->className() == "TomorrowRewardsDialog";
        EXPECT_EQ(gifts, c.opens ? 1 : 0);
        BaseDialog::closeAllDialog();
        runFrames(1);
    }
}

}  // namespace
}  // namespace tomorrow_test

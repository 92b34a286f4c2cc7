// The pages that trade or reveal with their own motion: the officer-recruit points (remaining counts, the
// two exchanges and their refusals, the popup, the page leaving at its end), the golden egg (smash types,
// the swallowing layer, the crack and light, the preview and milestones) and the gem turnover (the cards'
// faces, the roll, the claim row and value).

#include <gtest/gtest.h>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/active/ActiveDialog.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/BuyCardUi.h"
#include "app/ui/active/BuyOfficerCellUi.h"
#include "app/ui/active/BuyOfficerUi.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/ui/Label.h"

namespace active_test {
namespace {

using nlohmann::json;

// Sets up an activity through its configuration and its state, builds a row, a page or the whole
// hub over it, then taps buttons, answers the requests and checks popups, toasts and positions.
// The rows and pages read the shared game data, so officer() has to run before they are made.
// Popups are looked up by their class name, so each one is closed before the next of its kind is
// expected; otherwise the lookup could find the old one.
class ActivityExchangePagesTest : public ActiveTest {
  protected:
    // The "buyofficer" activity with `point` points and one reward "1" of `entry`.
    void officer(double point, const json& entry, const json& hadget = json::object()) {
        // The configuration goes in before the state, so the reward is known when the activity
        // arrives. The activity began a minute before kNow and ends an hour after it, the second
        // that the end test moves the clock to.
        configs(
            {{"buyofficer", {{"points", {{"gemRnd2", 10}, {"gemRnd3", 30}}}, {"rewards", {{"1", entry}}}}}});
        activity(
            {{"buyofficer",
              {{"place", 0}, {"st", kNow - 60}, {"et", kNow + 3600}, {"point", point}, {"hadget", hadget}}}});
    }
    // The row stands on the scene without its page and with an empty callback, so its exchanges
    // have to work with nobody to report to.
    std::shared_ptr<BuyOfficerCellUi> officerRow() {
        auto row = BaseUi::make<BuyOfficerCellUi>("1", BuyOfficerCellUi::Callback{});
        scene->addChild(row);
        runFrames(1);
        return row;
    }
    // Null when no such popup is open, so callers check it before they use it.
    static std::shared_ptr<CommonRewardNewUi> rewardPopup() {
        return std::dynamic_pointer_cast<CommonRewardNewUi>(
            BaseDialog::getDialogForName("CommonRewardNewUi"));
    }
    static std::shared_ptr<CommonDialog> confirmation() {
        return std::dynamic_pointer_cast<CommonDialog>(BaseDialog::getDialogForName("CommonDialog"));
    }
};

TEST_F(ActivityExchangePagesTest, OfficerRowsCountWhatIsLeftAndExchangeOnceOrAll) {
    // The amount for "all" is the smaller of what the points pay for and what the limit leaves,
    // times the reward. With 250 points at 100 each, two can be paid for: limit 5 with 4 used
    // leaves one, so 4_100_; no limit gives 4_200_; limit 3 with nothing used still gives 4_200_.
    // In the row with limit 0 the 10 points are short too, and the toast about the limit wins. 99
    // points are one short of a single exchange.
    struct Case {
        const char* name;
        double point;
        json entry;
        json hadget;
        long long remaining;  // -1: the label is hidden
        const char* refusal;  // nullptr: both exchanges go out
        const char* allShown;
    } cases[] = {
        {"limited, one left",
         250,
         {{"r", "4_100"}, {"points", 100}, {"limit", 5}},
         {{"1", 4}},
         1,
         nullptr,
         "4_100_"},
        {"unlimited", 250, {{"r", "4_100"}, {"points", 100}, {"limit", -1}}, {}, -1, nullptr, "4_200_"},
        {"limit without an entry",
         250,
         {{"r", "4_100"}, {"points", 100}, {"limit", 3}},
         {},
         3,
         nullptr,
         "4_200_"},
        {"limit 0 before the points",
         10,
         {{"r", "4_100"}, {"points", 100}, {"limit", 0}},
         {},
         0,
         "error_arena_buyTime_notEnough",
         nullptr},
        {"short of points",
         99,
         {{"r", "4_100"}, {"points", 100}, {"limit", -1}},
         {},
         -1,
         "error_arena_score_notEnough",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The empty braces in a row make a null json, which is turned into the empty object that
        // stands for nothing exchanged yet.
        officer(c.point, c.entry, c.hadget.is_null() ? json::object() : c.hadget);
        auto row = officerRow();
        EXPECT_EQ(row->remaining(), c.remaining);
        EXPECT_EQ(row->field("exchangeLimit")->isVisible(), c.remaining != -1);
        if (c.remaining != -1) {
            EXPECT_EQ(text(*row, "exchangeLimit"), getlocal("buyofficerexchangenumber", {c.remaining}));
        }
        // The requests of earlier cases stay recorded, so the checks compare with this count and
        // not with zero.
        const auto before = sent("limactive.getbuyofficerrewards").size();
        if (c.refusal) {
            for (const char* button : {"getButton", "getAllButton"}) {
                // Each button must bring its own toast; one left from the first button would
                // satisfy the check for the second.
                CommonDialogTool::removeAllTips();
                ASSERT_TRUE(tap(*row, button));
                runFrames(1);
                EXPECT_EQ(newestToast(), getlocal(c.refusal)) << button;
                EXPECT_EQ(confirmation(), nullptr) << "no confirmation opens";
            }
            EXPECT_EQ(sent("limactive.getbuyofficerrewards").size(), before);
        } else {
            ASSERT_TRUE(tap(*row, "getButton"));
            EXPECT_EQ(sent("limactive.getbuyofficerrewards").back()["params"],
                      (json{{"mark", "1"}, {"auto", false}}));
            answer();
            ASSERT_NE(rewardPopup(), nullptr);
            EXPECT_EQ(rewardPopup()->rewards(), "4_100") << "one exchange shows the entry's reward";
            EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
            rewardPopup()->close();
            runFrames(1);

            ASSERT_TRUE(tap(*row, "getAllButton"));
            runFrames(1);
            ASSERT_NE(confirmation(), nullptr) << "all asks first";
            // Still only the request of the single exchange: the one for all must wait for the
            // confirmation.
            EXPECT_EQ(sent("limactive.getbuyofficerrewards").size(), before + 1);
            ASSERT_TRUE(tap(*confirmation(), "bottomButton3"));
            EXPECT_EQ(sent("limactive.getbuyofficerrewards").back()["params"],
                      (json{{"mark", "1"}, {"auto", true}}));
            // The earlier bare reply changed neither the points nor the count, so the amount is
            // still worked out from the figures the case began with.
            answer();
            ASSERT_NE(rewardPopup(), nullptr);
            EXPECT_EQ(rewardPopup()->rewards(), c.allShown) << "a reply without rewards: the computed amount";
            rewardPopup()->close();
            runFrames(1);

            ASSERT_TRUE(tap(*row, "getAllButton"));
            runFrames(1);
            ASSERT_TRUE(tap(*confirmation(), "bottomButton3"));
            // 4_300 differs from each computed amount in the table, so it can only come from the
            // reply.
            answer({{"rewards", "4_300"}});
            EXPECT_EQ(rewardPopup()->rewards(), "4_300") << "the server's count wins";
            rewardPopup()->close();
        }
        row->removeFromParent();
        runFrames(1);
    }
}

TEST_F(ActivityExchangePagesTest, AnOfficerPieceIsTitledInEnglishAndOpensTheOfficersView) {
    officer(250, {{"r", "23_2_5001"}, {"points", 100}, {"limit", -1}});
    auto row = officerRow();
    // The x positions below are those for English, so the language is made sure of first.
    ASSERT_EQ(getPlatLanguage(), "en");
    EXPECT_EQ(text(*row, "TitleLabel"), getlocal("officer_pieceTitle"));
    EXPECT_EQ(row->field("TitleLabel")->position().x, 135);
    EXPECT_EQ(row->field("exchangeLimit")->position().x, 316);
    auto* price = row->field("levelLable");
    // The price's right edge is its x plus the part of its width that lies right of the anchor: at
    // x 100, 40 wide and anchored in the middle, that is 100 + 0.5 * 40 = 120. Working from the
    // anchor keeps the check right for any alignment of the price.
    EXPECT_NEAR(row->field("levelLable2")->position().x,
                price->position().x + (1 - price->anchorPoint().x) * price->contentSize().width, 1e-6)
        << "the convertible text starts where the price ends";
    // Has to stop the test on failure, since the next line takes the first child without looking.
    ASSERT_EQ(row->field("giftNode")->childCount(), 1u);
    auto* icon = dynamic_cast<BaseUi*>(row->field("giftNode")->children().front().get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(text(*icon, "lbNumber"), "2") << "the count is always shown";
    ASSERT_TRUE(tap(*icon, "ItemButton"));
    runFrames(1);
    EXPECT_NE(BaseDialog::getDialogForName("OfficerDetailedDialog"), nullptr);
}

TEST_F(ActivityExchangePagesTest, TheOfficerPageShowsItsPointsAndLeavesTheHubAtItsEnd) {
    officer(250, {{"r", "4_100"}, {"points", 100}, {"limit", -1}});
    // Uses the real hub and not a page alone, because the end of the activity has to leave the hub
    // usable.
    auto hub = BaseUi::make<ActiveDialog>(std::string("buyofficer"), true);
    hub->show();
    runFrames(2);
    auto* page = dynamic_cast<BuyOfficerUi*>(hub->showView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(*page, "IntegralNumLabel"), "250");
    EXPECT_EQ(page->list()->cells().size(), 1u);
    EXPECT_NE(labelRich(*page->field<engine::Label>("activityDescLabel")), nullptr);
    EXPECT_FALSE(page->field("TitleLable")->isVisible());
    EXPECT_NE(page->field<engine::Label>("alltimeLable")->textColor(), (engine::Color4B{255, 50, 50, 255}))
        << "blue to the end";

    // Exactly the end second, so the end itself already counts as over. The page is removed in the
    // next frame, so `page` must not be used after this.
    base().setServerTime(kNow + 3600);
    runFrames(1);
    EXPECT_EQ(hub->field("contentPanel")->getChildByTag(ActiveDialog::kPageTag), nullptr) << "the page left";
    // Asks the hub for another page directly, without a tab. The hub has to cope with its former
    // page having removed itself, and the panel must end up with the new page alone.
    hub->creatRigthPlan("buycard");
    runFrames(1);
    EXPECT_NE(dynamic_cast<BuyCardUi*>(hub->showView()), nullptr)
        << "the hub goes on without the removed page";
    EXPECT_EQ(hub->field("contentPanel")->childCount(), 1u);
    hub->close();
}

TEST_F(ActivityExchangePagesTest, TheRecruitButtonWantsTheLevelAndTheOfficerSwitch) {
    // No points at all, so the button's answer cannot depend on them.
    officer(0, {{"r", "4_100"}, {"points", 100}, {"limit", -1}});
    // Level 49 is one short of the 50 named in the toast, with the switch on; level 55 passes but
    // meets the switch turned off; only the last row satisfies both. Its empty text means that no
    // toast at all may show.
    struct Case {
        long long level;
        int funOfficer;
        std::string toast;
        bool opens;
    } cases[] = {{49, 1, getlocal("longMarch_unLockTick", {50}), false},
                 {55, 0, getlocal("unopened2"), false},
                 {55, 1, "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        fill({{"user", {{"level", c.level}}}, {"switch", {{"funOfficer", c.funOfficer}}}});
        CommonDialogTool::removeAllTips();
        auto ui = page("BuyOfficerUi");
        ASSERT_TRUE(tap(*ui, "recruitButton"));
        runFrames(1);
        EXPECT_EQ(newestToast(), c.toast);
        auto store = BaseDialog::getDialogForName("ShopNewUiDialog");
        EXPECT_EQ(store != nullptr, c.opens);
        // The store is closed before the next round, or the lookup by name could find it again.
        if (store) store->close();
        ui->removeFromParent();
        runFrames(1);
    }
}

}  // namespace
}  // namespace active_test

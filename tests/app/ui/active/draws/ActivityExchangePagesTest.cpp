// The pages that trade or reveal with their own motion: the officer-recruit points (remaining counts, the
// two exchanges and their refusals, the popup, the page leaving at its end), the golden egg (smash types,
// the swallowing layer, the crack and light, the preview and milestones) and the gem turnover (the cards'
// faces, the roll, the claim row and value).

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/network/SocketHelper.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/draws/CrushEggsRewardCellUi.h"
#include "app/ui/active/draws/CrushEggsRewardDialog.h"
#include "app/ui/active/draws/CrushEggsRewardSelectDialog.h"
#include "app/ui/active/draws/CrushEggsUi.h"
#include "app/ui/active/draws/GemTurnoverCellUi.h"
#include "app/ui/active/draws/GemTurnoverUi.h"
#include "app/ui/active/exchanges/BuyOfficerCellUi.h"
#include "app/ui/active/exchanges/BuyOfficerUi.h"
#include "app/ui/active/hub/ActiveDialog.h"
#include "app/ui/active/shops/BuyCardUi.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace active_test {
namespace {

using nlohmann::json;

// Each test puts configuration and activity state in place, builds a row or page, taps a control,
// looks at the request that went out and then plays the server's reply by hand. The helpers below
// supply the state for three activities and look up the dialogs the pages open. Frames and seconds
// pass only where a test runs them, so a crack or roll can be caught halfway. Sent requests,
// toasts and open dialogs outlive a single step. That is why the tests compare request counts with
// an earlier count, clear old toasts and close popups before going on.
class ActivityExchangePagesTest : public ActiveTest {
  protected:
    // The "buyofficer" activity with `point` points and one reward "1" of `entry`.
    void officer(double point, const json& entry, const json& hadget = json::object()) {
        configs(
            {{"buyofficer", {{"points", {{"gemRnd2", 10}, {"gemRnd3", 30}}}, {"rewards", {{"1", entry}}}}}});
        // The activity began a minute ago and ends an hour from now; the test of the page's end
        // moves the server clock to exactly kNow + 3600.
        activity(
            {{"buyofficer",
              {{"place", 0}, {"st", kNow - 60}, {"et", kNow + 3600}, {"point", point}, {"hadget", hadget}}}});
    }
    // The row stands alone in the scene with an empty callback. The one frame lets it write its
    // per-frame texts before a test reads them.
    std::shared_ptr<BuyOfficerCellUi> officerRow() {
        auto row = BaseUi::make<BuyOfficerCellUi>("1", BuyOfficerCellUi::Callback{});
        scene->addChild(row);
        runFrames(1);
        return row;
    }
    // Null when no such dialog is open, so the same lookup serves to prove that nothing popped up.
    static std::shared_ptr<CommonRewardNewUi> rewardPopup() {
        return std::dynamic_pointer_cast<CommonRewardNewUi>(
            BaseDialog::getDialogForName("CommonRewardNewUi"));
    }
    // The "moneytree" activity with the first theme's configuration.
    void egg(const json& state) {
        // With 35 points these thresholds cover the three outcomes: 8 is passed, 35 is met exactly
        // and 40 is out of reach.
        json milestones = {{"1", {{"points", 8}, {"gift", "1_1_1405"}}},
                           {"2", {{"points", 35}, {"gift", "14_10"}}},
                           {"3", {{"points", 40}, {"gift", "1_15_1018"}}}};
        // The tests lean on these prices from both sides: 49 and 50 gems for one smash, 499 for
        // ten and 2250 for fifty.
        configs({{"moneytree",
                  {{"oneGem", 50},
                   {"tenGem", 500},
                   {"fiftiethGem", 2250},
                   {"onePoint", 1},
                   {"pointsRewards", milestones}}}});
        json block = {{"place", 0}, {"st", kNow - 60}, {"et", kNow + 3600}};
        // The merge is shallow: a key in `state` replaces the same key of the default block, and
        // the rest of the block stays.
        block.update(state);
        activity({{"moneytree", block}});
    }
    static void gems(long long count) { fill({{"user", {{"gem", count}}}}); }
    // Counts the smash requests sent since the test began, not since the last tap, so later steps
    // compare with a count taken before.
    std::size_t smashes() const { return sent("limactive.getmoneytreerewards").size(); }
    // The "turnover" activity on `day` with the numbers `dayNum`.
    void turnover(int day, const json& dayNum, int isAward = 0, long long secondsLeft = 5 * 86400) {
        // The gems of a turned card are its number times this base: a 4 is announced as 40.
        configs({{"turnover", {{"gemBase", 10}}}});
        // The default of five days keeps the countdown well above the last 86400 s, where it turns
        // red.
        activity({{"turnover",
                   {{"place", 0},
                    {"st", kNow - 86400},
                    {"et", kNow + secondsLeft},
                    {"mark", day},
                    {"dayNum", dayNum},
                    {"isAward", isAward}}}});
    }
    // The reply of a turn: the activity block with the day's new number.
    void turned(int day, const json& dayNum) {
        // A reply carries the whole block, not just the changed number. Its end is five days from
        // kNow whatever end the test began with.
        answer({{"activity",
                 {{"turnover",
                   {{"place", 0},
                    {"st", kNow - 86400},
                    {"et", kNow + 5 * 86400},
                    {"mark", day},
                    {"dayNum", dayNum},
                    {"isAward", 0}}}}}});
    }
    // Days count from 1 and the cards from index 0, so day 3 is cards()[2]. `at` throws for a day
    // without a card instead of reading past the end.
    static GemTurnoverCellUi& card(GemTurnoverUi& ui, int day) { return *ui.cards().at(day - 1); }
    static std::string shown(GemTurnoverCellUi& card) { return card.numberLabel()->string(); }
    // The dialog that asks before an exchange of everything; null while nothing is being asked.
    static std::shared_ptr<CommonDialog> confirmation() {
        return std::dynamic_pointer_cast<CommonDialog>(BaseDialog::getDialogForName("CommonDialog"));
    }
};

TEST_F(ActivityExchangePagesTest, OfficerRowsCountWhatIsLeftAndExchangeOnceOrAll) {
    // The amount of "all" is the smaller of what the points pay for and what the limit leaves.
    // With 250 points at 100 each, two are affordable: one left of the limit gives 4_100_, while
    // three left or no limit gives 4_200_.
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
        // An empty brace in the table makes a null json, but the activity block needs an object,
        // so null becomes an empty one: nothing exchanged yet.
        officer(c.point, c.entry, c.hadget.is_null() ? json::object() : c.hadget);
        auto row = officerRow();
        // A limit of 5 with 4 used leaves 1. A limit of -1 means no limit, and the row reports -1
        // and hides its label.
        EXPECT_EQ(row->remaining(), c.remaining);
        EXPECT_EQ(row->field("exchangeLimit")->isVisible(), c.remaining != -1);
        if (c.remaining != -1) {
            EXPECT_EQ(text(*row, "exchangeLimit"), getlocal("buyofficerexchangenumber", {c.remaining}));
            // The row writes the count every frame; the English edition's size stays.
            runFrames(5);
            // Checked after several more writes of the text, since a write that also reset the
            // font would show only then.
            EXPECT_EQ(row->field<engine::Label>("exchangeLimit")->fontSize(), 18);
        }
        // The cases share one list of requests, so each measures its own from here.
        const auto before = sent("limactive.getbuyofficerrewards").size();
        if (c.refusal) {
            for (const char* button : {"getButton", "getAllButton"}) {
                // Without this the first button's toast would still be the newest, and the second
                // button would pass without giving one itself.
                CommonDialogTool::removeAllTips();
                ASSERT_TRUE(tap(*row, button));
                runFrames(1);
                // The limit-0 case is also short of points, 10 of 100, so its toast shows that the
                // limit is looked at before the points.
                EXPECT_EQ(newestToast(), getlocal(c.refusal)) << button;
                EXPECT_EQ(confirmation(), nullptr) << "no confirmation opens";
            }
            EXPECT_EQ(sent("limactive.getbuyofficerrewards").size(), before);
        } else {
            ASSERT_TRUE(tap(*row, "getButton"));
            // A single exchange is sent on the tap itself, without asking; `auto` tells the two
            // kinds of exchange apart.
            EXPECT_EQ(sent("limactive.getbuyofficerrewards").back()["params"],
                      (json{{"mark", "1"}, {"auto", false}}));
            // The reply is a success without rewards and without new state. The 250 points and the
            // used count therefore still stand for the exchanges that follow.
            answer();
            ASSERT_NE(rewardPopup(), nullptr);
            EXPECT_EQ(rewardPopup()->rewards(), "4_100") << "one exchange shows the entry's reward";
            EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
            rewardPopup()->close();
            runFrames(1);

            ASSERT_TRUE(tap(*row, "getAllButton"));
            runFrames(1);
            ASSERT_NE(confirmation(), nullptr) << "all asks first";
            // Still only the single exchange: the request for all waits for the dialog's button.
            EXPECT_EQ(sent("limactive.getbuyofficerrewards").size(), before + 1);
            ASSERT_TRUE(tap(*confirmation(), "bottomButton3"));
            EXPECT_EQ(sent("limactive.getbuyofficerrewards").back()["params"],
                      (json{{"mark", "1"}, {"auto", true}}));
            answer();
            ASSERT_NE(rewardPopup(), nullptr);
            EXPECT_EQ(rewardPopup()->rewards(), c.allShown) << "a reply without rewards: the computed amount";
            rewardPopup()->close();
            runFrames(1);

            ASSERT_TRUE(tap(*row, "getAllButton"));
            runFrames(1);
            ASSERT_TRUE(tap(*confirmation(), "bottomButton3"));
            // 250 points could never pay for three exchanges, so 4_300 can only have come from the
            // reply.
            answer({{"rewards", "4_300"}});
            EXPECT_EQ(rewardPopup()->rewards(), "4_300") << "the server's count wins";
            rewardPopup()->close();
        }
        // The row must leave the scene before the next case changes the configuration and adds its
        // own row under the same id.
        row->removeFromParent();
        runFrames(1);
    }
}

TEST_F(ActivityExchangePagesTest, AnOfficerPieceIsTitledInEnglishAndOpensTheOfficersView) {
    // The reward is a single piece, which lets the icon's count be checked at 1.
    officer(250, {{"r", "23_1_5001"}, {"points", 100}, {"limit", -1}});
    auto row = officerRow();
    // The title and the two positions below hold for the English edition only, so another language
    // stops the test here.
    ASSERT_EQ(getPlatLanguage(), "en");
    EXPECT_EQ(text(*row, "TitleLabel"), getlocal("officer_pieceTitle"));
    EXPECT_EQ(row->field("TitleLabel")->position().x, 135);
    EXPECT_EQ(row->field("exchangeLimit")->position().x, 316);
    auto* price = row->field("levelLable");
    // The price's right edge depends on its anchor: at x 100 with width 40 it lies at 140 for
    // anchor 0 and at 100 for anchor 1. The tolerance covers floating-point rounding only.
    EXPECT_NEAR(row->field("levelLable2")->position().x,
                price->position().x + (1 - price->anchorPoint().x) * price->contentSize().width, 1e-6)
        << "the convertible text starts where the price ends";
    ASSERT_EQ(row->field("giftNode")->childCount(), 1u);
    auto* icon = dynamic_cast<BaseUi*>(row->field("giftNode")->children().front().get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(text(*icon, "lbNumber"), "1") << "the count is always shown, also a count of 1";
    // The tap goes to the icon inside the gift node, not to the row, and the view it opens is
    // looked up one frame later.
    ASSERT_TRUE(tap(*icon, "ItemButton"));
    runFrames(1);
    EXPECT_NE(BaseDialog::getDialogForName("OfficerDetailedDialog"), nullptr);
}

TEST_F(ActivityExchangePagesTest, TheOfficerPageShowsItsPointsAndLeavesTheHubAtItsEnd) {
    officer(250, {{"r", "4_100"}, {"points", 100}, {"limit", -1}});
    // The page is opened through the real hub here, because its leaving has to be seen from the
    // panel that holds it.
    auto hub = BaseUi::make<ActiveDialog>(std::string("buyofficer"), true);
    hub->show();
    runFrames(2);
    auto* page = dynamic_cast<BuyOfficerUi*>(hub->showView());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(*page, "IntegralNumLabel"), "250");
    EXPECT_EQ(page->list()->cells().size(), 1u);
    EXPECT_NE(labelRich(*page->field<engine::Label>("activityDescLabel")), nullptr);
    EXPECT_FALSE(page->field("TitleLable")->isVisible());
    // This is the red that the turnover page's countdown takes on; the officer page must not take
    // it even with only an hour left.
    EXPECT_NE(page->field<engine::Label>("alltimeLable")->textColor(), (engine::Color4B{255, 50, 50, 255}))
        << "blue to the end";

    // The clock stands exactly on the end, so the activity counts as over at `et` itself, not a
    // second later.
    base().setServerTime(kNow + 3600);
    runFrames(1);
    EXPECT_EQ(hub->field("contentPanel")->getChildByTag(ActiveDialog::kPageTag), nullptr) << "the page left";
    // Switching pages makes the hub deal with its previous page, which has already removed itself.
    // The switch must work without it.
    hub->creatRigthPlan("buycard");
    runFrames(1);
    EXPECT_NE(dynamic_cast<BuyCardUi*>(hub->showView()), nullptr)
        << "the hub goes on without the removed page";
    // One child means that the new page is in the panel and nothing of the old one stayed behind.
    EXPECT_EQ(hub->field("contentPanel")->childCount(), 1u);
    hub->close();
}

TEST_F(ActivityExchangePagesTest, TheRecruitButtonWantsTheLevelAndTheOfficerSwitch) {
    // No points at all: the recruit button does not ask for them.
    officer(0, {{"r", "4_100"}, {"points", 100}, {"limit", -1}});
    // Each case lacks one condition, level 50 or the switch, and the last meets both. An empty
    // toast stands for none shown.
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
        // Level and switch are in place before the page is built, so each case gets a fresh page
        // that has only seen its own values.
        fill({{"user", {{"level", c.level}}}, {"switch", {{"funOfficer", c.funOfficer}}}});
        CommonDialogTool::removeAllTips();
        auto ui = page("BuyOfficerUi");
        ASSERT_TRUE(tap(*ui, "recruitButton"));
        runFrames(1);
        EXPECT_EQ(newestToast(), c.toast);
        auto store = BaseDialog::getDialogForName("ShopNewUiDialog");
        EXPECT_EQ(store != nullptr, c.opens);
        // The shop stays open by itself; closing it keeps it from being found by a later lookup.
        if (store) store->close();
        ui->removeFromParent();
        runFrames(1);
    }
}

TEST_F(ActivityExchangePagesTest, AFreeSmashCracksTheEggBehindALayerUntilThePopupCloses) {
    // With no gems at all, a request that goes out can only be a free smash.
    gems(0);
    egg({{"freeNum", 3}, {"point", 35}, {"code", 1}});
    auto ui = std::dynamic_pointer_cast<CrushEggsUi>(page("CrushEggsUi"));
    EXPECT_EQ(ui->field<engine::Sprite>("egg")->pictureName(), "ccs/BigImages/background/egg1.webp");
    // The price and the free text share one place, so while free smashes remain the price has to
    // be hidden.
    EXPECT_FALSE(ui->field("btn1Label")->isVisible());
    ASSERT_NE(labelRich(*ui->field<engine::Label>("btn1FreeLabel")), nullptr) << "the free text in its place";
    EXPECT_EQ(text(*ui, "btn3Label"), "2250");
    EXPECT_EQ(text(*ui, "integralLabel"), "35");
    EXPECT_FALSE(ui->field("eggboom")->isVisible());
    ASSERT_NE(ui->baseEgg(), nullptr);
    EXPECT_EQ(ui->baseEgg()->scaleX(), CrushEggsUi::kEggScale);

    ASSERT_TRUE(tap(*ui, "activity3Button"));
    ASSERT_EQ(smashes(), 1u);
    EXPECT_EQ(sent("limactive.getmoneytreerewards")[0]["params"], (json{{"free", 0}})) << "no gems needed";
    // The layer goes up with the tap, before any reply, so a second tap cannot send a second
    // request while the first is on its way.
    EXPECT_TRUE(ui->blocked());
    answer({{"rewards", "4_10"}});
    EXPECT_TRUE(ui->cracking());
    EXPECT_FALSE(ui->field("eggFrame1")->isVisible()) << "the light is off while the egg cracks";
    // The tap's result is left unchecked on purpose: the layer swallows it, and the count of
    // requests below is the proof.
    tap(*ui, "activity4Button");
    // The crack lasts 9 * 0.15 = 1.35 s. The test looks at 1.3 s, just before its end, and at 1.4
    // s, just after.
    runFor(1.3);
    EXPECT_TRUE(ui->cracking()) << "nine frames of 0.15 s";
    EXPECT_EQ(smashes(), 1u) << "taps during the crack reach nothing";
    runFor(0.1);
    EXPECT_FALSE(ui->cracking());
    // The whole egg and the broken one change places when the crack ends, and the popup opens at
    // the same moment.
    EXPECT_FALSE(ui->baseEgg()->isVisible());
    EXPECT_TRUE(ui->field("eggboom")->isVisible());
    EXPECT_TRUE(ui->field("eggFrame1")->isVisible()) << "the light loop shows";
    ASSERT_NE(ui->lightDriver(), nullptr);
    EXPECT_TRUE(ui->lightDriver()->isPlaying());
    auto popup = rewardPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewards(), "4_10");
    tap(*ui, "activity4Button");
    EXPECT_EQ(smashes(), 1u) << "taps under the popup reach nothing";
    popup->close();
    runFrames(1);
    // The layer belongs to the whole course of tap, reply, crack and popup; only closing the popup
    // takes it down.
    EXPECT_FALSE(ui->blocked());

    // Exactly the price of ten, which has no free smash, so the second round goes the paid way.
    gems(500);
    ASSERT_TRUE(tap(*ui, "activity4Button"));
    EXPECT_EQ(smashes(), 2u) << "after the popup the page answers";
    answer({{"rewards", "4_100"}});
    // Longer than the 1.35 s crack, so the second light loop has begun and its popup is open.
    runFor(1.5);
    EXPECT_TRUE(ui->lightDriver()->isPlaying()) << "one driver, restarted";
    rewardPopup()->close();
    runFrames(1);
}

TEST_F(ActivityExchangePagesTest, PaidSmashesWantTheirPriceAndTheLayerNeverStaysUp) {
    egg({{"freeNum", 0}, {"point", 0}});
    // The types sent are 1 for one paid smash and 3 for fifty; 0 is the free one. Having exactly
    // the price is enough, and one gem less is refused without a request.
    struct Case {
        const char* name;
        long long gems;
        const char* button;
        int type;  // -1: refused before sending
    } cases[] = {{"one below its price", 49, "activity3Button", -1},
                 {"one at its price", 50, "activity3Button", 1},
                 {"fifty at its price", 2250, "activity5Button", 3},
                 {"ten below", 499, "activity4Button", -1}};
    auto ui = std::dynamic_pointer_cast<CrushEggsUi>(page("CrushEggsUi"));
    EXPECT_TRUE(ui->field("btn1Label")->isVisible());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gems(c.gems);
        CommonDialogTool::removeAllTips();
        const auto before = smashes();
        ASSERT_TRUE(tap(*ui, c.button));
        if (c.type < 0) {
            EXPECT_EQ(smashes(), before);
            EXPECT_EQ(newestToast(), getlocal("error_gemNotEnough"));
            // A smash refused on the client never raises the layer, since no reply would come to
            // take it down.
            EXPECT_FALSE(ui->blocked());
            continue;
        }
        ASSERT_EQ(smashes(), before + 1);
        EXPECT_EQ(sent("limactive.getmoneytreerewards").back()["params"], (json{{"free", c.type}}));
        // The 1 makes this reply a refusal: no crack runs and no popup opens, so the layer has to
        // come down right here.
        answer({}, 1);
        EXPECT_FALSE(ui->blocked()) << "a refusal lifts the layer";
        EXPECT_EQ(rewardPopup(), nullptr);
    }
    gems(5000);
    ASSERT_TRUE(tap(*ui, "activity3Button"));
    // This request is never answered. The layer is still up half a second before the time-out and
    // gone half a second after it.
    runFor(SocketHelper::kTimeout - 0.5);
    EXPECT_TRUE(ui->blocked());
    runFor(1);
    EXPECT_FALSE(ui->blocked()) << "no reply within the queue's time-out";
}

// The rewards are already the player's once the reply comes, so leaving must not lose them. The
// page leaves at two moments here: before the reply, and between the reply and the end of the
// crack.
TEST_F(ActivityExchangePagesTest, AReplyAfterThePageLeftStillShowsItsRewardsOnce) {
    gems(5000);
    egg({{"freeNum", 0}, {"point", 0}});
    auto ui = page("CrushEggsUi");
    ASSERT_TRUE(tap(*ui, "activity3Button"));
    ui->removeFromParent();
    // There is no egg left to crack, so the popup is open at once, without any time passing.
    answer({{"rewards", "4_10"}});
    ASSERT_NE(rewardPopup(), nullptr);
    rewardPopup()->close();
    runFrames(1);

    auto again = std::dynamic_pointer_cast<CrushEggsUi>(page("CrushEggsUi"));
    ASSERT_TRUE(tap(*again, "activity3Button"));
    answer({{"rewards", "4_20"}});
    // Half a second into the 1.35 s crack, while the popup is still owed.
    runFor(0.5);
    again->removeFromParent();
    runFrames(1);
    // Removal hands out the owed popup at once rather than at the end of a crack that no longer
    // runs.
    ASSERT_NE(rewardPopup(), nullptr) << "the page left while cracking";
    EXPECT_EQ(rewardPopup()->rewards(), "4_20");
    rewardPopup()->close();
    runFrames(1);
    // Both the removal and the crack's end could open the popup; after the first is closed no
    // second one may follow.
    EXPECT_EQ(BaseDialog::getDialogForName("CommonRewardNewUi"), nullptr) << "once";
}

TEST_F(ActivityExchangePagesTest, TheThemeChoosesTheBackdropAndThePreviewSet) {
    for (int code : {1, 2}) {
        SCOPED_TRACE(code);
        egg({{"freeNum", 0}, {"point", 0}, {"code", code}});
        auto ui = page("CrushEggsUi");
        EXPECT_EQ(ui->field<engine::Sprite>("egg")->pictureName(),
                  code == 1 ? "ccs/BigImages/background/egg1.webp" : "ccs/BigImages/background/egg.webp");
        // The preview is given no theme. It takes its set from the activity's `code`, so the state
        // must be in place before it is shown.
        auto preview = show<CrushEggsRewardSelectDialog>();
        ASSERT_NE(preview->list(), nullptr);
        EXPECT_EQ(preview->list()->cells().size(), code == 1 ? 31u : 29u);
        EXPECT_EQ(preview->list()->cellWidth(), CrushEggsRewardSelectDialog::kCellWidth);
        preview->removeFromParent();
        ui->removeFromParent();
        runFrames(1);
    }
}

TEST_F(ActivityExchangePagesTest, MilestonesFollowThePointsAndClaimOnce) {
    // Milestone 1 is marked as claimed, and 35 points meet the second threshold exactly, which is
    // enough to claim it.
    egg({{"freeNum", 0}, {"point", 35}, {"hadget", {{"1", 1}}}});
    auto list = show<CrushEggsRewardDialog>();
    ASSERT_EQ(list->list()->cells().size(), 3u);
    EXPECT_EQ(list->list()->cellHeight(), 130);
    // Claimed and locked rows both have a dead button, so the title is what tells them apart: a
    // locked row keeps the plain claim text.
    struct Row {
        long long id;
        CrushEggsRewardCellUi::State state;
        bool enabled;
        const char* title;
    } rows[] = {{1, CrushEggsRewardCellUi::State::Claimed, false, "challenge_reward_button_already_accept"},
                {2, CrushEggsRewardCellUi::State::Claimable, true, "challenge_reward_button_accept"},
                {3, CrushEggsRewardCellUi::State::Locked, false, "challenge_reward_button_accept"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        auto row = show<CrushEggsRewardCellUi>(r.id);
        runFrames(1);
        EXPECT_EQ(row->state(), r.state);
        EXPECT_EQ(enabled(*row, "rewardButton"), r.enabled);
        EXPECT_EQ(title(*row, "rewardButton"), getlocal(r.title));
        if (r.state == CrushEggsRewardCellUi::State::Claimable) {
            ASSERT_TRUE(tap(*row, "rewardButton"));
            const auto claims = sent("limactive.exchangemoneytreepoints");
            ASSERT_EQ(claims.size(), 1u);
            // The id is a number in the row but goes out as text.
            EXPECT_EQ(claims[0]["params"], (json{{"mark", "2"}}));
            answer({{"rewards", "14_10"}});
            ASSERT_NE(rewardPopup(), nullptr);
            EXPECT_EQ(rewardPopup()->rewards(), "14_10");
            // The reply brought no activity block, so milestone 2 still counts as unclaimed and
            // its button stays live.
            EXPECT_TRUE(enabled(*row, "rewardButton")) << "the state, not the reply, turns the row";
            rewardPopup()->close();
        }
        row->removeFromParent();
    }
    // The points fall to 10, below the 35 of milestone 2, so the row built next is locked.
    fill({{"activity", {{"moneytree", {{"point", 10}, {"et", kNow + 3600}}}}}});
    auto shortRow = show<CrushEggsRewardCellUi>(2);
    runFrames(1);
    CommonDialogTool::removeAllTips();
    shortRow->fastTick(0);
    const auto before = sent("limactive.exchangemoneytreepoints").size();
    // A locked row's button is disabled, so it is switched on by force to reach the check in the
    // tap itself. That check must refuse on its own, without a request.
    setButtonDisable(shortRow->field<engine::Button>("rewardButton"), false);
    ASSERT_TRUE(tap(*shortRow, "rewardButton"));
    EXPECT_EQ(newestToast(), getlocal("moneytree_IntegralNotEnough"));
    EXPECT_EQ(sent("limactive.exchangemoneytreepoints").size(), before);
}

TEST_F(ActivityExchangePagesTest, TheTurnoverRowReadsTheSevenDaysAndTodaysCardBurns) {
    turnover(3, {{"1", 5}, {"2", 7}});
    auto ui = std::dynamic_pointer_cast<GemTurnoverUi>(page("GemTurnoverUi"));
    runFrames(1);
    ASSERT_EQ(ui->cards().size(), 8u);
    // The row reads from day 7 on the left to day 1 on the right. Days 7 to 4 are still to come
    // and show ?, day 3 is today and not turned yet, so 0, then come 7 and 5.
    EXPECT_EQ(text(*ui, "receiveInfoLabel"), "????075");
    EXPECT_EQ(title(*ui, "receiveButton"), getlocal("turnoverReceiveBtnName2", {5}));
    EXPECT_FALSE(enabled(*ui, "receiveButton"));
    EXPECT_TRUE(card(*ui, 1).faceUp());
    EXPECT_EQ(shown(card(*ui, 1)), "5");
    EXPECT_EQ(shown(card(*ui, 2)), "7");
    EXPECT_FALSE(card(*ui, 3).faceUp());
    EXPECT_EQ(text(card(*ui, 3), "infoLabel"), getlocal("turnoverInfoDay", {3}));
    EXPECT_TRUE(card(*ui, 3).burning());
    EXPECT_TRUE(card(*ui, 3).field("effectSprite")->isVisible());
    // Day 8 is the multiplier's card and behaves like any other day to come: face down and not
    // burning.
    for (int day = 4; day <= 8; ++day) {
        EXPECT_FALSE(card(*ui, day).faceUp()) << day;
        EXPECT_FALSE(card(*ui, day).burning()) << day;
    }
    CommonDialogTool::removeAllTips();
    ASSERT_TRUE(tap(card(*ui, 5), "cellButton"));
    // A card of a later day answers with one text while today's card is unturned and with another
    // once it is turned, as the end of this test shows.
    EXPECT_EQ(newestToast(), getlocal("turnover_prompt_1tps"));

    // A fixed seed makes the rolled digits the same on every run.
    engine::Random::install(std::make_shared<engine::Random>(7));
    ASSERT_TRUE(tap(card(*ui, 3), "cellButton"));
    ASSERT_EQ(sent("limactive.getturnoverrewards").size(), 1u);
    // One request serves both purposes: isAward 0 turns a card and 1 claims the total.
    EXPECT_EQ(sent("limactive.getturnoverrewards")[0]["params"], (json{{"isAward", 0}}));
    EXPECT_TRUE(card(*ui, 3).turning()) << "the turn starts before the reply";
    EXPECT_FALSE(card(*ui, 3).burning());
    turned(3, {{"1", 5}, {"2", 7}, {"3", 4}});
    // The card turns first and rolls afterwards; by 0.7 s the roll has begun.
    runFor(0.6 + 0.1);
    EXPECT_TRUE(card(*ui, 3).rolling());
    // One look per roll step, so each new digit is seen: one character from 1 to 9, never 0.
    for (int step = 0; step < 10; ++step) {
        runFor(GemTurnoverCellUi::kRollStep);
        const std::string digit = shown(card(*ui, 3));
        EXPECT_TRUE(digit.size() == 1 && digit[0] >= '1' && digit[0] <= '9') << digit;
    }
    EXPECT_TRUE(card(*ui, 3).rolling()) << "an instant reply still rolls past 1.5 s";
    runFor(1.2);
    EXPECT_FALSE(card(*ui, 3).rolling());
    // The roll ends first, and the next frame lays out the resting card, the toast and the row.
    runFrames(1);
    EXPECT_TRUE(card(*ui, 3).faceUp());
    EXPECT_EQ(shown(card(*ui, 3)), "4");
    EXPECT_EQ(newestToast(), getlocal("turnoverGetDiamond", {40}));
    // Day 3 now holds its 4, the third digit from the right; the days to come keep their ?.
    EXPECT_EQ(text(*ui, "receiveInfoLabel"), "????475");
    ASSERT_TRUE(tap(card(*ui, 5), "cellButton"));
    EXPECT_EQ(newestToast(), getlocal("turnover_prompt_2tps"));
    // The installed generator is shared by the whole program, so the seeded one must not stay for
    // later tests.
    engine::Random::install(nullptr);
}

TEST_F(ActivityExchangePagesTest, AFailedTurnLaysTheCardDownToBeTurnedAgain) {
    turnover(3, {{"1", 5}, {"2", 7}});
    auto ui = std::dynamic_pointer_cast<GemTurnoverUi>(page("GemTurnoverUi"));
    runFrames(1);
    ASSERT_TRUE(tap(card(*ui, 3), "cellButton"));
    // The roll is under way by now, so the refusal hits it in the middle instead of before it
    // starts.
    runFor(0.8);
    answer({}, 1);
    EXPECT_FALSE(card(*ui, 3).rolling());
    EXPECT_FALSE(card(*ui, 3).turning());
    runFrames(1);
    EXPECT_FALSE(card(*ui, 3).faceUp());
    EXPECT_TRUE(card(*ui, 3).burning()) << "it burns again";
    // The second request shows that the failed turn left no mark: the day can be turned again in
    // full.
    ASSERT_TRUE(tap(card(*ui, 3), "cellButton"));
    EXPECT_EQ(sent("limactive.getturnoverrewards").size(), 2u);
    // This turn is not answered at all. The roll would otherwise wait for its number for ever, so
    // the time-out has to end it like a refusal.
    runFor(SocketHelper::kTimeout + 0.5);
    EXPECT_FALSE(card(*ui, 3).rolling()) << "no reply within the queue's time-out";
    runFrames(1);
    EXPECT_TRUE(card(*ui, 3).burning());
}

// A day or a card's number beyond a whole number (or a text that is none) counts as none: the cards lie
// face down where the day is unknown, the row shows its placeholders and the claim is worth nothing.
TEST_F(ActivityExchangePagesTest, TurnoverNumbersBeyondAWholeNumberShowThePlaceholders) {
    struct Case {
        const char* name;
        json mark;
        json dayNum;
        std::string row;
        int faceUp;  // the cards of days 1 to this lie face up
    } cases[] = {
        {"mark 1e19", 1e19, {{"1", 5}}, "??????5", 0},
        {"mark -1e19", -1e19, json::object(), "???????", 0},
        {"mark 2^63", json::parse("9223372036854775807"), json::object(), "???????", 0},
        {"mark NaN", "NaN", json::object(), "???????", 0},
        {"day 3's number 1e300", 3, {{"1", 5}, {"3", 1e300}}, "????005", 2},
        {"day 2's number 1e999 as text", 3, {{"1", 5}, {"2", "1e999"}}, "????005", 2},
        {"a multiplier of -1e19", 8, {{"1", 1}, {"8", -1e19}}, "0000001", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is written out here because `turnover` takes the day as an int, which could
        // not carry these marks.
        configs({{"turnover", {{"gemBase", 10}}}});
        activity({{"turnover",
                   {{"place", 0},
                    {"st", kNow - 86400},
                    {"et", kNow + 5 * 86400},
                    {"mark", c.mark},
                    {"dayNum", c.dayNum},
                    {"isAward", 0}}}});
        auto ui = std::dynamic_pointer_cast<GemTurnoverUi>(page("GemTurnoverUi"));
        runFrames(2);
        EXPECT_EQ(text(*ui, "receiveInfoLabel"), c.row);
        for (int day = 1; day <= GemTurnoverCellUi::kLastDay; ++day) {
            EXPECT_EQ(card(*ui, day).faceUp(), day <= c.faceUp) << "day " << day;
            if (card(*ui, day).faceUp()) {
                // A face-up card holds one character at most, so no huge number reaches a card as
                // text.
                EXPECT_LT(shown(card(*ui, day)).size(), 2u) << "day " << day;
            }
        }
        // In the last case seven days are worth 1 but the multiplier is none, so there is nothing
        // to claim: the eighth card counts as unturned.
        EXPECT_EQ(ui->claimValue(), 0);
        EXPECT_FALSE(enabled(*ui, "receiveButton"));
        ui->removeFromParent();
        runFrames(1);
    }
}

TEST_F(ActivityExchangePagesTest, TurnoverDaysAndTheClaimValue) {
    // The total's digits are the days from 7 down to 1: 3, 2, 9, 1, 4, 7 and 5 make 3291475, and a
    // multiplier of 2 gives 6582950. On day 4 the value is still 0, as the multiplier is missing.
    struct Case {
        const char* name;
        int day;
        json dayNum;
        std::string row;
        double value;  // with the eighth card face up
    } cases[] = {
        {"day 4 with day 2 missed", 4, {{"1", 5}, {"3", 4}}, "???0405", 0},
        {"all seven and a multiplier",
         8,
         {{"1", 5}, {"2", 7}, {"3", 4}, {"4", 1}, {"5", 9}, {"6", 2}, {"7", 3}, {"8", 2}},
         "3291475",
         2 * 3291475.0},
        {"nothing but a multiplier", 8, {{"8", 3}}, "0000000", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        turnover(c.day, c.dayNum);
        auto ui = std::dynamic_pointer_cast<GemTurnoverUi>(page("GemTurnoverUi"));
        runFrames(1);
        EXPECT_EQ(text(*ui, "receiveInfoLabel"), c.row);
        EXPECT_EQ(ui->claimValue(), c.value);
        if (c.day == 4) {
            // A missed day cannot be turned later; its card lies open with a 0 and takes the place
            // of a 0 in the row.
            EXPECT_TRUE(card(*ui, 2).faceUp());
            EXPECT_EQ(shown(card(*ui, 2)), "0");
        } else {
            // The button depends on the turned multiplier, not on the value, so it is live even
            // when the total is 0.
            EXPECT_TRUE(enabled(*ui, "receiveButton"));
            EXPECT_EQ(title(*ui, "receiveButton"), getlocal("turnoverReceiveBtnName1"));
            CommonDialogTool::removeAllTips();
            ASSERT_TRUE(tap(card(*ui, 2), "cellButton"));
            EXPECT_EQ(newestToast(), getlocal("turnover_prompt_3tps"));
            const auto before = sent("limactive.getturnoverrewards").size();
            ASSERT_TRUE(tap(*ui, "receiveButton"));
            // A worthless claim is stopped at the tap with a toast, and no request goes out.
            if (c.value == 0) {
                EXPECT_EQ(newestToast(), getlocal("turnoverNotGold"));
                EXPECT_EQ(sent("limactive.getturnoverrewards").size(), before);
            } else {
                ASSERT_EQ(sent("limactive.getturnoverrewards").size(), before + 1);
                EXPECT_EQ(sent("limactive.getturnoverrewards").back()["params"], (json{{"isAward", 1}}));
                answer({{"rewards", "4_6582950"}});
                ASSERT_NE(rewardPopup(), nullptr);
                EXPECT_EQ(rewardPopup()->rewards(), "4_6582950");
                rewardPopup()->close();
            }
        }
        ui->removeFromParent();
        runFrames(1);
    }
}

TEST_F(ActivityExchangePagesTest, TheEighthDayWaitsForItsCardAndTheCountdownReddens) {
    // The end is 86401 s away, one second more than the limit at which the countdown reddens.
    turnover(8, {{"1", 5}, {"2", 7}, {"3", 4}, {"4", 1}, {"5", 9}, {"6", 2}, {"7", 3}}, 0, 86401);
    auto ui = std::dynamic_pointer_cast<GemTurnoverUi>(page("GemTurnoverUi"));
    runFrames(1);
    EXPECT_EQ(title(*ui, "receiveButton"), getlocal("turnoverReceiveBtnName1"));
    EXPECT_FALSE(enabled(*ui, "receiveButton")) << "the multiplier is not turned yet";
    EXPECT_TRUE(card(*ui, 8).burning());
    EXPECT_NE(ui->field<engine::Label>("alltimeLable")->textColor(), (engine::Color4B{255, 50, 50, 255}));
    // One second later exactly 86400 s remain, which already counts as red.
    base().setServerTime(kNow + 1);
    runFrames(1);
    EXPECT_EQ(ui->field<engine::Label>("alltimeLable")->textColor(), (engine::Color4B{255, 50, 50, 255}))
        << "red from 86400 s";

    ASSERT_TRUE(tap(card(*ui, 8), "cellButton"));
    turned(8, {{"1", 5}, {"2", 7}, {"3", 4}, {"4", 1}, {"5", 9}, {"6", 2}, {"7", 3}, {"8", 2}});
    runFrames(1);
    // Long enough for the turn and the roll to finish. The value is 0 until then, although the
    // reply has already brought the multiplier.
    runFor(2.5);
    EXPECT_TRUE(card(*ui, 8).faceUp());
    EXPECT_EQ(ui->claimValue(), 2 * 3291475.0) << "the roll's end works the value out";
    EXPECT_TRUE(enabled(*ui, "receiveButton"));
    // The turn's reply carried an end five days from kNow, so by that end four days remain here.
    // The colour does not go back although the time left has grown.
    base().setServerTime(kNow + 86400);
    runFrames(1);
    EXPECT_EQ(ui->field<engine::Label>("alltimeLable")->textColor(), (engine::Color4B{255, 50, 50, 255}))
        << "and stays red";

    // The new state reaches the page that is already open. The value would be 2 * 5 = 10, but a
    // claimed total keeps the button dead.
    turnover(8, {{"8", 2}, {"1", 5}}, 1);
    runFrames(1);
    EXPECT_EQ(title(*ui, "receiveButton"), getlocal("turnoverReceiveBtnName3"));
    EXPECT_FALSE(enabled(*ui, "receiveButton"));
}

}  // namespace
}  // namespace active_test

namespace active_test {
namespace {

// The test server replaces the activity block whole with a turn's reply: it must hold every key of the
// login's block, with only the turned day's number added.
TEST(ExchangeFixtures, ATurnsReplyIsTheLoginsActivityBlockWithTheDaysNumber) {
    // The files hold ${...} marks that are not valid JSON. Each becomes 0, which makes the text
    // readable and also keeps values filled in by the server from counting as differences.
    const std::regex placeholder(R"(\$\{[^}]*\})");
    // Parsing does not throw: broken text, or the empty text of a file that could not be opened,
    // gives a discarded value, which the is_object checks turn into a failure.
    auto read = [&placeholder](const char* file) {
        std::ifstream in(std::string(FLEET_SOURCE_DIR "/res/testserver/default/game/") + file);
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(std::regex_replace(text.str(), placeholder, "0"), nullptr, false);
    };
    nlohmann::json turned = read("limactive.getturnoverrewards+isAward=0.json");
    const nlohmann::json login = read("user.login.json");
    ASSERT_TRUE(turned.is_object());
    ASSERT_TRUE(login.is_object());
    // A reference into `turned`, so the erase below changes the block that is compared afterwards.
    nlohmann::json& days = turned["data"]["activity"]["turnover"]["dayNum"];
    EXPECT_EQ(days["3"], 4);
    days.erase("3");
    // With day 3 taken out again the two blocks must match at every depth, other activities
    // included. The order of keys does not matter. A key lacking in the reply would vanish from
    // the client's state once the block is replaced.
    EXPECT_EQ(turned["data"]["activity"], login["data"]["activity"]);
}

}  // namespace
}  // namespace active_test

// The timed activity pages' window and countdown, the countdown text, the precious-reward highlight, the
// header placed by the game constants, the rebate page's rate and total, the one-yuan page's
// button and purchase, the tw first-recharge page's claim and the VIP privilege page's packs.

#include <gtest/gtest.h>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/recharge/OneRmbgIftUi.h"
#include "app/ui/active/recharge/TwFirstRechargeUi.h"
#include "app/ui/active/recharge/VipPrivilegeCellUi.h"
#include "app/ui/active/recharge/VipPrivilegeUi.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/Clock.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "support/OutOfRange.h"

namespace active_test {
namespace {

using nlohmann::json;

// The colour of a countdown on its last day. It is compared as a whole, alpha included, so a
// similar red does not pass.
constexpr engine::Color4B kRed{255, 50, 50, 255};

// Adds nothing to the shared fixture but a suite name of its own, and serves as the base for the
// one-yuan tests below.
class ActivityPagesTest : public ActiveTest {};

TEST_F(ActivityPagesTest, TimedPagesShowTheLastDayBeforeAMidnightEndAndTurnRedOnTheirLastDay) {
    // The three pages marked false, for the rebate, the accumulated recharge and the accumulated
    // spending, keep their colour to the end; the others turn red.
    struct Page {
        const char* className;
        const char* key;
        bool redLastDay;
    } pages[] = {{"RestFirstChargeUi", "resetcharge", true},
                 {"OneRmbgIftUi", "onermbgift", true},
                 {"SevenchargeUi", "sevencharge", true},
                 {"SevenchargeNewUi", "newsevencharge", true},
                 {"RechargeRebateUi", "armydaycharge", false},
                 {"AccchargeUi", "acccharge", false},
                 {"AccspendUi", "accspend", false},
                 {"EverychargeUi", "everycharge", true}};
    // Ends at local midnight between the 17th and the 18th.
    const long long end = kMidnight + 2 * 86400;
    // The first two values stand on either side of the limit: at 86401 seconds left the text is
    // not yet red, and at exactly 86400 it is.
    struct Left {
        double seconds;
        bool red;
    } lefts[] = {{86401, false}, {86400, true}, {60, true}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.className);
        activity({{p.key, {{"place", 0}, {"seq", 1}, {"mshow", 1}, {"st", kNow}, {"et", end}}}});
        auto ui = page(p.className);
        EXPECT_EQ(text(*ui, "active_time"), getlocal("limtanktimeinfo", {1, 15, 1, 17}));
        auto* countdown = ui->field<engine::Label>("alltimeLable");
        for (const auto& left : lefts) {
            base().setServerTime(end - static_cast<long long>(left.seconds));
            runFrames(1);
            EXPECT_EQ(countdown->string(), activityTime(left.seconds));
            // Both sides are truth values, so this also fails when a page turns red too early, or
            // when one that should never be red becomes so.
            EXPECT_EQ(countdown->textColor() == kRed, left.red && p.redLastDay) << left.seconds;
        }
        // The server time goes back to two days before the end. A page that has turned red must
        // not change back, so the colour is set once and not worked out afresh from the time left.
        base().setServerTime(end - 2 * 86400);
        runFrames(1);
        EXPECT_EQ(countdown->textColor() == kRed, p.redLastDay) << "the last day's red stays";
        // The time is put back for the next page in the table, which would otherwise open with its
        // predecessor's clock.
        base().setServerTime(kNow);
        ui->removeFromParent();
    }
}

TEST_F(ActivityPagesTest, TheWindowNamesBothMonthsAndTheCountdownReadsZeroOnceOver) {
    // 31 January 10:00 to 2 March 00:00, local time.
    const long long st = kMidnight + 15 * 86400 + 10 * 3600;
    // From 16 January 00:00, 45 days lead to 2 March 00:00 in a year with 28 days in February. An
    // end at midnight names the day before, so the window reads 31 January to 1 March.
    const long long et = kMidnight + 45 * 86400;
    activity({{"accspend", {{"place", 0}, {"st", st}, {"et", et}}}});
    auto ui = page("AccspendUi");
    EXPECT_EQ(text(*ui, "active_time"), getlocal("limtanktimeinfo", {1, 31, 3, 1}));
    // The end itself, one second after it and an hour after it must all read as zero, never as a
    // negative time.
    for (long long over : {0, 1, 3600}) {
        base().setServerTime(et + over);
        runFrames(1);
        EXPECT_EQ(text(*ui, "alltimeLable"), activityTime(0)) << over;
    }
    EXPECT_EQ(activityTime(-5), activityTime(0));
    EXPECT_NE(ui->parent(), nullptr) << "the page stays at the end";
}

TEST_F(ActivityPagesTest, GemsBlueprintsPartsAndOneItemArePrecious) {
    // The leading number alone does not decide for items: 1_1_1009 is precious with a count of
    // one, while 1_3_1016 with a count of three is not.
    const std::pair<const char*, bool> rewards[] = {
        {"4_50", true},      {"6_1_46", true},    {"2_1_55", true}, {"1_1_1009", true},
        {"3_200000", false}, {"1_3_1016", false}, {"", false}};
    for (const auto& [item, precious] : rewards)
        EXPECT_EQ(activityPage::isPreciousReward(item), precious) << item;

    auto frame = engine::Sprite::create("#ccs/UiImages/common/commonPanel_tips_red_1.png");
    frame->setContentSize({100, 100});
    // The glow becomes a child of the picture, centred at half of the 100 by 100 size. The
    // negative order is what draws it behind its parent, and the single running action keeps it
    // animated.
    auto glow = activityPage::addPreciousHighlight(*frame, {100, 100});
    EXPECT_EQ(glow->parent(), frame.get());
    EXPECT_EQ(glow->localZOrder(), -1) << "behind the picture";
    EXPECT_EQ(glow->position(), (engine::Vec2{50, 50}));
    EXPECT_EQ(glow->numberOfRunningActions(), 1u);
}

TEST_F(ActivityPagesTest, TheGameConstantsPlaceTheHeaderAndStretchItsPlates) {
    // Each constant has a different value, so a mix-up between two of them would show up in the
    // positions or sizes checked below.
    GameConfigStore::instance().set("gameCfg", "activity_base_x", 40);
    GameConfigStore::instance().set("gameCfg", "activity_base_y", 700);
    GameConfigStore::instance().set("gameCfg", "activity_spaceTitleAndContent", 8);
    GameConfigStore::instance().set("gameCfg", "activity_spaceTitleAndTitle", 30);
    GameConfigStore::instance().set("gameCfg", "activity_fontSize", 24);
    GameConfigStore::instance().set("gameCfg", "activity_fontSize_small", 18);
    activity({{"accspend", {{"place", 0}, {"st", kNow}, {"et", kNow + 600}}}});
    auto ui = page("AccspendUi");
    activityPage::placeHeaderByGameCfg(*ui, {.countdown = "titleBg1", .window = "titleBg2", .content = ""});
    auto* windowTitle = ui->field<engine::Label>("active_timeTitle");
    EXPECT_EQ(windowTitle->position(), (engine::Vec2{40, 700}));
    EXPECT_EQ(windowTitle->fontSize(), 24);
    auto* window = ui->field<engine::Label>("active_time");
    // The window's text follows its title: the left edge of 40, then the title's measured width,
    // then the gap of 8.
    EXPECT_DOUBLE_EQ(window->position().x, 40 + windowTitle->contentSize().width + 8);
    EXPECT_EQ(window->fontSize(), 18);
    // The content line stands one title step below the header, at 700 minus 30.
    EXPECT_DOUBLE_EQ(ui->field("active_content")->position().y, 670);
    EXPECT_DOUBLE_EQ(ui->field("alltimeLableTitle")->position().x, 40);
    auto* plate = ui->field("titleBg2");
    // The plate's x is the title's left edge plus half of its width, so it moves with the length
    // of the title.
    EXPECT_DOUBLE_EQ(plate->position().x, 40 + windowTitle->contentSize().width / 2);
}

// Font sizes of the game constants beyond a whole number (or texts that are none) give the pages their
// default sizes.
TEST_F(ActivityPagesTest, HeaderFontSizesBeyondAWholeNumberTakeTheDefaults) {
    std::vector<nlohmann::json> values = testing_support::outOfRangeNumbers();
    // Two texts join the numbers: one that is not a number at all, and one that is written as a
    // number but is too large for a double.
    values.insert(values.end(), {"NaN", "1e999"});
    for (const auto& value : values) {
        SCOPED_TRACE(value.dump());
        GameConfigStore::instance().set("gameCfg", "activity_fontSize", value);
        GameConfigStore::instance().set("gameCfg", "activity_fontSize_small", value);
        activity({{"accspend", {{"place", 0}, {"st", kNow}, {"et", kNow + 600}}}});
        auto ui = page("AccspendUi");
        activityPage::placeHeaderByGameCfg(*ui,
                                           {.countdown = "titleBg1", .window = "titleBg2", .content = ""});
        // Both sizes are set to the same bad value, yet the title falls back to 22 and the
        // window's text to 18, so each has its own default.
        EXPECT_EQ(ui->field<engine::Label>("active_timeTitle")->fontSize(), 22);
        EXPECT_EQ(ui->field<engine::Label>("active_time")->fontSize(), 18);
        ui->removeFromParent();
    }
}

TEST_F(ActivityPagesTest, TheRebatePageShowsTheRateInPercentAndTheTotalRecharged) {
    activity({{"armydaycharge", {{"place", 0}, {"st", kNow}, {"et", kNow + 600}}}});
    auto ui = page("RechargeRebateUi");
    // The rate appears as the whole number 20, not as a fraction.
    EXPECT_EQ(text(*ui, "activityDescLabel"), getlocal("armydaychargeDes", {20}));
    EXPECT_EQ(text(*ui, "chargenum"), "0") << "no totalNum counts as 0";
    // The page is already open when the total arrives, and one frame must be enough for the label
    // to follow the new record.
    activity({{"armydaycharge", {{"place", 0}, {"st", kNow}, {"et", kNow + 600}, {"totalNum", 980}}}});
    runFrames(1);
    EXPECT_EQ(text(*ui, "chargenum"), "980");
    // The rich text takes the plain label's place, so the label is hidden while the rich node
    // exists beside it.
    EXPECT_FALSE(ui->field("desLable1")->isVisible());
    EXPECT_TRUE(find(*ui, "desLable1Rich"));
}

class OneRmbgIftTest : public ActivityPagesTest {
  protected:
    // The order matters: the folder with the test configuration is added first, then the store is
    // emptied, the channel named and everything loaded again. A channel named after the load would
    // come too late for it, and one named before the reset might be lost with it.
    void SetUp() override {
        ActivityPagesTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/active/recharge/fixtures");
        GameConfigStore::instance().reset();
        GameConfigStore::instance().setChannel("onermb");
        GameConfigStore::instance().loadAll();
    }
    // Builds the record with the given purchase mark. A null leaves the key out altogether, which
    // is how the case without any mark is made.
    void state(const json& isbuy) {
        json record = {{"place", 0}, {"st", kNow}, {"et", kNow + 600}};
        if (!isbuy.is_null()) record["isbuy"] = isbuy;
        activity({{"onermbgift", record}});
    }
};

TEST_F(OneRmbgIftTest, TheButtonIsForSaleOnlyWhileIsbuyIsTheNumberZero) {
    // Only the number 0 means for sale. A missing mark and the text 0 both show the pack as
    // already bought, so the page does not convert the value.
    struct Case {
        json isbuy;
        bool forSale;
    } cases[] = {{0, true}, {1, false}, {nullptr, false}, {"0", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isbuy.dump());
        state(c.isbuy);
        auto ui = page("OneRmbgIftUi");
        EXPECT_EQ(enabled(*ui, "rechargeButton"), c.forSale);
        EXPECT_EQ(title(*ui, "rechargeButton"),
                  getlocal(c.forSale ? "onermbgift_onebuy" : "onermbgift_onebuy_already"));
        ui->removeFromParent();
    }
}

TEST_F(OneRmbgIftTest, ThePurchaseGoesThroughTheRechargeRoutineWithItsClickInterval) {
    state(0);
    // The click interval is measured on the engine's clock, so a virtual one is installed and each
    // tap can be put at an exact second without waiting.
    auto clock = std::make_shared<engine::VirtualClock>(100);
    engine::Clock::install(clock);
    auto ui = page("OneRmbgIftUi");
    // The store's answer takes the wait layer down before each further tap.
    const auto tapAt = [&](double second) {
        base().cancleWait();
        clock->set(second);
        tap(*ui, "rechargeButton");
    };
    tapAt(100);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid.back().Product_Id, "g0");
    EXPECT_TRUE(base().isWaitShown()) << "the wait layer covers the page while the store works";
    // The tap at 101 comes one second after the paid one and is ignored, and the tap at 102 is
    // accepted. The ignored tap therefore does not start the interval again, or 102 would also be
    // one second too early.
    tapAt(101);
    EXPECT_EQ(paid.size(), 1u) << "a tap in the next second is ignored";
    tapAt(102);
    EXPECT_EQ(paid.size(), 2u);

    // The next tap comes at 110, far outside the click interval, so the refusal and its toast can
    // come only from the pay switch.
    fill({{"switch", {{"funcPay", 0}}}});
    tapAt(110);
    EXPECT_EQ(paid.size(), 2u);
    EXPECT_EQ(newestToast(), getlocal("norecharge")) << "the pay switch is asked first";
}

TEST_F(OneRmbgIftTest, WithoutAOneYuanProductATapDoesNothing) {
    // The store is loaded again without naming the channel, which leaves no one-yuan product. The
    // button still looks enabled because it follows the purchase mark, but a tap neither pays nor
    // shows a toast.
    GameConfigStore::instance().reset();
    GameConfigStore::instance().loadAll();
    state(0);
    auto ui = page("OneRmbgIftUi");
    EXPECT_TRUE(enabled(*ui, "rechargeButton"));
    tap(*ui, "rechargeButton");
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(toasts().empty());
}

TEST_F(OneRmbgIftTest, ThePreviewWaitsForTheConfigurationAndListsEveryItem) {
    state(0);
    auto ui = std::static_pointer_cast<OneRmbgIftUi>(page("OneRmbgIftUi"));
    ASSERT_TRUE(ui->preview());
    EXPECT_EQ(ui->preview()->cells().size(), 0u);
    // The list exists from the start but is empty. Once the configuration arrives, the next frame
    // fills it with one cell for each of the five items.
    configs({{"onermbgift", {{"rewards", "4_10|1_1_1076|3_50000|1_2_1013|4_20"}}}});
    runFrames(1);
    EXPECT_EQ(ui->preview()->cells().size(), 5u);
    EXPECT_DOUBLE_EQ(ui->preview()->cellWidth(), OneRmbgIftUi::kPreviewCellWidth);
    EXPECT_EQ(ui->preview()->direction(), engine::ScrollView::Direction::Horizontal);
}

TEST_F(ActivityPagesTest, TheTwClaimWritesTheRecordsGemsInPlaceOfThePlaceholder) {
    // The entry 99_1_1 marks where the gems belong. It is replaced where it stands by 4_ and the
    // amount, so 60 gives 4_60, and the entries around it keep their order.
    EXPECT_EQ(TwFirstRechargeUi::claimText("6_1_46|99_1_1|1_3_1076|3_1888888", 60),
              "6_1_46|4_60|1_3_1076|3_1888888");
    EXPECT_EQ(TwFirstRechargeUi::claimText("3_500|99_1_1", 7), "3_500|4_7")
        << "a currency first, no leading bar";
    // An amount of 0 is still written as 4_0; the placeholder must not remain, nor its entry
    // vanish.
    EXPECT_EQ(TwFirstRechargeUi::claimText("99_1_1|4_3", 0), "4_0|4_3");
}

TEST_F(ActivityPagesTest, TheTwClaimButtonFollowsTheRecordAndAClaimShowsTheRecordsGems) {
    // With f at 0 there is nothing to claim, so the button is disabled and a tap sends no request.
    activity({{"twfirstcharge", {{"seq", 1}, {"f", 0}, {"gem", 60}}}});
    auto ui = std::static_pointer_cast<TwFirstRechargeUi>(page("TwFirstRechargeUi"));
    ASSERT_EQ(ui->cells().size(), 4u);
    EXPECT_FALSE(enabled(*ui, "GetButton"));
    tap(*ui, "GetButton");
    EXPECT_TRUE(sent("active.activetwfirstcharge").empty());

    activity({{"twfirstcharge", {{"seq", 1}, {"f", 1}, {"gem", 60}}}});
    runFrames(1);
    EXPECT_TRUE(enabled(*ui, "GetButton"));
    EXPECT_EQ(ui->gemAmount(), 60);
    // The second cell is where the configured placeholder stands, so it must show the gem name and
    // the record's amount of 60.
    EXPECT_EQ(ui->cells()[1]->nameLabel()->string(), getlocal("gem"));
    EXPECT_EQ(ui->cells()[1]->numLabel()->string(), "60");

    ASSERT_TRUE(tap(*ui, "GetButton"));
    ASSERT_EQ(sent("active.activetwfirstcharge").size(), 1u);
    answer();
    auto dialog = std::dynamic_pointer_cast<CommonGetRewardDialog>(
        BaseDialog::getDialogForName("CommonGetRewardDialog"));
    ASSERT_TRUE(dialog);
    // The dialog lists the same text that the claim was built from, with the record's 60 gems in
    // place of the placeholder.
    EXPECT_EQ(dialog->rewards(), "6_1_46|4_60|1_3_1076|3_1888888");

    // After the claim the record falls back to 0 while the button stays enabled, so the tap itself
    // has to check the record. The total of one request shows that it does.
    activity({{"twfirstcharge", {{"seq", 1}, {"f", 0}, {"gem", 60}}}});
    runFrames(1);
    EXPECT_TRUE(enabled(*ui, "GetButton")) << "the button is never disabled again";
    tap(*ui, "GetButton");
    EXPECT_EQ(sent("active.activetwfirstcharge").size(), 1u) << "but a tap sends nothing";
}

TEST_F(ActivityPagesTest, ARefusedTwClaimShowsTheFailureToast) {
    activity({{"twfirstcharge", {{"seq", 1}, {"f", 1}, {"gem", 60}}}});
    auto ui = page("TwFirstRechargeUi");
    ASSERT_TRUE(tap(*ui, "GetButton"));
    // A refused claim ends in a toast and must not open the reward dialog, as the player has
    // received nothing.
    answer(json::object(), 12);
    EXPECT_EQ(newestToast(), getlocal("shop_buyFail"));
    EXPECT_FALSE(BaseDialog::getDialogForName("CommonGetRewardDialog"));
}

TEST_F(ActivityPagesTest, ThePrivilegePageListsEveryLevelFromZeroToTheTop) {
    fill({{"user", {{"vip", 0}}}});
    auto ui = std::static_pointer_cast<VipPrivilegeUi>(page("VipPrivilegeUi"));
    ASSERT_TRUE(ui->packList());
    const auto& cells = ui->packList()->cells();
    // Levels count from 0, so there is one pack more than the highest level: a top level of 10
    // would give 11 cells. The player's own level of 0 does not shorten the list.
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(vipCfg::highestLevel() + 1));
    EXPECT_EQ(ui->packList()->direction(), engine::ScrollView::Direction::Horizontal);
}

TEST_F(ActivityPagesTest, PrivilegeRunsColourEachRewardAndSeparateAllButTheLast) {
    // Gold and gems share the colour of quality 2, while items and blueprints take the quality
    // that the parsed reward carries.
    const std::string gold = getQualityColor0x(2);
    EXPECT_EQ(VipPrivilegeCellUi::contentsRuns("3_5000"),
              "[color=" + gold + "]5000" + getlocal("gold") + "[/color]")
        << "one run has no separator; gold shows its count before its title";
    const RewardList item = parseReward("1_3_1076");
    ASSERT_EQ(item.size(), 1u);
    // The middle number of 1_3_1076 is the count, so the run ends in 3. The closing tag is left
    // off here and added in the expected text below.
    const std::string itemRun = "[color=" + getQualityColor0x(item[0].quality) + "]" +
                                escapeRichText(item[0].title + getlocal("symbol_Multiply") + "3");
    // The separator stands inside the first run, before its closing tag, so it takes that run's
    // colour; the last run has none.
    EXPECT_EQ(VipPrivilegeCellUi::contentsRuns("4_10|1_3_1076"), "[color=" + gold + "]10" + getlocal("gem") +
                                                                     getlocal("symbol_Backslash") +
                                                                     "[/color]" + itemRun + "[/color]");
    const RewardList paper = parseReward("6_1_46");
    ASSERT_EQ(paper.size(), 1u);
    // A blueprint's name is put together in two steps: its entry 46 gives the ship, and the ship's
    // entry gives the type. The expected text then joins the ship, its type, the word for a
    // blueprint and the count of 1.
    const std::string ship = engine::valueText(engine::member(paperCfg::get("46"), "tankId"));
    const std::string type = engine::valueText(engine::member(tankCfg::get(ship), "tankType"));
    EXPECT_EQ(VipPrivilegeCellUi::contentsRuns("6_1_46"),
              "[color=" + getQualityColor0x(paper[0].quality) + "]" +
                  escapeRichText(getlocal("tank" + ship) + getlocal("tank_type_" + type) + getlocal("paper") +
                                 getlocal("symbol_Multiply") + "1") +
                  "[/color]");
}

TEST_F(ActivityPagesTest, APrivilegePackStrikesItsFormerPriceAndRefusesAboveTheLevel) {
    // The player holds plenty of gems, so the refusal of the level 4 pack can come only from the
    // VIP level of 3.
    fill({{"user", {{"vip", 3}, {"gem", 100000}}}});
    auto cell = show<VipPrivilegeCellUi>(4);
    runFrames(1);
    auto* line = cell->field("discountLineImage");
    auto* oldTitle = cell->field("priceOldTitleLabel");
    auto* oldPrice = cell->field("priceOldLabel");
    // The stroke covers both the title and the price with 100 to spare. With a title 100 wide and
    // a price 60 wide it is 260 long, and its centre moves 20 to the left of the price image's
    // position.
    const double width = oldTitle->contentSize().width + oldPrice->contentSize().width + 100;
    EXPECT_NEAR(line->scaleX() * line->contentSize().width, width, 1e-9);
    EXPECT_NEAR(line->position().x,
                cell->field("priceOldImage")->position().x +
                    (oldPrice->contentSize().width - oldTitle->contentSize().width) / 2,
                1e-9);
    ASSERT_TRUE(cell->contentsLine());
    EXPECT_EQ(cell->contentsLine()->style().icon, VipPrivilegeCellUi::kStarIcon);
    EXPECT_FALSE(cell->field("vipInfoLabel")->isVisible());

    EXPECT_FALSE(cell->field("tipBuyImgage")->isVisible()) << "a level above the player's has no dot";
    EXPECT_TRUE(enabled(*cell, "buyButton"));
    EXPECT_EQ(title(*cell, "buyButton"), getlocal("buy"));
    // The button of a pack above the player's level stays enabled, so the tap has to refuse by
    // itself: it shows the toast and sends nothing to the server.
    const auto before = socket->requests().size();
    tap(*cell, "buyButton");
    EXPECT_EQ(socket->requests().size(), before);
    EXPECT_EQ(newestToast(), getlocal("error_vipNotEnough"));

    auto own = show<VipPrivilegeCellUi>(3);
    runFrames(1);
    EXPECT_TRUE(own->field("tipBuyImgage")->isVisible());
    // The purchase is recorded in the shop data under the word item followed by the goods id. A
    // count of 1 uses the pack up, and the open cell must then drop its dot, disable its button
    // and change the title on the next frame.
    fill({{"shop", {{"info", {{"item" + own->goodsId(), {{"num", 1}}}}}}}});
    runFrames(1);
    EXPECT_FALSE(own->field("tipBuyImgage")->isVisible());
    EXPECT_FALSE(enabled(*own, "buyButton"));
    EXPECT_EQ(title(*own, "buyButton"), getlocal("alreadyBuy"));
}

}  // namespace
}  // namespace active_test

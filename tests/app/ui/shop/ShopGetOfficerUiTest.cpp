/*
 * Drives the officer recruiting page with faked player data, server time and replies. It checks
 * the slot texts, the red-point badges and the book animation that comes before the results of a
 * ten-recruit. Each test fills the models through player(), shows the page and then runs frames,
 * since texts, badges and the animation are read after a frame has passed. recruitTen() taps
 * through the once-or-ten dialog and feeds in the reply, after which the page plays its timeline
 * and opens the results dialog at the end, or at once if the page goes away first.
 */
#include "app/ui/shop/ShopGetOfficerUi.h"

#include "ShopFixture.h"
#include "app/ui/shop/ShopGetOfficerGetOneOrTenDialog.h"
#include "app/ui/shop/ShopGetOfficerShowOneDialog.h"
#include "app/ui/shop/ShopGetOfficerShowTenDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;

class PageTest : public shop_test::ShopTest {
  protected:
    std::shared_ptr<ShopGetOfficerUi> page() {
        auto ui = show<ShopGetOfficerUi>();
        runFrames(2);
        return ui;
    }
    // A label that does not exist reads as an empty string, so only a non-empty expected text
    // proves that the label is there.
    static std::string text(BaseUi& screen, const std::string& label) {
        auto* node = screen.field<engine::Label>(label);
        return node ? node->string() : "";
    }
    // A missing node counts as not shown, so a false result does not prove that the field exists.
    static bool shown(BaseUi& screen, const std::string& name) {
        auto* node = screen.field(name);
        return node && node->isVisible();
    }
    // Opens the once-or-ten dialog of `kind` from the page and recruits ten, answered by `reply`.
    void recruitTen(ShopGetOfficerUi& ui, int kind, const json& reply) {
        // ASSERT macros return from the function they stand in, so this helper has to be void, and
        // a failure here ends the helper but not the calling test.
        ASSERT_TRUE(tap(ui, "exchangeButton" + std::to_string(kind)));
        auto dialog = top<ShopGetOfficerGetOneOrTenDialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(tap(*dialog, "tenButton"));
        answer(reply);
        runFrames(1);
    }
};

TEST_F(PageTest, SlotsShowTheirItemsCountsAndFreeRecruits) {
    // The last two arguments are the times of the last free recruits of kinds 2 and 3. Kind 2
    // waits 86400 seconds, so a recruit exactly that long ago is due; kind 3 waits 259200 and has
    // used up only 3600.
    player(55, {{"1267", 3}, {"1269", 4}, {"1271", 5}, {"1272", 6}}, shop_test::kNow - 86400,
           shop_test::kNow - 3600);
    // Kind 3's range takes its ten-recruit column with its own.
    GameConfigStore::instance().set("officerSpyRndCfg", "5001", {{"tenRnd3", 40}, {"itemRnd1", 0}});
    GameConfigStore::instance().set("officerSpyRndCfg", "2001", {{"gemRnd3", 10}});
    auto ui = page();
    EXPECT_EQ(text(*ui, "costOwnItemLabel1"), "3");
    // With the zero, labels 02 and 03 hold item counts; costOwnItemLabel2 and costOwnItemLabel3
    // hold the free-recruit line checked further down.
    EXPECT_EQ(text(*ui, "costOwnItemLabel02"), "4");
    EXPECT_EQ(text(*ui, "costOwnItemLabel03"), "5");
    EXPECT_EQ(text(*ui, "costOwnItemLabel4"), "6");
    EXPECT_EQ(text(*ui, "costCostLabel3"), "1");
    EXPECT_EQ(ui->field<engine::Sprite>("costItemOwnSprite2")->pictureName(),
              "ccs/UiImages/common/common_general_3.webp");
    EXPECT_EQ(text(*ui, "qualityLabel1"), "1-2");
    EXPECT_EQ(text(*ui, "qualityLabel3"), "2-5");
    EXPECT_EQ(text(*ui, "qualityLabel4"), "1-4") << "no weights name an officer of kind 4";
    // Kind 2 is due: the free text in place of the cost, no foot line.
    EXPECT_TRUE(shown(*ui, "fivelable1"));
    EXPECT_FALSE(shown(*ui, "costOwnItemLabel2"));
    // Kind 3 counts down, every frame.
    EXPECT_FALSE(shown(*ui, "fivelable2"));
    EXPECT_EQ(text(*ui, "costOwnItemLabel3"), formatSecond(259200 - 3600));
    base().setServerTime(shop_test::kNow + 1);
    runFrames(1);
    EXPECT_EQ(text(*ui, "costOwnItemLabel3"), formatSecond(259200 - 3601));
    // Kind 3 was last used at kNow - 3600, so this is exactly 259200 seconds later: a remainder of
    // zero already counts as due.
    base().setServerTime(shop_test::kNow + 259200 - 3600);
    runFrames(1);
    EXPECT_TRUE(shown(*ui, "fivelable2"));
    EXPECT_FALSE(shown(*ui, "costOwnItemLabel3"));
    for (const char* hidden : {"rewardLable1", "rewardLable2", "titleLalbe"})
        EXPECT_FALSE(shown(*ui, hidden)) << hidden;
}

TEST_F(PageTest, BadgesFollowTheModelsAndSumUpToTheTabAndTheShopButton) {
    auto ui = page();
    // Packs six badges into one string: a digit for each kind from 1 to 4, then the tab and the
    // shop. "0110 tab shop" means kinds 2 and 3 are lit and both sums follow.
    const auto badges = [&] {
        runFrames(1);
        std::string lit;
        for (int kind = 1; kind <= 4; ++kind)
            lit += shown(*ui, "REDPOINT_GETOFFICER" + std::to_string(kind)) ? '1' : '0';
        return lit + (badge("REDPOINT_OFFICER") ? " tab" : "") + (badge("REDPOINT_SHOP") ? " shop" : "");
    };
    struct Case {
        const char* what;
        long long level;
        json items;
        long long pt2;
        long long pt3;
        const char* lit;
    };
    const long long now = shop_test::kNow;
    // The rows run in order on one page, so "spent again" also proves that a lit badge goes out. A
    // time of 0 means no free recruit yet and counts as due; now - 259200 is due to the second.
    const Case cases[] = {
        {"level 49: nothing, whatever is held or due", 49, {{"1267", 1}, {"1272", 1}}, 0, 0, "0000"},
        {"level 50, nothing held, none due", 50, json::object(), now, now, "0000"},
        {"one 1267 held", 50, {{"1267", 1}}, now, now, "1000 tab shop"},
        {"spent again", 50, json::object(), now, now, "0000"},
        {"no free recruit on record", 50, json::object(), 0, 0, "0110 tab shop"},
        {"kind 4's item and kind 3 due", 55, {{"1272", 2}}, now, now - 259200, "0011 tab shop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player(c.level, c.items, c.pt2, c.pt3);
        EXPECT_EQ(badges(), c.lit);
    }

    // After a free recruit at T the badge is off, and back at T + cd without any further data.
    player(55, json::object(), now, now);
    EXPECT_EQ(badges(), "0000");
    // No new player data comes in between these steps, so time alone must light the badges: 86399
    // seconds are too few, 86400 light kind 2, and 172800 more reach the 259200 of kind 3.
    engine::Director::instance().mainLoop(86400 - 1);
    EXPECT_EQ(badges(), "0000");
    engine::Director::instance().mainLoop(1);
    EXPECT_EQ(badges(), "0100 tab shop");
    engine::Director::instance().mainLoop(259200 - 86400);
    EXPECT_EQ(badges(), "0110 tab shop");
    RedPointCenter::instance().set("REDPOINT_COST2PANEL", true);
    // The clock now stands 259200 seconds past kNow, so these recruits are fresh and put out kinds
    // 2 and 3. Only the ship-draw badge is left to light the shop.
    player(55, json::object(), now + 259200, now + 259200);
    EXPECT_EQ(badges(), "0000 shop") << "the shop button keeps the ship-draw badge";
}

TEST_F(PageTest, ARecruitPlaysTheBookOnceAndOpensTheResultsAtItsEnd) {
    auto ui = page();
    auto* timeline = ui->animation();
    ASSERT_NE(timeline, nullptr);
    EXPECT_FALSE(timeline->isPlaying()) << "the book rests closed";
    EXPECT_EQ(ui->field("closedBookImage")->opacity(), 255);
    EXPECT_EQ(ui->field("eddcetPanel2")->opacity(), 0);

    recruitTen(*ui, 3, fixture("officer.buyofficer+spy=5.json"));
    EXPECT_TRUE(ui->isBookPlaying());
    EXPECT_EQ(top<ShopGetOfficerGetOneOrTenDialog>(), nullptr);
    ASSERT_TRUE(tap(*ui, "exchangeButton1"));
    EXPECT_EQ(top<ShopGetOfficerGetOneOrTenDialog>(), nullptr) << "taps wait while the book plays";

    // Steps one frame at a time so that no frame is jumped over, and stops if the timeline ends
    // early. The frames asked for must rise from call to call.
    const auto to = [&](int frame) {
        while (timeline->currentFrame() < frame && timeline->isPlaying())
            runFrames(1);
        EXPECT_EQ(timeline->currentFrame(), frame);
    };
    to(45);
    EXPECT_EQ(ui->field("officerBookBorder")->opacity(), 255);
    EXPECT_EQ(ui->field("officerBadge")->opacity(), 0);
    to(100);
    EXPECT_EQ(ui->field<engine::Sprite>("officerBadge")->pictureName(),
              "ccs/UiImages/officerRewardEffect/officer_badge_11.png");
    EXPECT_EQ(ui->field("officerStar1")->opacity(), 0);
    to(150);
    EXPECT_DOUBLE_EQ(ui->field("officerStar1")->scaleX(), 5.5);
    EXPECT_EQ(ui->field("officerBooSun")->opacity(), 0);
    to(165);
    EXPECT_EQ(ui->field("closedBookImage")->opacity(), 0);
    EXPECT_EQ(ui->field("officerBookBorder")->opacity(), 0);
    EXPECT_EQ(top<ShopGetOfficerShowTenDialog>(), nullptr);
    to(170);
    // The timeline's last frame is 170; the results are looked for one frame after it.
    runFrames(1);
    auto ten = top<ShopGetOfficerShowTenDialog>();
    ASSERT_NE(ten, nullptr) << "PlayEnd opens the results";
    EXPECT_EQ(ten->results().size(), 10u);
    // Longer than the whole book, so a looping timeline or a second opening would show up here.
    runFrames(300);
    EXPECT_EQ(timeline->currentFrame(), 170) << "no restart";
    EXPECT_EQ(ui->field("eddcetPanel2")->opacity(), 255);
    EXPECT_EQ(BaseDialog::showingDialog().size(), 1u) << "the results opened once";
}

TEST_F(PageTest, ResultsOpenAtOnceWhenThePageHidesOrLeavesFirst) {
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leaves" : "hides");
        player(55, {{"1271", 10}}, shop_test::kNow, shop_test::kNow);
        auto ui = page();
        recruitTen(*ui, 3, fixture("officer.buyofficer+spy=5.json"));
        // Stops far short of frame 170, so results seen below can only come from hiding or
        // removing the page.
        runFrames(20);
        if (leave)
            ui->removeFromParent();
        else
            ui->setVisible(false);
        runFrames(1);
        EXPECT_NE(top<ShopGetOfficerShowTenDialog>(), nullptr);
        EXPECT_FALSE(ui->isBookPlaying());
        // More frames than the book had left, which would expose a second opening at its normal
        // end.
        runFrames(200);
        EXPECT_EQ(BaseDialog::showingDialog().size(), 1u) << "once";
        // The second round counts open dialogs from zero, so nothing of the first may stay behind.
        BaseDialog::closeAllDialog();
        ui->removeFromParent();
        runFrames(2);
    }
}

}  // namespace

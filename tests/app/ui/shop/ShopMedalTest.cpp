// The store's medal draws against a fake server: the medal bag's limit before every exploration, the
// current scene and its price, the medal sale's prices, the quick draw's modes, prices, VIP gates and
// commands, the results of ten and fifty (slots, list, ids no table knows, again), and the scene cells'
// sparks.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Medal.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/shop/ShopMedalCellUi.h"
#include "app/ui/shop/ShopMedalUi.h"
#include "app/ui/shop/ShopQuickBuyMedalUi.h"
#include "app/ui/shop/ShopTenMedalDialog.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

using nlohmann::json;

// Five ids twice over: slots n and n + 5 hold the same medal, and longer lists are made by
// wrapping the index with i % 10.
constexpr const char* kTen[] = {"20101", "30101", "40101", "50101", "10901",
                                "20101", "30101", "40101", "50101", "10901"};

// The marker text makes a missing label fail visibly, even where an empty text is expected.
std::string text(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->string() : std::string("<no label>");
}

// A name that is not found counts as not shown.
bool shown(BaseUi& screen, const std::string& name) {
    auto* node = screen.findField(name);
    return node && node->isVisible();
}

// Casts to Widget, so it works for anything that can be enabled. A missing field counts as
// disabled.
bool enabled(BaseUi& screen, const std::string& name) {
    auto* button = dynamic_cast<engine::Widget*>(screen.findField(name));
    return button && button->isEnabled();
}

// Only the number of entries matters to the bag, so each medal has the same type and differs in
// its id alone, from 900001 upwards. A count of 0 gives an empty object.
json medals(int count) {
    json info = json::object();
    for (int i = 1; i <= count; ++i)
        info[std::to_string(900000 + i)] = {{"t", "20101"}, {"lv", 1}, {"clv", 0}, {"ep", 0}};
    return info;
}

// Builds the body of a draw reply. The defaults stand for a draw that brought medals only, with no
// extra and no gold.
json found(std::vector<std::string> ids, const std::string& extra = "", long long gold = 0) {
    return {{"medals", ids}, {"extra", extra}, {"costgold", gold}};
}

// The tests set up an account, open a page or dialog, tap, and hand in the reply themselves with
// answer(), so the state between a request and its reply can be checked too.
class ShopMedalTest : public shop_test::ShopTest {
  protected:
    void SetUp() override {
        // The base set-up comes first; the account then gives each test VIP 3, an empty bag and
        // scene 1 unless it calls account() itself.
        ShopTest::SetUp();
        account(3, 0, 1);
    }

    // Called again in the middle of a test, this acts as fresh data from the server. The test of
    // the again button moves the bag from 290 to 300 and then to 10 this way while its dialog
    // stays open.
    static void account(long long vip, int held, long long scene) {
        ModelCenter::instance().fill(
            {{"user", {{"uid", 7}, {"level", 55}, {"vip", vip}, {"gem", 5000}, {"gold", 9000000}}},
             {"storage", {{"info", {{"1173", 3}}}}},
             {"medal", {{"info", medals(held)}, {"handbook", json::object()}, {"scene", scene}}}});
    }
    // The sale needs both models: the activity gives a time window around kNow, the configuration
    // gives the rate. The rate multiplies the price, so 0.8 means 400 instead of 500.
    static void sale(double rate) {
        Activity::instance().update(
            {{"medalsale", {{"st", shop_test::kNow - 60}, {"et", shop_test::kNow + 3600}}}});
        ActivityCfg::instance().update({{"medalsale", {{"rate", rate}}}});
    }
    std::shared_ptr<ShopMedalUi> page() {
        auto shownPage = show<ShopMedalUi>();
        runFrames(1);
        return shownPage;
    }
    // Mode 1 opens the normal draws and mode 2 the advanced ones.
    std::shared_ptr<ShopQuickBuyMedalUi> quick(int mode) {
        auto dialog = BaseUi::make<ShopQuickBuyMedalUi>(mode);
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // rfind with position 0 compares only the start of the command, so this is a prefix test.
    // Requests of other kinds do not disturb the counts.
    std::vector<json> medalRequests() const {
        std::vector<json> out;
        for (const auto& request : sent())
            if (request["cmd"].get<std::string>().rfind("medal.", 0) == 0) out.push_back(request);
        return out;
    }
};

TEST_F(ShopMedalTest, EveryExplorationStopsAtAFullBagAndGoesOneShortOfIt) {
    struct Case {
        const char* name;
        const char* button;
        int mode;  // 0: the page
        const char* cmd;
        int spy;
    };
    // The command tells normal from advanced, and spy tells the size: 1 for a single, 2 for ten, 3
    // for fifty.
    const Case cases[] = {
        {"single", "selectButton", 0, "medal.buycommonmedal", 1},
        {"advanced single", "scene4Button", 0, "medal.buyadvancedmedal", 1},
        {"advanced ten", "tensButton", 2, "medal.buyadvancedmedal", 2},
        {"normal fifty", "fiftyButton", 1, "medal.buycommonmedal", 3},
    };
    // The limit is 300. At 299 even a batch of fifty must go out, because only a full bag stops a
    // draw, not a lack of room for the whole batch.
    for (const Case& c : cases)
        for (int held : {300, 299}) {
            SCOPED_TRACE(std::string(c.name) + " holding " + std::to_string(held));
            // VIP 12 opens every batch, so nothing but the bag can hold back a tap.
            account(12, held, 1);
            // Requests and toasts pile up over the whole loop, so each round compares with the
            // counts it started from.
            const std::size_t before = medalRequests().size();
            const std::size_t toastsBefore = toasts().size();
            std::shared_ptr<BaseUi> screen;
            if (c.mode == 0)
                screen = page();
            else
                screen = quick(c.mode);
            ASSERT_TRUE(tap(*screen, c.button));
            const auto requests = medalRequests();
            if (held == 300) {
                EXPECT_EQ(requests.size(), before);
                ASSERT_EQ(toasts().size(), toastsBefore + 1);
                EXPECT_EQ(toasts().back(), "You hold the most medals you may.");
            } else {
                ASSERT_EQ(requests.size(), before + 1);
                EXPECT_EQ(requests.back()["cmd"], c.cmd);
                EXPECT_EQ(requests.back()["params"], json({{"spy", c.spy}}));
                // Answers the request so that none is still waiting when the next case sends its
                // own.
                answer(found({"20101"}));
            }
            // Clears the quick draw and whatever the reply opened, so the next case taps its own
            // screen.
            BaseDialog::closeAllDialog();
            screen->removeFromParent();
            runFrames(1);
        }
}

TEST_F(ShopMedalTest, TheNormalPriceIsTheCurrentScenesAndTheSaleShowsBothPrices) {
    struct Case {
        long long scene;
        std::optional<double> rate;
        const char* toPay;
        const char* gemsToPay;
        const char* full;
        int currentCell;
    };
    // Scene 9 does not exist and falls back to the price and cell of scene 1. On sale, scene 4
    // costs 40000 x 0.8 = 32000 gold or 50 x 0.8 = 40 gems. At 0.75 the gem price is 37.5, and the
    // fraction must not be rounded away.
    const Case cases[] = {
        {1, std::nullopt, "10000", "50", "10000", 1}, {5, std::nullopt, "60000", "50", "60000", 5},
        {9, std::nullopt, "10000", "50", "10000", 1}, {4, 0.8, "32000", "40", "40000", 4},
        {2, 0.75, "11250", "37.5", "15000", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + (c.rate ? " on sale" : ""));
        account(3, 10, c.scene);
        // Drops the sale of an earlier row, so a row without a rate does not depend on its place
        // in the table.
        Activity::instance().clear();
        if (c.rate) sale(*c.rate);
        auto screen = page();
        // The labels ending in 2 carry the price to pay, on sale or not. Their partners without
        // the 2 carry the full price and appear with their red lines only during a sale.
        EXPECT_EQ(text(screen->findField("needNumber2")), c.toPay);
        EXPECT_EQ(text(screen->findField("OneLable2")), c.gemsToPay);
        EXPECT_EQ(text(screen->findField("OneItemLable")), "1");
        for (const char* full : {"needNumber", "redLinePanel2", "OneLable", "redLinePanel1"})
            EXPECT_EQ(shown(*screen, full), c.rate.has_value()) << full;
        if (c.rate) {
            EXPECT_EQ(text(screen->findField("needNumber")), c.full);
            EXPECT_EQ(text(screen->findField("OneLable")), "50");
        }
        // The bag text is the number held, 10 from account(), over the limit.
        EXPECT_EQ(text(screen->findField("epLable")), "10/300");
        EXPECT_FALSE(shown(*screen, "epSpButton"));
        // Walks through all five cells, since a wrong scene would show as a second current cell or
        // as none.
        for (int n = 1; n <= 5; ++n) {
            auto* cell =
                dynamic_cast<ShopMedalCellUi*>(screen->findField("shopMedalCellUi" + std::to_string(n)));
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->isCurrent(), n == c.currentCell) << n;
            auto* spark = cell->findField("Particle_1");
            ASSERT_NE(spark, nullptr);
            EXPECT_EQ(spark->isVisible(), n == c.currentCell) << n;
        }
        screen->removeFromParent();
    }
}

TEST_F(ShopMedalTest, TheQuickDrawShowsOneModeWithItsPricesAndTheSaleOverTheFullPrice) {
    // The dialog holds both panels, so each mode is checked for the panel it shows and the one it
    // hides.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        auto dialog = quick(mode);
        EXPECT_EQ(shown(*dialog, "infoPanel"), mode == 1);
        EXPECT_EQ(shown(*dialog, "twoInfoPanel"), mode == 2);
        dialog->close();
        runFrames(1);
    }
    auto plain = quick(2);
    // The batch prices build on the single price of 50 gems: ten cost 10 x 50 = 500, while fifty
    // are charged as 45, so 45 x 50 = 2250. Labels 4 and 6 show the 10 and the 45.
    EXPECT_EQ(text(plain->findField("gemNumberLable3")), "500");
    EXPECT_EQ(text(plain->findField("gemNumberLable4")), "10");
    EXPECT_EQ(text(plain->findField("gemNumberLable5")), "2250");
    EXPECT_EQ(text(plain->findField("gemNumberLable6")), "45");
    for (const char* full : {"gemNumberLable7", "gemNumberLable9", "redLinePanel1", "redLinePanel2"})
        EXPECT_FALSE(shown(*plain, full)) << full;
    plain->close();
    runFrames(1);

    sale(0.8);
    auto onSale = quick(2);
    // At a rate of 0.8, 500 becomes 400 and 2250 becomes 1800. The full price of label 3 moves to
    // label 7 and that of label 5 to label 9.
    EXPECT_EQ(text(onSale->findField("gemNumberLable3")), "400");
    EXPECT_EQ(text(onSale->findField("gemNumberLable7")), "500");
    EXPECT_EQ(text(onSale->findField("gemNumberLable5")), "1800");
    EXPECT_EQ(text(onSale->findField("gemNumberLable9")), "2250");
    for (const char* full : {"gemNumberLable7", "gemNumberLable9", "redLinePanel1", "redLinePanel2"})
        EXPECT_TRUE(shown(*onSale, full)) << full;
}

TEST_F(ShopMedalTest, BatchesBelowTheirVipLevelAreShutWithAHintNamingIt) {
    struct Case {
        long long vip;
        bool ten, fifty, advancedFifty;
    };
    // The gates are VIP 7 for the normal ten, 10 for the normal fifty and 12 for the advanced
    // fifty. 6 and 7 lie on either side of the first gate, and 12 just reaches the last.
    for (const Case& c :
         {Case{6, false, false, false}, Case{7, true, false, false}, Case{12, true, true, true}}) {
        SCOPED_TRACE(c.vip);
        account(c.vip, 0, 1);
        auto normal = quick(1);
        auto advanced = quick(2);
        EXPECT_EQ(enabled(*normal, "tenButton"), c.ten);
        EXPECT_EQ(enabled(*normal, "fiftyButton"), c.fifty);
        EXPECT_TRUE(enabled(*advanced, "tensButton")) << "the advanced ten has no gate";
        EXPECT_EQ(enabled(*advanced, "fiftysButton"), c.advancedFifty);
        EXPECT_EQ(text(normal->findField("tenLable")),
                  c.ten ? "Explore 10 times" : "Explore 10 times Opens at VIP 7");
        // Once its batch is open the hint label is empty but still there; a missing label would
        // read "<no label>" and fail.
        EXPECT_EQ(text(normal->findField("hightLable4")), c.fifty ? "" : "Opens at VIP 10");
        EXPECT_EQ(shown(*normal, "tensBg"), !c.fifty);
        EXPECT_EQ(text(advanced->findField("hightLable3")), c.advancedFifty ? "" : "Opens at VIP 12");
        // The advanced dialog was shown last and lies over the normal one, so it has to be gone
        // before the normal one can be tapped.
        advanced->close();
        runFrames(30);
        if (!c.ten) {
            const std::size_t before = medalRequests().size();
            // The result of the tap is left unchecked because the button is disabled; what counts
            // is that no request follows.
            tap(*normal, "tenButton");
            EXPECT_EQ(medalRequests().size(), before) << "a shut batch sends nothing";
        }
        BaseDialog::closeAllDialog();
        runFrames(1);
    }
}

TEST_F(ShopMedalTest, ABatchOpensItsResultsOverTheQuickDrawWhichStaysOpen) {
    // The default VIP 3 would do for the advanced ten, which has no gate; VIP 12 keeps every batch
    // open.
    account(12, 0, 1);
    auto dialog = quick(2);
    ASSERT_TRUE(tap(*dialog, "tensButton"));
    answer(found(std::vector<std::string>(std::begin(kTen), std::end(kTen))));
    runFrames(2);
    auto results = top<ShopTenMedalDialog>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->batch(), ShopMedalDraw::AdvancedTen);
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_FALSE(results->showsList());
    EXPECT_TRUE(shown(*results, "goldTenPanel"));
    EXPECT_FALSE(shown(*results, "InfoScrollView"));
    // Slots are counted from 1 and follow the order of the reply, so slot 10 shows the tenth id of
    // kTen, 10901.
    EXPECT_EQ(text(results->findField("medalName1")), "Iron Cross, Second Class");
    EXPECT_EQ(text(results->findField("medalName2")), "Sea Service Star");
    EXPECT_EQ(text(results->findField("medalName10")), "Iron Commemorative Medal");
    // Odd slots left, even right, 1 and 2 on top, 9 and 10 at the bottom.
    auto at = [&](int slot) { return results->findField("PosNode" + std::to_string(slot))->position(); };
    EXPECT_LT(at(1).x, at(2).x);
    EXPECT_DOUBLE_EQ(at(1).y, at(2).y);
    EXPECT_DOUBLE_EQ(at(1).x, at(9).x);
    // y grows upwards, so the larger value is the higher slot.
    EXPECT_GT(at(1).y, at(3).y);
    EXPECT_GT(at(7).y, at(9).y);
    EXPECT_FALSE(shown(*results, "goldNumberLable")) << "the gold row is the fifty's";

    // A tap in the box keeps it; beside it closes it and leaves the quick draw.
    touch.tapAt(touch.centreOf(*results->findField("DialogTitleLabe")));
    runFrames(2);
    EXPECT_TRUE(results->isRunning());
    // This point lies outside both boxes. The results are on top and take the first tap alone, so
    // closing the quick draw needs a second one.
    touch.tapAt({20, 20});
    runFrames(30);
    EXPECT_FALSE(results->isRunning());
    EXPECT_TRUE(dialog->isRunning());
    touch.tapAt({20, 20});
    runFrames(30);
    EXPECT_FALSE(dialog->isRunning()) << "a tap beside the quick draw's box closes it";
}

TEST_F(ShopMedalTest, FiftyMedalsScrollInAListWithWhatTheBatchGaveBesidesAndItsGold) {
    std::vector<std::string> fifty;
    for (int i = 0; i < 50; ++i)
        fifty.push_back(kTen[i % 10]);
    // Built straight from a made-up reply, without a request, because only the display is tested.
    // In "3_20000" the part after the underscore is the amount expected in the text below.
    auto results = BaseUi::make<ShopTenMedalDialog>(
        ShopMedalDraw::NormalFifty, ShopMedalDraw::Found::fromReply(found(fifty, "3_20000", 1234567)));
    results->show();
    runFrames(2);
    EXPECT_TRUE(shown(*results, "InfoScrollView"));
    EXPECT_FALSE(shown(*results, "goldTenPanel"));
    auto* scroll = dynamic_cast<engine::ScrollView*>(results->findField("InfoScrollView"));
    ASSERT_NE(scroll, nullptr);
    // One row for each medal: equal medals are not merged, so 50 finds give 50 rows although only
    // five ids differ.
    EXPECT_DOUBLE_EQ(scroll->innerContainerSize().height, 50 * ShopTenMedalDialog::kRowHeight);
    // Rows are counted from 1, and asking for one past the end gives null.
    ASSERT_NE(results->listRow(50), nullptr);
    EXPECT_EQ(results->listRow(51), nullptr);
    EXPECT_GT(results->listRow(1)->position().y, results->listRow(2)->position().y);
    EXPECT_EQ(text(results->findField("goldNumberLable")), "1234567");
    EXPECT_TRUE(shown(*results, "fiftyMedalLable"));
    // Looks for the amount only, so the wording around it may change.
    EXPECT_NE(text(results->findField("fiftyDescLable")).find("x20000"), std::string::npos);
}

TEST_F(ShopMedalTest, WhatTheServerFoundIsShownAsItCame) {
    // An id no table knows leaves its slot empty with a log line; more than ten in a ten go to the list.
    auto unknown = BaseUi::make<ShopTenMedalDialog>(ShopMedalDraw::NormalTen,
                                                    ShopMedalDraw::Found::fromReply(found({"20101", "777"})));
    unknown->show();
    runFrames(1);
    // The known medal in slot 1 must survive the unknown one beside it.
    EXPECT_TRUE(shown(*unknown, "medalName1"));
    EXPECT_FALSE(shown(*unknown, "medalName2"));
    EXPECT_FALSE(shown(*unknown, "medalIconSp2"));
    EXPECT_FALSE(shown(*unknown, "medalName3")) << "slots past the found medals stay empty";
    EXPECT_TRUE(loggedLineWith("777"));
    unknown->close();

    std::vector<std::string> twelve(std::begin(kTen), std::end(kTen));
    twelve.insert(twelve.end(), {"20101", "30101"});
    auto many = BaseUi::make<ShopTenMedalDialog>(ShopMedalDraw::AdvancedTen,
                                                 ShopMedalDraw::Found::fromReply(found(twelve)));
    many->show();
    runFrames(1);
    EXPECT_TRUE(many->showsList());
    EXPECT_NE(many->listRow(12), nullptr);
}

TEST_F(ShopMedalTest, AgainRunsTheSameBatchInPlaceOnceAndKeepsItAtTheLimit) {
    // With 290 held, a batch of fifty would pass 300 but is still sent, since the bag is not full
    // yet.
    account(12, 290, 1);
    auto results = BaseUi::make<ShopTenMedalDialog>(ShopMedalDraw::AdvancedFifty,
                                                    ShopMedalDraw::Found::fromReply(found({"20101"})));
    results->show();
    runFrames(2);
    const std::size_t before = medalRequests().size();
    // Both taps come before any reply, so the second meets a request that is still waiting.
    ASSERT_TRUE(tap(*results, "againButton"));
    ASSERT_TRUE(tap(*results, "againButton"));
    ASSERT_EQ(medalRequests().size(), before + 1) << "the queue drops the second tap";
    EXPECT_EQ(medalRequests().back()["cmd"], "medal.buyadvancedmedal");
    EXPECT_EQ(medalRequests().back()["params"], json({{"spy", 3}}));
    answer(found({"30101", "40101"}, "", 100));
    runFrames(1);
    // Compares the dialog itself and not just its type, so a new dialog with the same medals would
    // fail.
    EXPECT_EQ(top<ShopTenMedalDialog>(), results) << "shown in place";
    EXPECT_EQ(results->found().medals, (std::vector<std::string>{"30101", "40101"}));

    // The batch just shown filled the bag: again is refused and the batch stays.
    account(12, 300, 1);
    // The tap still lands, as the button stays enabled at the limit; the refusal shows as a toast
    // and in the unchanged request count.
    ASSERT_TRUE(tap(*results, "againButton"));
    EXPECT_EQ(medalRequests().size(), before + 1);
    EXPECT_EQ(toasts().back(), "You hold the most medals you may.");
    EXPECT_EQ(results->found().medals, (std::vector<std::string>{"30101", "40101"}));

    // A refusal keeps it too.
    account(12, 10, 1);
    // With 10 held the request does go out; the code 1 in the answer then refuses it, and the
    // medals shown before must stay.
    ASSERT_TRUE(tap(*results, "againButton"));
    answer(json::object(), 1);
    EXPECT_EQ(results->found().medals, (std::vector<std::string>{"30101", "40101"}));
    ASSERT_TRUE(tap(*results, "okButton"));
    runFrames(30);
    EXPECT_FALSE(results->isRunning());
}

TEST_F(ShopMedalTest, ASingleExplorationShowsItsMedalAsARewardAndALateReplyNothing) {
    auto screen = page();
    ASSERT_TRUE(tap(*screen, "selectButton"));
    answer(found({"40101"}));
    runFrames(1);
    auto reward = top<CommonGetRewardDialog>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->type(), 1);
    // The reward string ends in the id that the reply brought.
    EXPECT_EQ(reward->rewards(), "21_1_40101");
    BaseDialog::closeAllDialog();
    runFrames(30);

    ASSERT_TRUE(tap(*screen, "scene4Button"));
    // Removing the page and dropping the last reference held here means the reply finds no page to
    // show its medal on.
    screen->removeFromParent();
    screen.reset();
    answer(found({"40101"}));
    runFrames(1);
    EXPECT_EQ(top<CommonGetRewardDialog>(), nullptr);

    // The normal ten opens at VIP 7, so the VIP 3 from SetUp would leave its button shut.
    account(12, 0, 1);
    auto fresh = quick(1);
    ASSERT_TRUE(tap(*fresh, "tenButton"));
    // Here the test keeps its reference, so the dialog object still exists but no longer runs when
    // the reply comes. That case must open nothing either.
    fresh->close();
    runFrames(30);
    EXPECT_FALSE(fresh->isRunning());
    answer(found({"40101"}));
    runFrames(1);
    EXPECT_EQ(top<ShopTenMedalDialog>(), nullptr);
}

TEST_F(ShopMedalTest, TheSparksCircleTheCurrentSceneAQuarterApart) {
    auto cell = show<ShopMedalCellUi>();
    // The second argument marks the scene as the current one, the state in which the sparks are
    // shown.
    cell->showScene(3, true);
    auto spark = [&](int i) { return cell->findField("Particle_" + std::to_string(i))->position(); };
    // The start points are the middles of the four sides of a 112 by 290 rectangle, with y
    // pointing upwards.
    const engine::Vec2 bottom{56, 0}, left{0, 145}, top{56, 290}, right{112, 145};
    EXPECT_EQ(spark(1), bottom);
    EXPECT_EQ(spark(2), left);
    EXPECT_EQ(spark(3), top);
    EXPECT_EQ(spark(4), right);
    // Each runs anticlockwise and is where the next one started a quarter loop (60 frames) later, on every
    // lap.
    auto* timeline = cell->animation();
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->endFrame(), 240);
    // Positions on the way are interpolated, so half a unit of difference is allowed; the start
    // points above must match exactly.
    auto near = [](engine::Vec2 a, engine::Vec2 b) {
        return std::abs(a.x - b.x) < 0.5 && std::abs(a.y - b.y) < 0.5;
    };
    for (int lap = 0; lap < 3; ++lap) {
        SCOPED_TRACE(lap);
        int frames = 0;
        // Steps before it tests, so a later lap first leaves frame 60 and then comes round to it
        // again. A lap has 240 frames, so 300 steps without a hit end the loop and the assertion
        // below fails instead of the test hanging.
        do {
            runFrames(1);
        } while (timeline->currentFrame() != 60 && ++frames < 300);
        ASSERT_EQ(timeline->currentFrame(), 60);
        EXPECT_TRUE(near(spark(1), right));
        EXPECT_TRUE(near(spark(2), bottom));
        EXPECT_TRUE(near(spark(3), left));
        EXPECT_TRUE(near(spark(4), top));
    }
}

}  // namespace

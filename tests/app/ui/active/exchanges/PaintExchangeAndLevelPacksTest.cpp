// The paint-piece exchange (key order, the theme's pieces and pictures, the exchange button and limit, the
// refusals, the reveal of a paint scheme) and the level-pack carousel (start pair, steps and slides, the
// swipe in the carousel's own space, the purchase button and its refusals).

#include <gtest/gtest.h>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/activelimlevelcfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Storage.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/exchanges/FigureExchangeCellUi.h"
#include "app/ui/active/exchanges/FigureExchangeUi.h"
#include "app/ui/active/shops/LimLevelpacksCellUi.h"
#include "app/ui/active/shops/LimLevelpacksUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace active_test {
namespace {

using nlohmann::json;

// The name a picture path loads under: the shipped pictures are WebP files.
std::string shipped(std::string path) {
    // The last four characters are swapped, so "a/b.png" becomes "a/b.webp"; a path with any other
    // ending comes back unchanged.
    if (path.ends_with(".png")) path.replace(path.size() - 4, 4, ".webp");
    return path;
}

class PaintExchangeTest : public ActiveTest {
  protected:
    // Puts one exchange configuration and a matching activity record in place. The window began an
    // hour before kNow and ends ten minutes after it. `state` is merged over the activity record
    // and `extra` over the configuration, with a key given there replacing the default of the same
    // name, so a test states just what differs.
    void exchange(const json& rewards, const json& state = json::object(),
                  const json& extra = json::object()) {
        json cfg = {{"paintingid", 1}, {"rewards", rewards}};
        cfg.update(extra);
        configs({{"paintexchange", cfg}});
        json record = {{"place", 0}, {"mshow", 1}, {"st", kNow - 3600}, {"et", kNow + 600}};
        record.update(state);
        activity({{"paintexchange", record}});
    }
    static void pieces(const json& held) { fill({{"storage", {{"info", held}}}}); }
    // A row made as the page makes it, alone on the scene (the row before it leaves, since rows overlap).
    std::shared_ptr<BaseUi> row(const std::string& key) {
        // The weak pointer yields a row as long as something still owns it. If the last row is
        // already gone, lock() gives null and there is nothing to take off the scene.
        if (auto before = lastRow_.lock()) before->removeFromParent();
        auto cell =
            engine::ClassRegistry::instance().create<BaseUi>("FigureExchangeCellUi", json::array({key}));
        scene->addChild(cell);
        // The frame runs before the row is handed back, so a test reads its labels and button
        // after a first update.
        runFrames(1);
        lastRow_ = cell;
        return cell;
    }
    // Held weakly so that the fixture never keeps a row alive after the scene and the test have
    // let go of it.
    std::weak_ptr<BaseUi> lastRow_;
};

// The second case shows that the front group goes by the key's text while the order goes by its
// number: "06" is not moved to the front with "7" and "9", yet it sorts as six, between "1" and
// "10".
TEST_F(PaintExchangeTest, KeysSixToNineComeFirstThenTheRestEachByNumber) {
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::string> order;
    } cases[] = {
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"},
         {"6", "7", "8", "9", "1", "2", "3", "4", "5", "10", "11", "12", "13", "14", "15"}},
        {{"10", "06", "7", "1", "9"}, {"7", "9", "1", "06", "10"}},
    };
    for (const auto& c : cases) {
        // A json object keeps its keys in text order, where "10" stands before "2", so the order
        // in which a case lists its keys is lost here and the numeric order must come from
        // sortedKeys.
        json rewards = json::object();
        for (const auto& key : c.keys)
            rewards[key] = {{"need", "1_1_1401"}, {"r", "4_1"}, {"num", -1}};
        EXPECT_EQ(FigureExchangeUi::sortedKeys(rewards), c.order);
    }
}

// Theme 1 begins at piece 1401 and theme 2 at 1406, five further on, so the fifth slots show 1405
// and 1410. The four held counts all differ, which makes a wrong offset show up as a wrong number.
TEST_F(PaintExchangeTest, TheHeaderShowsTheThemesPiecesAndOnlyThemeOneTakesTheSchemesPictures) {
    pieces({{"1401", 3}, {"1405", 7}, {"1406", 11}, {"1410", 2}});
    struct Case {
        int code;
        const char* first;
        const char* firstCount;
        const char* fifthCount;
        bool schemePictures;
    } cases[] = {{1, "1401", "3", "7", true}, {2, "1406", "11", "2", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The theme code goes in as `state`, so it lands in the activity record and not in the
        // configuration.
        exchange({{"1", {{"need", "1_1_1401"}, {"r", "4_1"}, {"num", -1}}}}, {{"code", c.code}});
        auto ui = page("FigureExchangeUi");
        EXPECT_EQ(text(*ui, "itemnum1"), c.firstCount);
        EXPECT_EQ(text(*ui, "itemnum5"), c.fifthCount);
        EXPECT_EQ(ui->field<engine::Sprite>("spriteicon1")->pictureName(),
                  shipped(Storage::getItemIcon(c.first)));
        EXPECT_EQ(ui->field<engine::Sprite>("spritequality3")->pictureName(), shipped(getQualityBg(1, 5)));
        const std::string ship = ui->field<engine::Sprite>("warShipSprite")->pictureName();
        // Comparing the outcome of the equality with the flag checks both directions: theme 1 must
        // show exactly this picture, and theme 2 must show some other one, whichever that is.
        EXPECT_EQ(ship == "ccs/BigImages/ship_main/4_rb_zl_fsec_zhu.webp", c.schemePictures) << ship;
        const std::string head = ui->field<engine::Sprite>("prostituteSprite")->pictureName();
        EXPECT_EQ(head == "ccs/BigImages/userHead/userHead_img_meizi01.webp", c.schemePictures) << head;
        EXPECT_EQ(ui->field<engine::Label>("alltimeLable")->textColor(), (engine::Color4B{0, 132, 255, 255}))
            << "ten minutes left and still blue";
        ASSERT_TRUE(tap(*ui, "spriteButton1"));
        EXPECT_NE(BaseDialog::getDialogForName("CommonMsgBoxDialog"), nullptr);
        ui->removeFromParent();
        runFrames(1);
    }
}

// A need is written type_count_id, so "1_0_1401" asks for none of piece 1401. Row 1 therefore
// depends on piece 1402 alone, although no count for 1401 is given here.
TEST_F(PaintExchangeTest, TheButtonFollowsTheHeldPiecesAndAZeroNeedIsAlwaysMet) {
    exchange(
        {{"1", {{"need", "1_0_1401|1_1_1402"}, {"r", "4_1"}, {"num", -1}}},
         {"2",
          {{"need", "1_1_1401|1_1_1402|1_1_1403|1_1_1404|1_1_1405|1_1_1406"}, {"r", "4_1"}, {"num", -1}}}});
    pieces({{"1402", 0}});
    auto zero = row("1");
    EXPECT_EQ(text(*zero, "itemNum1"), "X0");
    EXPECT_TRUE(zero->field("plus1")->isVisible());
    EXPECT_FALSE(zero->field("plus2")->isVisible());
    EXPECT_FALSE(zero->field("spriteIcon3")->isVisible());
    EXPECT_TRUE(zero->field("needBgImage")->isVisible());
    EXPECT_FALSE(enabled(*zero, "getButton"));
    // The storage changes under a row that is already on the scene. One frame must be enough for
    // the button to follow, in both directions, without the row being made again.
    pieces({{"1402", 1}});
    runFrames(1);
    EXPECT_TRUE(enabled(*zero, "getButton"));
    pieces({{"1402", 0}});
    runFrames(1);
    EXPECT_FALSE(enabled(*zero, "getButton")) << "fell below the need";

    auto six = row("2");
    // Five of the six needs are met here and the missing one is the need without a slot, so a
    // check that ran over the visible slots would wrongly enable the button.
    pieces({{"1401", 1}, {"1402", 1}, {"1403", 1}, {"1404", 1}, {"1405", 1}});
    runFrames(1);
    EXPECT_FALSE(enabled(*six, "getButton")) << "the sixth need has no slot but still counts";
    pieces({{"1401", 1}, {"1402", 1}, {"1403", 1}, {"1404", 1}, {"1405", 1}, {"1406", 1}});
    runFrames(1);
    EXPECT_TRUE(enabled(*six, "getButton"));
    EXPECT_TRUE(six->field("plus4")->isVisible());
}

TEST_F(PaintExchangeTest, AUsedUpOfferStaysEnabledButIsRefusedWithoutARequest) {
    pieces({{"1401", 5}});
    // `num` is the limit and `hadget` holds the uses so far under the offer's key: offer 4 has 30
    // - 30 = 0 left and offer 9 has 30 - 2 = 28. Offer 7 has -1, meaning no limit, and shows a
    // different title text.
    exchange({{"4", {{"need", "1_2_1401"}, {"r", "4_1"}, {"num", 30}}},
              {"7", {{"need", "1_2_1401"}, {"r", "4_1"}, {"num", -1}}},
              {"9", {{"need", "1_9_1401"}, {"r", "4_1"}, {"num", 30}}}},
             {{"hadget", {{"4", 30}, {"9", 2}}}});
    auto used = row("4");
    EXPECT_EQ(text(*used, "acctitle1"), getlocal("treasureCell_need2", {0}));
    // Five pieces cover the need of two, and the button's state looks at the pieces alone. The
    // used-up limit is found at the press, which answers with a toast.
    EXPECT_TRUE(enabled(*used, "getButton"));
    ASSERT_TRUE(tap(*used, "getButton"));
    EXPECT_EQ(newestToast(), getlocal("error_arena_buyTime_notEnough"));

    auto tooFew = row("9");
    EXPECT_EQ(text(*tooFew, "acctitle1"), getlocal("treasureCell_need2", {28}));
    // Offer 9 asks for nine pieces and five are held, so its button would be disabled. Enabling it
    // by hand lets the tap reach the press handler, which has to check the pieces again for
    // itself.
    tooFew->field<engine::Button>("getButton")->setEnabled(true);
    ASSERT_TRUE(tap(*tooFew, "getButton"));
    EXPECT_EQ(newestToast(), getlocal("treasure_erro"));
    EXPECT_TRUE(sent("limactive.getpaintexchange").empty());

    auto endless = row("7");
    EXPECT_EQ(text(*endless, "acctitle1"), getlocal("treasureCell_need1"));
    ASSERT_TRUE(tap(*endless, "getButton"));
    const auto exchanges = sent("limactive.getpaintexchange");
    // Exactly one request after three presses shows that the two refusals sent nothing. Its mark
    // is the offer's key as text, not as a number.
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0]["params"], (json{{"mark", "7"}}));
}

TEST_F(PaintExchangeTest, ASchemeRewardOpensTheRevealAndAnyOtherThePopupThenTheSuccessToast) {
    json revealed;
    // This creator records the arguments and returns null, so the test can see what the reveal was
    // asked to show without a real page being built.
    engine::ClassRegistry::instance().add<BaseUi>("PaintingObtain", [&revealed](const json& args) {
        revealed = args;
        return std::shared_ptr<BaseUi>();
    });
    pieces({{"1401", 5}});
    // The first reward mixes a scheme, type 28, with gems. The scheme decides the path: its id,
    // the third part of the record, goes to the reveal as text, and the common reward popup must
    // stay closed. That absence is checked before row 2 opens the popup.
    exchange({{"1", {{"need", "1_1_1401"}, {"r", "28_1_1010001|4_5"}, {"num", -1}}},
              {"2", {{"need", "1_1_1401"}, {"r", "4_5"}, {"num", -1}}}});
    auto scheme = row("1");
    ASSERT_TRUE(tap(*scheme, "getButton"));
    answer();
    EXPECT_EQ(revealed, json::array({"1010001"}));
    EXPECT_EQ(BaseDialog::getDialogForName("CommonRewardNewUi"), nullptr);
    EXPECT_EQ(newestToast(), getlocal("paper_exchange_success"));

    auto gems = row("2");
    ASSERT_TRUE(tap(*gems, "getButton"));
    // A second argument of 1 makes the reply a failure. The row must still accept the next press,
    // which then succeeds.
    answer({}, 1);
    EXPECT_EQ(newestToast(), getlocal("paper_exchange_fail"));
    ASSERT_TRUE(tap(*gems, "getButton"));
    answer();
    EXPECT_NE(BaseDialog::getDialogForName("CommonRewardNewUi"), nullptr);
    EXPECT_EQ(newestToast(), getlocal("paper_exchange_success"));
}

class LevelPacksTest : public ActiveTest {
  protected:
    // The base set-up runs first because packs() works through the fixture it prepares. Each test
    // then begins with an open window and an empty purchase map.
    void SetUp() override {
        ActiveTest::SetUp();
        packs(json::object());
    }
    // `bought` maps a pack's number, as text, to its purchase mark. Since `extra` is merged last
    // it can replace even that map, which is how a test sets "buy" to null.
    void packs(const json& bought, const json& extra = json::object()) {
        json record = {{"place", 0}, {"mshow", 1}, {"st", kNow - 3600}, {"et", kNow + 600}, {"buy", bought}};
        record.update(extra);
        activity({{"limlevel", record}});
    }
    static void player(long long level, long long gems = 100000) {
        fill({{"user", {{"level", level}, {"gem", gems}}}});
    }
    // The level is set before the page is made, because the pack at which the carousel opens is
    // worked out from it. The result is null if the page is not a LimLevelpacksUi.
    std::shared_ptr<LimLevelpacksUi> carousel(long long level) {
        player(level);
        return std::dynamic_pointer_cast<LimLevelpacksUi>(page("LimLevelpacksUi"));
    }
    // Lists the visible packs by slot number, not from left to right. The three cells change
    // places as the carousel moves, so 6, 7, 5 can mean that pack 5 is entering on the left.
    static std::vector<long long> shown(const LimLevelpacksUi& ui) {
        std::vector<long long> ids;
        for (int slot = 0; slot < 3; ++slot)
            if (ui.cell(slot)->isVisible()) ids.push_back(ui.cell(slot)->limLevelID());
        return ids;
    }
    engine::Vec2 carouselCentre(LimLevelpacksUi& ui) { return touch.centreOf(*ui.field("ListViewPanel")); }
};

TEST_F(LevelPacksTest, TheCarouselOpensAtTheHighestPackReached) {
    // Level 9 is below the first pack and still gives 1. At the other end the index stops at 6 of
    // 7 packs: two are shown side by side, so starting at 6 already brings the last one into view.
    const std::pair<long long, long long> cases[] = {{9, 1}, {10, 1}, {15, 2}, {22, 3}, {35, 6}, {40, 6}};
    for (const auto& [level, index] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(LimLevelpacksUi::levelNumber(activelimlevelcfg::packs(), 7, level), index);
    }
    auto low = carousel(9);
    EXPECT_EQ(shown(*low), (std::vector<long long>{1, 2}));
    EXPECT_FALSE(low->field("leftButton")->isVisible());
    EXPECT_TRUE(low->field("rightButton")->isVisible());
    EXPECT_FALSE(enabled(*low->cell(0), "purchaseButton"));
    EXPECT_EQ(title(*low->cell(0), "purchaseButton"), getlocal("buy"));
}

TEST_F(LevelPacksTest, StepsSlideHalfTheViewAndArePausedWhileASlideRuns) {
    auto ui = carousel(40);
    EXPECT_FALSE(ui->field("rightButton")->isVisible());
    ASSERT_TRUE(tap(*ui, "leftButton"));
    EXPECT_EQ(ui->index(), 5);
    EXPECT_EQ(shown(*ui), (std::vector<long long>{6, 7, 5})) << "the entering pack shows at once";
    runFrames(1);
    EXPECT_TRUE(ui->field("rightButton")->isVisible()) << "the arrows follow the press";
    ASSERT_TRUE(tap(*ui, "leftButton"));
    EXPECT_EQ(ui->index(), 5) << "a press during the slide is ignored";
    // The extra 0.05 s carries the clock past the end of the slide, so the positions read next are
    // the final ones: pack 5 at 0 and pack 6 half a view further on, at 270.
    runFor(LimLevelpacksUi::kSlideSeconds + 0.05);
    EXPECT_FALSE(ui->sliding());
    EXPECT_EQ(ui->cell(2)->position().x, 0);
    EXPECT_EQ(ui->cell(0)->position().x, 270);
    EXPECT_FALSE(ui->cell(1)->isVisible()) << "the cell that left is parked";

    ASSERT_TRUE(tap(*ui, "rightButton"));
    EXPECT_EQ(ui->cell(1)->limLevelID(), 7) << "next after previous brings the right pack in";
    runFor(LimLevelpacksUi::kSlideSeconds + 0.05);
    EXPECT_EQ(ui->index(), 6);
    EXPECT_EQ(shown(*ui), (std::vector<long long>{6, 7}));
    ASSERT_FALSE(ui->field("rightButton")->isVisible());
    ui->fastTick(0);
    EXPECT_EQ(ui->index(), 6);

    auto first = carousel(10);
    ASSERT_FALSE(first->field("leftButton")->isVisible());
}

TEST_F(LevelPacksTest, ASwipeOfMoreThanTwentyStepsInTheCarouselsOwnSpace) {
    auto ui = carousel(22);
    // The hub places its pages at an offset: the swipe follows the carousel where it is drawn, though its
    // centre now lies right of where the carousel stands in the page's own coordinates.
    ui->setPosition(280, -40);
    runFrames(1);
    // Taken after the page has moved and a frame has run; a centre from before the move would put
    // the finger where the carousel no longer is.
    const engine::Vec2 centre = carouselCentre(*ui);
    touch.drag(centre, {centre.x - 20, centre.y}, 4);
    EXPECT_EQ(ui->index(), 3) << "exactly 20 across does nothing";
    // A swipe to the left goes on to the next pack and one to the right goes back. The limit is
    // strict: 20 does nothing and 21 steps.
    touch.drag(centre, {centre.x - 21, centre.y}, 4);
    EXPECT_EQ(ui->index(), 4);
    touch.drag(centre, {centre.x + 30, centre.y}, 4);
    EXPECT_EQ(ui->index(), 4) << "a swipe during the slide is ignored";
    runFor(LimLevelpacksUi::kSlideSeconds + 0.05);
    touch.drag(centre, {centre.x + 30, centre.y}, 4);
    EXPECT_EQ(ui->index(), 3);
    // The slide has to end first, or the swipes below would be ignored because of the slide and
    // would prove nothing about where they start.
    runFor(LimLevelpacksUi::kSlideSeconds + 0.05);

    auto* panel = ui->field("ListViewPanel");
    // The page lowered until a point well inside the carousel lies in the screen's bottom strip.
    ui->setPosition(0, 60 - panel->convertToWorldSpace({270, 200}).y);
    runFrames(1);
    const engine::Vec2 bottom = panel->convertToWorldSpace({270, 200});
    // These two checks make sure the point really is on the screen and inside the strip. The swipe
    // of 100 is far over the limit, so the strip alone can be what refuses it.
    ASSERT_GT(bottom.y, 0);
    ASSERT_LT(bottom.y, LimLevelpacksUi::kBottomStrip);
    touch.drag(bottom, {bottom.x - 100, bottom.y}, 4);
    EXPECT_EQ(ui->index(), 3) << "a touch in the bottom strip never steps";
    ui->setPosition(0, 0);
    runFrames(1);
    const engine::Vec2 outside = panel->convertToWorldSpace({270, 500});
    touch.drag(outside, {outside.x - 100, outside.y}, 4);
    EXPECT_EQ(ui->index(), 3) << "a touch above the carousel never steps";
}

TEST_F(LevelPacksTest, APackShowsItsGiftLevelAndPricesAndTheButtonFollowsLevelAndMark) {
    auto ui = carousel(15);
    auto* cell = ui->cell(0);
    ASSERT_EQ(cell->limLevelID(), 2);
    EXPECT_EQ(text(*cell, "originalPriceNum"), "450");
    EXPECT_EQ(text(*cell, "presentPriceNum"), "168");
    auto* line = cell->field("redBarSprite");
    // The stretched width of the line is its own width times its scale, and it must be 10 wider
    // than the old price it crosses out.
    EXPECT_DOUBLE_EQ(line->contentSize().width * line->scaleX(),
                     cell->field("originalPriceNum")->contentSize().width + 10);
    EXPECT_NE(cell->field("levelPackTitleImage")->getChildByName("levelPackTitleRich"), nullptr);
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(cell->field("commonItemCell" + std::to_string(slot) + "Panel")->children().size(), 1u);

    // The mark may arrive as a number or as text, and both forms of zero mean not bought; a test
    // for the mere presence of the entry would fail on them.
    const std::pair<json, bool> marks[] = {{0, false}, {"0", false}, {1, true}, {"1", true}};
    for (const auto& [mark, bought] : marks) {
        SCOPED_TRACE(mark.dump());
        packs({{"2", mark}});
        runFrames(1);
        EXPECT_EQ(enabled(*cell, "purchaseButton"), !bought);
        EXPECT_EQ(title(*cell, "purchaseButton"), getlocal(bought ? "limlevel_Already_buy" : "buy"));
    }
    packs(json::object(), {{"buy", nullptr}});
    runFrames(1);
    EXPECT_TRUE(enabled(*cell, "purchaseButton")) << "no purchase map: nothing bought";
    EXPECT_FALSE(enabled(*ui->cell(1), "purchaseButton")) << "pack 3 needs level 20";
}

TEST_F(LevelPacksTest, APurchaseIsRefusedForLevelGemsOrABoughtPackElseSendsTheNumber) {
    auto ui = carousel(15);
    auto* cell = ui->cell(0);
    // Pack 2 costs 168, so 100 gems are too few, yet level 15 is enough for it and the button
    // stays enabled. The shortage is told at the press.
    player(15, 100);
    runFrames(1);
    EXPECT_TRUE(enabled(*cell, "purchaseButton")) << "gems play no part in the state";
    ASSERT_TRUE(tap(*cell, "purchaseButton"));
    EXPECT_EQ(newestToast(), getlocal("limlevel_Diamond_problem"));
    // Pack 3 needs level 20, so its button is disabled at level 15. It is enabled by hand to show
    // that the press checks the level too.
    ui->cell(1)->field<engine::Button>("purchaseButton")->setEnabled(true);
    ASSERT_TRUE(tap(*ui->cell(1), "purchaseButton"));
    EXPECT_EQ(newestToast(), getlocal("limlevel_Insufficient_grade"));
    EXPECT_TRUE(sent("limactive.buylimlevelgift").empty());

    player(15, 1000);
    ASSERT_TRUE(tap(*cell, "purchaseButton"));
    const auto buys = sent("limactive.buylimlevelgift");
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]["params"], (json{{"giftid", 2}}));
    answer({}, 1);
    EXPECT_EQ(newestToast(), getlocal("limlevel_Purchase_failure"));
    ASSERT_TRUE(tap(*cell, "purchaseButton"));
    answer();
    EXPECT_EQ(newestToast(), getlocal("limlevel_Purchase_success"));

    // The press must refuse a marked pack even when its button has been enabled by hand. The toast
    // uses the same text as a bought pack's button.
    packs({{"2", "1"}});
    cell->field<engine::Button>("purchaseButton")->setEnabled(true);
    ASSERT_TRUE(tap(*cell, "purchaseButton"));
    EXPECT_EQ(newestToast(), getlocal("limlevel_Already_buy"));
}

TEST_F(LevelPacksTest, ACellDrawsNothingOutsideThePacksAndAShortGiftLeavesSlotsEmpty) {
    // `set` is a copy, so the shortened gift takes effect once the whole entry is written back to
    // the store, before the cell is made.
    json set = GameConfigStore::instance().table("activelimlevelcfg").get("1");
    set["reward"]["3"]["gift"] = "4_10|3_500";
    GameConfigStore::instance().set("activelimlevelcfg", "1", set);
    auto cell = BaseUi::make<LimLevelpacksCellUi>();
    scene->addChild(cell);
    // There are seven packs, so 8 names none. The cell must draw nothing for it and still draw
    // normally when it is given pack 3 afterwards.
    cell->setLimLevelID(8);
    runFrames(1);
    EXPECT_EQ(cell->field("commonItemCell1Panel")->children().size(), 0u);
    EXPECT_EQ(cell->field("levelPackTitleImage")->getChildByName("levelPackTitleRich"), nullptr);
    cell->setLimLevelID(3);
    runFrames(1);
    // The gift now has two rewards, which fill the slots from the first on and leave the last two
    // without a child.
    const std::size_t filled[] = {1, 1, 0, 0};
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(cell->field("commonItemCell" + std::to_string(slot) + "Panel")->children().size(),
                  filled[slot - 1]);
}

}  // namespace
}  // namespace active_test

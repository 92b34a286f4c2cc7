// The ship-draw page and the ten-ship result's cells and light: each card's own strip, the cards' taps,
// the free draws and their badges over time, the slide-in, the cell's fill, lock and details, and the
// light kept out of its box.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/resCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/network/base.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/shop/ShopBuildShipUi.h"
#include "app/ui/shop/ShopChoiceDrawUi.h"
#include "app/ui/shop/ShopDrawKind.h"
#include "app/ui/shop/ShopDrawTenUi.h"
#include "app/ui/shop/ShopTankCellUi.h"
#include "app/ui/shop/ShopUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;

// Every stamp in these tests is set relative to this fixed second count, so the cool-down results
// do not depend on the machine's clock.
constexpr long long kNow = 1'800'000'000;
constexpr long long kDay = 86400;

// The cast yields null for a null node as well as for a node of another type. Both come back as
// the placeholder text, so a text comparison fails with a readable message instead of crashing.
std::string text(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label ? label->string() : std::string("<no label>");
}

class ShopUiTest : public camp_test::CampTest {
  protected:
    // The held counts reappear as "Owned 12" on card 1 and "Owned 3" on card 3, while cards 2 and
    // 4 have no entry and show 0. The stamps put kind 2 exactly at the end of its one-day
    // cool-down, hence "Free", and leave kind 3 with one of its three days to go, hence "X1".
    void SetUp() override {
        CampTest::SetUp();
        json data = camp_test::fleet();
        data["storage"]["info"] = {{"1006", 12}, {"1008", 3}};
        data["paper"]["sinfo"] = {{"pt2", kNow - kDay}, {"pt3", kNow - 2 * kDay}};
        fill(data);
        base().setServerTime(kNow);
        setNextUserLeadHandler([this] { ++leadSteps; });
    }
    // The single frame after showing lets the page update once before a test reads its nodes.
    std::shared_ptr<ShopUi> page() {
        auto shown = show<ShopUi>();
        runFrames(1);
        return shown;
    }
    // Looks the dialog up by name and gives null when none is open or it has another type, so
    // callers assert on the result before using it.
    static std::shared_ptr<ShopChoiceDrawUi> choice() {
        return std::dynamic_pointer_cast<ShopChoiceDrawUi>(BaseDialog::getDialogForName("ShopChoiceDrawUi"));
    }
    // Counts calls of the guide handler installed in SetUp. Tests reset it before an action to see
    // what that action alone caused.
    int leadSteps = 0;
};

// The four strips use the same node names, so a node has to be looked up by card number and name
// together.
TEST_F(ShopUiTest, EachCardFillsItsOwnStripThoughThePagesFieldsNameCardFours) {
    auto screen = page();
    struct Card {
        int card;
        const char* cost;
        const char* held;
    };
    for (const Card& c : {Card{1, "X1", "Owned 12"}, Card{2, "Free", "Owned 0"}, Card{3, "X1", "Owned 3"},
                          Card{4, "X1", "Owned 0"}}) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(text(screen->stripNode(c.card, "label1")), ShopDrawKind(c.card).qualityText("1~4"));
        EXPECT_EQ(text(screen->stripNode(c.card, "label4")), c.cost);
        EXPECT_EQ(text(screen->stripNode(c.card, "label5")), c.held);
        EXPECT_FALSE(screen->stripNode(c.card, "labelSprite")->isVisible());
        auto* token = dynamic_cast<engine::Sprite*>(screen->stripNode(c.card, "itemSprite"));
        // A fatal check, because the pointer is dereferenced on the next line.
        ASSERT_NE(token, nullptr);
        EXPECT_EQ(token->pictureName(), resCfg::pngOrJpg2Webp(ShopDrawKind(c.card).itemIcon()));
        auto* picture = dynamic_cast<engine::Sprite*>(screen->findField("bgSprite" + std::to_string(c.card)));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pictureName(), resCfg::pngOrJpg2Webp(ShopUi::cardPicture(c.card)));
    }
    // The loop compares each picture with cardPicture itself, so this literal pins down what that
    // function returns for one card.
    EXPECT_EQ(ShopUi::cardPicture(1), "languageRes/en/shop/mall_img_chujitegong_1.png");
    // A plain lookup by name lands on card 4's node, which is why the other cards can only be
    // reached through stripNode.
    EXPECT_EQ(screen->findField("label5"), screen->stripNode(4, "label5"));

    // A new count shows without reopening.
    fill({{"storage", {{"info", {{"1006", 2}, {"1009", 5}}}}}});
    runFrames(1);
    // Card 1 follows item 1006, down from 12 to 2, and card 4 follows item 1009, which had no
    // entry before.
    EXPECT_EQ(text(screen->stripNode(1, "label5")), "Owned 2");
    EXPECT_EQ(text(screen->stripNode(4, "label5")), "Owned 5");
}

// Calls each handler directly through a member pointer, then checks which kind the dialog opened
// with and whether the guide moved on.
TEST_F(ShopUiTest, TheCardsOpenTheirKindsChoiceAndTheGuideButtonActsAsCardTwo) {
    auto screen = page();
    struct Case {
        const char* button;
        void (ShopUi::*click)();
        int kind;
        int leadSteps;
    };
    for (const Case& c :
         {Case{"Button1", &ShopUi::Button1Click, 1, 0}, Case{"Button2", &ShopUi::Button2Click, 2, 0},
          Case{"Button3", &ShopUi::Button3Click, 3, 0}, Case{"Button4", &ShopUi::Button4Click, 4, 0},
          Case{"shopleadButton", &ShopUi::shopleadButtonClick, 2, 1},
          Case{"shop3Button", &ShopUi::shop3ButtonClick, 3, 0}}) {
        SCOPED_TRACE(c.button);
        leadSteps = 0;
        ((*screen).*c.click)();
        runFrames(1);
        ASSERT_NE(choice(), nullptr);
        EXPECT_EQ(choice()->drawKind(), c.kind);
        EXPECT_EQ(leadSteps, c.leadSteps);
        // Without closing here, the next case could find this dialog by name and pass or fail on
        // the wrong one.
        BaseDialog::closeAllDialog();
        runFrames(30);
    }
    // A touch on card 2 where the guide button lies reaches it, without the guide too.
    runFrames(70);
    leadSteps = 0;
    touch.tapAt(touch.centreOf(*screen->findField("shopleadButton")));
    runFrames(1);
    ASSERT_NE(choice(), nullptr);
    EXPECT_EQ(choice()->drawKind(), 2);
    // Button2 opens kind 2 as well, but without a lead step, so the count of one proves that the
    // guide button took the touch.
    EXPECT_EQ(leadSteps, 1);
}

TEST_F(ShopUiTest, FreeDrawsShowAndTheirBadgesComeBackWhenTheCoolDownEnds) {
    // Zero stamps lie far more than three days before kNow, so both free draws are available when
    // the page opens.
    fill({{"paper", {{"sinfo", {{"pt2", 0}, {"pt3", 0}}}}}});
    auto screen = page();
    EXPECT_EQ(text(screen->stripNode(2, "label4")), "Free");
    EXPECT_EQ(text(screen->stripNode(3, "label4")), "Free");
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_COST2PANEL"));
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_COST3PANEL"));

    // Both free draws taken now: back after a day for kind 2 and three days for kind 3.
    fill({{"paper", {{"sinfo", {{"pt2", kNow}, {"pt3", kNow}}}}}});
    runFrames(1);
    EXPECT_EQ(text(screen->stripNode(2, "label4")), "X1");
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_COST2PANEL"));
    // The badges wait on the scheduler; the page reads the server's clock.
    long long passed = 0;
    // Takes an offset from kNow, not a step, and gives the scheduler only the difference: after
    // at(kDay - 10), at(kDay + 10) advances it by 20 seconds. Offsets must therefore rise from
    // call to call. The frame comes last so the page sees the new server time.
    auto at = [this, &passed](long long secondsAfter) {
        engine::Director::instance().scheduler().update(static_cast<double>(secondsAfter - passed));
        passed = secondsAfter;
        base().setServerTime(kNow + secondsAfter);
        runFrames(1);
    };
    at(kDay - 10);
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_COST2PANEL"));
    EXPECT_EQ(text(screen->stripNode(2, "label4")), "X1");
    at(kDay + 10);
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_COST2PANEL"));
    EXPECT_EQ(text(screen->stripNode(2, "label4")), "Free");
    // One day and ten seconds in, kind 2 is back but kind 3 has almost two days left, so the two
    // cool-downs run apart.
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_COST3PANEL"));
    EXPECT_EQ(text(screen->stripNode(3, "label4")), "X1");
    at(3 * kDay - 10);
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_COST3PANEL"));
    at(3 * kDay + 10);
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_COST3PANEL"));
    EXPECT_EQ(text(screen->stripNode(3, "label4")), "Free");
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_COST3PANEL"));
}

// A negative x means the card is still left of its resting place at 165. The test samples early,
// after the slide, and much later.
TEST_F(ShopUiTest, TheCardsSlideInOnceAndRestEachTimeTheTabShows) {
    auto screen = page();
    auto* card1 = screen->findField("spritePanel1");
    auto* card2 = screen->findField("spritePanel2");
    runFrames(5);
    EXPECT_LT(card1->position().x, 0) << "still outside at the start";
    runFrames(80);
    const engine::Vec2 rest1 = card1->position();
    const engine::Vec2 rest2 = card2->position();
    EXPECT_DOUBLE_EQ(rest1.x, 165);
    EXPECT_DOUBLE_EQ(rest1.y, 625 + 24);
    EXPECT_DOUBLE_EQ(rest2.y, 625 - 30);
    runFrames(200);
    EXPECT_EQ(card1->position(), rest1) << "no loop: the cards rest";

    // Here the draw page sits as a cell inside the build page, and onTabShow on the outer page has
    // to reach it.
    auto build = show<ShopBuildShipUi>();
    auto* panel = dynamic_cast<ShopUi*>(find(*build, "allCells.1"));
    ASSERT_NE(panel, nullptr);
    runFrames(100);
    auto* card = panel->findField("spritePanel1");
    EXPECT_DOUBLE_EQ(card->position().x, 165);
    build->onTabShow();
    runFrames(5);
    EXPECT_LT(card->position().x, 0) << "shown again: the slide-in replays";
    runFrames(80);
    EXPECT_DOUBLE_EQ(card->position().x, 165);
}

TEST_F(ShopUiTest, TheCellShowsTheShipLockedUntilOwnedAndItsPictureOpensTheDetails) {
    std::vector<json> opened;
    // Replaces the details dialog with a factory that records its arguments and returns a plain
    // dialog, so the test can check what the cell passes on.
    engine::ClassRegistry::instance().add<BaseUi>("CampTankDetailDialog", [&opened](const json& args) {
        opened.push_back(args);
        return BaseUi::make<BaseDialog>(BaseUi::uiPath("shop", "ShopBuyUi"));
    });
    auto cell = show<ShopTankCellUi>();
    const auto owned = ShopDrawResult::fromRewards("26_1_10100");
    const auto notOwned = ShopDrawResult::fromRewards("26_1_10200");
    ASSERT_EQ(owned.size(), 1u);
    // The unowned ship goes in first, so the same cell must also take its lock away when an owned
    // ship follows.
    cell->setShipData(notOwned.front());
    EXPECT_EQ(text(cell->findField("shipLabel")), notOwned.front().name);
    EXPECT_TRUE(cell->findField("lockPanel")->isVisible());
    EXPECT_FALSE(cell->findField("paintIconSprite")->isVisible());
    EXPECT_TRUE(cell->findField("shiptypeSp")->isVisible());
    cell->setShipData(owned.front());
    EXPECT_FALSE(cell->findField("lockPanel")->isVisible());

    touch.tapAt(touch.centreOf(*cell->findField("shipLabel")));
    runFrames(1);
    EXPECT_TRUE(opened.empty()) << "the name is no button";
    touch.tapAt(touch.centreOf(*cell->findField("tankSprite")));
    runFrames(1);
    ASSERT_EQ(opened.size(), 1u);
    // The fourth argument is the tank type of the ship set last, 10100 and not 10200.
    EXPECT_EQ(opened[0], json::parse(R"([null, "", 2, "10100", "type"])"));
}

TEST_F(ShopUiTest, TheTenShipResultFillsItsCellsAndKeepsTheLightsCanvasOutOfTheBox) {
    // Entries are separated by a bar and fill the cells in order: the first gives cell 1 tank type
    // 10100, the second gives cell 2 paper id 1.
    auto result = BaseUi::make<ShopDrawTenUi>(6, ShopDrawResult::fromRewards("26_1_10100|6_1_1|26_1_30100"));
    scene->addChild(result);
    runFrames(1);
    auto* first = dynamic_cast<ShopTankCellUi*>(result->findField("shipCell1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ship().tankType, "10100");
    auto* second = dynamic_cast<ShopTankCellUi*>(result->findField("shipCell2"));
    EXPECT_EQ(second->ship().paperId, "1");
    EXPECT_FALSE(text(second->findField("shipLabel")).empty());

    auto* light = dynamic_cast<BaseUi*>(result->findField("shopParticleUi"));
    ASSERT_NE(light, nullptr);
    auto* canvas = light->findField("rootPanel");
    auto* box = result->findField("actPanel");
    // Canvas and box have different parents, so their opposite corners are converted to world
    // space before they are compared.
    const engine::Vec2 a = canvas->convertToWorldSpace({0, 0});
    const engine::Vec2 b =
        canvas->convertToWorldSpace({canvas->contentSize().width, canvas->contentSize().height});
    const engine::Vec2 c = box->convertToWorldSpace({0, 0});
    const engine::Vec2 d = box->convertToWorldSpace({box->contentSize().width, box->contentSize().height});
    // Rectangles overlap only if their ranges cross on both axes. The comparisons are strict, so a
    // canvas spanning x 0 to 100 beside a box starting at 100 merely touches it and passes.
    const bool overlaps = a.x < d.x && c.x < b.x && a.y < d.y && c.y < b.y;
    EXPECT_FALSE(overlaps);
    EXPECT_NE(light->findField("Particle_3_3"), nullptr);
}

}  // namespace

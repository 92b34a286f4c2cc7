// The first guide through the real store over the real overlay: the top bar's store button, card 2 of the
// ship-draw page, the free draw of the choice and the close that leaves the result and the store.

#include <gtest/gtest.h>

#include "LeadTestSupport.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/models/ModelCenter.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/shop/ShopChoiceDrawUi.h"
#include "app/ui/shop/ShopDrawUi.h"
#include "app/ui/shop/ShopNewUiDialog.h"
#include "engine/ui/Button.h"

namespace {

using lead_test::LeadTest;
using nlohmann::json;

constexpr long long kNow = 1'800'000'000;

class StoreGuideTest : public LeadTest {
  protected:
    void SetUp() override {
        LeadTest::SetUp();
        wzCfg().load("en");
        commonCfg::load("en");
        base().setServerTime(kNow);
        // A new player: never drew, so kind 2's free draw is due.
        ModelCenter::instance().fill(
            {{"user", {{"uid", 7}, {"level", 1}, {"gem", 0}, {"gold", 1000}, {"tutorial", 0}}},
             {"storage", {{"info", json::object()}}},
             {"paper", {{"info", json::object()}, {"sinfo", {{"pt2", 0}, {"pt3", 0}}}}}});
        // The main screen's top bar as far as the guide's second row looks: its store button.
        auto mainUi = std::make_shared<engine::Node>();
        mainUi->setName("MainUi");
        mainUi->setTag(MainScene::kMainUiTag);
        scene->addChild(mainUi);
        auto topBar = std::make_shared<engine::Node>();
        topBar->setName("mainUiFeelingTopBtnUi");
        mainUi->addChild(topBar);
        shop = engine::Button::create("ccs/UiImages/image9/common_btn_blue_0.png");
        shop->setScale9Enabled(true);
        shop->setContentSize({80, 60});
        shop->setName("shopButton");
        shop->setPosition({560, 900});
        shop->addClickEventListener([](engine::Widget&) {
            SceneDialogs::open("ShopNewUiDialog");
            setNextUserLead();
        });
        topBar->addChild(shop);
    }

    std::shared_ptr<engine::Button> shop;
};

TEST_F(StoreGuideTest, GuideOneMakesTheFirstFreeDrawOnCardTwoAndLeavesTheStore) {
    auto lead = addOverlay();
    lead->setLeadId(1);
    ASSERT_EQ(lead->Index, 2);
    ASSERT_GT(presentWithin(*lead), 0);
    touch.tapAt(touch.centreOf(*shop));
    runFrames(1);
    ASSERT_NE(BaseDialog::getDialogForName("ShopNewUiDialog"), nullptr);
    EXPECT_EQ(lead->Index, 3);

    // Step 3 lays out within a second of the store, over card 2's guide button.
    const double took = presentWithin(*lead, 1.5);
    ASSERT_GT(took, 0);
    EXPECT_LE(took, 1.1);
    const double centre = engine::Director::instance().winSize().width / 2;
    EXPECT_NEAR(lead->touchRect.origin.x, centre + 35, 1e-6);
    // The hand starts 100 right of the centre and, as a right-hand target's, moves left of it by half the
    // button and 0.7 of its own width.
    const double hand = lead->handSp->contentSize().width;
    EXPECT_NEAR(lead->handSp->position().x, centre + 100 - 285.0 / 2 - 0.7 * hand, 1e-6);
    touch.tapAt(lead->touchRect.origin +
                engine::Vec2{lead->touchRect.size.width / 2, lead->touchRect.size.height / 2});
    runFrames(1);
    auto choice =
        std::dynamic_pointer_cast<ShopChoiceDrawUi>(BaseDialog::getDialogForName("ShopChoiceDrawUi"));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->drawKind(), 2);
    EXPECT_EQ(lead->Index, 4);

    // Step 4: the one-draw choice, the free draw of kind 2; the choice closes as the result comes up.
    ASSERT_GT(presentWithin(*lead), 0);
    touch.tapAt(lead->touchRect.origin +
                engine::Vec2{lead->touchRect.size.width / 2, lead->touchRect.size.height / 2});
    runFrames(1);
    const auto draws = sent("paper.buypaper");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]["params"], json({{"spy", 2}, {"free", 1}}));
    answer(0, {{"rewards", "26_1_10100"}});
    runFrames(2);
    EXPECT_EQ(BaseDialog::getDialogForName("ShopChoiceDrawUi"), nullptr);
    ASSERT_NE(BaseDialog::getDialogForName("ShopDrawUi"), nullptr);
    EXPECT_EQ(lead->Index, 5);

    // Step 5: the close over the store's frame leaves the result and the store.
    ASSERT_GT(presentWithin(*lead), 0);
    touch.tapAt(lead->touchRect.origin +
                engine::Vec2{lead->touchRect.size.width / 2, lead->touchRect.size.height / 2});
    runFrames(60);
    EXPECT_EQ(BaseDialog::getDialogForName("ShopDrawUi"), nullptr);
    EXPECT_EQ(BaseDialog::getDialogForName("ShopNewUiDialog"), nullptr);
}

}  // namespace

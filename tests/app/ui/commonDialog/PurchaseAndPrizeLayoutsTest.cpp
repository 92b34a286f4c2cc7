// The buy-quantity dialog's stepper and price line, the lucky-turn result's emitters and prompt, and the
// comment dialog's reward marker.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SharedLayoutsTestSupport.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

// These tests run on a landscape display; the 900-wide purchase box is one of the layouts they
// open.
class PurchaseAndPrizeLayoutsTest : public SharedLayoutsTest {
  protected:
    void SetUp() override {
        SharedLayoutsTest::SetUp();
        // The display is chosen after the base set-up and before a test opens its first dialog.
        useDisplay(kLandscape);
    }
};

TEST_F(PurchaseAndPrizeLayoutsTest,
       TheStepperReadsMinusTenToPlusTenEvenlySpacedAroundTheCountAtTheBoxsCentre) {
    auto dialog = openDialog("CommonBuyTimesDialog");
    engine::Node* box = dialog->findField("dialogPanel");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->contentSize(), (engine::Size{900, 480}));
    struct Step {
        const char* field;
        const char* title;
    };
    // The row is listed from left to right. A null title marks the count's backdrop, which is not
    // a button.
    const Step row[] = {{"jianShiButton", "-10"},
                        {"jianYiButton", "-1"},
                        {"numBGImage", nullptr},
                        {"jiaYiButton", "+1"},
                        {"jiaShiButton", "+10"}};
    std::vector<engine::Vec2> places;
    for (const Step& step : row) {
        SCOPED_TRACE(step.field);
        engine::Node* node = dialog->findField(step.field);
        ASSERT_NE(node, nullptr);
        // Positions are relative to the parent, so comparing them means something only while all
        // five share the box.
        ASSERT_EQ(node->parent(), box);
        places.push_back(node->position());
        // The cast below is unchecked. It is valid only because a title is given to the button
        // rows and to no other.
        if (step.title) {
            EXPECT_EQ(static_cast<engine::Button*>(node)->titleText(), step.title);
        }
    }
    // The third entry is the count's backdrop, at 450 in the 900-wide box.
    EXPECT_EQ(places[2].x, box->contentSize().width / 2);
    // The first gap sets the measure for the rest. It must be positive, because equal gaps of zero
    // or less would pass with the buttons stacked or in reverse order.
    const double gap = places[1].x - places[0].x;
    EXPECT_GT(gap, 0);
    for (std::size_t i = 1; i < places.size(); ++i) {
        EXPECT_EQ(places[i].y, places[0].y);
        EXPECT_DOUBLE_EQ(places[i].x - places[i - 1].x, gap);
    }
    EXPECT_EQ(dialog->findField("buyNumText")->parent(), dialog->findField("numBGImage"));
}

TEST_F(PurchaseAndPrizeLayoutsTest, BothPriceFormsShareOneLineAndTheGemFormFlanksTheIconAtTheCentre) {
    auto dialog = openDialog("CommonBuyTimesDialog");
    engine::Node* box = dialog->findField("dialogPanel");
    engine::Node* gems = dialog->findField("pricePanel");
    engine::Node* plain = dialog->findField("priceAllLabel");
    ASSERT_TRUE(box && gems && plain);
    // Gives the vertical middle of a rectangle. The two price forms are compared by it in scene
    // coordinates because their own positions depend on their parents and anchors.
    auto middle = [](const engine::Rect& r) { return r.minY() + r.size.height / 2; };
    EXPECT_DOUBLE_EQ(middle(boxOnScene(*gems)), middle(boxOnScene(*plain)));
    EXPECT_EQ(plain->position().x, box->contentSize().width / 2);

    // The three parts are compared as scene rectangles, so their order holds whatever nodes they
    // hang from. Edges may touch but not overlap: text, then icon, then amount.
    const engine::Rect text = boxOnScene(*dialog->findField("totalPriceText"));
    const engine::Rect icon = boxOnScene(*dialog->findField("IconDiamond"));
    const engine::Rect amount = boxOnScene(*dialog->findField("totalPriceText_Copy"));
    EXPECT_DOUBLE_EQ(icon.minX() + icon.size.width / 2,
                     boxOnScene(*box).minX() + box->contentSize().width / 2);
    EXPECT_LE(text.maxX(), icon.minX());
    EXPECT_GE(amount.minX(), icon.maxX());
    // The limit line lies below the price line.
    EXPECT_LT(dialog->findField("todayCanBuyText")->position().y, plain->position().y);
}

TEST_F(PurchaseAndPrizeLayoutsTest, TheEmittersStandOnTheirMarkersStaySilentOnceStoppedAndRestartTogether) {
    auto dialog = openDialog("CommonCongratulations");
    std::vector<engine::ParticleSystem*> emitters;
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        auto* emitter =
            dynamic_cast<engine::ParticleSystem*>(dialog->findField("Particle_" + std::to_string(slot)));
        engine::Node* marker = dialog->findField("prizeNode" + std::to_string(slot));
        ASSERT_TRUE(emitter && marker);
        // The same parent is checked first; without it, equal positions would not mean the same
        // place on the scene.
        EXPECT_EQ(emitter->parent(), marker->parent());
        EXPECT_EQ(emitter->position(), marker->position());
        EXPECT_EQ(emitter->file(), "ccs/Particle/CampPart_LevelUp01.plist");
        emitters.push_back(emitter);
    }
    // Markers at 100, 315 and 530 of the 630-wide prize panel.
    EXPECT_EQ(dialog->findField("prizePanel")->contentSize().width, 630);
    // The middle emitter stands at half the panel's width, 630 / 2 = 315, with its neighbours 215
    // away on each side.
    EXPECT_EQ(emitters[1]->position().x, 315);

    // The owner stops them once built; the bursts already out fade, and nothing new comes.
    for (auto* emitter : emitters)
        emitter->stopSystem();
    // A stopped emitter sends out nothing new but keeps its living particles. One second is enough
    // for the last of them to end, so both the flag and the count can be checked.
    runFor(1);
    for (auto* emitter : emitters) {
        EXPECT_FALSE(emitter->isActive());
        EXPECT_EQ(emitter->particleCount(), 0u);
    }
    // A multiplier restarts all three.
    for (auto* emitter : emitters)
        emitter->resetSystem();
    // A short run is enough here, as it only has to show that resetSystem makes a stopped emitter
    // give particles again.
    runFor(0.25);
    for (auto* emitter : emitters)
        EXPECT_GT(emitter->particleCount(), 0u);
}

TEST_F(PurchaseAndPrizeLayoutsTest, ThePromptTakesTheOutlineItsOwnerGivesOverItsShadow) {
    auto dialog = openDialog("CommonCongratulations");
    auto* prompt = dialog->field<engine::Label>("PromptLable");
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isShadowEnabled());
    EXPECT_EQ(prompt->outlineWidth(), 0);
    // The size is taken before the outline is set, so that the growth it causes can be measured.
    const engine::Size plain = prompt->contentSize();
    prompt->enableOutline({0, 0, 0, 255}, 2);
    EXPECT_EQ(prompt->outlineWidth(), 2);
    // The outline is added to the shadow and doesn't replace it. It also widens the label, which
    // matters to anyone placing something close beside the prompt.
    EXPECT_TRUE(prompt->isShadowEnabled());
    EXPECT_GT(prompt->contentSize().width, plain.width);
    // Below the prizes.
    EXPECT_LT(boxOnScene(*prompt).maxY(), boxOnScene(*dialog->findField("prizePanel")).minY());
}

TEST_F(PurchaseAndPrizeLayoutsTest, TheCommentRewardsHaveTheirMarkerInsideTheBackdrop) {
    auto dialog = openDialog("CommonCommentDialog");
    engine::Node* marker = dialog->findField("rewardNode");
    engine::Node* backdrop = dialog->findField("ImageBG");
    ASSERT_TRUE(marker && backdrop);
    const engine::Rect area = boxOnScene(*backdrop);
    // The marker and points 200 to either side must lie inside the backdrop, which leaves a row of
    // rewards 400 wide room around it. The offset is added in the parent's coordinates and then
    // turned into a scene point.
    for (double offset : {-200.0, 0.0, 200.0})
        EXPECT_TRUE(area.contains(onScene(*marker->parent(), marker->position() + engine::Vec2{offset, 0})))
            << offset;
}

}  // namespace
}  // namespace shared_layouts_test

// The harbour main screen's decor layers and the two button effects: what their timelines show at the
// frames that matter, and that they leave taps to what lies beneath.

#include <cmath>

#include "../mainUi/MainUiFixture.h"
#include "app/core/ui/layout/ExportedLayout.h"
#include "app/ui/mainUiFeeling/LimitActivityBtnEffect.h"
#include "app/ui/mainUiFeeling/MainUiFeelingPlane.h"
#include "app/ui/mainUiFeeling/MainUiFeelingTopBird1Ui.h"
#include "app/ui/mainUiFeeling/MainUiFeelingTopBird2Ui.h"
#include "app/ui/mainUiFeeling/MainUiFeelingTopCloudUi.h"
#include "app/ui/mainUiFeeling/MainUiFeelingTopUi.h"
#include "app/ui/mainUiFeeling/MainUiFeelingTorpedo.h"
#include "app/ui/mainUiFeeling/ShopBtnEffect.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"

namespace main_ui_test {
namespace {

// Time is frozen for these checks: a test builds a layer with show, parks its timeline on one
// frame through at, then reads position, scale, opacity or visibility from nodes found by name. A
// node is fetched once and read again after the timeline has moved. The last two tests park
// nothing: one sends taps through the layers, the other lets frames run and compares two cycles.
class DecorTest : public MainUiTest {
  protected:
    // Shows the values of `frame` and stands there.
    static void at(BaseUi& ui, int frame) { ui.animation()->gotoFrameAndPause(frame); }
    // The name must exist in the layout, because the pointer from findField is dereferenced
    // directly.
    static engine::Node& node(BaseUi& ui, const std::string& name) { return *ui.findField(name); }
    // The group's x and its opacity.
    static std::pair<double, int> group(BaseUi& ui, const std::string& name) {
        auto& n = node(ui, name);
        return {n.position().x, n.opacity()};
    }
};

TEST_F(DecorTest, TheShopGlowSwellsAndFadesInItsFiveKeysAndTheTurnGoesOnWithoutAJerk) {
    auto shop = show<ShopBtnEffect>();
    auto& glow = node(*shop, "barbarian_groundStomp_bloom_00000");
    // Scale and opacity follow different curves: scale is already at 2.0 on frame 30, while
    // opacity reaches 255 only on frame 60. Frames 0 and 120 hold the same values, so the swell
    // can repeat without a visible step.
    struct Key {
        int frame;
        double scale;
        int opacity;
    } keys[] = {{0, 1.8, 0}, {30, 2.0, 111}, {60, 2.0, 255}, {90, 1.8, 112}, {120, 1.8, 0}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.frame);
        at(*shop, k.frame);
        EXPECT_DOUBLE_EQ(glow.scaleX(), k.scale);
        EXPECT_DOUBLE_EQ(glow.scaleY(), k.scale);
        EXPECT_EQ(glow.opacity(), k.opacity);
    }
    EXPECT_EQ(shop->contentSize(), (engine::Size{128, 128}));

    auto turn = show<LimitActivityBtnEffect>();
    auto& picture = node(*turn, "xianshihuodong_00000_00000");
    // Half a turn at frame 45 fits a steady 4 degrees a frame, 45 * 4 = 180, which closes the full
    // turn at frame 90.
    at(*turn, 45);
    EXPECT_DOUBLE_EQ(picture.rotationSkewX(), 180);
    // Played on, each frame turns it 4 degrees, across the restart too.
    turn->animation()->play(0, true);
    // At 60 frames a second this stops about two frames short of the full turn at 90, so the four
    // single steps below cross the restart.
    turn->animation()->step(88.0 / 60);
    double last = std::fmod(picture.rotationSkewX(), 360);
    for (int frame = 0; frame < 4; ++frame) {
        turn->animation()->step(1.0 / 60);
        const double now = std::fmod(picture.rotationSkewX(), 360);
        // Adding 360 before the second fmod keeps the difference positive when the angle wraps:
        // from 356 to 0 it gives 0 - 356 + 360 = 4 and not -356.
        const double moved = std::fmod(now - last + 360, 360);
        // An upper bound is enough to catch a turn backwards too, since -4 becomes 356 here. The
        // extra 0.01 allows for rounding.
        EXPECT_LE(moved, 4.01) << "frame " << frame;
        last = now;
    }
}

TEST_F(DecorTest, TheCloudGroupsHandOverTheirPathsAndOnlyTheLowBandJumpsAtTheRestart) {
    auto clouds = show<MainUiFeelingTopCloudUi>();
    // A row names a group, the partner that takes over from it, and the frame of the handover.
    for (const auto& [first, partner, frame] : std::vector<std::tuple<std::string, std::string, int>>{
             {"Panel1_Copy_Copy", "Panel1_Copy_Copy_Copy", 6000},
             {"Panel2_Copy_Copy", "Panel2_Copy_Copy_Copy", 8000}}) {
        SCOPED_TRACE(partner);
        // Reading the frame before the handover and the handover frame itself pins the swap to a
        // single step, with no fade between the two groups.
        at(*clouds, frame - 1);
        EXPECT_EQ(group(*clouds, first).second, 255);
        EXPECT_EQ(group(*clouds, partner).second, 0);
        at(*clouds, frame);
        EXPECT_EQ(group(*clouds, first).second, 0);
        EXPECT_EQ(group(*clouds, partner).second, 255);
        // The partner has to appear at the x where the first group vanished, or the clouds would
        // visibly jump.
        EXPECT_NEAR(group(*clouds, partner).first, group(*clouds, first).first, 1e-6)
            << "where the other hid";
        at(*clouds, frame + 600);
        EXPECT_LT(group(*clouds, partner).first, group(*clouds, first).first) << "and goes on alone";
    }
    // At the right edge until frame 6000.
    at(*clouds, 0);
    // The resting x is read from the timeline and not written as a number, so the test asks only
    // that the group holds still up to frame 6000 and has moved left by 6600.
    const double resting = group(*clouds, "Panel1_Copy_Copy_Copy_Copy").first;
    at(*clouds, 6000);
    EXPECT_EQ(group(*clouds, "Panel1_Copy_Copy_Copy_Copy").first, resting);
    at(*clouds, 6600);
    EXPECT_LT(group(*clouds, "Panel1_Copy_Copy_Copy_Copy").first, resting);

    // The last groups of the high and middle bands end where the first ones began; the low band's jumps.
    at(*clouds, 0);
    // Plain auto copies the positions, so sending the timeline to frame 18000 cannot change them.
    const auto highStart = node(*clouds, "Panel1_Copy").position();
    const auto middleStart = node(*clouds, "Panel2_Copy").position();
    const auto lowStart = node(*clouds, "Panel3_Copy").position();
    // The restart puts the first groups back at their frame 0 places. A last group that ends
    // within 0.01 of such a place hides the restart.
    at(*clouds, 18000);
    EXPECT_NEAR((node(*clouds, "Panel1_Copy_Copy_Copy_Copy").position() - highStart).x, 0, 0.01);
    EXPECT_NEAR((node(*clouds, "Panel2_Copy_Copy_Copy_Copy").position() - middleStart).x, 0, 0.01);
    const auto lowJump = node(*clouds, "Panel3_Copy_Copy").position() - lowStart;
    // This band is not expected to close like the other two, so its offset is pinned by its
    // numbers: 79 in x and 152 in y.
    EXPECT_NEAR(lowJump.x, 79, 0.01);
    EXPECT_NEAR(lowJump.y, 152, 0.01);
    // The groups move, never the pictures inside them.
    EXPECT_EQ(clouds->animation()->trackCount(), 17u);
}

TEST_F(DecorTest, TheTwoTorpedoesOfOneNameRunTheirOwnPathsTheSecondHiddenUntilFrame29) {
    auto torpedo = show<MainUiFeelingTorpedo>();
    std::vector<engine::Node*> torpedoes;
    // Both nodes carry the same name, so one lookup by name cannot give the pair. Walking the
    // children collects both in their stored order.
    for (const auto& child : torpedo->findField("rootPanel")->children())
        if (child->name() == "mainUiTorpedo") torpedoes.push_back(child.get());
    // The test has to stop here on a wrong count, because the two indexes below rely on it.
    ASSERT_EQ(torpedoes.size(), 2u);
    // The first to run is drawn last, over the second.
    engine::Node& second = *torpedoes[0];
    engine::Node& first = *torpedoes[1];
    at(*torpedo, 0);
    EXPECT_EQ(first.position(), (engine::Vec2{392, 378}));
    EXPECT_EQ(second.opacity(), 0);
    at(*torpedo, 28);
    EXPECT_EQ(second.opacity(), 0);
    // The hidden torpedo already stands at its start, so it appears in the right place when its
    // opacity jumps to 255 on the next frame.
    EXPECT_EQ(second.position(), (engine::Vec2{278, 410}));
    at(*torpedo, 29);
    EXPECT_EQ(second.opacity(), 255);
    at(*torpedo, 60);
    EXPECT_EQ(first.position(), (engine::Vec2{-169, -121}));
    // Tracks bound by name alone could send both nodes along one path. Different places at the
    // same frame rule that out.
    EXPECT_NE(second.position(), first.position());
    at(*torpedo, 87);
    EXPECT_EQ(first.opacity(), 0);
    EXPECT_EQ(second.position(), (engine::Vec2{-202, 4}));
    EXPECT_DOUBLE_EQ(first.rotationSkewX(), 6.02);
    EXPECT_DOUBLE_EQ(second.rotationSkewX(), 9.42);

    // The exported form binds the keys' tracks the same way.
    auto tree = ExportedLayout::load("ccs/ui/mainUiFeeling/MainUiFeelingTorpedo.json");
    ASSERT_NE(tree.root, nullptr);
    scene->addChild(tree.root);
    // The loader gives the tree and its timeline separately. The test joins them by running the
    // timeline on the root before it parks it at frame 60.
    tree.root->runAction(tree.timeline);
    tree.timeline->gotoFrameAndPause(60);
    std::vector<engine::Vec2> places;
    for (const auto& child : tree.root->getChildByName("rootPanel")->children())
        if (child->name() == "mainUiTorpedo") places.push_back(child->position());
    ASSERT_EQ(places.size(), 2u);
    // Child order tells the two apart here as well: index 1 is the torpedo that reaches (-169,
    // -121) at frame 60, like first above.
    EXPECT_EQ(places[1], (engine::Vec2{-169, -121}));
    EXPECT_NE(places[0], places[1]);
}

TEST_F(DecorTest, BirdsAndPlanesHoldTheirFirstKeysAndTheLayoutsHiddenNodesStayHidden) {
    auto bird1 = show<MainUiFeelingTopBird1Ui>();
    auto bird2 = show<MainUiFeelingTopBird2Ui>();
    at(*bird1, 300);
    auto& flock = node(*bird1, "birdsprite1");
    EXPECT_FALSE(flock.isVisible());
    // Visibility and position are read separately, because the timeline goes on moving a node that
    // is hidden.
    at(*bird1, 100);
    const auto waiting = flock.position();
    at(*bird1, 300);
    EXPECT_NE(flock.position(), waiting) << "moved, though hidden";
    EXPECT_FALSE(node(*bird2, "bird1").isVisible());
    at(*bird2, 0);
    EXPECT_LT(node(*bird2, "birdsprite1").position().x, 0) << "the flock waits beyond the left edge";
    // The two pictures swap full opacity between frames 20 and 21, with no blend between them.
    at(*bird1, 20);
    EXPECT_EQ(node(*bird1, "bird1").opacity(), 255);
    EXPECT_EQ(node(*bird1, "bird2").opacity(), 0);
    at(*bird1, 21);
    EXPECT_EQ(node(*bird1, "bird1").opacity(), 0);
    EXPECT_EQ(node(*bird1, "bird2").opacity(), 255);

    auto plane = show<MainUiFeelingPlane>();
    auto& second = node(*plane, "plane2");
    // The same scale and opacity at three early frames show that plane2 holds one state and is not
    // yet being interpolated.
    for (int frame : {0, 10, 17}) {
        SCOPED_TRACE(frame);
        at(*plane, frame);
        EXPECT_DOUBLE_EQ(second.scaleX(), 0.08);
        EXPECT_EQ(second.opacity(), 0);
    }
    at(*plane, 28);
    EXPECT_EQ(second.opacity(), 255);
    at(*plane, 61);
    EXPECT_EQ(node(*plane, "plane1").opacity(), 0);
}

TEST_F(DecorTest, ATapOnADecorLayerReachesTheButtonUnderIt) {
    auto under = engine::Button::create();
    // The button has no picture to take a size from, so it is told to use the one set next.
    // Centred on (320, 480), 640 by 960 covers x from 0 to 640 and y from 0 to 960.
    under->ignoreContentAdaptWithSize(false);
    under->setContentSize({640, 960});
    under->setPosition(320, 480);
    int taps = 0;
    under->addClickEventListener([&](engine::Widget&) { ++taps; });
    scene->addChild(under);
    // The layers are added after the button to the same parent, so they lie over it and stand in
    // the way of a touch.
    for (auto layer : std::vector<std::shared_ptr<BaseUi>>{
             BaseUi::make<MainUiFeelingTopBird1Ui>(), BaseUi::make<MainUiFeelingTopCloudUi>(),
             BaseUi::make<MainUiFeelingTorpedo>(), BaseUi::make<ShopBtnEffect>()})
        scene->addChild(layer);
    touch.tapAt({300, 700});
    // The shop effect is 128 by 128, and (64, 64) is half of that. This second tap aims at the
    // small layer, while the first lands far outside it.
    touch.tapAt({64, 64});
    EXPECT_EQ(taps, 2);
}

TEST_F(DecorTest, TheHarbourScreenNestsItsDecorInDrawingOrderAndTheirCyclesRunInStep) {
    auto root = show<MainUiFeelingTopUi>();
    std::vector<std::string> order;
    for (const auto& child : root->findField("rootPanel")->children())
        order.push_back(child->name());
    // The children come in stored order, which puts the clouds behind the sea panel and the button
    // bar between the two bird layers.
    EXPECT_EQ(order, (std::vector<std::string>{"GXB_bgPanel", "mainUiFeelingTopCloudUi", "GXB_seaPanel",
                                               "mainUiFeelingTopBird2Ui", "mainUiFeelingTopBtnUi",
                                               "mainUiFeelingTopBird1Ui"}));
    EXPECT_NE(dynamic_cast<MainUiFeelingTopCloudUi*>(root->findField("mainUiFeelingTopCloudUi")), nullptr);
    auto* flock = dynamic_cast<BaseUi*>(root->findField("mainUiFeelingTopBird2Ui"));
    auto* bird = dynamic_cast<BaseUi*>(root->findField("mainUiFeelingTopBird1Ui"));
    // Both layers came up with the same screen, so equal frame numbers after 100 frames mean that
    // neither cycle has drifted.
    runFrames(100);
    EXPECT_EQ(flock->animation()->currentFrame(), bird->animation()->currentFrame());
    EXPECT_TRUE(root->findField("mainsea3")->isFlippedX());
    EXPECT_TRUE(root->findField("mainsea3")->isFlippedY());
}

}  // namespace
}  // namespace main_ui_test

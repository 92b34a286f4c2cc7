// The standard main screen as a whole, and the glow over its campaign entry.

#include <functional>

#include "MainUiFixture.h"
#include "app/models/Expendition.h"
#include "app/ui/mainUi/MainAutoChangeUi.h"
#include "app/ui/mainUi/MainBottomUi.h"
#include "app/ui/mainUi/MainChallengeEffectUi.h"
#include "app/ui/mainUi/MainChatUi.h"
#include "app/ui/mainUi/MainUi.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/InputListeners.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "support/SceneBoxes.h"

namespace main_ui_test {
namespace {

using MainUiScreenTest = MainUiTest;

// The screen is built whole and its parts are fetched by field name, then cast to their classes,
// so a field that holds the wrong kind of node fails as a missing one does. The parts that are
// read further are checked with ASSERT first.
TEST_F(MainUiScreenTest, TheStandardScreenCarriesTheBarTheStripsTheColumnAndTheShownGlow) {
    auto screen = show<MainUi>();
    runFrames(1);
    EXPECT_NE(dynamic_cast<BaseUi*>(screen->findField("mainUiFeelingTopBtnUi")), nullptr);
    auto* bar = dynamic_cast<MainBottomUi*>(screen->findField("mainBottomUi"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->position().y, MainBottomUi::kWideOffset)
        << "the strip keeps its own offset on a wide display";
    EXPECT_NE(dynamic_cast<MainChatUi*>(screen->findField("mainChatUi")), nullptr);
    auto* column = dynamic_cast<MainAutoChangeUi*>(screen->findField("mainAutoChangeUi"));
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(column->findField("sysRewardPanel")->isVisible());
    auto* glow = screen->findField("mainChallengeEffectUi");
    ASSERT_NE(dynamic_cast<MainChallengeEffectUi*>(glow), nullptr);
    EXPECT_TRUE(glow->isVisible());
    // The glow must lie to the right of x 320 and under y 480, the middle of the screen.
    EXPECT_GT(glow->position().x, 320);
    EXPECT_LT(glow->position().y, 480);
}

// Shown nodes under `root`, by path, with their boxes on the scene.
struct Placed {
    // The names from the walk's root down to the node, each after a slash, so that a failure tells
    // which node it means.
    std::string name;
    engine::Rect box;
};
// Walks the tree depth first, root included, and collects the nodes that `wanted` accepts. A
// hidden node ends its branch, because its children do not show either. A node that is shown but
// not wanted is still walked through, so a control inside a plain container is found.
std::vector<Placed> shownUnder(engine::Node& root, const std::function<bool(engine::Node&)>& wanted) {
    std::vector<Placed> found;
    std::function<void(engine::Node&, const std::string&)> walk = [&](engine::Node& node,
                                                                      const std::string& path) {
        if (!node.isVisible()) return;
        // The node's own flag was tested above; this asks in addition whether it really shows on
        // the screen, and the box is taken in scene coordinates so that nodes of different parents
        // can be compared.
        if (wanted(node) && engine::isVisibleOnScreen(node))
            found.push_back({path + "/" + node.name(), testing_support::boxOnScene(node)});
        for (const auto& child : node.children())
            walk(*child, path + "/" + node.name());
    };
    walk(root, "");
    return found;
}

// The controls that take touches.
std::vector<Placed> controlsUnder(engine::Node& root) {
    return shownUnder(root, [](engine::Node& node) {
        auto* widget = dynamic_cast<engine::Widget*>(&node);
        return widget && widget->isTouchEnabled();
    });
}

// What paints: pictures, texts, buttons and filled panels, not fully transparent.
std::vector<Placed> drawnUnder(engine::Node& root) {
    return shownUnder(root, [](engine::Node& node) {
        bool paints = dynamic_cast<engine::Sprite*>(&node) || dynamic_cast<engine::ImageView*>(&node) ||
                      dynamic_cast<engine::Label*>(&node) || dynamic_cast<engine::Button*>(&node);
        // A panel without a background picture or a solid colour is a mere container. Counting it
        // would report covered buildings where nothing is painted.
        if (auto* panel = dynamic_cast<engine::Panel*>(&node))
            paints = paints || panel->backgroundImage() ||
                     panel->backgroundColorType() == engine::Panel::BackgroundColorType::Solid;
        return paints && node.displayedOpacity() > 0;
    });
}

// The boxes of the bar's controls and pictures are gathered once, then compared with the chat
// strip, the column and the buildings. The last part taps a building for real, since clear boxes
// alone do not show that the tap arrives.
TEST_F(MainUiScreenTest, TheBarCoversNoBuildingAndNoClassicPanelAndTheBuildingsTakeTheirOwnTaps) {
    base().serverTime = 1'700'000'000;
    // A start 300 s after the server time brings the world boss entry into the column. It is set
    // before the screen is made, so that the column is measured with both entries shown.
    Expendition::instance().update({{"info", {{"worldnpc", {{"st", base().serverTime + 300}}}}}});
    auto screen = show<MainUi>();
    runFrames(2);
    auto* bar = dynamic_cast<BaseUi*>(screen->findField("mainUiFeelingTopBtnUi"));
    auto* strip = dynamic_cast<MainBottomUi*>(screen->findField("mainBottomUi"));
    auto* column = dynamic_cast<BaseUi*>(screen->findField("mainAutoChangeUi"));
    ASSERT_TRUE(bar && strip && column);
    ASSERT_TRUE(column->findField("worldBossPanel")->isVisible()) << "the column shows two entries";
    const auto barControls = controlsUnder(*bar);
    const auto barDrawn = drawnUnder(*bar);
    // Compares each box of `below` with each of `above`, so one run reports every overlapping pair
    // by name.
    auto clearOf = [](const std::vector<Placed>& below, const std::vector<Placed>& above, const char* what) {
        for (const auto& control : below)
            for (const auto& covering : above)
                EXPECT_FALSE(testing_support::overlap(control.box, covering.box))
                    << what << " " << control.name << " under " << covering.name;
    };
    clearOf(controlsUnder(*screen->findField("mainChatUi")), barControls, "the chat strip's");
    clearOf(controlsUnder(*column), barControls, "the column's");
    // The bar's regions that stand above the strip on this screen keep clear of the bar's other controls.
    for (const char* region : {"Panel4", "Panel2"}) {
        // The slashes on both sides make this match a whole step of the path: a name "Panel4"
        // gives "/Panel4/", which "/Panel40/" does not contain. The region's own controls are
        // skipped by it, as they would otherwise overlap themselves. Names cannot simply be
        // compared, because one path starts at the bar and the other at the region.
        const std::string inside = "/" + bar->findField(region)->name() + "/";
        for (const auto& moved : controlsUnder(*bar->findField(region))) {
            for (const auto& other : barControls) {
                if (other.name.find(inside) != std::string::npos) continue;
                EXPECT_FALSE(testing_support::overlap(moved.box, other.box))
                    << moved.name << " over " << other.name;
            }
        }
    }
    // Every building, wherever the strip stands, lies under nothing the bar draws or takes touches with,
    // and the expedition building opens the expedition hub.
    std::vector<std::string> buildings(std::begin(MainBottomUi::kMainButtons),
                                       std::end(MainBottomUi::kMainButtons));
    // These two touch areas are checked like the buildings in kMainButtons, though they are not
    // taken from that list.
    buildings.insert(buildings.end(), {"campButtonTouch", "storageButtonTouch"});
    // The strip scrolls under a bar that stays put, so a building that is clear at one stop may be
    // covered at another.
    for (const auto move :
         {&MainBottomUi::scrollToLeft, &MainBottomUi::scrollToCenter, &MainBottomUi::scrollToRight}) {
        (strip->*move)();
        runFrames(1);
        for (const auto& name : buildings) {
            const engine::Rect box = testing_support::boxOnScene(*strip->findField(name));
            // A building that reaches past the 640 wide screen at this stop is passed over: a box
            // from -20 to 100, for example, is not judged here.
            if (box.minX() < 0 || box.maxX() > 640) continue;
            // Both lists are needed: a control that paints nothing could take the building's tap,
            // and a picture that takes no touches could still hide it.
            clearOf({{name, box}}, barControls, "the building");
            clearOf({{name, box}}, barDrawn, "the building");
        }
    }
    // The loop ends with the strip at the right, so it is brought back before the tap. Clearing
    // `opened` makes its front entry the screen that this tap opened.
    strip->scrollToCenter();
    runFrames(1);
    opened.clear();
    ASSERT_TRUE(tap(*screen, "mainBottomUi.longMarchButton"));
    runFrames(2);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), "LongMarchEnterDialog");
}

// The frames are counted from the effect's start, so an extra runFrames before a check would shift
// it against the cycle.
TEST_F(MainUiScreenTest, TheGlowStartsHiddenAndBurstsRingThenSunAtTheStartOfEveryCycle) {
    // Bursts of a second, so that each cycle's restart shows.
    addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/mainUi/fixtures");
    // The effect starts invisible, and its particle systems are checked below by their active
    // state, not by what shows.
    auto effect = show<MainChallengeEffectUi>();
    EXPECT_FALSE(effect->isVisible());
    auto* ring = effect->field<engine::ParticleSystem>("Effect_Ring");
    auto* sun = effect->field<engine::ParticleSystem>("Effect_Sun");
    runFrames(1);
    // The "start" event at frame 0 restarts both.
    EXPECT_TRUE(ring->isActive());
    EXPECT_TRUE(sun->isActive());
    // With the one frame above this makes kCycleFrames - 1, the end of the first cycle, when the
    // one-second bursts have run out but the next start has not come.
    runFrames(MainChallengeEffectUi::kCycleFrames - 2);
    EXPECT_FALSE(ring->isActive()) << "the burst is over";
    EXPECT_FALSE(sun->isActive());
    // Three more frames make kCycleFrames + 2, just past the restart.
    runFrames(3);
    EXPECT_TRUE(ring->isActive());
    EXPECT_TRUE(sun->isActive());
}

}  // namespace
}  // namespace main_ui_test

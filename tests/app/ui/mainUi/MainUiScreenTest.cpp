// The standard main screen as a whole, and the glow over its campaign entry.

#include "MainUiFixture.h"
#include "app/ui/mainUi/MainAutoChangeUi.h"
#include "app/ui/mainUi/MainBottomUi.h"
#include "app/ui/mainUi/MainChallengeEffectUi.h"
#include "app/ui/mainUi/MainChatUi.h"
#include "app/ui/mainUi/MainUi.h"
#include "engine/scene/ParticleSystem.h"

namespace main_ui_test {
namespace {

using MainUiScreenTest = MainUiTest;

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
    EXPECT_GT(glow->position().x, 320);
    EXPECT_LT(glow->position().y, 480);
}

TEST_F(MainUiScreenTest, TheGlowStartsHiddenAndBurstsRingThenSunAtTheStartOfEveryCycle) {
    // Bursts of a second, so that each cycle's restart shows.
    addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/mainUi/fixtures");
    auto effect = show<MainChallengeEffectUi>();
    EXPECT_FALSE(effect->isVisible());
    auto* ring = effect->field<engine::ParticleSystem>("Effect_Ring");
    auto* sun = effect->field<engine::ParticleSystem>("Effect_Sun");
    runFrames(1);
    // The "start" event at frame 0 restarts both.
    EXPECT_TRUE(ring->isActive());
    EXPECT_TRUE(sun->isActive());
    runFrames(MainChallengeEffectUi::kCycleFrames - 2);
    EXPECT_FALSE(ring->isActive()) << "the burst is over";
    EXPECT_FALSE(sun->isActive());
    runFrames(3);
    EXPECT_TRUE(ring->isActive());
    EXPECT_TRUE(sun->isActive());
}

}  // namespace
}  // namespace main_ui_test

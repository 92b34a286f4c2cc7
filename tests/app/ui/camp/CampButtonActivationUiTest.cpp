// The unlock effect: its bursts wait stopped, restart at "begin34" with the activation callback, the end
// callback runs at "over", and the timeline plays once.

#include <gtest/gtest.h>

#include "app/ui/camp/CampButtonActivationUi.h"
#include "app/ui/camp/CampFixture.h"
#include "engine/scene/ParticleSystem.h"

namespace camp_test {
namespace {

// The fixtures hold the two burst descriptions.
using CampButtonActivationUiTest = CampTest;

TEST_F(CampButtonActivationUiTest, TheBurstsRestartAtBegin34AndTheEndCallbackRunsOnceAtOver) {
    auto effect = show<CampButtonActivationUi>();
    auto* first = effect->field<engine::ParticleSystem>("Particle_3");
    auto* second = effect->field<engine::ParticleSystem>("Particle_4");
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->isActive());
    EXPECT_FALSE(second->isActive());
    // Callbacks set after the panel was made still run at their events.
    int activated = 0, over = 0;
    effect->setActiveCallback([&] { ++activated; });
    effect->setOverCallback([&] { ++over; });
    runFrames(30);
    EXPECT_EQ(activated, 0);
    EXPECT_FALSE(first->isActive());
    runFrames(10);
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(first->isActive());
    EXPECT_TRUE(second->isActive());
    EXPECT_EQ(over, 0);
    runFrames(90);
    EXPECT_EQ(over, 1);
    runFrames(300);
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(over, 1);
}

TEST_F(CampButtonActivationUiTest, WithoutCallbacksTheBurstStillPlays) {
    auto effect = show<CampButtonActivationUi>();
    runFrames(130);
    EXPECT_TRUE(effect->field<engine::ParticleSystem>("Particle_3")->isActive());
}

}  // namespace
}  // namespace camp_test

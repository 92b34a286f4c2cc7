// The login background: its eight layers, the farthest first, and their drift once started.

#include "LoginScreenFixture.h"
#include "app/ui/login/Fake3DAnimation.h"
#include "engine/scene/Sprite.h"

namespace login_screen_test {
namespace {

using Fake3DAnimationTest = LoginScreenTest;

// Builds the login background through its registered class name and measures how its layers move.
// The layers are read twice: at rest, when the parent of each must stand at (320, 480), and two
// seconds after the start calls. The centre's x of 320 is then taken off the outermost two to
// compare their drift.
TEST_F(Fake3DAnimationTest, TheLayersStackFromTheSkyAndDriftTheNearerTheFartherOnceStarted) {
    auto animation = engine::ClassRegistry::instance().create<LoginAnimation>("Fake3DAnimation");
    ASSERT_NE(animation, nullptr);
    scene->addChild(animation);
    auto* background = dynamic_cast<Fake3DAnimation*>(animation.get());
    ASSERT_NE(background, nullptr);
    const auto& layers = background->layers();
    ASSERT_EQ(layers.size(), 8u);
    EXPECT_EQ(layers.front()->pictureName(), "languageRes/en/loginAnim/login_skyB.webp");
    EXPECT_EQ(layers.back()->pictureName(), "languageRes/en/loginAnim/login_front.webp");
    runFor(1);
    for (const auto& layer : layers)
        EXPECT_EQ(layer->parent()->position(), (engine::Vec2{320, 480}));

    animation->playAction();
    animation->startEffect();
    runFor(2);
    // The sideways sway is carried by the layer's parent and the rise and fall by the layer
    // itself, so the two are read from different nodes.
    const double farthest = layers.front()->parent()->position().x - 320;
    const double nearest = layers.back()->parent()->position().x - 320;
    EXPECT_GT(farthest, 0);
    EXPECT_GT(nearest, farthest);
    EXPECT_LE(nearest, Fake3DAnimation::kSwayStep * 8);
    EXPECT_NE(layers.back()->position().y, 0) << "the nearest layers rise and fall";
    EXPECT_EQ(layers.front()->position().y, 0);
}

}  // namespace
}  // namespace login_screen_test

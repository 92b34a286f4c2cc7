// The big ship view: the picture on a dark layer over a pushed scene, swaying once started; a tap pops the
// scene back to the one beneath and runs the close callback once.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/ui/login/Fake3DEffect.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/ScreenTest.h"

namespace {

using Fake3DEffectTest = testing_support::ScreenTest;

TEST_F(Fake3DEffectTest, ATapPopsTheViewAndRunsTheCloseCallbackOnce) {
    int closed = 0;
    auto picture = engine::Sprite::create("ccs/BigImages/ship_show/ship_show_10100.png");
    auto effect = Fake3DEffect::create(
        picture, 5, [&closed] { ++closed; }, nlohmann::json{{"tanktype", "10100"}}, false, true);
    EXPECT_EQ(effect->quality(), 5);
    EXPECT_TRUE(effect->isOtherLineup());
    EXPECT_EQ(effect->contentSize(), engine::Director::instance().winSize());
    EXPECT_NEAR(picture->contentSize().width * picture->scaleX(), 0.8 * 640, 1e-6);
    auto view = std::make_shared<engine::Scene>();
    view->addChild(effect);
    engine::Director::instance().pushScene(view);
    std::weak_ptr<engine::Scene> weakView = view;
    view.reset();

    // Not started, it takes no taps and stands still.
    runFrames(30);
    EXPECT_DOUBLE_EQ(picture->parent()->rotation(), 0);
    EXPECT_FALSE(touch.tap(effect.get()) && closed > 0);
    EXPECT_EQ(closed, 0);

    effect->startEffect();
    runFor(1);
    EXPECT_GT(picture->parent()->rotation(), 0);
    ASSERT_TRUE(touch.tap(effect.get()));
    runFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(engine::Director::instance().runningScene(), scene);
    EXPECT_TRUE(weakView.expired());
    touch.tap(effect.get());
    EXPECT_EQ(closed, 1);
}

}  // namespace

/*
 * Stacks the login pictures in holder nodes and sets them swinging with repeating moves. The
 * constructor builds the layers, and playAction and startEffect each start one of the two
 * movements on them, so each is meant to be called once.
 */
#include "app/ui/login/Fake3DAnimation.h"

#include "app/config/resCfg.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/EaseAction.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(LoginAnimation, Fake3DAnimation);

namespace {

// Out to one side and back, through the middle to the other side and back, for ever.
std::shared_ptr<engine::Action> swing(engine::Vec2 offset, double seconds) {
    auto leg = [](engine::Vec2 by, double time) {
        return engine::eased(std::make_shared<engine::MoveBy>(time, by), engine::Easing::InOut);
    };
    // The four legs add up to zero, so the repetition does not drift. An offset of 3 over 12 s
    // goes 0, 3, 0, -3, 0 in legs of 3 s.
    const double quarter = seconds / 4;
    return std::make_shared<engine::RepeatForever>(engine::sequence(
        leg(offset, quarter), leg(offset * -1, quarter), leg(offset * -1, quarter), leg(offset, quarter)));
}

}  // namespace

Fake3DAnimation::Fake3DAnimation() {
    // Without the catalogue layers_ stays empty, and both movements then do nothing.
    if (!resCfg::isLoaded()) {
        engine::log("login background: no resource catalogue yet; no layers");
        return;
    }
    const auto win = engine::Director::instance().winSize();
    // The sway moves a layer's holder and the swell the layer inside it, so that the two add up.
    for (const auto& picture : resCfg::instance().loginAnimationLayers()) {
        auto holder = std::make_shared<engine::Node>();
        holder->setPosition(win.width / 2, win.height / 2);
        auto layer = PlatformManager::instance().createSprite(picture);
        holder->addChild(layer);
        addChild(holder);
        layers_.push_back(std::move(layer));
    }
}

void Fake3DAnimation::playAction() {
    // The parent is the layer's holder. The first layer swings 3 to each side, the eighth 24.
    for (std::size_t i = 0; i < layers_.size(); ++i)
        layers_[i]->parent()->runAction(swing({kSwayStep * static_cast<double>(i + 1), 0}, kSwaySeconds));
}

void Fake3DAnimation::startEffect() {
    // With eight layers this is 5, so layers 5 to 7 move. The test keeps the unsigned subtraction
    // from wrapping when there are fewer than three.
    const std::size_t first = layers_.size() > kSwellLayers ? layers_.size() - kSwellLayers : 0;
    for (std::size_t i = first; i < layers_.size(); ++i)
        layers_[i]->runAction(swing({0, kSwellHeight}, kSwellSeconds));
}

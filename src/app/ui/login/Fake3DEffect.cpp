/*
 * Shows a picture on a darkened screen, rocks it and closes on a tap. create builds the view with
 * its touch listener switched off; startEffect begins the rocking and switches the listener on,
 * and leave pops the scene and reports the end.
 */
#include "app/ui/login/Fake3DEffect.h"

#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/IntervalActions.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Touch.h"
#include "engine/ui/TouchDispatcher.h"

std::shared_ptr<Fake3DEffect> Fake3DEffect::create(std::shared_ptr<engine::Node> picture, int quality,
                                                   CloseCallback closeCallback, nlohmann::json ship,
                                                   bool flag, bool isOtherLineup) {
    auto effect = std::make_shared<Fake3DEffect>(std::move(picture), quality, std::move(closeCallback),
                                                 std::move(ship), flag, isOtherLineup);
    // The building waits until a shared_ptr owns the object, since shared_from_this cannot be used
    // inside the constructor.
    effect->build();
    return effect;
}

Fake3DEffect::Fake3DEffect(std::shared_ptr<engine::Node> picture, int quality, CloseCallback closeCallback,
                           nlohmann::json ship, bool, bool isOtherLineup)
    : picture_(std::move(picture)),
      quality_(quality),
      closeCallback_(std::move(closeCallback)),
      ship_(std::move(ship)),
      isOtherLineup_(isOtherLineup),
      listener_(std::make_shared<engine::TouchListener>()) {
    setName("Fake3DEffect");
    listener_->setSwallowTouches(true);
    // Until startEffect is called a tap does not close the view.
    listener_->setEnabled(false);
    // Attached to this node, the listener hears touches only while the view is on the running scene.
    listener_->onBegan = [](const engine::Touch&) { return true; };
    listener_->onEnded = [this](const engine::Touch&) { leave(); };
}

Fake3DEffect::~Fake3DEffect() = default;

void Fake3DEffect::build() {
    const engine::Size screen = engine::Director::instance().winSize();
    setContentSize(screen);
    addChild(engine::LayerColor::create({0, 0, 0, kDim}, screen));
    // The rocking turns this holder, with the picture centred on its origin. Nodes that the opener
    // adds to the view itself stay still.
    holder_ = std::make_shared<engine::Node>();
    holder_->setPosition(screen.width / 2, screen.height / 2);
    addChild(holder_);
    if (picture_) {
        picture_->setAnchorPoint({0.5, 0.5});
        picture_->setPosition(0, 0);
        const double width = picture_->contentSize().width;
        // A picture 400 wide on a screen 1000 wide is scaled by 0.8 * 1000 / 400 = 2. One without
        // a width keeps its scale, which avoids a division by zero.
        if (width > 0) picture_->setScale(kPictureWidth * screen.width / width);
        holder_->addChild(picture_);
    }
    engine::TouchDispatcher::instance().attach(*this, listener_);
}

void Fake3DEffect::startEffect() {
    // Stopping first keeps a second call from adding another rocking to the one under way.
    holder_->stopAllActions();
    // From upright the angle goes to 3, then -3, then back to 0, in 2.5, 5 and 2.5 s; the turns
    // cancel out, so the cycle repeats without drift.
    holder_->runAction(std::make_shared<engine::RepeatForever>(
        engine::sequence(std::make_shared<engine::RotateBy>(kSwaySeconds, kSwayDegrees),
                         std::make_shared<engine::RotateBy>(2 * kSwaySeconds, -2 * kSwayDegrees),
                         std::make_shared<engine::RotateBy>(kSwaySeconds, kSwayDegrees))));
    listener_->setEnabled(true);
}

void Fake3DEffect::leave() {
    // Later taps end here, so the scene is popped and the callback run once.
    if (left_) return;
    left_ = true;
    // The pop may end the scene, and with it this view, at once.
    auto keep = shared_from_this();
    listener_->setEnabled(false);
    engine::Director::instance().popScene();
    // Runs after the pop. The reference held above keeps the callback's storage alive until it
    // returns.
    if (closeCallback_) closeCallback_();
}

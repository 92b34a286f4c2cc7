/*
 * Drives two door halves with move actions measured from the rest positions that bindUiNode reads
 * out of the layout. In closeTheDoor the upper half's landing starts the marquee, the smoke and
 * the shake, while the lower half's landing brings in the emblem and later runs the callback.
 * openTheDoor sends the halves away and frees the touches once the lower one has gone. The shade
 * is created only after the node checks, so a non-null shade_ tells both methods that the other
 * nodes were found too.
 */
#include "app/scenes/battle/BattleEnter.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/dev/DevOpener.h"
#include "app/managers/AudioManger.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/EaseAction.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Panel.h"

REGISTER_CLASS(BaseUi, BattleEnter, std::string);
static const DevOpener devOpener{
    "BattleEnter", {.arguments = {{"fromUi", DevOpener::Kind::Text}}, .sample = "ChallengeDialog"}};

namespace {

constexpr double kUpperGap = 20;
constexpr double kLowerGap = 80;
constexpr int kDoorZ = 2;
constexpr int kSmokeZ = 9;
constexpr double kSmokeScale = 5;
constexpr double kSmokeBelow = 15;
constexpr double kSmokeFrameTime = 0.05;
constexpr std::uint8_t kEmblemStartOpacity = 100;

// The travel of the door halves is built on this, so it follows the window's size and not a fixed
// design height.
double halfHeight() {
    return engine::Director::instance().winSize().height / 2;
}

// Turns a callback into an action that can end a sequence. Calling an empty std::function throws,
// so it is tested when the step runs and an empty one does nothing.
std::shared_ptr<engine::CallFunc> call(BattleEnter::Callback callback) {
    return std::make_shared<engine::CallFunc>([callback = std::move(callback)] {
        if (callback) callback();
    });
}

}  // namespace

BattleEnter::BattleEnter(std::string fromUi)
    : BaseUi(uiPath("battle", "BattleEnter")), fromUi_(std::move(fromUi)) {}

void BattleEnter::bindUiNode() {
    auto* root = field("rootPanel");
    dialogPanel_ = field("dialogPanel");
    upDoor_ = field("upDoorSprite");
    downDoor_ = field("downDoorSprite");
    emblem_ = field("inDoorSprite");
    light_ = field("lightSprite");
    // A layout lacking one of these nodes leaves shade_ null; closeTheDoor and openTheDoor then
    // run their callback at once, so the caller's flow goes on without the animation.
    if (!root || !dialogPanel_ || !upDoor_ || !downDoor_ || !emblem_ || !light_) return;

    shade_ = engine::Panel::create(root->contentSize());
    shade_->setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
    shade_->setBackgroundColor({0, 0, 0});
    shade_->setAnchorPoint({0.5, 0.5});
    shade_->setPosition(root->contentSize().width / 2, root->contentSize().height / 2);
    shade_->setOpacity(0);
    shade_->setTouchEnabled(true);
    shade_->setSwallowTouches(true);
    root->addChild(shade_);
    // The shade joins the root after the layout's own nodes, so the panel with the doors is raised
    // to stay in front of it.
    dialogPanel_->setLocalZOrder(kDoorZ);

    // These must be read before an action moves the nodes, because later runs start or end here
    // and not at the current position.
    panelRest_ = dialogPanel_->position();
    upRest_ = upDoor_->position();
    downRest_ = downDoor_->position();
    for (auto* node : {emblem_, upDoor_, downDoor_, light_})
        node->setVisible(false);
}

bool BattleEnter::isBlocking() const {
    return shade_ && shade_->isTouchEnabled();
}

void BattleEnter::closeTheDoor(Callback callback, bool shortHold) {
    if (!shade_) {
        if (callback) callback();
        return;
    }
    emblem_->setVisible(false);
    light_->setVisible(false);
    upDoor_->setVisible(true);
    downDoor_->setVisible(true);
    shade_->setTouchEnabled(true);
    const double h = halfHeight();

    upDoor_->stopAllActions();
    // Both halves take kMoveTime whatever their distance. In a window 960 high the upper one
    // starts 20 + 480 = 500 above its rest and the lower one 480 below, and they land together.
    upDoor_->setPosition(upRest_.x, upRest_.y + kUpperGap + h);
    upDoor_->runAction(engine::sequence(
        engine::eased(std::make_shared<engine::MoveTo>(kMoveTime, upRest_), engine::Easing::In, kEaseRate),
        std::make_shared<engine::CallFunc>([this] {
            startMarquee();
            playSmokeEffect();
            startShockScreen();
        })));

    downDoor_->stopAllActions();
    downDoor_->setPosition(downRest_.x, downRest_.y - h);
    downDoor_->runAction(engine::sequence(
        engine::eased(std::make_shared<engine::MoveTo>(kMoveTime, downRest_), engine::Easing::In, kEaseRate),
        std::make_shared<engine::CallFunc>([this, callback = std::move(callback), shortHold] {
            emblem_->setVisible(true);
            emblem_->setOpacity(kEmblemStartOpacity);
            emblem_->setScale(0);
            // The callback comes last: 0.6 s of falling, 0.2 s of emblem and the hold put it about
            // 2.3 s after the call, or 1.3 s with shortHold. call() takes its own copy, as the
            // captured callback is const inside this lambda.
            emblem_->runAction(engine::sequence(
                engine::spawn(std::make_shared<engine::FadeIn>(kEmblemTime),
                              std::make_shared<engine::ScaleTo>(kEmblemTime, 1)),
                std::make_shared<engine::DelayTime>(shortHold ? kShortHold : kHold), call(callback)));
        })));

    shade_->stopAllActions();
    shade_->setOpacity(0);
    shade_->runAction(
        engine::eased(std::make_shared<engine::FadeIn>(kMoveTime), engine::Easing::In, kEaseRate));

    AudioManger::instance().playBgmByTarget(fromUi_, "BattleScene");
}

void BattleEnter::openTheDoor(Callback callback) {
    if (!shade_) {
        if (callback) callback();
        return;
    }
    emblem_->setVisible(true);
    upDoor_->setVisible(true);
    downDoor_->setVisible(true);
    light_->setVisible(false);
    // Without this the timer would go on moving the hidden light. An id of 0 stands for no timer
    // throughout this class.
    if (marquee_) unschedule(marquee_);
    marquee_ = 0;
    shade_->stopAllActions();
    // The shade turns clear at once but still takes touches until the lower half has finished
    // moving.
    shade_->setOpacity(0);
    const double h = halfHeight();

    upDoor_->stopAllActions();
    upDoor_->setPosition(upRest_);
    upDoor_->runAction(
        engine::eased(std::make_shared<engine::MoveBy>(kMoveTime, engine::Vec2{0, kUpperGap + h}),
                      engine::Easing::Out, kEaseRate));
    downDoor_->stopAllActions();
    downDoor_->setPosition(downRest_);
    downDoor_->runAction(engine::sequence(
        engine::eased(std::make_shared<engine::MoveBy>(kMoveTime, engine::Vec2{0, -(kLowerGap + h)}),
                      engine::Easing::Out, kEaseRate),
        std::make_shared<engine::CallFunc>([this, callback = std::move(callback)] {
            // Touches are freed before the callback, so isBlocking() is already false when the
            // callback asks.
            shade_->setTouchEnabled(false);
            if (callback) callback();
        })));
}

void BattleEnter::startMarquee() {
    if (!light_) return;
    if (marquee_) unschedule(marquee_);
    marqueeIndex_ = 0;
    light_->setPosition(kMarqueePoints[0]);
    light_->setVisible(true);
    // The first step lands on the first point again, so the light rests there for two steps.
    marqueeSteps_ = 0;
    marquee_ = schedule(
        [this](double) {
            // The modulo leads from point 17 back to point 0; a full round of 18 points at 0.4 s
            // each takes 7.2 s.
            if (marqueeSteps_++ > 0)
                marqueeIndex_ = (marqueeIndex_ + 1) % static_cast<int>(kMarqueePoints.size());
            light_->setPosition(kMarqueePoints[static_cast<std::size_t>(marqueeIndex_)]);
        },
        kMarqueeStep);
}

void BattleEnter::stopMarquee(Callback callback) {
    // The callback runs first, while the light still shows. A marquee started from inside it would
    // be stopped by the lines that follow.
    if (callback) callback();
    if (light_) light_->setVisible(false);
    if (marquee_) unschedule(marquee_);
    marquee_ = 0;
}

void BattleEnter::playSmokeEffect(Callback callback) {
    const std::string pattern = "ccs/UiImages/battleEffectEnter/guanmen%03d.png";
    auto smoke = PlatformManager::instance().createSprite("#" + FrameAnimation::frameName(pattern, 1));
    smoke->setScale(kSmokeScale);
    const auto win = engine::Director::instance().winSize();
    // The window's centre is converted because the smoke becomes a child of this node, which need
    // not sit at the window's origin.
    smoke->setPosition(convertToNodeSpace({win.width / 2, win.height / 2 - kSmokeBelow}));
    smoke->runAction(engine::sequence(
        std::make_shared<engine::Animate>(FrameAnimation::frameNames(pattern, 1, 10), kSmokeFrameTime),
        std::make_shared<engine::RemoveSelf>(), call(std::move(callback))));
    addChild(smoke, kSmokeZ);
}

void BattleEnter::startShockScreen() {
    shakeStart_ = getMS();
    shaking_ = true;
    // A second call during a shake keeps the running timer and only moves the start time on, so
    // the shake lasts longer and update is not scheduled twice.
    if (!shake_) shake_ = scheduleUpdate([this](double dt) { update(dt); });
}

void BattleEnter::stopShockScreen() {
    shaking_ = false;
    if (shake_) unschedule(shake_);
    shake_ = 0;
}

void BattleEnter::update(double) {
    if (!shaking_ || !dialogPanel_) return;
    if (getMS() - shakeStart_ <= kShakeTime) {
        // The offset is taken from the rest height and not from the current one, so the random
        // steps never add up.
        dialogPanel_->setPosition(
            panelRest_.x, panelRest_.y + static_cast<double>(getRandomInt(-kShakeRange, kShakeRange)));
        return;
    }
    // stopShockScreen leaves the position alone, so the panel is put back here before the timer
    // goes.
    dialogPanel_->setPosition(panelRest_);
    stopShockScreen();
}

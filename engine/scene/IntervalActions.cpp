/*
 * Turns progress into property values on the target node. Where the start value comes from the
 * node, startWithTarget reads it once; update then computes each value afresh from that start and
 * the progress, so rounding does not build up over frames. Progress may leave the range 0 to 1
 * when an easing curve drives the action.
 */
#include "engine/scene/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "engine/media/SpriteFrameCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {
double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, double t) {
    // An eased t can pass the end: from 0 to 200 at t = 1.5 gives 300, which is held at 255
    // instead of wrapping round.
    return static_cast<std::uint8_t>(std::clamp(std::lround(lerp(a, b, t)), 0L, 255L));
}

// The signed turn from `from` to `to` that is at most half a circle.
double shortTurn(double from, double to) {
    // The remainder lies between -360 and 360, so one correction is enough: from 350 to 10 gives
    // -340, then 20.
    double diff = std::fmod(to - from, 360.0);
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
    return diff;
}
}  // namespace

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->position();
    // In the relative form to_ already holds the displacement, so the start position is not
    // subtracted.
    delta_ = relative_ ? to_ : to_ - from_;
}

void MoveTo::update(double t) {
    if (target_) target_->setPosition(from_ + delta_ * t);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
    // The factor applies to the scale found at the start: scale 2 with factor 3 ends at 6.
    toX_ = relative_ ? fromX_ * endX_ : endX_;
    toY_ = relative_ ? fromY_ * endY_ : endY_;
}

void ScaleTo::update(double t) {
    if (!target_) return;
    target_->setScaleX(lerp(fromX_, toX_, t));
    target_->setScaleY(lerp(fromY_, toY_, t));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    fromX_ = target->rotationSkewX();
    fromY_ = target->rotationSkewY();
    // The node ends at start plus turn, which may differ from the given angle by full circles:
    // from 350 to 10 ends at 370.
    deltaX_ = shortTurn(fromX_, endX_);
    deltaY_ = shortTurn(fromY_, endY_);
}

void RotateTo::update(double t) {
    if (!target_) return;
    target_->setRotationSkewX(fromX_ + deltaX_ * t);
    target_->setRotationSkewY(fromY_ + deltaY_ * t);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    fromX_ = target->rotationSkewX();
    fromY_ = target->rotationSkewY();
}

void RotateBy::update(double t) {
    if (!target_) return;
    target_->setRotationSkewX(fromX_ + deltaX_ * t);
    target_->setRotationSkewY(fromY_ + deltaY_ * t);
}

void OrbitCamera::update(double t) {
    if (target_) target_->setOrbitAngleZ(angleZ_ + deltaAngleZ_ * t);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->opacity();
}

void FadeTo::update(double t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->color();
}

void TintTo::update(double t) {
    if (!target_) return;
    target_->setColor(
        {lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

// The base class is initialised before frames_, so the size is read before the move. A negative
// delay counts as zero.
Animate::Animate(std::vector<std::shared_ptr<const SpriteFrame>> frames, double delayPerFrame)
    : ActionInterval(static_cast<double>(frames.size()) * std::max(0.0, delayPerFrame)),
      frames_(std::move(frames)) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so a restarted animation sets its first picture again.
    shown_ = -1;
}

Animate::Animate(std::vector<std::string> pictures, double delayPerFrame)
    : ActionInterval(static_cast<double>(pictures.size()) * std::max(0.0, delayPerFrame)),
      pictures_(std::move(pictures)) {}

void Animate::update(double t) {
    if (!target_) return;
    int count = static_cast<int>(pictures_.empty() ? frames_.size() : pictures_.size());
    if (count == 0) return;
    // A frame is shown from its own start; the small margin keeps float sums from showing one late.
    int index = std::clamp(static_cast<int>(std::floor(t * count + 1e-7)), 0, count - 1);
    // With 4 frames, t = 0.5 gives index 2, and t = 1 gives 4, held at 3. An unchanged index
    // leaves the node alone.
    if (index == shown_) return;
    if (!pictures_.empty()) {
        shown_ = index;
        target_->showPicture(pictures_[static_cast<std::size_t>(index)]);
        return;
    }
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite) return;
    shown_ = index;
    sprite->setSpriteFrame(frames_[static_cast<std::size_t>(index)]);
}

}  // namespace engine

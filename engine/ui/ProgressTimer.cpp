/*
 * Holds a sprite and the values that say how much of it shows, and computes the visible rectangle
 * for a bar. Inputs are clamped as they are stored, so barBounds() can rely on fractions from 0 to
 * 1; it does not look at the type or the reverse flag. Setting the sprite or its picture ends in
 * fitSprite(), which copies the sprite's size to the node.
 */
#include "engine/ui/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/JsonText.h"
#include "engine/scene/DumpText.h"

namespace engine {

namespace {
double unitClamp(double v) {
    // std::clamp would let a NaN through; infinities become 0 too.
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}
}  // namespace

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::shared_ptr<Sprite> sprite) {
    auto timer = std::make_shared<ProgressTimer>();
    timer->setSprite(std::move(sprite));
    return timer;
}

ProgressTimer::ProgressTimer() {
    setAnchorPoint({0.5, 0.5});
}

std::string ProgressTimer::describe() const {
    std::string line = Node::describe() + " percent=" + numberText(percent_);
    if (sprite_ && !sprite_->pictureName().empty()) line += " picture=" + dumpQuoted(sprite_->pictureName());
    return line;
}

void ProgressTimer::setSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    fitSprite();
}

void ProgressTimer::showPicture(const std::string& name) {
    if (!sprite_) sprite_ = std::make_shared<Sprite>();
    sprite_->showPicture(name);
    fitSprite();
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {unitClamp(midpoint.x), unitClamp(midpoint.y)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    rate_ = {unitClamp(rate.x), unitClamp(rate.y)};
}

void ProgressTimer::setPercentage(double percent) {
    percent_ = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
}

Rect ProgressTimer::barBounds() const {
    const double shown = percent_ / 100;
    // Along an axis the bar does not grow on, it shows the whole sprite; along one it does, `shown` of it,
    // spread around the midpoint and pushed back inside the sprite at the edges.
    auto span = [shown](double mid, double rate) {
        // Rate 0 gives the full length and rate 1 gives `shown`; at rate 0.5 and 40 percent it is
        // 0.5 + 0.2 = 0.7.
        const double length = (1 - rate) + shown * rate;
        double low = mid - length / 2;
        double high = mid + length / 2;
        // The overhang is added to the other end, which keeps the length: midpoint 0 at 25 percent
        // starts as -0.125 to 0.125 and becomes 0 to 0.25.
        if (low < 0) {
            high -= low;
            low = 0;
        }
        if (high > 1) {
            low -= high - 1;
            high = 1;
        }
        // The length is at most 1, so a shifted span still fits; these bounds only absorb
        // rounding.
        return std::pair{std::max(low, 0.0), std::min(high, 1.0)};
    };
    auto [x0, x1] = span(midpoint_.x, rate_.x);
    auto [y0, y1] = span(midpoint_.y, rate_.y);
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

void ProgressTimer::fitSprite() {
    // Without a sprite the node keeps the size it had.
    if (!sprite_) return;
    const Size size = sprite_->contentSize();
    setContentSize(size);
    sprite_->setAnchorPoint({0.5, 0.5});
    sprite_->setPosition(size.width / 2, size.height / 2);
}

}  // namespace engine

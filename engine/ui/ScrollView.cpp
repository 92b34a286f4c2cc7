/*
 * Moves a container panel inside a clipped view by drags, glides and timed scrolls. A touch comes
 * from the view's own callbacks or from a child through interceptTouchEvent(), and both ways lead
 * through handlePress(), handleMove() and handleRelease(). A release starts a spring-back scroll,
 * a glide or nothing. One scheduled step() drives the motions and the drag's clock, and it
 * unschedules itself once there is neither drag nor motion.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/JsonText.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
constexpr double kSpringBackSeconds = 0.3;
// The moves of the last tenth of a second before a release give the glide's speed.
constexpr double kVelocityWindow = 0.1;
constexpr double kShortestWindow = 1.0 / 60;
// A glide loses speed with this time constant and ends below kSlowestGlide pixels a second.
constexpr double kGlideDecay = 0.35;
constexpr double kSlowestGlide = 10;

// Maps elapsed time to distance, both 0 to 1, fast at first: half the time covers 0.75 of the way.
double easeOut(double t) {
    return 1 - (1 - t) * (1 - t);
}

double length(Vec2 v) {
    return std::hypot(v.x, v.y);
}
}  // namespace

std::shared_ptr<ScrollView> ScrollView::create(Size viewSize, Direction direction) {
    auto view = std::make_shared<ScrollView>();
    view->setDirection(direction);
    view->setContentSize(viewSize);
    return view;
}

ScrollView::ScrollView() : container_(std::make_shared<Panel>()) {
    setTouchEnabled(true);
    setClippingEnabled(true);
    addChild(container_);
}

std::string ScrollView::describe() const {
    const Vec2 p = innerContainerPosition();
    const Size s = innerContainerSize();
    return Panel::describe() + " inner=" + numberText(s.width) + "x" + numberText(s.height) + " at " +
           numberText(p.x) + "," + numberText(p.y);
}

void ScrollView::setDirection(Direction direction) {
    direction_ = direction;
}

// Keeps the top edge in place, so y must drop by the growth in height. In a view 100 high, a
// container 300 high at y -200 has its top edge at 100; grown to 500 it goes to -400, which is
// still the start of the content.
void ScrollView::setInnerContainerSize(Size size) {
    const Size view = contentSize();
    const Size fitted{std::max(size.width, view.width), std::max(size.height, view.height)};
    const Size old = container_->contentSize();
    Vec2 position = container_->position();
    const double topEdge = position.y + old.height;
    container_->setContentSize(fitted);
    position.y = topEdge - fitted.height;
    container_->setPosition(clampToRange(position));
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    container_->setPosition(position);
}

Vec2 ScrollView::minContainerPosition() const {
    const Size view = contentSize();
    const Size inner = innerContainerSize();
    // The cap at 0 matters to clampToRange(), since std::clamp needs a low end that is not above
    // the high end. A view of 100 with a container of 300 gives -200.
    return {std::min(view.width - inner.width, 0.0), std::min(view.height - inner.height, 0.0)};
}

Vec2 ScrollView::clampToRange(Vec2 position) const {
    const Vec2 low = minContainerPosition();
    return {std::clamp(position.x, low.x, 0.0), std::clamp(position.y, low.y, 0.0)};
}

// --- Jumps

void ScrollView::jumpToTop() {
    stopScrolling();
    container_->setPosition(clampToRange({innerContainerPosition().x, minContainerPosition().y}));
}

void ScrollView::jumpToBottom() {
    stopScrolling();
    container_->setPosition(clampToRange({innerContainerPosition().x, 0}));
}

void ScrollView::jumpToLeft() {
    stopScrolling();
    container_->setPosition(clampToRange({0, innerContainerPosition().y}));
}

void ScrollView::jumpToRight() {
    stopScrolling();
    container_->setPosition(clampToRange({minContainerPosition().x, innerContainerPosition().y}));
}

void ScrollView::jumpToTopLeft() {
    stopScrolling();
    // The corners are ends of the range themselves, so the corner jumps need no clamping.
    container_->setPosition({0, minContainerPosition().y});
}

void ScrollView::jumpToTopRight() {
    stopScrolling();
    container_->setPosition(minContainerPosition());
}

void ScrollView::jumpToBottomLeft() {
    stopScrolling();
    container_->setPosition({0, 0});
}

void ScrollView::jumpToBottomRight() {
    stopScrolling();
    container_->setPosition({minContainerPosition().x, 0});
}

void ScrollView::jumpToPercentVertical(double percent) {
    stopScrolling();
    // NaN would pass through std::clamp unchanged, so it is caught first. Infinity counts as 0
    // too, not as 100.
    const double p = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
    container_->setPosition(
        clampToRange({innerContainerPosition().x, minContainerPosition().y * (1 - p / 100)}));
}

void ScrollView::jumpToPercentHorizontal(double percent) {
    stopScrolling();
    const double p = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) : 0.0;
    container_->setPosition(clampToRange({minContainerPosition().x * p / 100, innerContainerPosition().y}));
}

namespace {
double percentFraction(double v) {
    return (std::isfinite(v) ? std::clamp(v, 0.0, 100.0) : 0.0) / 100;
}
}  // namespace

// The vertical fraction is turned round because the start of the content is at the low end. With a
// low end of (-200, -400), 25 percent on both axes gives (-50, -300).
void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    stopScrolling();
    const Vec2 low = minContainerPosition();
    container_->setPosition({low.x * percentFraction(percent.x), low.y * (1 - percentFraction(percent.y))});
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, double seconds) {
    const Vec2 low = minContainerPosition();
    scrollTo({low.x * percentFraction(percent.x), low.y * (1 - percentFraction(percent.y))}, seconds);
}

// Drops the pending arrival callback without running it. A drag in progress goes on.
void ScrollView::stopScrolling() {
    moving_ = Motion::None;
    scrollDone_ = nullptr;
}

// --- Touch

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!Panel::onTouchBegan(touch)) return false;
    handlePress(touch);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    handleMove(touch);
    Panel::onTouchMoved(touch);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (dragging_ && touch.id == dragTouchId_) {
        // The drag ends before handleRelease() runs, so an override sees isDragging() as false,
        // and the new motion has begun before the panel hears of the release.
        endDrag();
        handleRelease();
    }
    Panel::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (dragging_ && touch.id == dragTouchId_) {
        endDrag();
        handleRelease();
    }
    Panel::onTouchCancelled(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget& sender, const Touch& touch) {
    if (!isTouchEnabled()) {
        Panel::interceptTouchEvent(type, sender, touch);
        return;
    }
    switch (type) {
        case TouchEventType::Began:
            handlePress(touch);
            break;
        case TouchEventType::Moved:
            if (!dragging_ || touch.id != dragTouchId_) break;
            // The travel is the net distance from the start along the scrolling axes. In a
            // vertical view a finger that slides 15 pixels sideways has travelled 0, and the child
            // keeps its tap.
            if (dragTravel(touch) > kChildTapCancelDistance) sender.cancelTap();
            handleMove(touch);
            break;
        case TouchEventType::Ended:
        case TouchEventType::Canceled:
            if (!dragging_ || touch.id != dragTouchId_) break;
            endDrag();
            handleRelease();
            break;
    }
}

double ScrollView::dragTravel(const Touch& touch) const {
    return length(alongDirections(touch.location - touch.startLocation));
}

void ScrollView::handlePress(const Touch& touch) {
    // The first finger owns the drag; further ones are ignored until it is released.
    if (dragging_) return;
    stopScrolling();
    dragging_ = true;
    dragTouchId_ = touch.id;
    // Starts from the finger position that matches what is shown now, so catching a container that
    // is past an end does not make it jump.
    dragRaw_ = dragStartRaw_ = rawFor(innerContainerPosition());
    dragTime_ = 0;
    samples_.clear();
    // The drag's clock advances only in step(), so ticks are needed even while nothing moves by
    // itself.
    keepTicking();
}

void ScrollView::handleMove(const Touch& touch) {
    if (!dragging_ || touch.id != dragTouchId_) return;
    const Vec2 moved = alongDirections(touch.delta());
    // The raw position gathers the full travel, and the shown one is derived from it each time.
    // Halving the shown position step by step instead would add up the damping.
    dragRaw_ = dragRaw_ + moved;
    container_->setPosition(displayedFor(dragRaw_));
    samples_.push_back({dragTime_, moved});
    std::erase_if(samples_, [this](const Sample& s) { return s.time < dragTime_ - kVelocityWindow; });
}

void ScrollView::endDrag() {
    dragging_ = false;
}

// Being out of range comes before inertia: the container springs back and does not glide, however
// fast the finger was.
void ScrollView::handleRelease() {
    const Vec2 position = innerContainerPosition();
    const Vec2 inRange = clampToRange(position);
    if (position != inRange) {
        scrollTo(inRange, kSpringBackSeconds);
        return;
    }
    if (!inertia_ || samples_.empty()) return;
    Vec2 moved;
    for (const Sample& s : samples_)
        moved = moved + s.moved;
    // The window runs up to the release, so a finger that rests before lifting lowers the speed.
    // Moves of 60 pixels over 0.1 seconds give 600 pixels a second. The lower bound avoids a
    // division by zero when move and release fall in the same tick.
    const double window = std::max(dragTime_ - samples_.front().time, kShortestWindow);
    velocity_ = moved * (1 / window);
    if (length(velocity_) > kSlowestGlide) startMotion(Motion::Glide);
}

// Replaces any motion under way, and the callback of an earlier scroll is dropped unrun. The
// target is not clamped here, so callers pass one that is in range.
void ScrollView::scrollTo(Vec2 target, double seconds, std::function<void()> done) {
    scrollFrom_ = innerContainerPosition();
    scrollTarget_ = target;
    scrollElapsed_ = 0;
    scrollSeconds_ = seconds;
    scrollDone_ = std::move(done);
    startMotion(Motion::Scroll);
}

Vec2 ScrollView::alongDirections(Vec2 v) const {
    switch (direction_) {
        case Direction::Vertical:
            return {0, v.y};
        case Direction::Horizontal:
            return {v.x, 0};
        case Direction::Both:
            return v;
        case Direction::None:
            break;
    }
    return {0, 0};
}

// With a low end of -200 and bounce on, a raw -260 shows at -230 and a raw 40 at 20. Without
// bounce these stop at -200 and 0. An axis that does not scroll passes through unchanged.
Vec2 ScrollView::displayedFor(Vec2 raw) const {
    const Vec2 low = minContainerPosition();
    auto axis = [this](double v, double lo, bool scrolls) {
        if (!scrolls) return v;
        if (v < lo) return bounce_ ? lo + (v - lo) / 2 : lo;
        if (v > 0) return bounce_ ? v / 2 : 0.0;
        return v;
    };
    const bool x = direction_ == Direction::Horizontal || direction_ == Direction::Both;
    const bool y = direction_ == Direction::Vertical || direction_ == Direction::Both;
    return {axis(raw.x, low.x, x), axis(raw.y, low.y, y)};
}

// Undoes the halving of displayedFor(): with a low end of -200, a shown -230 gives back -260.
Vec2 ScrollView::rawFor(Vec2 displayed) const {
    if (!bounce_) return displayed;
    const Vec2 low = minContainerPosition();
    auto axis = [](double v, double lo) {
        if (v < lo) return lo + (v - lo) * 2;
        if (v > 0) return v * 2;
        return v;
    };
    return {axis(displayed.x, low.x), axis(displayed.y, low.y)};
}

// --- Motion

void ScrollView::startMotion(Motion motion) {
    moving_ = motion;
    keepTicking();
}

void ScrollView::keepTicking() {
    // The id alone is not proof of a running timer, so the scheduler is asked as well; a second
    // timer would run step() twice a tick.
    if (timer_ && Director::instance().scheduler().isScheduled(timer_)) return;
    timer_ = scheduleUpdate([this](double dt) { step(dt); });
}

void ScrollView::step(double dt) {
    // A callback at the end of a scroll may remove the view.
    auto keep = weak_from_this().lock();
    if (dragging_) dragTime_ += dt;
    if (moving_ == Motion::Glide) {
        const Vec2 next = innerContainerPosition() + velocity_ * dt;
        const Vec2 inRange = clampToRange(next);
        container_->setPosition(inRange);
        // The exponential makes the slowdown independent of the frame rate. From 600 pixels a
        // second, a glide falls below 10 after about 1.4 seconds.
        velocity_ = velocity_ * std::exp(-dt / kGlideDecay);
        // A glide that runs into an end stops there at once, with no bounce.
        if (next != inRange || length(velocity_) < kSlowestGlide) moving_ = Motion::None;
    } else if (moving_ == Motion::Scroll) {
        scrollElapsed_ += dt;
        // A duration of 0 or less arrives on the first tick, without a division by zero.
        const double t = scrollSeconds_ > 0 ? std::min(scrollElapsed_ / scrollSeconds_, 1.0) : 1.0;
        container_->setPosition(scrollFrom_ + (scrollTarget_ - scrollFrom_) * easeOut(t));
        if (t >= 1) {
            // The motion and its callback are cleared before the callback runs, so the callback
            // may start a new scroll with a callback of its own and neither is wiped afterwards.
            moving_ = Motion::None;
            if (auto done = std::move(scrollDone_)) {
                scrollDone_ = nullptr;
                done();
            }
        }
    }
    // Checked after the callback, so a scroll it has started keeps the timer.
    if (!dragging_ && moving_ == Motion::None && timer_) {
        unschedule(timer_);
        timer_ = 0;
    }
}

void ScrollView::onSizeChanged() {
    Panel::onSizeChanged();
    // Asking for the present size again refits the container to the new view. If the view grows
    // from 100 to 150 around a container 300 high at y -200, the clamp lifts it to -150.
    setInnerContainerSize(innerContainerSize());
}

}  // namespace engine

/*
 * Touch handlers write targets into table_, and fastTick moves the current values towards them and
 * passes them to show, which sets the contents' scale and the container's size and position. A
 * gesture begins in anchorAt, which records the map point under the fingers as a fraction of the
 * container; show then places the container so that this fraction lies under the current centre,
 * whatever the scale. After the last finger lifts, a quick drag can go on as a glide, also run by
 * fastTick. Objects must be made through create, because install needs weak_from_this, which is
 * empty during construction.
 */
#include "app/core/ui/lists/GoodScrollView.h"

#include <algorithm>
#include <cmath>

#include "app/network/base.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Touch.h"
#include "engine/ui/TouchDispatcher.h"

static const engine::ClassRegistrar<GoodScrollView> registrar{"GoodScrollView", &GoodScrollView::create};

namespace {
double distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

engine::Vec2 midpoint(engine::Vec2 a, engine::Vec2 b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}
}  // namespace

std::shared_ptr<GoodScrollView> GoodScrollView::create(std::shared_ptr<engine::ScrollView> scrollView,
                                                       std::vector<std::shared_ptr<engine::Node>> contents) {
    auto view = std::make_shared<GoodScrollView>(std::move(scrollView), std::move(contents));
    view->install();
    return view;
}

GoodScrollView::GoodScrollView(std::shared_ptr<engine::ScrollView> scrollView,
                               std::vector<std::shared_ptr<engine::Node>> contents)
    : scrollView_(std::move(scrollView)), contents_(std::move(contents)) {
    // With nulls dropped here, mapScale and show need to check only for an empty list before using
    // front().
    std::erase(contents_, nullptr);
}

GoodScrollView::~GoodScrollView() {
    // Drops the one-shot call that touchesEnded may have left pending under this object's key.
    engine::Director::instance().scheduler().unscheduleAllFor(this);
    if (inTick_) base().removeFromNeedRefresh(this);
    if (!scrollView_) return;
    scrollView_->removeEnterExitListener(enterExitListener_);
    engine::TouchDispatcher::instance().detach(*scrollView_, touchAllAtOnceListener_.get());
}

void GoodScrollView::install() {
    if (!scrollView_) return;
    // The callbacks hold weak pointers. A shared one would sit inside the touch listener that this
    // object owns, and the cycle would keep both alive.
    std::weak_ptr<GoodScrollView> weak = weak_from_this();
    // inTick_ lets the enter event and the direct call below both run join without adding the
    // object to the refresh list twice.
    auto join = [weak](bool entered) {
        auto self = weak.lock();
        if (!self) return;
        if (entered && !self->inTick_)
            base().addNeedRefresh(self);
        else if (!entered && self->inTick_)
            base().removeFromNeedRefresh(self.get());
        self->inTick_ = entered;
    };
    enterExitListener_ =
        scrollView_->addEnterExitListener([join](engine::Node&, bool entered) { join(entered); });
    // Made over a view already on the scene, it takes part at once.
    if (scrollView_->isRunning()) join(true);

    touchAllAtOnceListener_ = std::make_shared<engine::MultiTouchListener>();
    touchAllAtOnceListener_->onBegan = [weak](const std::vector<engine::Touch>& touches) {
        if (auto self = weak.lock()) self->touchesBegan(touches);
    };
    touchAllAtOnceListener_->onMoved = [weak](const std::vector<engine::Touch>& touches) {
        if (auto self = weak.lock()) self->touchesMoved(touches);
    };
    auto ended = [weak](const std::vector<engine::Touch>& touches) {
        if (auto self = weak.lock()) self->touchesEnded(touches);
    };
    touchAllAtOnceListener_->onEnded = ended;
    // A finger the system cancels is lifted, so it cannot turn a later one-finger drag into a pinch.
    touchAllAtOnceListener_->onCancelled = ended;
    engine::TouchDispatcher::instance().attach(*scrollView_, touchAllAtOnceListener_, 0);
    scrollView_->setTouchEnabled(false);
}

void GoodScrollView::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (touchAllAtOnceListener_) touchAllAtOnceListener_->setEnabled(enabled);
    // A finger left in the map from before would be counted with the next one, and a one-finger
    // drag would start as a pinch.
    if (enabled) table_.touches.clear();
}

void GoodScrollView::setMaxMinScale(double maxScale, double minScale) {
    maxScale_ = maxScale;
    minScale_ = minScale;
}

void GoodScrollView::scaleTo(double scale) {
    if (!scrollView_) return;
    const engine::Size view = scrollView_->contentSize();
    anchorAt({view.width / 2, view.height / 2});
    // Current and target are made equal, as anchorAt does for the centre, so the next fastTick has
    // nothing to ease and the scale stays as set.
    table_.currentScaleScale = table_.targetScaleScale = scale;
    show(table_.currentScaleCentre, scale);
}

bool GoodScrollView::onValueChange(const std::string& key, double value) {
    auto it = valueChangeListener_.find(key);
    if (it != valueChangeListener_.end() && it->second == value) return false;
    valueChangeListener_[key] = value;
    return true;
}

double GoodScrollView::mapScale() const {
    return contents_.empty() ? 1 : contents_.front()->scaleX();
}

// Example: with the container at x = -300 and 1200 wide, a touch at x = 100 gives the fraction
// (100 + 300) / 1200 = 1/3. An empty container gives 0 instead of a division by zero.
void GoodScrollView::anchorAt(engine::Vec2 at) {
    table_.beganTouch = at;
    if (scrollView_) {
        const engine::Vec2 container = scrollView_->innerContainerPosition();
        const engine::Size size = scrollView_->innerContainerSize();
        table_.beganTouchPercent = {size.width > 0 ? (at.x - container.x) / size.width : 0,
                                    size.height > 0 ? (at.y - container.y) / size.height : 0};
    }
    table_.currentScaleCentre = table_.targetScaleCentre = at;
    table_.scaleCxSpeed = table_.scaleCySpeed = table_.scaleScaleSpeed = 0;
}

// The scaling flag is left alone: a fresh finger still has to pass the drag threshold in
// touchesMoved, while touchesEnded sets the flag itself when a pinch turns into a drag.
void GoodScrollView::startSingle(engine::Vec2 at) {
    table_.beganMapScale = mapScale();
    anchorAt(at);
    table_.currentScaleScale = table_.targetScaleScale = table_.beganMapScale;
    table_.multi = false;
    table_.lastSingleTouch = at;
    // A glide uses the moves of this drag only.
    table_.lastMoveDistance = {};
}

void GoodScrollView::show(engine::Vec2 centre, double scale) {
    if (!scrollView_ || contents_.empty()) return;
    for (const auto& content : contents_)
        content->setScale(scale);
    const engine::Size base = contents_.front()->contentSize();
    scrollView_->setInnerContainerSize({base.width * scale, base.height * scale});
    const engine::Size inner = scrollView_->innerContainerSize();
    const engine::Size view = scrollView_->contentSize();
    // With the fraction 1/3, the centre at 100 and the container grown to 1800, x becomes 100 -
    // 600 = -500, which keeps the same map point under the fingers.
    engine::Vec2 wanted{centre.x - table_.beganTouchPercent.x * inner.width,
                        centre.y - table_.beganTouchPercent.y * inner.height};
    // The position is held between view minus container and 0, so no gap opens at the edges: a
    // view of 960 over a container of 1200 allows -240 to 0. A container smaller than the view
    // ends up at 0, and one of equal size gets one pixel of play.
    double lowX = view.width - inner.width, lowY = view.height - inner.height;
    if (lowX == 0) lowX = -1;
    if (lowY == 0) lowY = -1;
    wanted.x = std::min(std::max(wanted.x, lowX), 0.0);
    wanted.y = std::min(std::max(wanted.y, lowY), 0.0);
    scrollView_->setInnerContainerPosition(wanted);
}

void GoodScrollView::touchesBegan(const std::vector<engine::Touch>& touches) {
    for (const engine::Touch& touch : touches)
        table_.touches[touch.id] = touch.location;
    table_.scrolling = false;
    // The map is ordered by id, so the pair is the lower and the higher id. A third finger matches
    // neither branch and leaves the running pinch on its pair.
    if (table_.touches.size() == 2) {
        auto first = table_.touches.begin();
        auto second = std::next(first);
        table_.touch1Id = first->first;
        table_.touch2Id = second->first;
        table_.beganDistance = distance(first->second, second->second);
        table_.beganMapScale = mapScale();
        anchorAt(midpoint(first->second, second->second));
        table_.currentScaleScale = table_.targetScaleScale = table_.beganMapScale;
        table_.scaling = true;
        table_.multi = true;
    } else if (table_.touches.size() == 1) {
        startSingle(table_.touches.begin()->second);
    }
}

void GoodScrollView::touchesMoved(const std::vector<engine::Touch>& touches) {
    // One unknown finger, such as one forgotten by setEnabled, drops the whole batch before a
    // position is stored.
    for (const engine::Touch& touch : touches)
        if (!table_.touches.count(touch.id)) return;
    for (const engine::Touch& touch : touches)
        table_.touches[touch.id] = touch.location;
    if (table_.touches.size() >= 2) {
        auto one = table_.touches.find(table_.touch1Id);
        auto two = table_.touches.find(table_.touch2Id);
        // If one of the pair lifts while a third finger stays down, two fingers remain but the
        // pair is broken; moves are ignored until touchesEnded leaves a single finger.
        if (one == table_.touches.end() || two == table_.touches.end()) return;
        table_.movedDistance = distance(one->second, two->second);
        // Fingers that began 100 apart and are now 150 apart turn a scale of 1 into 1.5.
        double scale = table_.beganDistance > 0
                           ? table_.movedDistance / table_.beganDistance * table_.beganMapScale
                           : mapScale();
        // At or past the outer limits the pinch is measured afresh from the present distance and
        // the scale now shown, so the map answers as soon as the fingers turn back, without first
        // undoing the excess.
        if (scale >= MAX_SCALE || scale <= MIN_SCALE) {
            table_.beganDistance = table_.movedDistance;
            table_.beganMapScale = mapScale();
        }
        table_.targetScaleCentre = midpoint(one->second, two->second);
        // std::clamp needs its lower bound not above the upper one, hence the inner min.
        table_.targetScaleScale = std::clamp(scale, std::min(minScale_, maxScale_), maxScale_);
        return;
    }
    const engine::Vec2 at = table_.touches.begin()->second;
    table_.targetScaleCentre = at;
    // Three pixels across and two up make 5, which starts a drag; exactly 4 does not.
    if (!table_.scaling &&
        std::abs(at.x - table_.beganTouch.x) + std::abs(at.y - table_.beganTouch.y) > kDragStart)
        table_.scaling = true;
    if (table_.scaling) {
        // lastSingleTouch stays at the starting point until the drag begins, so the first step
        // covers the whole way since then. The clamp limits how fast a glide can start.
        const engine::Vec2 step = at - table_.lastSingleTouch;
        table_.lastMoveDistance = {std::clamp(step.x, -kLongestStep, kLongestStep),
                                   std::clamp(step.y, -kLongestStep, kLongestStep)};
        table_.lastSingleTouch = at;
    }
}

void GoodScrollView::touchesEnded(const std::vector<engine::Touch>& touches) {
    for (const engine::Touch& touch : touches)
        table_.touches.erase(touch.id);
    // The remaining finger is anchored anew, or the map would jump from the pinch's midpoint to
    // that finger. It drags at once, without the threshold.
    if (table_.touches.size() == 1) {
        startSingle(table_.touches.begin()->second);
        table_.scaling = true;
        table_.multiToSingleCountDown = kMultiToSingleSeconds;
        return;
    }
    if (!table_.touches.empty()) return;
    // A finger lifted within half a second of the pinch's end starts no glide, since two fingers
    // seldom leave together.
    const bool countedDown = !table_.multiToSingleCountDown || *table_.multiToSingleCountDown == 0;
    if (countedDown && table_.scaling && !table_.multi) table_.scrolling = true;
    std::weak_ptr<GoodScrollView> weak = weak_from_this();
    // Clearing the flag is left to the scheduler, so handlers of this same release still see
    // isScaling() as true.
    engine::Director::instance().scheduler().scheduleOnce(
        [weak](double) {
            if (auto self = weak.lock()) self->table_.scaling = false;
        },
        0, this);
}

bool GoodScrollView::ease(const char* key, double& current, double target, double& speed, double dt) {
    // Example: from 100 to 130 the speed is 30 / 0.06 = 500 per second. Frames of 0.016 s move it
    // by 8 to 108, 116 and 124; the 6 left are less than a step, so the fourth lands exactly on
    // 130.
    if (current == target) return false;
    // A target seen before, right after the gesture was anchored, still needs a speed.
    if (onValueChange(key, target) || speed == 0) speed = (target - current) / kEaseSeconds;
    const double step = speed * dt;
    if (std::abs(target - current) > std::abs(step))
        current += step;
    else
        current = target;
    return true;
}

void GoodScrollView::fastTick(double dt) {
    MapScaleTable& t = table_;
    if (t.scaling) {
        bool moved = ease("scaleCx", t.currentScaleCentre.x, t.targetScaleCentre.x, t.scaleCxSpeed, dt);
        // The |= evaluates its right side even when moved is already true, so centre and scale
        // advance in the same frame.
        moved |= ease("scaleCy", t.currentScaleCentre.y, t.targetScaleCentre.y, t.scaleCySpeed, dt);
        moved |= ease("scaleScale", t.currentScaleScale, t.targetScaleScale, t.scaleScaleSpeed, dt);
        if (moved) show(t.currentScaleCentre, t.currentScaleScale);
    }
    if (t.multiToSingleCountDown && *t.multiToSingleCountDown != 0)
        t.multiToSingleCountDown = std::max(*t.multiToSingleCountDown - dt, 0.0);
    if (t.scrolling) {
        // The step shrinks per frame, whatever dt is. A last step of 20 pixels along one axis
        // becomes 17, then 14.45, and falls below 4 on the tenth frame, which is still shown.
        t.lastMoveDistance = t.lastMoveDistance * kGlideFactor;
        t.currentScaleCentre = t.currentScaleCentre + t.lastMoveDistance;
        if (std::abs(t.lastMoveDistance.x) + std::abs(t.lastMoveDistance.y) < kGlideEnd) t.scrolling = false;
        show(t.currentScaleCentre, t.currentScaleScale);
    }
}

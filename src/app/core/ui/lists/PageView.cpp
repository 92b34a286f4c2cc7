/*
 * Turns pages by sliding them all one pager width and then sorting them by where they stopped. A
 * swipe or a scroll call leads to turn, which asks the factory for the neighbouring page, places
 * it beside the current one and starts the slide; refreshView runs when the slide ends and unlocks
 * the next turn. Pages found outside the view become the free ones that dequeueCell offers to the
 * factory.
 */
#include "app/core/ui/lists/PageView.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/ui/Touch.h"
#include "engine/ui/TouchDispatcher.h"

static const engine::ClassRegistrar<PageView> registrar{"PageView", &PageView::create};

std::shared_ptr<PageView> PageView::create(engine::Node& panel) {
    auto pager = std::make_shared<PageView>();
    const engine::Size size = panel.contentSize();
    pager->setContentSize(size);
    pager->setAnchorPoint({0.5, 0.5});
    pager->setPosition(size.width / 2, size.height / 2);
    panel.addChild(pager);
    // This waits until make_shared has finished, because the touch callbacks take weak_from_this,
    // which is still empty in the constructor.
    pager->buildTouchLayer();
    return pager;
}

PageView::PageView() = default;

void PageView::buildTouchLayer() {
    const engine::Size size = contentSize();
    touchLayer_ = std::make_shared<engine::Node>();
    touchLayer_->setContentSize(size);
    touchLayer_->setAnchorPoint({0.5, 0.5});
    touchLayer_->setPosition(size.width / 2, size.height / 2);
    addChild(touchLayer_);

    auto swipe = std::make_shared<engine::TouchListener>();
    swipe->setSwallowTouches(false);
    std::weak_ptr<engine::Node> weak = weak_from_this();
    swipe->onBegan = [weak](const engine::Touch& touch) {
        auto self = weak.lock();
        if (!self) return false;
        auto& pager = static_cast<PageView&>(*self);
        pager.touchBegan_ = touch.location;
        const double screenWidth = engine::Director::instance().winSize().width;
        const engine::Vec2 at = touch.location;
        // Refuses touches in the bottom strip; the bounds are strict, so one at y = 120 is
        // accepted.
        return !(at.x > 0 && at.x < screenWidth && at.y > 0 && at.y < kBottomStrip);
    };
    auto release = [weak](const engine::Touch& touch) {
        auto self = weak.lock();
        if (!self) return;
        auto& pager = static_cast<PageView&>(*self);
        // The switch is read at release, so disabling swipes during a touch also stops that touch
        // from turning the page.
        if (!pager.scrollEndled_) return;
        const double travel = touch.location.x - pager.touchBegan_.x;
        if (travel > kSwipeDistance)
            pager.scrollToLastPage();
        else if (-travel > kSwipeDistance)
            pager.scrollToNextPage();
    };
    swipe->onEnded = release;
    swipe->onCancelled = release;
    engine::TouchDispatcher::instance().attach(*touchLayer_, swipe, kTouchPriority);
}

void PageView::reloadData() {
    if (!listener_) return;
    if (auto page = listener_(*this, 0, std::nullopt))
        addPage(page);
    else
        engine::log("PageView: the page factory made no first page");
}

void PageView::insertPage(const std::shared_ptr<engine::Node>& page, int increment) {
    if (!page) return;
    page->setAnchorPoint({0.5, 0.5});
    if (page->parent() != this) {
        if (page->parent()) page->removeFromParent();
        addChild(page);
    }
    // A reused page is already listed; a second entry would make it slide twice in a turn.
    if (std::find(pageCells_.begin(), pageCells_.end(), page) == pageCells_.end()) pageCells_.push_back(page);
    const engine::Size size = contentSize();
    page->setPosition(size.width / 2 + increment * size.width, size.height / 2);
}

std::shared_ptr<engine::Node> PageView::dequeueCell() const {
    // The page stays in the free list until the next refreshView, so repeated calls before then
    // give the same one.
    return freePageCells_.empty() ? nullptr : freePageCells_.front();
}

void PageView::turn(int increment) {
    if (isMoveing_ || !listener_) return;
    auto keep = shared_from_this();
    auto page = listener_(*this, increment, index_ + increment);
    if (!page) {
        engine::log("PageView: the page factory made no page; the pager stays");
        return;
    }
    // The new page must be in pageCells_ before the loop below, so that it slides too. In a pager
    // 640 wide, a turn by +1 places it at 960 and brings it to 320, while the old page goes from
    // 320 to -320.
    insertPage(page, increment);
    isMoveing_ = true;
    const double width = contentSize().width;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    for (const auto& each : pageCells_)
        each->runAction(engine::sequence(
            std::make_shared<engine::MoveBy>(kSlideSeconds, engine::Vec2{-increment * width, 0}),
            std::make_shared<engine::CallFunc>([weak] {
                // Each page's sequence ends with this call; refreshView sorts afresh from the
                // positions each time, so the last call decides.
                if (auto self = weak.lock()) static_cast<PageView&>(*self).refreshView();
            })));
    // The counter moves on when the slide starts, not when it ends, and stays as it was if the
    // factory made no page.
    index_ += increment;
}

void PageView::refreshView() {
    freePageCells_.clear();
    const engine::Size size = contentSize();
    for (const auto& page : pageCells_) {
        const engine::Vec2 at = page->position();
        // The position is the page's centre, so a page resting one width away falls outside these
        // bounds.
        if (at.x >= 0 && at.x <= size.width && at.y >= 0 && at.y <= size.height)
            curPageView_ = page;
        else
            freePageCells_.push_back(page);
    }
    isMoveing_ = false;
}

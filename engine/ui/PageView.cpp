/*
 * Lays pages out in view-wide slots and moves the inner container so that the current page's slot
 * fills the view. The page vector, the container's children and current_ change together, and
 * layoutPages() then brings sizes and positions into line. A release picks a target page from the
 * drag and hands it to scrollToPage(), which records the new index at once and reports the turn
 * when the scroll ends.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<PageView> PageView::create(Size viewSize) {
    auto view = std::make_shared<PageView>();
    view->setContentSize(viewSize);
    return view;
}

PageView::PageView() {
    setDirection(Direction::Horizontal);
    setBounceEnabled(true);
    setInertiaScrollEnabled(false);
}

std::string PageView::describe() const {
    return ScrollView::describe() + " page=" + std::to_string(current_) + "/" + std::to_string(pages_.size());
}

void PageView::addPage(std::shared_ptr<Node> page) {
    insertPage(std::move(page), pages_.size());
}

void PageView::insertPage(std::shared_ptr<Node> page, std::size_t index) {
    if (!page) return;
    if (page->parent()) {
        log("PageView: the page \"", page->name(), "\" is already in a tree; not added");
        return;
    }
    index = std::min(index, pages_.size());
    innerContainer().addChild(page);
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(index), std::move(page));
    // Keeps the same page current when one goes in at or before it: with page 1 current, an
    // insertion at 1 makes it page 2. The very first page leaves the index at 0.
    if (index <= current_ && pages_.size() > 1) ++current_;
    layoutPages();
}

void PageView::removePage(const Node* page) {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (pages_[i].get() == page) {
            removePageAtIndex(i);
            return;
        }
}

void PageView::removePageAtIndex(std::size_t index) {
    if (index >= pages_.size()) return;
    std::shared_ptr<Node> page = pages_[index];
    pages_.erase(pages_.begin() + static_cast<std::ptrdiff_t>(index));
    page->removeFromParent();
    // Removing an earlier page shifts the index down with its page, and removing the last page
    // while it is current falls back to the one before. If the current page goes from the middle,
    // the index stays and the following page takes its place.
    if (index < current_ || current_ >= pages_.size()) current_ = current_ > 0 ? current_ - 1 : 0;
    layoutPages();
}

void PageView::removeAllPages() {
    auto removed = std::move(pages_);
    pages_.clear();
    for (auto& page : removed)
        page->removeFromParent();
    current_ = 0;
    layoutPages();
}

void PageView::setCurrentPageIndex(std::size_t index) {
    if (pages_.empty()) return;
    // Stopped first, so that a scroll under way does not move the container off the position set
    // below.
    stopScrolling();
    current_ = std::min(index, pages_.size() - 1);
    setInnerContainerPosition(positionOf(current_));
}

void PageView::scrollToPage(std::size_t index) {
    if (pages_.empty()) return;
    index = std::min(index, pages_.size() - 1);
    // Compared before current_ is overwritten; a scroll back to the same page raises no event.
    const bool turns = index != current_;
    current_ = index;
    // The scroll may finish after the view is gone, so the callback checks this pointer before it
    // touches `this`.
    std::weak_ptr<Node> weak = weak_from_this();
    scrollTo(positionOf(index), kTurnSeconds, [this, weak, turns] {
        if (!turns || weak.expired()) return;
        // Calling a copy lets the listener replace eventCallback_ while it runs.
        if (EventCallback callback = eventCallback_) callback(*this, EventType::Turning);
    });
}

void PageView::handleRelease() {
    if (pages_.empty()) return;
    const double width = contentSize().width;
    const double travel = dragOffset().x;
    const double turnAt = threshold_ > 0 ? threshold_ : width * kTurnFraction;
    std::size_t target = current_;
    // A leftward drag has negative travel and leads to the next page. In a view 500 wide the
    // default limit is 100: -120 turns, exactly -100 does not.
    if (travel < -turnAt && current_ + 1 < pages_.size()) {
        target = current_ + 1;
    } else if (travel > turnAt && current_ > 0) {
        target = current_ - 1;
    } else if (width > 0) {
        // The container sits one width further left per page, so x = -700 in a view 500 wide reads
        // 1.4 and settles on page 1. The clamp covers a container pulled past either end, and a
        // view without width keeps the current page.
        const double shown = -innerContainerPosition().x / width;
        target = static_cast<std::size_t>(
            std::clamp(std::lround(shown), 0L, static_cast<long>(pages_.size() - 1)));
    }
    scrollToPage(target);
}

Vec2 PageView::positionOf(std::size_t index) const {
    return clampToRange({-static_cast<double>(index) * contentSize().width, 0});
}

void PageView::layoutPages() {
    const Size view = contentSize();
    setInnerContainerSize({view.width * static_cast<double>(pages_.size()), view.height});
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Node& page = *pages_[i];
        const Size size = page.contentSize();
        const Vec2 anchor = page.anchorPoint();
        const double left = static_cast<double>(i) * view.width + (view.width - size.width) / 2;
        const double bottom = (view.height - size.height) / 2;
        page.setPosition(left + anchor.x * size.width, bottom + anchor.y * size.height);
    }
    // A scroll under way is left to finish; otherwise the current page is put back in view, as its
    // slot may have moved.
    if (!isScrolling() && !pages_.empty()) setInnerContainerPosition(positionOf(current_));
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutPages();
}

}  // namespace engine

/*
 * Keeps a flat list of cells, cells_, beside the toolkit's own items, and builds lazy cells as
 * scrolling brings them near. place makes a cell an item of its own or, with several to a line,
 * puts it into a shared line item. On a frame, fastTick first brings cells_ into step with the
 * items, then derives the needed cells from the container's position: lazyLoad builds further ones
 * and keeps them, while quickReleaseLoad also unloads those that leave its window. The frames come
 * from the refresh list of base, which onEnter joins, at once or after a delay, and onExit leaves.
 */
#include "app/core/ui/lists/ListView.h"

#include <algorithm>
#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

static const engine::ClassRegistrar<ListView> registrar{"ListView", &ListView::create};

namespace {
constexpr int kMessageFontSize = 24;
constexpr double kMessageWidth = 0.9;
constexpr int kLoadingZOrder = 2;
constexpr double kLoadingTurnPerSecond = 180;
constexpr int kRowBackgroundZOrder = 10;
constexpr int kRowCellsZOrder = 20;

// ceil(a / b) as a whole number; cell sizes below one pixel count as one, so a list of empty cells
// divides by no zero.
long long ceilDiv(double a, double b) {
    return static_cast<long long>(std::ceil(a / std::max(b, 1.0)));
}

std::size_t clampCount(long long value, std::size_t most) {
    // Negative counts must be caught before the cast, which would turn them into huge unsigned
    // numbers.
    if (value <= 0) return 0;
    return std::min(static_cast<std::size_t>(value), most);
}
}  // namespace

std::shared_ptr<ListView> ListView::create(engine::Node& panel, double cellWidth, double cellHeight,
                                           int direction, int rowOrCol) {
    auto list = std::make_shared<ListView>(cellWidth, cellHeight, direction, rowOrCol);
    attach(*list, panel);
    return list;
}

// Needs a list already held by a shared_ptr, because of shared_from_this, so it cannot be done in
// the constructor.
void ListView::attach(ListView& list, engine::Node& panel) {
    list.setContentSize(panel.contentSize());
    list.setAnchorPoint({0, 0});
    list.setPosition(0, 0);
    panel.addChild(list.shared_from_this());
    const engine::Size view = list.contentSize();
    // The cells that fill the view, which lazyLoad takes as its limit per frame. A view 500 high
    // with cells of 120 and three to a line gives 5 lines, so 15 cells.
    const long long lines =
        list.isVertical() ? ceilDiv(view.height, list.cellHeight_) : ceilDiv(view.width, list.cellWidth_);
    list.aScreenCellCount_ = clampCount(lines * list.rowOrCol_, SIZE_MAX);
}

ListView::ListView(double cellWidth, double cellHeight, int direction, int rowOrCol)
    : cellWidth_(cellWidth), cellHeight_(cellHeight), rowOrCol_(std::max(rowOrCol, 1)) {
    setDirection(direction == 2 ? Direction::Horizontal : Direction::Vertical);
    setBounceEnabled(true);
    // The shape of one line item: with rowOrCol 3 a vertical list has items of 1 row and 3
    // columns, a horizontal one 3 rows and 1 column. The direction must be set before this.
    itemRow_ = isVertical() ? 1 : rowOrCol_;
    itemCol_ = isVertical() ? rowOrCol_ : 1;
}

// --- Cells

void ListView::addCell(Builder builder) {
    auto holder = makeHolder(std::move(builder));
    holder->setContentSize({cellWidth_, cellHeight_});
    cells_.push_back(holder);
    place(holder);
}

void ListView::addCell(std::shared_ptr<engine::Node> node) {
    if (!node) return;
    // A ready node gets a plain panel instead of a ListViewCell, so load and unload pass over it,
    // though it still takes a place in cells_.
    auto holder = engine::Panel::create({cellWidth_, cellHeight_});
    markListViewCell(*node);
    holder->addChild(node);
    cells_.push_back(holder);
    place(holder);
    // Centring comes after place, which may have stretched the holder to the view's width or
    // height.
    centreInHolder(*node, *holder);
}

std::shared_ptr<ListViewCell> ListView::makeHolder(Builder builder) {
    return ListViewCell::create(std::move(builder));
}

void ListView::place(std::shared_ptr<engine::Panel> holder) {
    const engine::Size view = contentSize();
    // With one cell to a line, the holder itself is the item and is stretched across the view.
    if (rowOrCol_ == 1) {
        holder->setContentSize(isVertical() ? engine::Size{view.width, cellHeight_}
                                            : engine::Size{cellWidth_, view.height});
        pushBackCustomItem(holder);
        noteItems();
        return;
    }
    auto item = currentCellItem_.lock();
    auto group = currentCellNode_.lock();
    // A new line is opened when the last one is full, destroyed or no longer in the container;
    // otherwise the cell joins the open line.
    if (!item || !group || item->parent() != &innerContainer()) {
        const engine::Size itemSize = isVertical() ? engine::Size{view.width, cellHeight_ * itemRow_}
                                                   : engine::Size{cellWidth_ * itemCol_, view.height};
        auto line = engine::Panel::create(itemSize);
        if (rowOrColBgFunc_) {
            if (auto background = rowOrColBgFunc_()) {
                centreInHolder(*background, *line);
                line->addChild(background, kRowBackgroundZOrder);
            }
        }
        group = std::make_shared<engine::Node>();
        group->setContentSize({cellWidth_ * itemCol_, cellHeight_ * itemRow_});
        centreInHolder(*group, *line);
        line->addChild(group, kRowCellsZOrder);
        item = line;
        currentCellItem_ = item;
        currentCellNode_ = group;
        currentCount_ = 0;
        pushBackCustomItem(item);
        noteItems();
    }
    const int column = currentCount_ % itemCol_;
    const int row = currentCount_ / itemCol_;
    // y counts from the bottom, so rows are turned round to fill from the top: with two rows, the
    // first cell gets y = cellHeight_ and the second y = 0.
    holder->setPosition(column * cellWidth_, (itemRow_ - 1 - row) * cellHeight_);
    group->addChild(holder);
    if (++currentCount_ >= itemRow_ * itemCol_) {
        currentCellItem_.reset();
        currentCellNode_.reset();
    }
}

void ListView::clear() {
    cells_.clear();
    // The toolkit's version is called directly, since this class's override would run syncCells
    // over cells that are already gone.
    engine::ListView::removeAllItems();
    currentCellItem_.reset();
    currentCellNode_.reset();
    currentCount_ = 0;
    loadedCount_ = startShowIndex_ = endShowIndex_ = 0;
    noteItems();
}

// One item can hold a whole line of cells, so syncCells finds out which cells went with it.
void ListView::removeItem(std::size_t index) {
    engine::ListView::removeItem(index);
    syncCells();
}

void ListView::removeLastItem() {
    engine::ListView::removeLastItem();
    syncCells();
}

void ListView::removeAllItems() {
    engine::ListView::removeAllItems();
    syncCells();
}

void ListView::syncCells() {
    noteItems();
    const engine::Node* container = &innerContainer();
    std::vector<std::size_t> removed;
    std::vector<std::shared_ptr<engine::Panel>> kept;
    kept.reserve(cells_.size());
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        // Climbs from the holder to the ancestor lying directly in the container. Reaching null
        // means that the cell's item was taken out.
        const engine::Node* n = cells_[i].get();
        while (n && n->parent() != container)
            n = n->parent();
        if (n)
            kept.push_back(std::move(cells_[i]));
        else
            removed.push_back(i);
    }
    if (auto item = currentCellItem_.lock(); item && item->parent() != container) {
        currentCellItem_.reset();
        currentCellNode_.reset();
    }
    if (removed.empty()) {
        cells_ = std::move(kept);
        return;
    }
    cells_ = std::move(kept);
    // Lowers a counter by the number of removed cells before it. With 10 loaded, removing cells 3
    // to 5 gives 7, while removing 9 to 11 gives 9. The binary search relies on removed being in
    // ascending order, as the loop fills it.
    auto shift = [&removed](std::size_t& counter) {
        const auto before = std::lower_bound(removed.begin(), removed.end(), counter) - removed.begin();
        counter -= static_cast<std::size_t>(before);
    };
    shift(loadedCount_);
    shift(startShowIndex_);
    shift(endShowIndex_);
}

// --- Per frame

std::size_t ListView::fullRowsCells() const {
    // Rounds up to whole lines, as a part-filled last line takes a full line's height: 7 cells in
    // 3 columns count as 9.
    const std::size_t n = cells_.size();
    const auto col = static_cast<std::size_t>(itemCol_);
    return (n + col - 1) / col * col;
}

std::size_t ListView::lazyTarget() const {
    const std::size_t n = cells_.size();
    const engine::Vec2 at = innerContainerPosition();
    const long long k = rowOrCol_;
    const long long extra = extraLines() * k;
    // A vertical container's y rises towards 0 as the list scrolls down. With 30 cells, 3 to a
    // line and 100 high, in a view of 400, the top is at y = -600: 30 - 6 * 3 = 12 cells, the four
    // visible lines, before extra is added.
    if (isVertical())
        return clampCount(static_cast<long long>(fullRowsCells()) + ceilDiv(at.y, cellHeight_) * k + extra,
                          n);
    return clampCount(ceilDiv(contentSize().width - at.x, cellWidth_) * k + extra, n);
}

ListView::Window ListView::releaseWindow() const {
    const std::size_t n = cells_.size();
    const engine::Vec2 at = innerContainerPosition();
    const long long k = rowOrCol_;
    const long long extra = extraLines() * k;
    // A horizontal window starts at cell 0 at any position, so scrolling right releases nothing on
    // the left.
    if (!isVertical()) return {0, clampCount(ceilDiv(contentSize().width - at.x, cellWidth_) * k + extra, n)};
    const auto r = static_cast<long long>(fullRowsCells());
    const double rows = static_cast<double>(r / itemCol_);
    const double view = contentSize().height;
    const double content = innerContainerSize().height;
    // In the same list at y = -300, start is 30 - 7 * 3 = 9 and end is 30 - 3 * 3 = 21, again four
    // lines before extra. Content minus rows allows for a container taller than its lines.
    return {clampCount(r - ceilDiv(view - at.y, cellHeight_) * k - extra, n),
            clampCount(r + ceilDiv(at.y + content - rows * cellHeight_, cellHeight_) * k + extra, n)};
}

// The range excludes `to`, and an empty or reversed one does nothing, which quickReleaseLoad
// relies on. The size is read again on each pass because a builder may change cells_.
void ListView::load(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < cells_.size(); ++i)
        if (auto holder = std::dynamic_pointer_cast<ListViewCell>(cells_[i])) holder->uiLoad();
}

void ListView::unload(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < cells_.size(); ++i)
        if (auto holder = std::dynamic_pointer_cast<ListViewCell>(cells_[i])) holder->uiUnload();
}

void ListView::lazyLoad() {
    // At most one screenful is built per frame: with 15 cells to a screen, a target of 40 is
    // reached in steps of 15, 30 and 40. Scrolling back lowers the target but not loadedCount_.
    const std::size_t target = std::min(lazyTarget(), loadedCount_ + aScreenCellCount_);
    if (target <= loadedCount_) return;
    load(loadedCount_, target);
    // Clamped again, as a builder may have removed cells during load.
    loadedCount_ = std::min(target, cells_.size());
}

void ListView::quickReleaseLoad() {
    const Window now = releaseWindow();
    const std::size_t s0 = startShowIndex_, e0 = endShowIndex_;
    // Windows that lie apart are swapped whole. Overlapping ones change at their edges alone: from
    // 9-21 to 12-24, cells 9-11 are unloaded and 21-23 loaded, and the two reversed ranges do
    // nothing.
    if (e0 < now.start || now.end < s0) {
        unload(s0, e0);
        load(now.start, now.end);
    } else {
        unload(s0, now.start);
        load(now.start, s0);
        load(e0, now.end);
        unload(now.end, e0);
    }
    startShowIndex_ = now.start;
    endShowIndex_ = now.end;
}

void ListView::fastTick(double) {
    // A cell's builder may close the screen that holds the list.
    auto keep = weak_from_this().lock();
    // Catches items changed through the toolkit without this class's methods, before stale indexes
    // are used.
    if (itemCount() != knownItemCount_) syncCells();
    if (quickRelease_)
        quickReleaseLoad();
    else
        lazyLoad();
    if (emptyMessageUi_) emptyMessageUi_->setVisible(cells_.empty());
    // The loading picture lasts until the first frame the list takes part in, so it covers the
    // delay set in onEnter.
    if (loadingSprite_) {
        loadingSprite_->removeFromParent();
        loadingSprite_.reset();
    }
}

// --- Empty message

std::shared_ptr<engine::Label> ListView::createEmptyMessage(const Message& message, engine::Size view,
                                                            bool wrap) {
    std::shared_ptr<engine::Label> label;
    if (const auto* text = std::get_if<std::string>(&message))
        label = engine::Label::create(*text, getFont(), kMessageFontSize);
    else
        label = std::get<std::shared_ptr<engine::Label>>(message);
    if (!label) return nullptr;
    // A label handed in may still hang under another node; it is taken off so that the caller can
    // add it elsewhere.
    if (label->parent()) label->removeFromParent();
    label->setAnchorPoint({0.5, 0.5});
    label->setPosition(view.width / 2, view.height / 2);
    if (wrap) {
        label->setDimensions({view.width * kMessageWidth, 0});
        label->setHorizontalAlignment(engine::TextAlignH::Center);
    }
    // Stays hidden until fastTick finds that the list has no cells.
    label->setVisible(false);
    return label;
}

std::shared_ptr<engine::Sprite> ListView::createLoadingImage() {
    auto sprite = PlatformManager::instance().createSprite(std::string(kLoadingPicture));
    if (sprite)
        sprite->runAction(std::make_shared<engine::RepeatForever>(
            std::make_shared<engine::RotateBy>(1.0, kLoadingTurnPerSecond)));
    return sprite;
}

void ListView::setEmptyMessage(const Message& message) {
    removeMessage();
    // The message goes into the list's parent, so it neither scrolls nor counts as an item. A list
    // without a parent gets no message, and the old one is gone by then.
    engine::Node* holder = parent();
    auto label = createEmptyMessage(message, contentSize(), wrapsEmptyMessage());
    if (!label || !holder) return;
    holder->addChild(label);
    emptyMessageUi_ = label;
    addLoadingImage(holder);
}

void ListView::addLoadingImage(engine::Node* panel) {
    if (!panel) return;
    auto sprite = createLoadingImage();
    if (!sprite) return;
    if (loadingSprite_) loadingSprite_->removeFromParent();
    const engine::Size size = panel->contentSize();
    sprite->setPosition(size.width / 2, size.height / 2);
    panel->addChild(sprite, kLoadingZOrder);
    loadingSprite_ = sprite;
}

void ListView::removeMessage() {
    if (emptyMessageUi_) emptyMessageUi_->removeFromParent();
    if (loadingSprite_) loadingSprite_->removeFromParent();
    emptyMessageUi_.reset();
    loadingSprite_.reset();
}

// --- Scene and touches

bool ListView::delaysJoining() const {
    return Player::instance().tutorial().compulsoryGuidesDone() && BaseUi::isGuideIdle();
}

void ListView::onEnter() {
    ListTouchView::onEnter();
    // The lambda holds a plain this, so onExit must cancel a pending timer. Setting joinTimer_ to
    // 0 marks the timer as done.
    auto join = [this] {
        joinTimer_ = 0;
        base().addNeedRefresh(std::static_pointer_cast<ListView>(shared_from_this()));
        inTick_ = true;
    };
    if (delaysJoining())
        joinTimer_ = scheduleOnce([join](double) { join(); }, kEnterDelay);
    else
        join();
}

void ListView::onExit() {
    // Leaving during the delay finds a timer but no place on the refresh list; leaving later finds
    // the reverse.
    if (joinTimer_) {
        unschedule(joinTimer_);
        joinTimer_ = 0;
    }
    if (inTick_) {
        base().removeFromNeedRefresh(this);
        inTick_ = false;
    }
    ListTouchView::onExit();
}

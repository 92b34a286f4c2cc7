/*
 * Lets one cell at a time be enlarged in a lazily built list and keeps the layout in step. Each
 * holder from makeHolder reports its resizes to itemSizeChangeListener, which shrinks the
 * previously resized holder and then updates the content. The blank holder is a toolkit item but
 * not one of cells(), so both its adding and its removal must be followed by noteItems.
 */
#include "app/core/ui/lists/UIListView.h"

#include <algorithm>

#include "engine/core/ClassRegistry.h"
#include "engine/scene/EaseAction.h"
#include "engine/scene/IntervalActions.h"

static const engine::ClassRegistrar<UIListView> registrar{"UIListView", &UIListView::create};

namespace {
constexpr double kMoveSeconds = 0.2;
}

std::shared_ptr<UIListView> UIListView::create(engine::Node& panel, double cellWidth, double cellHeight,
                                               int direction, int rowOrCol) {
    auto list = std::make_shared<UIListView>(cellWidth, cellHeight, direction, rowOrCol);
    attach(*list, panel);
    return list;
}

UIListView::UIListView(double cellWidth, double cellHeight, int direction, int rowOrCol)
    : ListView(cellWidth, cellHeight, direction, rowOrCol), directionType_(direction) {}

std::shared_ptr<ListViewCell> UIListView::makeHolder(Builder builder) {
    auto holder = ListViewCell::create(std::move(builder));
    // The holder stores this callback, so a strong pointer here would let the list and its holders
    // keep each other alive.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    holder->onSizeChange(
        [weak](ListViewCell& cell, engine::Size newSize, engine::Size oldSize, bool animate) {
            if (auto self = weak.lock())
                static_cast<UIListView&>(*self).itemSizeChangeListener(cell, newSize, oldSize, animate);
        });
    return holder;
}

void UIListView::clear() {
    ListView::clear();
    listItem_.reset();
}

std::optional<std::size_t> UIListView::getItemPos(const engine::Node& holder) const {
    const auto& all = cells();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == &holder) return i + 1;
    return std::nullopt;
}

void UIListView::itemSizeChangeListener(ListViewCell& holder, engine::Size newSize, engine::Size oldSize,
                                        bool) {
    // The blank holder has the same listener but no position among the cells, so its resizes stop
    // here.
    if (!getItemPos(holder)) return;
    if (auto enlarged = listItem_.lock(); enlarged && enlarged.get() != &holder) {
        // If this cell grows from 100 to 200 high while another stands at 200, the smaller size is
        // 100 and the other goes back to it.
        const engine::Size smaller{std::min(newSize.width, oldSize.width),
                                   std::min(newSize.height, oldSize.height)};
        if (enlarged->contentSize() != smaller) enlarged->setItemSize(smaller.width, smaller.height, false);
    }
    // Set only after the shrink above, which calls this method again for the other holder. That
    // inner call must still find the other holder in listItem_; if it found this one, it would
    // shrink it straight back.
    listItem_ = std::static_pointer_cast<ListViewCell>(holder.shared_from_this());
    if (!isVertical()) return;
    // A holder that is an item of its own is stacked again with the others, so the cells after it move with
    // it; a holder inside a grid row only changes the content's height.
    if (holder.parent() == &innerContainer()) {
        doLayout();
        return;
    }
    const engine::Size inner = innerContainerSize();
    setInnerContainerSize({inner.width, inner.height + newSize.height - oldSize.height});
}

void UIListView::moveItems(std::size_t first, std::size_t last, double dx, double dy, bool animate) {
    const auto& all = cells();
    // Positions count from 1, so 0 is taken as 1, and a last position past the end is cut: 0 to 99
    // on five cells moves cells 1 to 5.
    if (first == 0) first = 1;
    last = std::min(last, all.size());
    for (std::size_t i = first; i <= last; ++i) {
        engine::Panel& holder = *all[i - 1];
        if (!animate) {
            holder.setPosition(holder.position() + engine::Vec2{dx, dy});
            continue;
        }
        holder.runAction(engine::eased(std::make_shared<engine::MoveBy>(kMoveSeconds, engine::Vec2{dx, dy}),
                                       dy > 0 ? engine::Easing::In : engine::Easing::Out));
    }
}

void UIListView::addBlankCell(double width, double height) {
    auto blank = makeHolder([] { return engine::Panel::create(); });
    blank->setContentSize({width, height});
    pushBackCustomItem(blank);
    // Records the new item count, so the next frame does not take the blank item for a change to
    // the cells.
    noteItems();
    blankCell_ = std::move(blank);
}

void UIListView::removeBlankCell() {
    if (blankCell_) {
        // The toolkit's own removal is called because the blank holder has no entry in the cells
        // or counters that ListView::removeItem keeps in step.
        if (auto index = getIndex(blankCell_.get())) engine::ListView::removeItem(*index);
        noteItems();
        blankCell_.reset();
    }
    doLayout();
}

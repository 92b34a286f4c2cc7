/*
 * Keeps an ordered vector of items in step with the children of the scroll view's inner container.
 * An insertion or removal that goes through changes both and then runs doLayout(), which measures
 * the items, sizes the container and places the items from scratch. A change of direction or view
 * size ends in the same pass, so a position set on an item by hand does not last.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The room an item takes: its content box as scaled.
Size footprint(const Node& item) {
    // The absolute scale gives a mirrored item, one with a negative scale, positive room as well.
    const Size s = item.contentSize();
    return {s.width * std::abs(item.scaleX()), s.height * std::abs(item.scaleY())};
}

// Puts the item's box with its bottom-left corner at `corner`.
void placeAt(Node& item, Vec2 corner) {
    // A node's position is that of its anchor point, so the anchor's share of the scaled box is
    // added to the corner: an item 100 wide at scale 0.5 and anchor 0.5, with its corner at x =
    // 20, goes to 20 + 0.5 * 50 = 45.
    const Size room = footprint(item);
    const Vec2 anchor = item.anchorPoint();
    item.setPosition(corner.x + anchor.x * room.width, corner.y + anchor.y * room.height);
}
}  // namespace

std::shared_ptr<ListView> ListView::create(Size viewSize, Direction direction) {
    auto list = std::make_shared<ListView>();
    list->setDirection(direction);
    list->setContentSize(viewSize);
    return list;
}

ListView::ListView() = default;

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction == Direction::Horizontal ? Direction::Horizontal
                                                                : Direction::Vertical);
    doLayout();
}

void ListView::pushBackCustomItem(std::shared_ptr<Node> item) {
    insertCustomItem(std::move(item), items_.size());
}

void ListView::insertCustomItem(std::shared_ptr<Node> item, std::size_t index) {
    if (!item) return;
    if (item->parent()) {
        log("ListView: the item \"", item->name(), "\" is already in a tree; not added");
        return;
    }
    index = std::min(index, items_.size());
    // addChild() comes before the insertion, since the move into items_ leaves `item` empty.
    innerContainer().addChild(item);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    doLayout();
}

void ListView::removeItem(std::size_t index) {
    if (index >= items_.size()) return;
    // This copy keeps the node alive past the erase, for the removeFromParent() call.
    std::shared_ptr<Node> item = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    item->removeFromParent();
    doLayout();
}

void ListView::removeLastItem() {
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    auto removed = std::move(items_);
    items_.clear();
    for (auto& item : removed)
        item->removeFromParent();
    doLayout();
}

Node* ListView::getItem(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

std::optional<std::size_t> ListView::getIndex(const Node* item) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return i;
    return std::nullopt;
}

void ListView::doLayout() {
    const Size view = contentSize();
    const bool vertical = direction() != Direction::Horizontal;
    double total = 0;
    for (const auto& item : items_)
        total += vertical ? footprint(*item).height : footprint(*item).width;
    setInnerContainerSize(vertical ? Size{view.width, total} : Size{total, view.height});
    // Read back rather than taken from `total`, as the container can be longer than the items: in
    // a view 300 high, items of 100 and 50 leave it at 300, and their bottom edges land at 200 and
    // 150.
    const Size inner = innerContainerSize();
    double along = 0;
    for (const auto& item : items_) {
        const Size room = footprint(*item);
        if (vertical) {
            // y grows upwards and placeAt() wants the bottom edge, so the height is counted before
            // placing; the horizontal case places at the left edge first and counts the width
            // after.
            along += room.height;
            placeAt(*item, {(inner.width - room.width) / 2, inner.height - along});
        } else {
            placeAt(*item, {along, (inner.height - room.height) / 2});
            along += room.width;
        }
    }
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    doLayout();
}

}  // namespace engine

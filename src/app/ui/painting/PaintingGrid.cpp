/*
 * Keeps a list view in step with a list of ids, rebuilding its cells only when that list differs
 * from the last one. Cells are added in id order, which `cellOf` relies on to find a cell by
 * position.
 */
#include "app/ui/painting/PaintingGrid.h"

#include <algorithm>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"

PaintingGrid::PaintingGrid(BaseUi& page, double cellWidth, double cellHeight, const std::string& emptyText,
                           Maker maker)
    : maker_(std::move(maker)) {
    auto* panel = page.field("listViewPanel");
    if (!panel) return;
    auto list = ListView::create(*panel, cellWidth, cellHeight, 1, kPerRow);
    list->setName("listView");
    list->setEmptyMessage(emptyText);
    list_ = list.get();
    page.setUserField("listView", std::weak_ptr<engine::Node>(list));
}

bool PaintingGrid::show(std::vector<std::string> ids) {
    // `shown_` lets a first call with an empty list through, which would otherwise equal the
    // initial `ids_`.
    if (!list_ || (shown_ && ids == ids_)) return false;
    shown_ = true;
    ids_ = std::move(ids);
    list_->removeAllItems();
    for (const std::string& id : ids_)
        list_->addCell([maker = maker_, id]() -> std::shared_ptr<engine::Node> { return maker(id); });
    return true;
}

BaseUi* PaintingGrid::cellOf(const std::string& id) const {
    if (!list_) return nullptr;
    const auto found = std::find(ids_.begin(), ids_.end(), id);
    const auto index = static_cast<std::size_t>(found - ids_.begin());
    // The list may hold fewer cells than there are ids.
    if (found == ids_.end() || index >= list_->cells().size()) return nullptr;
    auto holder = std::dynamic_pointer_cast<ListViewCell>(list_->cells()[index]);
    return holder ? dynamic_cast<BaseUi*>(holder->ui()) : nullptr;
}

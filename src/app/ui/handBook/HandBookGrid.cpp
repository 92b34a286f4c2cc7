/*
 * Keeps the full set of entries and rebuilds the visible cells from it for each filter. `attach`
 * has to come before `load` for cells to appear; without a list only the ids are recorded.
 */
#include "app/ui/handBook/HandBookGrid.h"

#include "app/core/ui/lists/ListView.h"

HandBookGrid::HandBookGrid(std::vector<Entry> entries, CellMaker maker)
    : entries_(std::move(entries)), maker_(std::move(maker)) {}

void HandBookGrid::attach(engine::Node* panel, double cellWidth, double cellHeight) {
    if (!panel) return;
    listView_ = ListView::create(*panel, cellWidth, cellHeight, 1, kPerRow);
    listView_->setQuickRelease(true);
}

void HandBookGrid::load(int filter) {
    listed_.clear();
    if (listView_) listView_->clear();
    for (const Entry& entry : entries_) {
        // A negative filter lists every entry, while 4 keeps only those of quality 4.
        if (filter >= 0 && entry.quality != filter) continue;
        listed_.push_back(entry.id);
        // The maker and the entry are copied into the closure, so building the cell later does not
        // depend on this loop or the grid.
        if (listView_) listView_->addCell([maker = maker_, entry] { return maker(entry); });
    }
}

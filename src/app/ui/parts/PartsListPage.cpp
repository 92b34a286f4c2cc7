/*
 * Keeps the shown ids and their rows in step with the TankPart model. reloadList takes the
 * subclass's candidates, filters them and gives the list view one builder per id; a row enters
 * allCells_ when its builder runs. It is called on binding, on a filter change, and from fastTick
 * when a new sort has changed the ids.
 */
#include "app/ui/parts/PartsListPage.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/PartRecords.h"
#include "app/models/TankPart.h"

PartsListPage::PartsListPage(std::string filePath, int tab) : BaseUi(std::move(filePath)), tab_(tab) {}

void PartsListPage::bindUiNode() {
    if (auto* panel = field("listViewPanel")) {
        const engine::Size row = BaseUi::getStaticSize("PartsCellUi", uiPath("parts", "PartsCellUi"));
        listView_ = ListView::create(*panel, row.width, row.height, 1);
        listView_->setEmptyMessage(getlocal("empty_message_parts"));
    }
    reloadList();
}

void PartsListPage::setTypeFilter(int type) {
    typeFilter_ = type;
    reloadList();
}

std::vector<std::string> PartsListPage::filtered() const {
    std::vector<std::string> ids;
    for (const std::string& id : candidates()) {
        if (typeFilter_ != 0 &&
            PartRecords::kind(TankPart::instance().getPartByPartId(id)) != static_cast<double>(typeFilter_))
            continue;
        ids.push_back(id);
    }
    return ids;
}

void PartsListPage::reloadList() {
    // Stored before the ids are read: should reading them cause another sort, fastTick just
    // compares once more.
    shownGeneration_ = TankPart::instance().getSortGeneration();
    shown_ = filtered();
    allCells_.clear();
    setUserField(kCellsField, allCells_);
    listReloaded();
    if (!listView_) return;
    listView_->clear();
    int place = 0;
    for (const std::string& id : shown_) {
        // A fresh constant for each turn, so every builder captures its own place, counted from 1,
        // and not the running counter.
        const int at = ++place;
        listView_->addCell(guarded([this, id, at]() -> std::shared_ptr<engine::Node> {
            auto cell = BaseUi::make<PartsCellUi>(id, tab_, callbacks());
            cellMade(*cell);
            allCells_[at] = cell;
            setUserField(kCellsField, allCells_);
            return cell;
        }));
    }
}

PartsCellUi* PartsListPage::cellOf(const std::string& partId) const {
    for (const auto& [place, weak] : allCells_) {
        // An expired row locks to null, the cast keeps it null, and the search moves on.
        auto* cell = dynamic_cast<PartsCellUi*>(weak.lock().get());
        if (cell && cell->partId() == partId) return cell;
    }
    return nullptr;
}

void PartsListPage::fastTick(double) {
    const unsigned generation = TankPart::instance().getSortGeneration();
    if (generation == shownGeneration_) return;
    shownGeneration_ = generation;
    // A sort that yields the same ids in the same order keeps the rows already built.
    if (filtered() != shown_) reloadList();
}

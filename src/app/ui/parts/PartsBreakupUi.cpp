/*
 * Adds a tick selection to the parts list and breaks up the ticked parts after a confirmation.
 * selection_ holds the truth and the cells only mirror it: ticks from a cell, the quality filter
 * and clearing all pass through setTicked. List reloads prune the selection, and newly made cells
 * take their tick from it.
 */
#include "app/ui/parts/PartsBreakupUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/models/PartRecords.h"
#include "app/models/TankPart.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/parts/PartsBreakupRestoreDialog.h"

REGISTER_CLASS(BaseUi, PartsBreakupUi);

// The quality choice starts as an empty map, so no quality is chosen until one is set.
PartsBreakupUi::PartsBreakupUi()
    : PartsListPage(uiPath("parts", "PartsBreakupUi"), PartsCellUi::kBreakup),
      qualities_(std::make_shared<CampPartSelectAlertDialog::SelectTypes>()) {}

const std::vector<std::string>& PartsBreakupUi::candidates() const {
    return TankPart::instance().getAllUnusedPartsIdForPartsSort();
}

PartsCellUi::Callbacks PartsBreakupUi::callbacks() {
    PartsCellUi::Callbacks callbacks;
    callbacks.tick = guarded([this](const std::string& partId, bool ticked) { setTicked(partId, ticked); });
    return callbacks;
}

// A cell can be built after its part was ticked, so it takes its state from the selection.
void PartsBreakupUi::cellMade(PartsCellUi& cell) {
    cell.setTicked(selection_.count(cell.partId()) > 0);
}

void PartsBreakupUi::listReloaded() {
    const std::vector<std::string>& listed = shownIds();
    // Without this, an id that has left the list would stay in selection_, and setTicked ignores
    // unlisted ids, so it could not be removed there.
    std::erase_if(selection_, [&listed](const std::string& id) {
        return std::find(listed.begin(), listed.end(), id) == listed.end();
    });
}

std::vector<std::string> PartsBreakupUi::selectedIds() const {
    std::vector<std::string> ids;
    for (const std::string& id : shownIds())
        if (selection_.count(id)) ids.push_back(id);
    return ids;
}

void PartsBreakupUi::setTicked(const std::string& partId, bool ticked) {
    const std::vector<std::string>& listed = shownIds();
    if (std::find(listed.begin(), listed.end(), partId) == listed.end()) return;
    if (ticked)
        selection_.insert(partId);
    else
        selection_.erase(partId);
    // The part may have no cell at the moment; the selection is already updated, and cellMade
    // applies it later.
    if (auto* cell = cellOf(partId)) cell->setTicked(ticked);
}

void PartsBreakupUi::clearSelection() {
    // Iterates over a copy because setTicked erases from selection_, which would invalidate the
    // loop's iterator.
    for (const std::string& id : std::vector<std::string>(selection_.begin(), selection_.end()))
        setTicked(id, false);
}

// Overwrites ticks made by hand. With {2: true, 3: false}, parts of quality 2 are ticked, while
// those of quality 3, and of 4, which has no entry, are cleared.
void PartsBreakupUi::applyQualities() {
    for (const std::string& id : shownIds()) {
        const int quality = static_cast<int>(PartRecords::quality(TankPart::instance().getPartByPartId(id)));
        const auto chosen = qualities_->find(quality);
        setTicked(id, chosen != qualities_->end() && chosen->second);
    }
}

void PartsBreakupUi::breakUp() {
    const std::vector<std::string> ids = selectedIds();
    if (ids.empty()) {
        CommonDialogTool::tips(getlocal("parts_select_none"));
        return;
    }
    // The selection is cleared through the success callback, so backing out keeps the ticks.
    BaseUi::make<PartsBreakupRestoreDialog>(PartsBreakupRestoreDialog::Action::Breakup, ids,
                                            TankPart::instance().getPartsBreakItems(ids),
                                            guarded([this] { clearSelection(); }))
        ->show();
}

/*
 * Keeps a list of medal rows in step with the ids that a candidate function returns. attach
 * creates the list and makes the first fill; after that refresh calls reload only when a new model
 * generation brings different ids. Rows come from factories that read the callbacks and the cell
 * hook as they run, so both should be set before attach. The place-to-cell map is copied to the
 * owner's field after each row built.
 */
#include "app/ui/medal/MedalRows.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Medal.h"

MedalRows::MedalRows(BaseUi& owner, int mode, Candidates candidates, bool getMoreRow)
    : owner_(owner), mode_(mode), candidates_(std::move(candidates)), getMoreRow_(getMoreRow) {}

void MedalRows::attach(engine::Node* panel) {
    if (panel) {
        const engine::Size row = BaseUi::getStaticSize("MedalCellUi", BaseUi::uiPath("medal", "MedalCellUi"));
        list_ = ListView::create(*panel, row.width, row.height, 1);
        if (!getMoreRow_) list_->setEmptyMessage(getlocal("medal_list_empty"));
    }
    // The fill runs even without a panel, so shownIds and the reloaded hook work when there is no
    // list.
    reload();
}

void MedalRows::reload() {
    shownGeneration_ = Medal::instance().getSortGeneration();
    shown_ = candidates_();
    cells_.clear();
    owner_.setUserField(kCellsField, cells_);
    if (reloaded_) reloaded_();
    if (!list_) return;
    list_->clear();
    int place = 0;
    for (const std::string& id : shown_)
        addRow(++place, id, mode_);
    // The get-more row has no medal id and takes the place after the last medal: with three medals
    // it stands at 4.
    if (getMoreRow_) addRow(++place, std::string(), MedalCellUi::kGetMore);
}

void MedalRows::addRow(int place, const std::string& medalId, int mode) {
    std::weak_ptr<engine::Node> owner = owner_.weak_from_this();
    list_->addCell([this, owner, place, medalId, mode]() -> std::shared_ptr<engine::Node> {
        // The rows live in the owner's list, so while the owner lives so do these rows' keeper.
        if (!owner.lock()) return nullptr;
        auto cell = BaseUi::make<MedalCellUi>(medalId, mode, callbacks_);
        // The hook is for medal rows, so the get-more row is left out.
        if (cellMade_ && mode != MedalCellUi::kGetMore) cellMade_(*cell);
        cells_[place] = cell;
        owner_.setUserField(kCellsField, cells_);
        return cell;
    });
}

void MedalRows::refresh() {
    const unsigned generation = Medal::instance().getSortGeneration();
    if (generation == shownGeneration_) return;
    // Storing the generation before the comparison means the candidates are computed once per
    // generation, even when the ids are the same and the rows stay.
    shownGeneration_ = generation;
    if (candidates_() != shown_) reload();
}

MedalCellUi* MedalRows::cellOf(const std::string& medalId) const {
    // The map is keyed by place, so the search walks the built rows and skips those whose weak
    // pointer has expired.
    for (const auto& [place, weak] : cells_) {
        auto* cell = dynamic_cast<MedalCellUi*>(weak.lock().get());
        if (cell && cell->medalId() == medalId) return cell;
    }
    return nullptr;
}

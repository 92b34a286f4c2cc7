/*
 * Fills the grid with the parts of one kind and sends both the cells' taps and the first choice
 * through `select`, which reframes the cells and then tells the host.
 */
#include "app/ui/robPiece/RobPieceUi.h"

#include "app/models/PartPiece.h"
#include "app/ui/robPiece/RobPieceSelectCellUi.h"
#include "engine/ui/ListView.h"

REGISTER_CLASS(BaseUi, RobPieceUi);

RobPieceUi::RobPieceUi(Select select)
    : BaseUi(uiPath("robPiece", "RobPieceUi")), onSelect_(std::move(select)) {}

void RobPieceUi::bindUiNode() {
    if (auto* panel = findField("listviewPanel")) list_ = createListView(*panel, 1);
}

bool RobPieceUi::showKind(int kind) {
    // The plain pointers are dropped before the list lets go of the cells they point to.
    cells_.clear();
    selected_.clear();
    if (list_) list_->removeAllItems();
    const auto* parts = PartPiece::instance().getPartPieceByType(kind);
    // A kind without parts leaves the grid empty and the selection blank, and the host is not
    // told.
    if (!parts || parts->empty()) return false;
    for (const std::string& id : *parts) {
        auto cell = BaseUi::make<RobPieceSelectCellUi>(
            "2_1_" + id, guarded([this, id](RobPieceSelectCellUi&) { select(id); }));
        cells_[id] = cell.get();
        if (list_) cell->addToListViewForMulti(*list_, 1, kColumns);
    }
    select(parts->front());
    return true;
}

void RobPieceUi::select(const std::string& partId) {
    for (auto& [id, cell] : cells_)
        cell->setSelect(id == partId);
    selected_ = partId;
    if (onSelect_) onSelect_(partId);
}

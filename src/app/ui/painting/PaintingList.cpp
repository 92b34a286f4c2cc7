/*
 * One page class serves two tabs: the type picks the cell class, the text for an empty list and
 * the source of the ids. The grid is made when the nodes are bound, and each tick hands it the
 * current order.
 */
#include "app/ui/painting/PaintingList.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingGrid.h"
#include "app/ui/painting/PaintingPieceCell.h"
#include "app/ui/painting/PaintingUnitCell.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, PaintingList, std::optional<int>);

static const DevOpener devOpener{"PaintingList", {.arguments = {{"type", DevOpener::Kind::Number, true}}}};

// Anything but `kCompose` becomes `kOwned`: 2 stays 2, while 7 or no value gives 1.
PaintingList::PaintingList(std::optional<int> type)
    : BaseUi(uiPath("painting", "PaintingList")),
      type_(type.value_or(kOwned) == kCompose ? kCompose : kOwned) {}

// Defined here because the header only declares `PaintingGrid`, and `unique_ptr` needs the full
// type to delete it.
PaintingList::~PaintingList() = default;

void PaintingList::bindUiNode() {
    if (type_ == kCompose)
        grid_ = std::make_unique<PaintingGrid>(
            *this, PaintingPieceCell::kWidth, PaintingPieceCell::kHeight, getlocal("painting_pieces_none"),
            [](const std::string& id) { return BaseUi::make<PaintingPieceCell>(id); });
    else
        grid_ = std::make_unique<PaintingGrid>(*this, PaintingUnitCell::kWidth, PaintingUnitCell::kHeight,
                                               getlocal("painting_owned_none"), [](const std::string& pid) {
                                                   return BaseUi::make<PaintingUnitCell>(
                                                       paintingData::schemeOf(pid), pid);
                                               });
    // Fills the grid at once instead of waiting for the first tick.
    fastTick(0);
}

void PaintingList::fastTick(double) {
    if (grid_) grid_->show(type_ == kCompose ? paintingData::pieceOrder() : paintingData::ownedOrder());
}

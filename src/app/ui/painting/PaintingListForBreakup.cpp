/*
 * Lists the schemes that can be broken up and keeps at most one of them ticked. `ticked_` holds
 * the choice and the cells mirror it: a cell reports a tap to `tick`, which updates both. Each
 * tick of the page refreshes the list and drops a choice that is gone from it.
 */
#include "app/ui/painting/PaintingListForBreakup.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/ui/painting/PaintingBreakupCell.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingGrid.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, PaintingListForBreakup);

PaintingListForBreakup::PaintingListForBreakup() : BaseUi(uiPath("painting", "PaintingListForBreakup")) {}

PaintingListForBreakup::~PaintingListForBreakup() = default;

void PaintingListForBreakup::bindUiNode() {
    // The grid belongs to this page, so a shared pointer held by its cell maker could keep the
    // page alive for good.
    std::weak_ptr<engine::Node> weak = weak_from_this();
    grid_ = std::make_unique<PaintingGrid>(
        *this, PaintingBreakupCell::kWidth, PaintingBreakupCell::kHeight, getlocal("painting_breakup_none"),
        [weak](const std::string& pid) {
            auto cell = BaseUi::make<PaintingBreakupCell>(pid);
            if (auto self = std::dynamic_pointer_cast<PaintingListForBreakup>(weak.lock())) {
                cell->setTickCallback(
                    self->guarded([owner = self.get()](const std::string& tapped, bool ticked) {
                        owner->tick(tapped, ticked);
                    }));
                // A cell made anew takes its tick from the stored choice; an empty `ticked_`
                // equals no id.
                cell->setTicked(self->ticked_ == pid);
            }
            return cell;
        });
    fastTick(0);
}

void PaintingListForBreakup::tick(const std::string& pid, bool ticked) {
    if (!ticked) {
        // Unticking a scheme that is not the chosen one changes nothing.
        if (ticked_ == pid) ticked_.reset();
        return;
    }
    // With "5" chosen, a tick on "8" clears the cell of "5", then stores "8" and ticks its cell.
    if (ticked_ && *ticked_ != pid)
        if (auto* other = dynamic_cast<PaintingBreakupCell*>(grid_ ? grid_->cellOf(*ticked_) : nullptr))
            other->setTicked(false);
    ticked_ = pid;
    if (auto* cell = dynamic_cast<PaintingBreakupCell*>(grid_ ? grid_->cellOf(pid) : nullptr))
        cell->setTicked(true);
}

void PaintingListForBreakup::fastTick(double) {
    if (!grid_) return;
    grid_->show(paintingData::breakupOrder());
    const auto& ids = grid_->ids();
    if (ticked_ && std::find(ids.begin(), ids.end(), *ticked_) == ids.end()) ticked_.reset();
}

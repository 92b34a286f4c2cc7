/*
 * Shows one ship with a check box but holds no selection state of its own. A tap goes out through
 * toggle_, and the next tick reads the answer back through selected_, so the owner's selection is
 * the single source for the box.
 */
#include "app/ui/paper/PaperTankRetiredNewCellUi.h"

#include "app/models/Tank.h"
#include "app/ui/paper/PaperIconUi.h"
#include "app/ui/paper/PaperRowTexts.h"
#include "engine/ui/CheckBox.h"

PaperTankRetiredNewCellUi::PaperTankRetiredNewCellUi(std::string tankInstanceId, Toggle toggle,
                                                     Selected selected)
    : BaseListViewCellUi(uiPath("paper", "PaperTankRetiredNewCellUi")),
      tankInstanceId_(std::move(tankInstanceId)),
      toggle_(std::move(toggle)),
      selected_(std::move(selected)) {
    FLEET_HANDLERS(PaperTankRetiredNewCellUi, mainButtonClick);
}

void PaperTankRetiredNewCellUi::bindUiNode() {
    if (auto* icon = field<PaperIconUi>("paperIconUi")) icon->setTankInstanceId(tankInstanceId_);
    // The box takes no touches itself; otherwise it could flip without the owner's selection
    // changing.
    if (auto* box = field<engine::CheckBox>("selectCheckBox")) box->setTouchEnabled(false);
    fastTick(0);
}

void PaperTankRetiredNewCellUi::fastTick(double) {
    const Tank& tanks = Tank::instance();
    if (!tanks.getTankById(tankInstanceId_)) return;
    PaperRowTexts{}.show(*this, tanks.getTankNameWithChange(tankInstanceId_),
                         tanks.getQualityByInstanceId(tankInstanceId_).value_or(1));
    // With no selected_ callback, the box stays cleared.
    if (auto* box = field<engine::CheckBox>("selectCheckBox"))
        box->setSelected(selected_ && selected_(tankInstanceId_));
}

void PaperTankRetiredNewCellUi::mainButtonClick() {
    if (toggle_) toggle_(tankInstanceId_);
}

/*
 * Draws one officer that may be broken up and reports its box to the page through the callback
 * given at construction; the row keeps no selection of its own.
 */
#include "app/ui/officer/OfficerDecomposeCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/models/Officer.h"
#include "app/ui/officer/OfficerKindRow.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/ui/CheckBox.h"

OfficerDecomposeCellUi::OfficerDecomposeCellUi(std::string officerId, Ticked ticked)
    : BaseListViewCellUi(uiPath("officer", "OfficerDecomposeCellUi")),
      officerId_(std::move(officerId)),
      ticked_(std::move(ticked)) {}

void OfficerDecomposeCellUi::bindUiNode() {
    officerKindRow::placeHead(*this, officerId_, 1);
    officerKindRow::fill(*this, officerId_);
    setStringForLabel("rankNameLabel", Officer::instance().getArt(officerId_).military);
    auto* box = field<engine::CheckBox>("checkBoxPart");
    if (!box) return;
    // The layout ticks every box; a break-up is chosen officer by officer.
    box->setSelected(false);
    // Attached after the box is cleared, so that change is not reported as an untick. Calling an
    // empty std::function throws, hence the test of ticked_.
    box->addEventListener(guarded([this](engine::CheckBox&, engine::CheckBox::EventType type) {
        if (ticked_) ticked_(officerId_, type == engine::CheckBox::EventType::Selected);
    }));
}

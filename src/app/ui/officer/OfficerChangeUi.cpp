/*
 * Shows two live currency amounts over a list whose rows are made once, at binding. Ticks rewrite
 * an amount only when its text differs and leave the rows alone.
 */
#include "app/ui/officer/OfficerChangeUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/officer/OfficerChangeCellUi.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, OfficerChangeUi);

OfficerChangeUi::OfficerChangeUi() : BaseUi(uiPath("officer", "OfficerChangeUi")) {}

void OfficerChangeUi::bindUiNode() {
    // Run by hand so the amounts are filled during binding, even when a missing list panel ends
    // the method just below.
    fastTick(0);
    auto* panel = field("listViewPanel");
    if (!panel) return;
    list_ = ListView::create(*panel, OfficerChangeCellUi::kWidth, OfficerChangeCellUi::kHeight, 1).get();
    shown_ = officerText::exchangeList();
    for (const std::string& id : shown_)
        list_->addCell(
            [id]() -> std::shared_ptr<engine::Node> { return BaseUi::make<OfficerChangeCellUi>(id); });
}

void OfficerChangeUi::fastTick(double) {
    for (int currency = 1; currency <= 2; ++currency) {
        const std::string key = "pieceLabel" + std::to_string(currency);
        const std::string amount = engine::numberText(officerText::currencyHeld(currency));
        if (onValueChange(key, amount)) setStringForLabel(key, amount);
    }
}

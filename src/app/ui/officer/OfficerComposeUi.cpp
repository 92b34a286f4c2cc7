/*
 * Keeps a list of composable officer kinds in step with the model by comparing the ids on every
 * tick and making all rows again on a difference.
 */
#include "app/ui/officer/OfficerComposeUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/officer/OfficerComposeCellUi.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, OfficerComposeUi);

OfficerComposeUi::OfficerComposeUi() : BaseUi(uiPath("officer", "OfficerComposeUi")) {}

void OfficerComposeUi::bindUiNode() {
    auto* panel = field("listViewPanel");
    if (!panel) return;
    list_ = ListView::create(*panel, OfficerComposeCellUi::kWidth, OfficerComposeCellUi::kHeight, 1).get();
    list_->setEmptyMessage(getlocal("officer_compose_empty"));
    rebuild();
}

void OfficerComposeUi::fastTick(double) {
    // The comparison covers order as well as content, so a kind that only moves up also causes a
    // rebuild. The list_ test matters because rebuild uses the pointer unchecked.
    if (list_ && officerText::composeList() != shown_) rebuild();
}

void OfficerComposeUi::rebuild() {
    shown_ = officerText::composeList();
    list_->removeAllItems();
    for (const std::string& id : shown_)
        list_->addCell(
            [id]() -> std::shared_ptr<engine::Node> { return BaseUi::make<OfficerComposeCellUi>(id); });
}

/*
 * Keeps the rows in step with the officers' display order: fastTick compares the order in Officer
 * with the copy in order_, and rebuild renews the copy and the rows together.
 */
#include "app/ui/officer/OfficerUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Officer.h"
#include "app/ui/officer/OfficerCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, OfficerUi);

OfficerUi::OfficerUi() : BaseUi(uiPath("officer", "OfficerUi")) {}

void OfficerUi::bindUiNode() {
    auto* panel = field("listViewPanel");
    if (!panel) return;
    // list_ only borrows the list, which has to be kept alive by the panel.
    list_ = ListView::create(*panel, OfficerCellUi::kWidth, OfficerCellUi::kHeight, 1).get();
    list_->setEmptyMessage(getlocal("officer_empty"));
    rebuild();
}

void OfficerUi::fastTick(double) {
    if (list_ && Officer::instance().getSortTb() != order_) rebuild();
}

void OfficerUi::rebuild() {
    order_ = Officer::instance().getSortTb();
    list_->removeAllItems();
    // The id is captured by value because a row can be made long after this loop has ended.
    for (const std::string& id : order_)
        list_->addCell([id]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<OfficerCellUi>(id, OfficerCellUi::kRoster);
        });
}

/*
 * Loads the panel's layout and gives its shared frame a title and a close action.
 */
#include "app/ui/mainUiFeeling/MainUiSelectShipUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/ui/commonDialog/CommonNewUi.h"

REGISTER_CLASS(BaseUi, MainUiSelectShipUi);

MainUiSelectShipUi::MainUiSelectShipUi() : BaseDialog(uiPath("mainUiFeeling", "MainUiSelectShipUi")) {}

void MainUiSelectShipUi::init() {
    BaseDialog::init();
    // The cast gives null for a missing or differently typed field, and then neither is set.
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("CommonNewUi"))) {
        frame->setTitle(getlocal("camp_tank_select_title"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
}

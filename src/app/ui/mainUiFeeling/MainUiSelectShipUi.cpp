#include "app/ui/mainUiFeeling/MainUiSelectShipUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/ui/commonDialog/CommonNewUi.h"

REGISTER_CLASS(BaseUi, MainUiSelectShipUi);

MainUiSelectShipUi::MainUiSelectShipUi() : BaseDialog(uiPath("mainUiFeeling", "MainUiSelectShipUi")) {}

void MainUiSelectShipUi::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("CommonNewUi"))) {
        frame->setTitle(getlocal("camp_tank_select_title"));
        std::weak_ptr<engine::Node> weak = weak_from_this();
        frame->setCloseCallback([weak] {
            if (auto self = std::static_pointer_cast<MainUiSelectShipUi>(weak.lock())) self->close();
        });
    }
}

#include "app/ui/commonDialog/CommonRandomItemCellUi.h"

#include "app/config/GlobalFunctions.h"

// Sets the cell's name text from the local string and binds its button to a handler with an empty
// body.
REGISTER_CLASS(BaseUi, CommonRandomItemCellUi);

CommonRandomItemCellUi::CommonRandomItemCellUi() : BaseUi(uiPath("commonDialog", "CommonRandomItemCellUi")) {
    setHandler("btnMainClick", [] {});
}

void CommonRandomItemCellUi::bindLocalString() {
    setStringForLabel("txtName", getlocal("random_reward"));
}

#include "app/core/ui/dialogs/CommonDialogFrameBigUi.h"

REGISTER_CLASS(BaseUi, CommonDialogFrameBigUi);

CommonDialogFrameBigUi::CommonDialogFrameBigUi()
    : CommonDialogFrameBaseNoFullScreenUi(uiPath(kFolder, "CommonDialogFrameBigUi")) {
    setHandler("closeButtonClick", &CommonDialogFrameBigUi::closeButtonClick);
}

void CommonDialogFrameBigUi::setTitle(const std::string& text) {
    setStringForLabel("dialogTitleLabel", text);
}

#include "app/core/ui/dialogs/CommonDialogFrameBigUi.h"

CommonDialogFrameBigUi::CommonDialogFrameBigUi()
    : CommonDialogFrameBaseNoFullScreenUi(uiPath(kFolder, "CommonDialogFrameBigUi")) {
    setHandler("closeButtonClick", &CommonDialogFrameBigUi::closeButtonClick);
}

void CommonDialogFrameBigUi::setTitle(const std::string& text) {
    setStringForLabel("dialogTitleLabel", text);
}

/*
 * A pop-up frame whose own close button runs the callback kept in the frame base, and whose title
 * is written without a label check.
 */
#include "app/core/ui/dialogs/CommonDialogFrameBigUi.h"

REGISTER_CLASS(BaseUi, CommonDialogFrameBigUi);

CommonDialogFrameBigUi::CommonDialogFrameBigUi()
    : CommonDialogFrameBaseNoFullScreenUi(uiPath(kFolder, "CommonDialogFrameBigUi")) {
    FLEET_HANDLERS(CommonDialogFrameBigUi, closeButtonClick);
}

void CommonDialogFrameBigUi::setTitle(const std::string& text) {
    setStringForLabel("dialogTitleLabel", text);
}

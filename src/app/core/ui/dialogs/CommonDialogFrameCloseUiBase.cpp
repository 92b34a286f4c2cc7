/*
 * Connects a close bar's button to the callback that its dialog stored.
 */
#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"

CommonDialogFrameCloseUiBase::CommonDialogFrameCloseUiBase(std::string filePath)
    : BaseUi(std::move(filePath)) {
    FLEET_HANDLERS(CommonDialogFrameCloseUiBase, closeButtonClick);
}

void CommonDialogFrameCloseUiBase::closeButtonClick() {
    // The local copy outlives a callback that closes the dialog and this bar with it.
    if (auto callback = callback_) callback();
}

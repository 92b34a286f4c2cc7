/*
 * Supplies frame 5's layout path; callback and handler come from the base.
 */
#include "app/core/ui/dialogs/CommonDialogFrame5CloseUi.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame5CloseUi);

CommonDialogFrame5CloseUi::CommonDialogFrame5CloseUi()
    : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame5CloseUi")) {}

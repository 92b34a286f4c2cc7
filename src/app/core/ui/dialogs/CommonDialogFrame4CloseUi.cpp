/*
 * Supplies frame 4's layout path; the base handles the close tap.
 */
#include "app/core/ui/dialogs/CommonDialogFrame4CloseUi.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame4CloseUi);

CommonDialogFrame4CloseUi::CommonDialogFrame4CloseUi()
    : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame4CloseUi")) {}

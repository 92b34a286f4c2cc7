/*
 * Supplies frame 6's layout path to the common close bar base.
 */
#include "app/core/ui/dialogs/CommonDialogFrame6CloseUi.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame6CloseUi);

CommonDialogFrame6CloseUi::CommonDialogFrame6CloseUi()
    : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame6CloseUi")) {}

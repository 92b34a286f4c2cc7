/*
 * Hands the shared base a path built from kFolder and its name.
 */
#include "app/core/ui/CommonDialogFrame6CloseUi.h"

CommonDialogFrame6CloseUi::CommonDialogFrame6CloseUi()
    : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame6CloseUi")) {}

/*
 * Hands the shared base a path built from kFolder and its name.
 */
#include "app/core/ui/CommonDialogFrame3CloseUi.h"

CommonDialogFrame3CloseUi::CommonDialogFrame3CloseUi()
    : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame3CloseUi")) {}

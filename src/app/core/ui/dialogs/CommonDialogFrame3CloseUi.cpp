#include "app/core/ui/dialogs/CommonDialogFrame3CloseUi.h"

CommonDialogFrame3CloseUi::CommonDialogFrame3CloseUi()
    : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame3CloseUi")) {}

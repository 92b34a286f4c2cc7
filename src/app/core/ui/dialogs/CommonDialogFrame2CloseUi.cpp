#include "app/core/ui/dialogs/CommonDialogFrame2CloseUi.h"

CommonDialogFrame2CloseUi::CommonDialogFrame2CloseUi()
    : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame2CloseUi")) {}

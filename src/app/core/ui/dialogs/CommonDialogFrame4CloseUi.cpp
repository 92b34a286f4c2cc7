#include "app/core/ui/dialogs/CommonDialogFrame4CloseUi.h"

CommonDialogFrame4CloseUi::CommonDialogFrame4CloseUi()
    : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame4CloseUi")) {}

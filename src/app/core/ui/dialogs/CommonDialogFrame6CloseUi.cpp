#include "app/core/ui/dialogs/CommonDialogFrame6CloseUi.h"

CommonDialogFrame6CloseUi::CommonDialogFrame6CloseUi()
    : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame6CloseUi")) {}

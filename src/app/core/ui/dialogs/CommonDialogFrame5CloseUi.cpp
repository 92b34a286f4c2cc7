#include "app/core/ui/dialogs/CommonDialogFrame5CloseUi.h"

CommonDialogFrame5CloseUi::CommonDialogFrame5CloseUi()
    : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame5CloseUi")) {}

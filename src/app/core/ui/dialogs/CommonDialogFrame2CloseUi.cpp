/*
 * A close bar whose own part is just the layout it loads.
 */
#include "app/core/ui/dialogs/CommonDialogFrame2CloseUi.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame2CloseUi);

CommonDialogFrame2CloseUi::CommonDialogFrame2CloseUi()
    : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame2CloseUi")) {}

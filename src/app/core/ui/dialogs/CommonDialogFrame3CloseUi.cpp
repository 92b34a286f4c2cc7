/*
 * Supplies frame 3's layout path to the shared close bar behaviour.
 */
#include "app/core/ui/dialogs/CommonDialogFrame3CloseUi.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame3CloseUi);

CommonDialogFrame3CloseUi::CommonDialogFrame3CloseUi()
    : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame3CloseUi")) {}

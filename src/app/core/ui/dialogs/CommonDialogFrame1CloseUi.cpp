/*
 * Loads the full-screen frame's close bar and hides its `mainButton` after the base init.
 */
#include "app/core/ui/dialogs/CommonDialogFrame1CloseUi.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame1CloseUi);

void CommonDialogFrame1CloseUi::init() {
    CommonDialogFrameCloseUiBase::init();
    if (auto* home = field("mainButton")) home->setVisible(false);
}

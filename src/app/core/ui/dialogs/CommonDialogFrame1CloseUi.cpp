#include "app/core/ui/dialogs/CommonDialogFrame1CloseUi.h"

void CommonDialogFrame1CloseUi::init() {
    CommonDialogFrameCloseUiBase::init();
    if (auto* home = field("mainButton")) home->setVisible(false);
}

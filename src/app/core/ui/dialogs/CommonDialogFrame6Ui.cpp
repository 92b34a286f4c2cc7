/*
 * Registers frame 6 and skips the title when no label exists.
 */
#include "app/core/ui/dialogs/CommonDialogFrame6Ui.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame6Ui);

void CommonDialogFrame6Ui::setTitle(const std::string& text) {
    if (findField("dialogTitleLabel")) setStringForLabel("dialogTitleLabel", text);
}

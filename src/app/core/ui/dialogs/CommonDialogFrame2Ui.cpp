/*
 * Registers frame 2 and sets its title only where the label exists.
 */
#include "app/core/ui/dialogs/CommonDialogFrame2Ui.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame2Ui);

void CommonDialogFrame2Ui::setTitle(const std::string& text) {
    if (findField("dialogTitleLabel")) setStringForLabel("dialogTitleLabel", text);
}

/*
 * Registers frame 3 and looks for the title label before writing it.
 */
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame3Ui);

void CommonDialogFrame3Ui::setTitle(const std::string& text) {
    if (findField("dialogTitleLabel")) setStringForLabel("dialogTitleLabel", text);
}

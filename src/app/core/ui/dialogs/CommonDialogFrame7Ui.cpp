/*
 * Registers frame 7 and writes its title only to an existing label.
 */
#include "app/core/ui/dialogs/CommonDialogFrame7Ui.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame7Ui);

void CommonDialogFrame7Ui::setTitle(const std::string& text) {
    if (findField("dialogTitleLabel")) setStringForLabel("dialogTitleLabel", text);
}

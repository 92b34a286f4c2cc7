/*
 * Registers frame 4 and guards its title against a missing label.
 */
#include "app/core/ui/dialogs/CommonDialogFrame4Ui.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame4Ui);

void CommonDialogFrame4Ui::setTitle(const std::string& text) {
    if (findField("dialogTitleLabel")) setStringForLabel("dialogTitleLabel", text);
}

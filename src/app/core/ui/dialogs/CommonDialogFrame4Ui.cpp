#include "app/core/ui/dialogs/CommonDialogFrame4Ui.h"

void CommonDialogFrame4Ui::setTitle(const std::string& text) {
    if (findField("dialogTitleLabel")) setStringForLabel("dialogTitleLabel", text);
}

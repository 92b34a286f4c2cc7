#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"

void CommonDialogFrame3Ui::setTitle(const std::string& text) {
    if (findField("dialogTitleLabel")) setStringForLabel("dialogTitleLabel", text);
}

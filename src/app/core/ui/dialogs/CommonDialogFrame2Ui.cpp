#include "app/core/ui/dialogs/CommonDialogFrame2Ui.h"

void CommonDialogFrame2Ui::setTitle(const std::string& text) {
    if (findField("dialogTitleLabel")) setStringForLabel("dialogTitleLabel", text);
}

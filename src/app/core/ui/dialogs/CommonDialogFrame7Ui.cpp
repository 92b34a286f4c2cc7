#include "app/core/ui/dialogs/CommonDialogFrame7Ui.h"

void CommonDialogFrame7Ui::setTitle(const std::string& text) {
    if (findField("dialogTitleLabel")) setStringForLabel("dialogTitleLabel", text);
}

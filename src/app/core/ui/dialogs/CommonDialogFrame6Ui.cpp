#include "app/core/ui/dialogs/CommonDialogFrame6Ui.h"

void CommonDialogFrame6Ui::setTitle(const std::string& text) {
    if (findField("dialogTitleLabel")) setStringForLabel("dialogTitleLabel", text);
}

#include "app/core/ui/dialogs/CommonDialogFrame7Ui.h"

#include "app/dev/DevTitledFrame.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame7Ui);
static const DevOpener devOpener{"CommonDialogFrame7Ui", devTitledFrame<CommonDialogFrame7Ui>()};

void CommonDialogFrame7Ui::setTitle(const std::string& text) {
    if (findField("dialogTitleLabel")) setStringForLabel("dialogTitleLabel", text);
}

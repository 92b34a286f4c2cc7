#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"

#include "app/dev/DevTitledFrame.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame3Ui);
static const DevOpener devOpener{"CommonDialogFrame3Ui", devTitledFrame<CommonDialogFrame3Ui>()};

void CommonDialogFrame3Ui::setTitle(const std::string& text) {
    if (findField("dialogTitleLabel")) setStringForLabel("dialogTitleLabel", text);
}

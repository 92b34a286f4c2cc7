/*
 * A pop-up frame with a title and a close button that is wired to the stored callback but hidden.
 */
#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"

REGISTER_CLASS(BaseUi, CommonDialogFrame5Ui);

CommonDialogFrame5Ui::CommonDialogFrame5Ui()
    : CommonDialogFrameBaseNoFullScreenUi(uiPath(kFolder, "CommonDialogFrame5Ui")) {
    // The name has to be `closeButton` plus "Click", the form in which layout binding looks
    // handlers up.
    FLEET_HANDLERS(CommonDialogFrame5Ui, closeButtonClick);
}

void CommonDialogFrame5Ui::setTitle(const std::string& text) {
    setStringForLabel("dialogTitleLabel", text);
}

void CommonDialogFrame5Ui::init() {
    CommonDialogFrameBaseNoFullScreenUi::init();
    if (auto* button = field("closeButton")) button->setVisible(false);
}

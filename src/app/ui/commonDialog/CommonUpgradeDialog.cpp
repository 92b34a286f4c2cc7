#include "app/ui/commonDialog/CommonUpgradeDialog.h"

REGISTER_CLASS(BaseUi, CommonUpgradeDialog);

CommonUpgradeDialog::CommonUpgradeDialog() : BaseUi(uiPath("commonDialog", "CommonUpgradeDialog")) {
    setHandler("buttonOkClick", &CommonUpgradeDialog::buttonOkClick);
}

void CommonUpgradeDialog::setButtonTitle(const std::string& text) {
    setStringForButton("buttonOk", text);
}

void CommonUpgradeDialog::buttonOkClick() {
    if (callback_) callback_();
}

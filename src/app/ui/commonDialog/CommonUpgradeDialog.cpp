/*
 * Joins one OK button to its owner: the owner sets the button's text and the function, and a click
 * runs that function and leaves the panel in place.
 */
#include "app/ui/commonDialog/CommonUpgradeDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"

REGISTER_CLASS(BaseUi, CommonUpgradeDialog);
// Titled as the level-up and promotion screens title it.
static const DevOpener devOpener{"CommonUpgradeDialog",
                                 {.make = [](const nlohmann::json&) -> std::shared_ptr<BaseUi> {
                                     auto panel = BaseUi::make<CommonUpgradeDialog>();
                                     // Nothing in the class itself titles the button, so whoever
                                     // makes the panel has to call setButtonTitle.
                                     panel->setButtonTitle(getlocal("confirm"));
                                     return panel;
                                 }}};

CommonUpgradeDialog::CommonUpgradeDialog() : BaseUi(uiPath("commonDialog", "CommonUpgradeDialog")) {
    FLEET_HANDLERS(CommonUpgradeDialog, buttonOkClick);
}

void CommonUpgradeDialog::setButtonTitle(const std::string& text) {
    setStringForButton("buttonOk", text);
}

void CommonUpgradeDialog::buttonOkClick() {
    // Without a function set, the click does nothing.
    if (callback_) callback_();
}

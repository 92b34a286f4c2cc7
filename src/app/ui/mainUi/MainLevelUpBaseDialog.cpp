/*
 * Leads the panel's close function and the close button into one dismiss, which closes the dialog
 * before it runs the callback.
 */
#include "app/ui/mainUi/MainLevelUpBaseDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/ui/commonDialog/CommonUpgradeDialog.h"

MainLevelUpBaseDialog::MainLevelUpBaseDialog(std::string filePath, std::function<void()> callback)
    : BaseDialog(std::move(filePath)), callback_(std::move(callback)) {}

void MainLevelUpBaseDialog::bindUiNode() {
    auto* panel = field<CommonUpgradeDialog>("CommonUpgradeDialog");
    if (!panel) return;
    panel->setCloseFunction(guarded([this] { dismiss(); }));
    panel->setButtonTitle(getlocal("confirm"));
}

void MainLevelUpBaseDialog::dismiss() {
    if (dismissed_) return;
    dismissed_ = true;
    // Keeps the dialog alive past close(), because callback_ is a member and is still read
    // afterwards.
    auto keep = shared_from_this();
    close();
    if (callback_) callback_();
}

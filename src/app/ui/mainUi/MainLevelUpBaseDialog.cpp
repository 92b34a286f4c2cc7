#include "app/ui/mainUi/MainLevelUpBaseDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/ui/commonDialog/CommonUpgradeDialog.h"

MainLevelUpBaseDialog::MainLevelUpBaseDialog(std::string filePath, std::function<void()> callback)
    : BaseDialog(std::move(filePath)), callback_(std::move(callback)) {}

void MainLevelUpBaseDialog::bindUiNode() {
    auto* panel = field<CommonUpgradeDialog>("CommonUpgradeDialog");
    if (!panel) return;
    std::weak_ptr<engine::Node> weak = weak_from_this();
    panel->setCloseFunction([weak] {
        if (auto self = std::static_pointer_cast<MainLevelUpBaseDialog>(weak.lock())) self->dismiss();
    });
    panel->setButtonTitle(getlocal("confirm"));
}

void MainLevelUpBaseDialog::dismiss() {
    if (dismissed_) return;
    dismissed_ = true;
    auto keep = shared_from_this();
    close();
    if (callback_) callback_();
}

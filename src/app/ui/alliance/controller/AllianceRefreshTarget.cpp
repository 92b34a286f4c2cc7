/*
 * Looks up a shown screen by class name and reloads it if it is a refresh target.
 */
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"

#include "app/core/ui/dialogs/BaseDialog.h"

namespace {
// A null screen casts to null, so a missing screen is skipped like one of another type.
void refresh(const std::shared_ptr<BaseUi>& screen) {
    if (auto* target = dynamic_cast<AllianceRefreshTarget*>(screen.get())) target->allianceRefresh();
}
}  // namespace

void AllianceRefreshTarget::refreshPanel(const std::string& className) {
    refresh(BaseUi::getGlobalUiForName(className));
}

void AllianceRefreshTarget::refreshDialog(const std::string& className) {
    refresh(BaseDialog::getDialogForName(className));
}

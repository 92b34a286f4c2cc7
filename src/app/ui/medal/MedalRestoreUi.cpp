/*
 * Lists the medals that can be restored and runs the restore for this tab and for other screens
 * that pass themselves as owner. A row's button leads to restore, which wraps its single id in a
 * list so that one medal and many share the same checks. restoreMedals tests for an empty list,
 * then the gems, and only then builds the preview and asks; the request is sent from the
 * confirmation's callback.
 */
#include "app/ui/medal/MedalRestoreUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/models/Medal.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/medal/MedalText.h"

REGISTER_CLASS(BaseUi, MedalRestoreUi);

MedalRestoreUi::MedalRestoreUi()
    : BaseUi(uiPath("medal", "MedalRestoreUi")),
      rows_(*this, MedalCellUi::kRestore, [] { return Medal::instance().getMedalsForRecovery(); }) {}

void MedalRestoreUi::bindUiNode() {
    MedalCellUi::Callbacks callbacks;
    callbacks.restore = guarded([this](const std::string& medalId) { restore(medalId); });
    // The callbacks go in before attach, because attach fills the list and each row takes a copy
    // of them when built.
    rows_.setCallbacks(std::move(callbacks));
    rows_.attach(field("listViewPanel"));
}

void MedalRestoreUi::restore(const std::string& medalId) {
    restoreMedals(*this, {medalId});
}

void MedalRestoreUi::restoreMedals(BaseUi& owner, const std::vector<std::string>& medalIds) {
    if (medalIds.empty()) {
        CommonDialogTool::tips(getlocal("medal_select_none"));
        return;
    }
    // The whole batch must be affordable: at 50 gems each, three medals need 150, and 149 restores
    // none.
    const long long price = MedalText::restorePrice() * static_cast<long long>(medalIds.size());
    if (MedalText::gems() < price) {
        CommonDialogTool::tips(getlocal("error_gemNotEnough"));
        return;
    }
    const std::string preview = Medal::instance().getPartsBreakItems(medalIds, 1);
    // The ids are captured by value, since the caller's vector may be gone by the time the player
    // confirms.
    auto send = owner.guarded([screen = &owner, medalIds] {
        screen->requests().medalRecovery(nlohmann::json(medalIds), onSuccess([](const nlohmann::json&) {
                                             CommonDialogTool::tips(getlocal("medal_recovery_success"));
                                         }));
    });
    MedalText::confirm("medal_recovery_will_get", preview, "medal_recovery", send);
}

void MedalRestoreUi::fastTick(double) {
    rows_.refresh();
}

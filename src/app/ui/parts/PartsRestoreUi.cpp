/*
 * Feeds the list page the parts that can be restored and gives each row a callback into restore.
 * That method compares the gems with the price, then opens a dialog listing what the part gives
 * back; it spends nothing itself.
 */
#include "app/ui/parts/PartsRestoreUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/models/Player.h"
#include "app/models/TankPart.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/parts/PartsBreakupRestoreDialog.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, PartsRestoreUi);

PartsRestoreUi::PartsRestoreUi() : PartsListPage(uiPath("parts", "PartsRestoreUi"), PartsCellUi::kRestore) {}

const std::vector<std::string>& PartsRestoreUi::candidates() const {
    return TankPart::instance().getAllUnusedAndReductionPartsIdForPartsSort();
}

PartsCellUi::Callbacks PartsRestoreUi::callbacks() {
    PartsCellUi::Callbacks callbacks;
    callbacks.restore = guarded([this](const std::string& partId) { restore(partId); });
    return callbacks;
}

void PartsRestoreUi::restore(const std::string& partId) {
    // A balance equal to the price is enough: at a price of 20, 20 gems open the dialog and 19
    // give the toast.
    if (Player::instance().gem() < PartsCellUi::restorePrice()) {
        CommonDialogTool::tips(getlocal("error_gemNotEnough"));
        return;
    }
    const std::vector<std::string> ids{partId};
    BaseUi::make<PartsBreakupRestoreDialog>(PartsBreakupRestoreDialog::Action::Restore, ids,
                                            TankPart::instance().getPartsReductionItems(ids))
        ->show();
}

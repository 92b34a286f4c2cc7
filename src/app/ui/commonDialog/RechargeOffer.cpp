/*
 * Builds a two-button message box and shows it at once; the callback tells confirm by the index 2
 * given to that button here, so the two must change together, and cancel's index 1 runs nothing.
 */
#include "app/ui/commonDialog/RechargeOffer.h"

#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"

namespace RechargeOffer {

void show() {
    BaseUi::make<CommonMsgBoxDialog>(
        getlocal("explainBuyTipTitle"),
        std::vector<CommonMsgBoxDialog::Button>{
            {.color = "red", .title = getlocal("cancel"), .index = 1, .pos = 0.3},
            {.color = "blue", .title = getlocal("confirm"), .index = 2, .pos = 0.7}},
        getlocal("explainBuyTipDescGem"),
        [](engine::Button&, int place) {
            if (place == 2) BaseDialog::openDialogUi("ChargeDialog");
        })
        ->show();
}

}  // namespace RechargeOffer

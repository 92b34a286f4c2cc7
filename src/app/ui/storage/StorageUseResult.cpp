/*
 * Chooses the dialog for a use by the number of reward records in the outcome, not by how many
 * items were used. The one-reward and ten-slot dialogs call back into this code after each further
 * use, so repeated uses can move from one kind of dialog to another as the results vary in length.
 */
#include "app/ui/storage/StorageUseResult.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/storage/StorageUseOneDialog.h"
#include "app/ui/storage/StorageUseTenDialog.h"

namespace {

constexpr int kListAfterOne = 4;
constexpr int kListAfterTenBoxes = 13;
constexpr int kListAfterTen = 5;

void showList(const std::string& itemId, const ItemUse::Outcome& outcome, int mode,
              const StorageUseResult::Refresh& refresh, double points) {
    CommonGetRewardDialog::Callback callback;
    // Wraps the refresh to fit the dialog's callback type, which takes the dialog as its argument;
    // without a refresh the callback stays empty.
    if (refresh) callback = [refresh](CommonGetRewardDialog&) { refresh(); };
    BaseUi::make<CommonGetRewardDialog>(getlocal("storage_getreward_title"), outcome.rewards, mode,
                                        std::move(callback), itemId, 0, points)
        ->show();
}

}  // namespace

void StorageUseResult::showOne(const std::string& itemId, const ItemUse::Outcome& outcome,
                               const Refresh& refresh) {
    // Exactly one record is required, so an empty result goes to the list just as two or more do.
    if (parseReward(outcome.rewards).size() == 1)
        BaseUi::make<StorageUseOneDialog>(itemId, outcome.rewards, refresh)->show();
    else
        showList(itemId, outcome, kListAfterOne, refresh, 0);
}

void StorageUseResult::showTen(const std::string& itemId, const ItemUse::Outcome& outcome,
                               const Refresh& refresh) {
    // Ten records still fit the slots, while eleven go to the list. An empty result comes here too
    // and hides every slot it finds.
    if (parseReward(outcome.rewards).size() <= kTenSlots) {
        BaseUi::make<StorageUseTenDialog>(itemId, outcome.rewards, refresh)->show();
        // Missing points count as 0 and give no toast. On the list path below the points go to the
        // dialog instead.
        if (const double points = outcome.points.value_or(0); points > 0)
            CommonDialogTool::tips(getlocal("buypapergetPoint", {points}));
        return;
    }
    showList(itemId, outcome, itemCfg::type(itemId) == 1 ? kListAfterTenBoxes : kListAfterTen, refresh,
             outcome.points.value_or(0));
}

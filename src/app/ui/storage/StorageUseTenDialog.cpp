/*
 * Lays the rewards of a use of ten out in numbered slots and offers the same use again. The slots
 * are filled once, when the nodes are bound. A further use opens a new dialog through
 * StorageUseResult and closes this one, so the stored reward string never changes.
 */
#include "app/ui/storage/StorageUseTenDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/ItemUse.h"
#include "app/ui/storage/StorageItemCell.h"
#include "app/ui/storage/StorageUseResult.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, StorageUseTenDialog, std::string, std::string);
static const DevOpener devOpener{
    "StorageUseTenDialog",
    {.arguments = {{"itemId", DevOpener::Kind::Text}, {"rewards", DevOpener::Kind::Text}},
     .sample = "1018,1_2_1012|3_5000|4_20|1_1_1013|3_50000|1_1_1076|4_10|1_3_1012|3_20000|1_1_1009"}};

StorageUseTenDialog::StorageUseTenDialog(std::string itemId, std::string rewards, Refresh refresh)
    : BaseDialog(uiPath("storage", "StorageUseTenDialog")),
      itemId_(std::move(itemId)),
      rewards_(std::move(rewards)),
      refresh_(std::move(refresh)) {
    FLEET_HANDLERS(StorageUseTenDialog, btnAgainClick, btnOkClick);
}

void StorageUseTenDialog::init() {
    BaseDialog::init();
    setActionType(kPopAction);
}

void StorageUseTenDialog::bindLocalString() {
    setLocalStringForLabel("dialogTitleLabel", "storage_getreward_title");
    // The title arrives as finished text from ItemUse, so it is set directly and not looked up as
    // a language key.
    setStringForButton("btnAgain", ItemUse::tenAgainTitle(itemId_));
    setLocalStringForButton("btnOk", "confirm");
}

void StorageUseTenDialog::bindUiNode() {
    const RewardList rewards = parseReward(rewards_);
    // Slots count from 1 and rewards from 0, so slot 3 shows rewards[2]; with four rewards, slots
    // 5 to 10 are hidden. Records past the tenth would not be shown, which is why showTen sends
    // longer results to the list.
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto* cell = dynamic_cast<StorageItemCell*>(findField("StorageCellUi" + std::to_string(slot)));
        // A missing slot is passed over without shifting the rewards of the others.
        if (!cell) continue;
        const auto place = static_cast<std::size_t>(slot - 1);
        setShown(cell, place < rewards.size());
        if (place < rewards.size()) cell->setRewardRecord(rewards[place]);
    }
}

void StorageUseTenDialog::btnAgainClick() {
    ItemUse::use(*this, itemId_, ItemUse::Kind::Ten, [this](const ItemUse::Outcome& outcome) {
        // Holds the dialog until the callback returns, since the refresh or close() may drop other
        // references while itemId_ and refresh_ are still needed.
        auto keep = shared_from_this();
        if (refresh_) refresh_();
        // May open the list dialog instead of this one when the new result has more than ten
        // records.
        StorageUseResult::showTen(itemId_, outcome, refresh_);
        close();
    });
}

void StorageUseTenDialog::btnOkClick() {
    close();
}

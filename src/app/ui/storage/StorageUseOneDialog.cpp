/*
 * Shows the first reward of a use and offers the same use again. The reward string is parsed when
 * the nodes are bound and is not changed afterwards. A further use therefore does not update this
 * dialog: StorageUseResult opens a new one that suits the new result, and this one closes.
 */
#include "app/ui/storage/StorageUseOneDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/ItemUse.h"
#include "app/ui/storage/StorageUseResult.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, StorageUseOneDialog, std::string, std::string);
static const DevOpener devOpener{
    "StorageUseOneDialog",
    {.arguments = {{"itemId", DevOpener::Kind::Text}, {"rewards", DevOpener::Kind::Text}},
     .sample = "1019,3_50000"}};

StorageUseOneDialog::StorageUseOneDialog(std::string itemId, std::string rewards, Refresh refresh)
    : BaseDialog(uiPath("storage", "StorageUseOneDialog")),
      itemId_(std::move(itemId)),
      rewards_(std::move(rewards)),
      refresh_(std::move(refresh)) {
    FLEET_HANDLERS(StorageUseOneDialog, btnAgainClick, btnOkClick, btnCloseClick);
}

void StorageUseOneDialog::init() {
    BaseDialog::init();
    setActionType(kPopAction);
}

void StorageUseOneDialog::bindLocalString() {
    setLocalStringForLabel("dialogTitleLabel", "storage_getreward_title");
    setLocalStringForLabel("lbDesc", "storage_use_result");
    setLocalStringForButton("btnAgain", "storage_use_again");
    setLocalStringForButton("btnOk", "confirm");
}

void StorageUseOneDialog::bindUiNode() {
    // Both are hidden before the rewards are parsed, so they stay hidden on the early return as
    // well.
    setShown(findField("needPanel"), false);
    setShown(findField("btnClose"), false);
    const RewardList rewards = parseReward(rewards_);
    // A text without a record is logged and leaves the reward nodes unfilled; the dialog itself
    // and its buttons still work.
    if (rewards.empty()) {
        engine::log("StorageUseOneDialog: no reward in \"", rewards_, "\"");
        return;
    }
    const RewardRecord& reward = rewards.front();
    if (auto* icon = dynamic_cast<CommonItemCellIconUi*>(findField("commonItemCellIconUi"))) {
        icon->setNameLabel(field<engine::Label>("itemName"));
        icon->setFromRewardData(reward);
    }
    setStringForLabel("itemDesc", reward.desc);
    // The count is optional: a reward of 50000 puts "50000" after the colon, one without a count
    // leaves nothing there.
    setStringForLabel(
        "itemCount", getlocal("num") + ": " + (reward.count ? std::to_string(*reward.count) : std::string()));
}

void StorageUseOneDialog::btnAgainClick() {
    ItemUse::use(*this, itemId_, ItemUse::Kind::One, [this](const ItemUse::Outcome& outcome) {
        // Keeps the dialog alive to the end of the callback. The refresh or close() may release
        // other references to it while its members are still being read.
        auto keep = shared_from_this();
        if (refresh_) refresh_();
        // The new result is chosen afresh, so several rewards this time open the list dialog
        // instead of another one like this. It is shown before this dialog closes.
        StorageUseResult::showOne(itemId_, outcome, refresh_);
        close();
    });
}

void StorageUseOneDialog::btnOkClick() {
    close();
}

void StorageUseOneDialog::btnCloseClick() {
    close();
}

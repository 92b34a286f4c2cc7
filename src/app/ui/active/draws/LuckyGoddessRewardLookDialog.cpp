/*
 * Lists the prizes of one wishwell gift set as scaled item cells, four to a row. bindUiNode reads
 * the sorted prizes, then hands the list one maker per prize, and shareText decides whether a
 * cell's second line is replaced.
 */
#include "app/ui/active/draws/LuckyGoddessRewardLookDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/activityPrizeLists.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/active/draws/LuckyGoddessUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, LuckyGoddessRewardLookDialog);

LuckyGoddessRewardLookDialog::LuckyGoddessRewardLookDialog()
    : BaseUi(uiPath("active", "LuckyGoddessRewardLookDialog")), pActiveKey_(LuckyGoddessUi::kKey) {}

std::optional<std::string> LuckyGoddessRewardLookDialog::shareText(const std::string& reward) {
    const RewardList records = parseReward(reward);
    // Only the first record is looked at, and the empty test must come before front(). A gem
    // record with count 5 gives "5%" followed by the gem text, and a missing count reads as 0.
    if (records.empty() || records.front().rewardType != RewardType::Gems) return std::nullopt;
    return std::to_string(records.front().count.value_or(0)) + "%" + getlocal("gem");
}

void LuckyGoddessRewardLookDialog::bindUiNode() {
    // Read before the panel test, so prizes() is filled even when the layout has no panel.
    pSortLvRewardData_ =
        prizeLists::rewards(activeWishwellGiftCfg::row(1), prizeLists::Order::SortedByNumber);
    auto* panel = findField("dialogPanel");
    if (!panel) return;
    list_ = ListView::create(*panel, kCellSize.width, kCellSize.height, 1, kPerRow);
    for (const std::string& reward : pSortLvRewardData_)
        list_->addCell([reward]() -> std::shared_ptr<engine::Node> {
            auto cell = BaseUi::make<CommonItemCellUi>(reward, true, false, true);
            if (const auto share = shareText(reward)) cell->setStringForLabel("des2Label", *share);
            cell->setScale(kItemScale);
            // Centres the scaled cell in its column: a cell 100 wide takes 80 at scale 0.8, so it
            // starts at (120 - 80) / 2 = 20.
            cell->setPosition((kCellSize.width - cell->contentSize().width * kItemScale) / 2, 0);
            return cell;
        });
}

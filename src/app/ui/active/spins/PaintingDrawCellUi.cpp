/*
 * Shows one reward text as an item icon: the text is parsed when the nodes are bound, and its
 * first record fills the icon.
 */
#include "app/ui/active/spins/PaintingDrawCellUi.h"

#include "app/config/gameConfig/Reward.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, PaintingDrawCellUi, std::string);
static const DevOpener devOpener{
    "PaintingDrawCellUi", {.arguments = {{"reward", DevOpener::Kind::Text}}, .sample = "28_1_1020001"}};

PaintingDrawCellUi::PaintingDrawCellUi(std::string reward)
    : BaseListViewCellUi(uiPath("active", "PaintingDrawCellUi")), reward_(std::move(reward)) {}

void PaintingDrawCellUi::bindUiNode() {
    auto* icon = field<CommonItemCellIconUi>("commonItemCellconUi");
    if (!icon) return;
    const RewardList records = parseReward(reward_);
    // A text without a record leaves the icon as the layout has it, with no tap handler set here.
    if (records.empty()) return;
    const RewardRecord& record = records.front();
    icon->setInfo(record.icon, record.quality, record, std::nullopt, record.count, record.title);
    // Written after setInfo so that this count is the one that stays; a record without a count
    // empties the label.
    icon->setStringForLabel("lbNumber", record.count ? std::to_string(*record.count) : "");
    icon->setItemClick([reward = reward_] { CommonMsgBoxDialog::showRewardDetail(reward); });
}

/*
 * Fills in the two steps the shared points row leaves open: how the first reward is drawn and
 * which request claims it. The base class reads price and points under the activity key given
 * here, calls showReward while binding, and calls sendClaim only after its own points check has
 * passed.
 */
#include "app/ui/active/exchanges/OpenboxCellUi.h"

#include <utility>

#include "app/config/gameConfig/Reward.h"
#include "app/dev/DevOpener.h"
#include "app/network/GameRequests.h"
#include "app/ui/active/exchanges/OpenboxUi.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, OpenboxCellUi, std::string);
static const DevOpener devOpener{"OpenboxCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

std::string OpenboxCellUi::filePath() {
    return uiPath("active", "OpenboxCellUi");
}

OpenboxCellUi::OpenboxCellUi(std::string key, Callback callback)
    : PointsExchangeCellUi(filePath(), OpenboxUi::kKey, std::move(key), std::move(callback)) {}

// A missing panel or a reward that parses to no record leaves the row without an icon. The tap
// handler keeps its own copy of the reward text.
void OpenboxCellUi::showReward() {
    auto* panel = field("rewardPanel");
    const RewardList records = parseReward(firstReward());
    if (!panel || records.empty()) return;
    auto icon = BaseUi::make<CommonItemCellIconUi>();
    icon->setNameLabel(field<engine::Label>("itemname"));
    icon->setFromRewardData(records.front());
    icon->setItemClick([item = firstReward()] { CommonMsgBoxDialog::showRewardDetail(item); });
    panel->addChild(icon);
}

void OpenboxCellUi::sendClaim(engine::ReplyCallback done) {
    GameRequests::unguarded().getOpenBoxReward(key(), std::move(done));
}

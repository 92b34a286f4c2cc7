#include "app/ui/battle/BattleRewardItemUi.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, BattleRewardItemUi, std::string);

BattleRewardItemUi::BattleRewardItemUi(std::string reward)
    : BaseUi(uiPath("battle", "BattleRewardItemUi")), rewardTable_(parseReward(reward)) {}

void BattleRewardItemUi::fastTick(double) {
    if (rewardTable_.empty()) return;
    const RewardRecord& first = rewardTable_.front();
    setStringForLabel("nameLabel", first.title);
    setStringForLabel("countLabel", first.count ? std::to_string(*first.count) : "");
}

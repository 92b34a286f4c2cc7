/*
 * Parses the reward string once, on construction, and writes the first record's name and count
 * into two labels on every fast tick; with no record the labels stay untouched.
 */
#include "app/ui/battle/BattleRewardItemUi.h"

#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, BattleRewardItemUi, std::string);
static const DevOpener devOpener{"BattleRewardItemUi",
                                 {.arguments = {{"reward", DevOpener::Kind::Text}}, .sample = "1_2_1012"}};

BattleRewardItemUi::BattleRewardItemUi(std::string reward)
    : BaseUi(uiPath("battle", "BattleRewardItemUi")), rewardTable_(parseReward(reward)) {}

void BattleRewardItemUi::fastTick(double) {
    if (rewardTable_.empty()) return;
    const RewardRecord& first = rewardTable_.front();
    setStringForLabel("nameLabel", first.title);
    // A record without a count clears the label.
    setStringForLabel("countLabel", first.count ? std::to_string(*first.count) : "");
}

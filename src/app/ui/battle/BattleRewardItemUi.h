#pragma once
// A one-line reward label: the name and the count of the first reward of a reward string, rewritten every
// frame while the label is on screen. No screen uses it yet.

#include <string>

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/BaseUi.h"

class BattleRewardItemUi : public BaseUi {
  public:
    explicit BattleRewardItemUi(std::string reward);

    const RewardList& rewardTable() const { return rewardTable_; }
    void fastTick(double dt) override;

  private:
    RewardList rewardTable_;
};

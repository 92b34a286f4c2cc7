#pragma once
// One reward slot of the use-ten result: the reward's icon in its quality frame with its count, and its
// name under it in its quality colour.

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/BaseUi.h"

class StorageItemCell : public BaseUi {
  public:
    StorageItemCell();

    void setRewardRecord(const RewardRecord& record);
};

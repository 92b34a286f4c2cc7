#pragma once
// The secret lab's ranking rewards and draw pool under two tabs, on the layout of ActivityRewardDialog's
// first tab set, without a title or a show animation. No screen opens it yet.

#include "app/ui/active/rankings/ActivityRewardDialog.h"

class SecretLabRankingRewardUi : public ActivityRewardDialog {
  public:
    explicit SecretLabRankingRewardUi(std::optional<int> index = std::nullopt);
};

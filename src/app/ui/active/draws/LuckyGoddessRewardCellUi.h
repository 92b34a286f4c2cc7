#pragma once
// One point reward of the wishing well: the first item of its prize (tapped for the detail box), the points
// it needs and the claim button. While the state exists the button follows `hadget`: claimed (disabled,
// greyed) where it holds 1 for the row's key, else claimable; points below the threshold are told by a toast
// at the click. A claim shows the reply's rewards.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class LuckyGoddessRewardCellUi : public BaseListViewCellUi {
  public:
    static std::string filePath();

    explicit LuckyGoddessRewardCellUi(long long id);

    const std::string& id() const { return pId_; }
    double points() const { return pPoint_; }
    // The value of `hadget` under the row's key, -1 when it holds none.
    int claimState() const;

    void fastTick(double dt) override;
    void rewardButtonClick();

  protected:
    void bindLocalString() override;

  private:
    void initLoading();
    void itemClick();

    std::string pActiveKey_;
    std::string pId_;
    double pPoint_ = 0;
    std::string reward_;
};

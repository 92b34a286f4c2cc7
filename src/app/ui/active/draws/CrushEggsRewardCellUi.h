#pragma once
// One point milestone of the egg: the points it needs, its reward (tapped for the detail box) and the claim
// button, which follows the "moneytree" state every frame: locked below the points, claimable, or claimed
// once `hadget` holds the milestone. A claim shows the reply's rewards and nothing else; the row turns
// claimed when the state says so.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class CrushEggsRewardCellUi : public BaseListViewCellUi {
  public:
    enum class State { Locked, Claimable, Claimed };

    static std::string filePath();

    explicit CrushEggsRewardCellUi(long long id);

    const std::string& id() const { return pId_; }
    State state() const;
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void rewardButtonClick();
    void itemClick();

    std::string pId_;
    double pNeedJiFen_ = 0;
    std::string gift_;
};

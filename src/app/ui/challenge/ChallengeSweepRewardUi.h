#pragma once
// One sweep of the sweep results: its number, the reply's gold and experience, and the items of its reward
// string that can be shown, in their order, as icons with their counts (a tap opens an item's detail box).
// The first three items stand left of, at and right of the middle of the row; a row of more items scrolls
// sideways in its panel, so that none lies outside the list.

#include <string>
#include <vector>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ChallengeSweepRewardUi : public BaseListViewCellUi {
  public:
    static constexpr double kItemScale = 0.8;
    static constexpr double kItemGap = 40;
    static constexpr double kItemRise = 20;

    ChallengeSweepRewardUi(std::string rewards, int cellNum, double gold, double exp);

    const std::vector<std::string>& items() const { return items_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    std::vector<std::string> items_;
    int cellNum_;
    double gold_;
    double exp_;
};

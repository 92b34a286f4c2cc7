#pragma once
// One of the five rows of the lucky turn's bonus table: rows 1 to 4 the ranking tiers of `pointsReward`
// (rows 1 and 2 with the detail button of their gift's first item), row 5 what every participant gets.
// The row writes itself from the "luckyturn" configuration every frame.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class LucktoturnRewardCellUi : public BaseListViewCellUi {
  public:
    static constexpr int kRows = 5;
    static constexpr int kRowsWithDetail = 2;

    static std::string filePath();

    explicit LucktoturnRewardCellUi(int row);

    int row() const { return row_; }
    const std::string& gift() const { return gift_; }

    void fastTick(double dt) override;
    void cellButtonClick();

  protected:
    void bindUiNode() override;

  private:
    int row_;
    std::string gift_;
};

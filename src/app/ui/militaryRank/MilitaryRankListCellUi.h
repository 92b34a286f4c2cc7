#pragma once
// One line of the privilege list: a rank's name and image, the privilege it unlocks and that privilege's
// value. A tap opens the privilege's tip.

#include "app/core/ui/lists/BaseListViewCellUi.h"

class MilitaryRankListCellUi : public BaseListViewCellUi {
  public:
    explicit MilitaryRankListCellUi(long long rank);

    long long rank() const { return rank_; }
    void openTip();

  protected:
    void bindUiNode() override;
    void bindUiEvent() override;

  private:
    long long rank_;
};

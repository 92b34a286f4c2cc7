#pragma once
// One rank row of the military rank panel: the rank's image and name, its daily gems and privilege, the
// honour it needs and the gold it costs. A reached rank shows the mark; only the next rank's row has the
// promote button, enabled while the honour reaches it. Promoting is refused with a toast when the gold
// is short; a successful promotion shows the notice.

#include "app/core/ui/lists/BaseListViewCellUi.h"

class MilitaryRankCellUi : public BaseListViewCellUi {
  public:
    explicit MilitaryRankCellUi(long long rank);

    long long rank() const { return rank_; }

    void uiButtonClick();
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    long long rank_;
};

#pragma once
// One row of the defence reward list: the wave's title on its three backings and the wave's items side by
// side from the row's left edge, each name in its quality's colour.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class DefenseOilRewardUi : public BaseListViewCellUi {
  public:
    static constexpr const char* kBacking = "#ccs/UiImages/commonBg/commonPanelPartsC_img_txtbg_1.png";
    static constexpr double kBackingInset = 10;

    explicit DefenseOilRewardUi(int wave);
    int wave() const { return wave_; }

  protected:
    void bindUiNode() override;

  private:
    void placeBackings();
    int wave_;
};

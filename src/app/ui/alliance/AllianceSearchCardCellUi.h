#pragma once
// One row of the member's alliance search: the alliance's place, badge, name, level, members and
// country (its picture and its name in its colour). The row takes no taps. Its notice goes into labels
// that lie outside the row's visible area, as the layout places them.

#include "app/ui/alliance/AllianceListRowUi.h"

class AllianceSearchCardCellUi : public AllianceListRowUi {
  public:
    AllianceSearchCardCellUi(int index, nlohmann::json id);

    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;
};

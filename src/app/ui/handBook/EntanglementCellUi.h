#pragma once
// One bond of the bonds list: its name, its one or two bonuses and up to four ships; kind 1 carries the
// header of its group (active or not) above the bond and is 640 x 290, kind 2 is the bond alone, 640 x 225.

#include <string>

#include "app/core/ui/BaseUi.h"

class EntanglementCellUi : public BaseUi {
  public:
    static constexpr double kWidth = 640;
    static constexpr double kBodyHeight = 225;
    static constexpr double kWithHeaderHeight = 290;
    static constexpr int kShipSlots = 4;
    static constexpr int kEffectSlots = 2;

    EntanglementCellUi(bool activated, std::string bondId, int kind);

    const std::string& bondId() const { return bondId_; }

    void initUi1DataShow();
    void initUi2DataShow();

  protected:
    void bindUiNode() override;

  private:
    bool activated_;
    std::string bondId_;
    int kind_;
};

#pragma once
// One ship of a bond: its card, class label and quality frame, in colour when the bond is active or the
// ship type was ever owned, grey under a lock otherwise. A tap opens the ship type's catalogue view
// either way.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class EntanglementTankCellUi : public BaseListViewCellUi {
  public:
    EntanglementTankCellUi(std::string tankId, bool activated);

    const std::string& tankId() const { return tankId_; }
    bool unlocked() const { return unlocked_; }

    void setDataInfo();
    void grayOn();
    void grayOff();
    void detailButtonClick();
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    std::string tankId_;
    bool unlocked_;
    bool drawn_ = false;
};

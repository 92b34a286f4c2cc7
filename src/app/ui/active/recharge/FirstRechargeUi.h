#pragma once
// The first-recharge page of the activity hub (activity key "firstcharge"): the edition's poster, the
// gift that the first gem purchase brings (`firstrecharge` of gameCfg) and the way to the recharge
// screen. It sends nothing and redraws nothing after it is built.

#include <memory>

#include "app/core/ui/BaseUi.h"

class ListView;

class FirstRechargeUi : public BaseUi {
  public:
    static constexpr const char* kKey = "firstcharge";
    static constexpr double kSlotWidth = 140;
    static constexpr double kSlotHeight = 100;

    FirstRechargeUi();

    ListView* rewards() const { return rewards_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void GoToChargeButtonClick();

    std::shared_ptr<ListView> rewards_;
};

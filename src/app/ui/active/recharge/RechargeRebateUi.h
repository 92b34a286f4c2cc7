#pragma once
// The page of the recharge rebate ("armydaycharge"): while it runs, recharges earn a rebate at the rate of
// `activeArmyDayChargeCfg`. It shows the rate, the window, the time left (blue to the end), the total
// recharged during the activity and a button to the recharge screen; it claims nothing.

#include "app/core/ui/BaseUi.h"

class RechargeRebateUi : public BaseUi {
  public:
    static constexpr const char* kKey = "armydaycharge";

    RechargeRebateUi();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void chargeButtonClick();
    void initLoading();
    void captionInPlaceOf(const char* label, const char* key, engine::Vec2 offset);

    std::string pActiveKey_ = kKey;
};

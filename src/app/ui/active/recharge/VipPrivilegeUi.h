#pragma once
// The page of the VIP gift packs ("privilege"): every VIP level's pack side by side in a horizontal list,
// each sold once for gems by the VIP screen's gift-pack rule, and the ways to the recharge and VIP screens.
// The offer has no end.

#include <memory>

#include "app/core/ui/BaseUi.h"

class ListView;

class VipPrivilegeUi : public BaseUi {
  public:
    VipPrivilegeUi();

    ListView* packList() const { return list_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void GoToChargeButtonClick();
    void GetButtonClick();

    std::shared_ptr<ListView> list_;
};

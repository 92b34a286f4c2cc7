#pragma once
// The discounted-box page of the activity hub ("buybox"): the rows of `activeBuyBoxCfg` set 1, walked from
// row "1", each an item sold at a fixed activity price below its shop price; the description quotes row
// "1"'s discount figure; the window and a countdown that keeps its blue to the end; a way to the recharge
// screen. It reads the activity's window only: rows and purchases work from the local table alone.

#include <memory>

#include "app/core/ui/BaseUi.h"

class ListView;

class BuyBoxUi : public BaseUi {
  public:
    static constexpr const char* kKey = "buybox";

    BuyBoxUi();

    ListView* list() const { return list_.get(); }
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void updateRewardUi();
    void setHeaderPosition();
    void chargeButtonClick();

    std::string pActiveKey_ = kKey;
    std::shared_ptr<ListView> list_;
};

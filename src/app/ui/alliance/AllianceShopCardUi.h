#pragma once
// The alliance shop as a panel: the same rows and buy flow as the shop dialog, in a horizontal list that
// holds every good (the advanced part too), with the buy-count stepper of `CommonBuyTimesDialog`.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

class ListView;

class AllianceShopCardUi : public BaseUi {
  public:
    AllianceShopCardUi();

    void onCellItemCallBack(const std::string& itemId);
    void fastTick(double dt) override;
    ListView* goodsList() const { return list_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::shared_ptr<ListView> list_;
};

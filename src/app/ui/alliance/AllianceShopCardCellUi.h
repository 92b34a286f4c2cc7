#pragma once
// One row of the alliance shop: the item's icon in its quality frame, name and description (set once),
// and the parts that follow the models: price, pieces held, purchases left or the alliance level that
// unlocks the row, and the buy button. The row redraws only when one of the values it is drawn from
// changes.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class AllianceShopCardCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void()>;

    AllianceShopCardCellUi(std::string itemId, Callback callback = {});

    const std::string& itemId() const { return itemId_; }

    // Without a type (or 0) the whole row, with any other type only the parts that can change.
    void setShowView(int type = 0);
    void fastTick(double dt) override;
    // Refuses a row without purchases left, otherwise hands the purchase to the shop.
    void buyButtonClick();

    // Purchases left as last drawn: -1 before the first fill and for an unlimited row.
    long long pCanNum = -1;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::string itemId_;
    Callback callback_;
};

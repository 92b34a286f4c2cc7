#pragma once
// Sells the whole stock of ore for gold in one step: the ore held as an item cell, the gold it brings at
// a fixed 10 gold an ore, and the confirm button. The request carries no count: the server sells all.

#include <memory>

#include "app/core/ui/dialogs/BaseDialog.h"

class CommonItemCell;

class GoldMineMySellOreDialog : public BaseDialog {
  public:
    static constexpr long long kGoldPerOre = 10;

    GoldMineMySellOreDialog();

    long long oreNumb() const { return oreNumb_; }
    CommonItemCell* oreCell() const { return cell_.get(); }

    void bindLocalString() override;
    void fastTick(double dt) override;
    void determineSaleButtonClick();

  protected:
    void init() override;

  private:
    long long oreNumb_ = 0;
    std::shared_ptr<CommonItemCell> cell_;
};

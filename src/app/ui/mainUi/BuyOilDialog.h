#pragma once
// The oil dialog ("BuyOilDialog"): the player refills oil by buying a fixed amount with gems, at a price
// that rises with each purchase of the day and up to a daily number of purchases set by the VIP level, or by
// using one small oil barrel (item "1076"). Every fight starter that finds too little oil opens it.
//
// Every frame it shows the next purchase's price and oil (row n + 1 of buyOilCfg after n purchases today),
// the purchases left today and the barrels held, redrawn only when one of them changed. The buy button is
// greyed, for as long as the dialog is open, once the gems fall short of the price or no purchase is left;
// after the table's last row nothing more is sold. A refill that would take the stored oil above 600 is
// refused; both buttons count the fixed 25 of one purchase or barrel. Replies reach the models, and the
// labels follow them on the next frames; the dialog stays open.
//
// With a `showType` above 0 it is a bare notice: it shows nothing of the above, the buy button only closes
// it and the use button closes it and opens the recharge screen.

#include "app/core/ui/dialogs/BaseDialog.h"

class BuyOilDialog : public BaseDialog {
  public:
    static constexpr const char* kBarrel = "1076";
    static constexpr long long kOilCap = 600;
    static constexpr long long kRefill = 25;
    static constexpr int kTopVip = 13;

    explicit BuyOilDialog(int showType = 0);

    void fastTick(double dt) override;
    void tick(double) override {}
    void BuyButtonClick();
    void UseButtonClick();
    void closeButtonClick() override { close(); }

    int showType() const { return showType_; }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    // The purchases left today at the player's VIP level after `done`: at least 0, or -1 for no limit.
    static long long purchasesLeft(long long done);
    bool oilCapReached() const;

    int showType_ = 0;
};

#pragma once
// A dialog for buying a number of arena fights through the expedition's purchase command: the count starts
// at 1, minus stops at 1, plus one and plus ten have no upper bound. Its price and allowance lines always
// show 1. Confirm sends the count and closes the dialog; cancel closes it.

#include "app/core/ui/dialogs/BaseDialog.h"

class ArenaBuyFight : public BaseDialog {
  public:
    ArenaBuyFight();

    long long buyNum() const { return buyNum_; }

    void jianYiButtonClick();
    void jiaYiButtonClick();
    void jiaShiButtonClick();
    void okButtonClick();
    void cancelButtonClick();

    void tick(double dt) override;

  protected:
    void bindLocalString() override;

  private:
    long long buyNum_ = 1;
};

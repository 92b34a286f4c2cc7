#pragma once
// The challenge-token dialog that a rival row opens when no arena fights are left, on the inventory's
// use-one layout: the token (item "1121") with the count held when the dialog was built, a use button and a
// buy button with its gem price (the token's `saleValue` in shopCfg). Either button closes the dialog at
// once; the reply's toast comes afterwards. With too few gems the buy button asks whether to recharge.

#include "app/core/ui/dialogs/BaseDialog.h"

class ArenaBuyItemDialog : public BaseDialog {
  public:
    static constexpr const char* kToken = "1121";
    // The price when shopCfg has no row for the token.
    static constexpr long long kDefaultPrice = 10;

    ArenaBuyItemDialog();

    // The token's gem price from the shop's goods.
    static long long tokenPrice();
    long long held() const { return held_; }

    void btnAgainClick();
    void btnOkClick();
    void btnCloseClick();

  protected:
    void bindUiNode() override;

  private:
    long long held_ = 0;
};

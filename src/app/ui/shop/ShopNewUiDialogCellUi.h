#pragma once
// One good of the store's goods page, by goods id (also the item's id): the item's icon in its quality
// frame, its name and description, the count held, and the gem price, or in the price's place the player
// level or VIP level the good needs and the player lacks. Its buy button is off while a requirement is
// unmet, once the good's purchase limit is reached and while a goods purchase is out (the queue would
// drop a second). The row follows the models every frame.
//
// Buying: too few gems for one toasts "error_gemNotEnough"; otherwise the count dialog offers up to the
// purchases left, and its confirm sends the purchase. Success toasts "shop_buySuccess" and closes the
// count dialog; a refusal shows the server's text and changes nothing.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class BaseDialog;

class ShopNewUiDialogCellUi : public BaseListViewCellUi {
  public:
    static constexpr const char* kCommand = "shop.buyitem";

    explicit ShopNewUiDialogCellUi(std::string goodsId);

    const std::string& goodsId() const { return goodsId_; }
    // The text of the requirement the player does not meet, the level first; empty when none.
    std::string requirement() const;
    // How many more may be bought: -1 without a limit, never below 0.
    long long limitLeft() const;
    bool canBuy() const;

    void fastTick(double dt) override;
    void itemButtonClick();
    void buyButtonClick();

  protected:
    void bindLocalString() override;
    void bindUiNode() override;

  private:
    void draw();
    void buy(BaseDialog& counter, long long count);
    long long goods(const char* key, long long fallback) const;

    std::string goodsId_;
};

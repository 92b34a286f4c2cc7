#pragma once
// The gift pack of one VIP level (the shopCfg goods that the level's `giftId` names), sold once for gems:
// its name, contents, price, the buy button (enabled while unbought, "alreadyBuy" once the shop record
// counts a purchase) and its red dot (while the level is at most the player's and the pack unbought).
// The button and dot follow the server's shop data only; a purchase changes nothing until it arrives.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

#include "app/network/GameRequests.h"

// The purchase rule of every VIP gift pack, shared with the VIP privilege page.
namespace vipGift {

// The goods id of a level's pack; "" for a level the table lacks.
std::string goodsOf(long long level);
bool isBought(const std::string& goodsId);
// Refuses with a toast when the player's VIP level or gems fall short, else sends the purchase; the
// toast of the reply follows the error text of a refusal.
void buy(GameRequests requests, const std::string& goodsId);

}  // namespace vipGift

class VipPackageCellUi : public BaseListViewCellUi {
  public:
    static constexpr const char* kBoughtStamp = "ccs/UiImages/shop/shop_img_bought.png";

    explicit VipPackageCellUi(long long level);

    long long level() const { return level_; }
    const std::string& goodsId() const { return goodsId_; }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void buyButtonClick();
    void showBought(bool bought);

    long long level_;
    std::string goodsId_;
};

#pragma once
// The robbing item pop-up: type 2 offers the rob-token item "1128" (used with "storage.useitem", refused
// while the rob count is full), type 1 the protection item (`gameCfg.robProtectItem`, used with
// "expedition.userobprotect"). It shows the item's cell and description, the count held and the gem price
// (`saleValue` of the item's `shopCfg` row, else 10 gems); buy gets one item and keeps the dialog open,
// a use closes it. No item held: the item's name and "not_enough"; gems short: the recharge offer.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class RobPieceUseItemDialog : public BaseDialog {
  public:
    static constexpr int kProtect = 1;
    static constexpr int kRobToken = 2;
    static constexpr const char* kRobTokenItem = "1128";
    static constexpr long long kDefaultPrice = 10;

    explicit RobPieceUseItemDialog(int type);

    const std::string& itemId() const { return itemId_; }
    long long price() const;

  protected:
    void init() override;

  private:
    void draw();
    void buyButtonClick();
    void useButtonClick();

    int type_;
    std::string itemId_;
};

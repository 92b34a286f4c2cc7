#pragma once
// The recharge screen: the VIP progress header, whose button opens the VIP screen and closes this one,
// and the edition's recharge products in `sortId` order (never the one-yuan pack, and the permanent card
// only until it is owned), each row handing its product to the store through the screen's purchase. The
// list is built on the first refresh and again when the server's data says the permanent card is owned.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/ui/charge/ChargePurchase.h"

class ListView;

class ChargeDialog : public BaseDialog {
  public:
    static constexpr const char* kCellsField = "productCells";
    static constexpr const char* kOneYuanPack = "g0";

    ChargeDialog();

    void loadVipListView();
    // The purchase of one product key: the rows' callback.
    void onPositionClick(const std::string& productKey);

    ListView* listView() const { return listView_.get(); }
    const FieldPath::Cells& productCells() const { return productCells_; }

    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void openVip();

    std::shared_ptr<ListView> listView_;
    FieldPath::Cells productCells_;
    ChargePurchase purchase_;
};

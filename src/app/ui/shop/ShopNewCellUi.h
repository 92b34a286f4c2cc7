#pragma once
// One offer of the purchase dialog's lists: a token pack of the ship draw (`spyItemCfg`) or of the
// officer recruitment (`officerItemCfg`) sold for gems, with its picture, "name × count", description and
// price, and its own buy button (off while its purchase is out: the queue would drop a second).
//
// Kind 1 shows row `index` of the table its parameter names; kind 2 shows the `index`-th ship-draw pack
// of the token that draw kind `param` spends, and no offer where there is none. While the store-wide
// "discount" activity runs the row charges `gem_discount` and shows its two marks, the badge with the
// activity's rate × 10; otherwise `gem`, marks hidden. A row made without arguments is a bare row of the
// layout's size that reads no data: the purchase dialog measures its list with it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ShopNewCellUi : public BaseListViewCellUi {
  public:
    static constexpr const char* kDrawTable = "spyItemCfg";
    static constexpr const char* kRecruitTable = "officerItemCfg";
    static constexpr const char* kPictureFolder = "ccs/UiImages/mall/";

    ShopNewCellUi();
    ShopNewCellUi(int kind, int index, const nlohmann::json& param);

    bool hasOffer() const { return !table_.empty(); }
    // The price table and its row that the offer sells; empty and 0 without an offer.
    const std::string& table() const { return table_; }
    int row() const { return row_; }
    long long price() const;
    // The rate of the running "discount" activity (its configuration's `rate`); nothing while it does
    // not run. A running activity without a rate gives 0.
    static std::optional<double> discountRate();

    void fastTick(double dt) override;
    void buyButtonClick();

  protected:
    void bindLocalString() override;
    void bindUiNode() override;

  private:
    const nlohmann::json& offer() const;
    std::string command() const;
    void drawPrice();

    bool bare_ = false;
    std::string table_;
    int row_ = 0;
};

#pragma once
// One row of the discounted-box page: the item of `activeBuyBoxCfg` set 1's row with its icon and name, the
// discount badge, the shop price struck through, the activity price, and a buy button that opens the
// quantity dialog and buys at the row's activity price.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class BuyBoxCellUi : public BaseListViewCellUi {
  public:
    // The page passes an empty callback; the row never calls it.
    using Callback = std::function<void()>;

    // The strike line reaches this far past the gem icon on the right and past the price text on the left.
    static constexpr double kLineOverhang = 20;

    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    explicit BuyBoxCellUi(std::string key, Callback callback = {});

    const std::string& key() const { return key_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    const nlohmann::json& row() const;
    std::string itemId() const;
    void initLoading();
    void placeDiscountLine();
    void buyButtonClick();

    std::string key_;
    Callback callback_;
};

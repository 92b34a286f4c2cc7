#pragma once
// The store's goods page: one row for each ordinary good of `shopCfg` (`type` 1) in `order`, in a
// vertical list. A good whose item `itemCfg` lacks is left off. The VIP gift packs are sold by the VIP
// screens.

#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class ListView;

class ShopNormalOrVipUi : public BaseUi {
  public:
    static constexpr double kRowWidth = 640;
    static constexpr double kRowHeight = 150;

    ShopNormalOrVipUi();

    ListView* list() const { return list_; }
    // The goods ids of the page, in its order.
    static std::vector<std::string> goods();

  protected:
    void bindUiNode() override;

  private:
    ListView* list_ = nullptr;
};

#pragma once
// The store's ship-build page: a list whose one cell is the draw panel (`ShopUi`, built at once so that
// guide 1 finds it in `allCells`), above a bar with the catalogue, the blueprint exchange and a line of
// text. Each showing of its tab plays the draw panel's slide-in again.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/TabViewComponent.h"

class ListView;

class ShopBuildShipUi : public BaseUi, public TabViewHooks {
  public:
    static constexpr double kCellWidth = 640;
    static constexpr double kCellHeight = 900;
    static constexpr const char* kDrawPanel = "ShopUi";

    ShopBuildShipUi();

    ListView* list() const { return list_; }

    void atlasButtonClick();
    void exchageButtonClick();
    void onTabShow() override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    ListView* list_ = nullptr;
    std::weak_ptr<BaseUi> drawPanel_;
};

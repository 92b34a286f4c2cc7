#pragma once
// The inventory: the shop frame, whose counters follow the player's gold and gems every frame and whose
// close closes the inventory, over three tabs of the items held (all, props, materials), opening on all.
// Opening it tells the player's new items as seen: the storage badge goes off until a notice names new
// items again.

#include <memory>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class CommonShopDialog;

class StorageDialog : public BaseDialog {
  public:
    static constexpr const char* kAllTab = "tabAllButton";
    static constexpr const char* kPropsTab = "tabBoxButton";
    static constexpr const char* kMaterialsTab = "tabMaterialButton";

    StorageDialog();
    ~StorageDialog() override;

    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }
    CommonShopDialog* frame() const;

    void fastTick(double dt) override;
    void onEnter() override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void bindTabs();

    std::unique_ptr<TabViewComponent> tabViewComponent_;
};

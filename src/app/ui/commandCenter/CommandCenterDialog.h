#pragma once
// The command centre: a framed dialog with two tabs over one content area, the supply panel (first, built
// at once) and the military-rank panel. The rank tab opens through the rank panel's own gate; until a
// click passes it, each click only tells why it is closed, and once it passes the tab switches like any
// other for the life of the dialog. The tab controller stays in the user field `tabViewComponent`, so that
// other screens reach the rank tab through the same gate.

#include <memory>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class CommandCenterDialog : public BaseDialog {
  public:
    static constexpr const char* kSupplyTab = "tabCenterButton";
    static constexpr const char* kMilitaryTab = "tabMilitaryRankButton";

    CommandCenterDialog();
    ~CommandCenterDialog() override;

    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }

  protected:
    void init() override;
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void militaryTabGate();

    std::unique_ptr<TabViewComponent> tabViewComponent_;
};

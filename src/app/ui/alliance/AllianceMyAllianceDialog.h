#pragma once
// The own alliance's screen, for a player who belongs to one: a full-screen dialog with four tabs, the
// information (`AllianceMyAllianceCardUi`), the members, the audit of applications and the search, each
// view built on its tab's first selection and kept, and an explanation link. It opens on the information
// tab. The player's rank is read once, when the dialog is built: for an ordinary member the audit tab
// never opens and its tap only toasts "alliance_no_permission".

#include <memory>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class AllianceMyAllianceDialog : public BaseDialog {
  public:
    static constexpr const char* kInfoTab = "tabAllianceButton";
    static constexpr const char* kMembersTab = "tabAllianceShopButton";
    static constexpr const char* kAuditTab = "tabAllianceAuditButton";
    static constexpr const char* kSearchTab = "tabAllianceSerchButton";

    AllianceMyAllianceDialog();

    void infoButtonClick();
    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::unique_ptr<TabViewComponent> tabViewComponent_;
};

#pragma once
// The officer hub: four tabs over one content area (the roster, compose, break-up and redeem pages), the
// roster first; a page is made the first time its tab opens and kept until the dialog closes. The
// get-more button opens the store's recruit tab.

#include <memory>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class OfficerInfoDialog : public BaseDialog {
  public:
    OfficerInfoDialog();
    ~OfficerInfoDialog() override;

    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }

  protected:
    void init() override;
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void getMoreButtonClick();

    std::unique_ptr<TabViewComponent> tabViewComponent_;
};

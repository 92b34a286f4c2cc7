#pragma once
// The medal inventory: the medal, break-up and restore tabs (opening on the medals), and the count of
// medals held against the upper limit. Each page, once built, stays until the dialog closes and is kept
// under its class name for the tutorial's and the driver's paths. Its own get-more button stays hidden:
// the medal list's last row leads to the store.

#include <memory>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class MedalDialog : public BaseDialog {
  public:
    static constexpr const char* kMedalTab = "tabMedalButton";
    static constexpr const char* kBreakupTab = "tabBreakupButton";
    static constexpr const char* kRestoreTab = "tabRestoreButton";

    MedalDialog();

    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }
    // The page of the tab shown.
    BaseUi* currentPage() const;

    void getMoreButtonClick();

    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::unique_ptr<TabViewComponent> tabViewComponent_;
};

#pragma once
// The parts inventory: a full-screen dialog with the parts, break-up and restore tabs, the count of parts
// held against the upper limit, and a bottom bar whose filter button serves the tab shown (type on the
// parts and restore tabs, the quality ticks on the break-up tab). It opens on the parts tab; each page,
// once built, stays until the dialog closes and is kept under its class name for the tutorial's paths.

#include <memory>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class PartsListPage;

class PartsDialog : public BaseDialog {
  public:
    static constexpr const char* kPartsTab = "tabPartsButton";
    static constexpr const char* kBreakupTab = "tabBreakupButton";
    static constexpr const char* kRestoreTab = "tabRestoreButton";

    PartsDialog();

    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }
    // The page of the tab shown.
    PartsListPage* currentPage() const;

    void getMoreButtonClick();
    void selectBtnClick();
    void breakUpBtnClick();

    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initTabView();
    void tabChanged(const std::string& tabName);

    std::unique_ptr<TabViewComponent> tabViewComponent_;
};

#pragma once
// The alliance screen of a player who belongs to no alliance: a full-screen dialog with the join tab
// (`AllianceJoinCardUi`) and the create tab (`AllianceCreateCardUi`), and an explanation link. It opens
// on the join tab; the create tab is built the first time it is chosen. Each tab's view, once built,
// stays until the dialog closes, so switching keeps the rows, the typed texts and the marked badge.
//
// Any reply whose alliance data say the membership changed closes it, whichever tab shows (the Alliance
// model does that); so does a founding.

#include <memory>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class AllianceJoinDialog : public BaseDialog {
  public:
    static constexpr const char* kJoinTab = "tabJoinAllianceButton";
    static constexpr const char* kCreateTab = "tabCreateAllianceButton";

    AllianceJoinDialog();

    void infoButtonClick();
    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initTabView();

    std::unique_ptr<TabViewComponent> tabViewComponent_;
};

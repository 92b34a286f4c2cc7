#pragma once
// What the reward centre's two tab views share: each is a framed full-screen page and a dialog on the
// stack of its own, so its frame's close and the back key reach the view first; both close the reward
// centre that hosts it (a view shown alone closes itself).

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class AwardCenterTabView : public BaseDialog {
  public:
    using BaseDialog::BaseDialog;

    void close() override;

  protected:
    // Titles the frame and hands it this view's close.
    void setUpFrame(const std::string& titleKey);

  private:
    BaseDialog* host() const;
};

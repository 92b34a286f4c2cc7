#pragma once
// The plain full-screen dialog in which the development driver shows a panel that is no dialog and no
// page of a page host: the panel sits at the centre of the dialog's `contentPanel`, scaled down to fit it
// when larger (the panels of landscape dialogs), on the opaque backing that the dialogs showing such panels
// give them (the full-screen frame's box), and goes with the dialog (the back key closes it).

#include <memory>

#include "app/core/ui/dialogs/BaseDialog.h"

class DevHostDialog : public BaseDialog {
  public:
    DevHostDialog() : BaseDialog(uiPath("dev", "DevHostDialog")) {}

    // Puts `panel` in the content area, in place of the one held before.
    void hold(const std::shared_ptr<BaseUi>& panel);
    BaseUi* panel() const { return panel_.lock().get(); }

  private:
    std::weak_ptr<BaseUi> panel_;
};

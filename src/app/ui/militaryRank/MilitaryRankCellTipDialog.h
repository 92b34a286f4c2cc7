#pragma once
// The tip of one privilege: its icon, name and level (from `linfo`, 1 when absent), the rank that unlocks
// it, the bonus held ("--" while not held) and its effect. It does not dim the screen and any tap closes
// it; the landscape canvas is shown at the display's width.

#include "app/core/ui/dialogs/BaseDialog.h"

class MilitaryRankCellTipDialog : public BaseDialog {
  public:
    explicit MilitaryRankCellTipDialog(int privilege);

    int privilege() const { return privilege_; }

  protected:
    void init() override;

  private:
    int privilege_;
};

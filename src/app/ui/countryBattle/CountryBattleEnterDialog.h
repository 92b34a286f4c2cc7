#pragma once
// The choice before the country battle: an arena panel above, which does nothing yet, and the hegemony
// panel below, which opens the notice that the country battle is not open, over this dialog.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CountryBattleEnterDialog : public BaseDialog {
  public:
    CountryBattleEnterDialog();

    void btnPvpClick();
    void btnPveClick();

  protected:
    void init() override;
    void bindLocalString() override;
};

#pragma once
// The body of the exit confirmation, shown inside a message box: for now the question whether to leave
// the game. The player's resources and the day's attempts left join it with the shared dialogs.

#include "app/core/ui/BaseUi.h"

class CommonEscDialog : public BaseUi {
  public:
    CommonEscDialog() : BaseUi(uiPath("common", "CommonEscDialog")) {}

  protected:
    void bindLocalString() override;
};

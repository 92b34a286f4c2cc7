#pragma once
// The close bar of dialog frame 4.

#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"

class CommonDialogFrame4CloseUi : public CommonDialogFrameCloseUiBase {
  public:
    CommonDialogFrame4CloseUi();
};

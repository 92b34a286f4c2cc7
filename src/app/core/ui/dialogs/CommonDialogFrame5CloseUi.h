#pragma once
// The close bar of dialog frame 5.

#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"

class CommonDialogFrame5CloseUi : public CommonDialogFrameCloseUiBase {
  public:
    CommonDialogFrame5CloseUi();
};

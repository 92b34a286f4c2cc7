#pragma once
// The close bar of dialog frame 2.

#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"

class CommonDialogFrame2CloseUi : public CommonDialogFrameCloseUiBase {
  public:
    CommonDialogFrame2CloseUi();
};

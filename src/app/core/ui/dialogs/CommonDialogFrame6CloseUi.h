#pragma once
// The close bar of dialog frame 6.

#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"

class CommonDialogFrame6CloseUi : public CommonDialogFrameCloseUiBase {
  public:
    CommonDialogFrame6CloseUi();
};

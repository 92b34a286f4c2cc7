#pragma once
// The close bar of dialog frame 3.

#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"

class CommonDialogFrame3CloseUi : public CommonDialogFrameCloseUiBase {
  public:
    CommonDialogFrame3CloseUi();
};

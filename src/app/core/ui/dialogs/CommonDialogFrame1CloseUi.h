#pragma once
// The close bar of the full-screen frame: the close button at the top-right corner, and a home button at
// the top-left that starts hidden (the dialogs that use it attach their own handlers).

#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"

class CommonDialogFrame1CloseUi : public CommonDialogFrameCloseUiBase {
  public:
    CommonDialogFrame1CloseUi()
        : CommonDialogFrameCloseUiBase(uiPath(kFolder, "CommonDialogFrame1CloseUi")) {}

  protected:
    void init() override;
};

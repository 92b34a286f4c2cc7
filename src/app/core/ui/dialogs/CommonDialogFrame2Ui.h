#pragma once
// Landscape dialog frame 2 (900 x 450 box, no title label).

#include <string>

#include "app/core/ui/dialogs/CommonDialogFrameBaseNoFullScreenUi.h"

class CommonDialogFrame2Ui : public CommonDialogFrameBaseNoFullScreenUi {
  public:
    CommonDialogFrame2Ui() : CommonDialogFrameBaseNoFullScreenUi(uiPath(kFolder, "CommonDialogFrame2Ui")) {}

    // The text of `dialogTitleLabel`; a frame without a title label has nothing to set.
    void setTitle(const std::string& text);
};

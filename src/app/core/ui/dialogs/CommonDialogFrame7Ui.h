#pragma once
// The announcement frame: a 626 x 706 box with a title plate.

#include <string>

#include "app/core/ui/dialogs/CommonDialogFrameBaseNoFullScreenUi.h"

class CommonDialogFrame7Ui : public CommonDialogFrameBaseNoFullScreenUi {
  public:
    CommonDialogFrame7Ui() : CommonDialogFrameBaseNoFullScreenUi(uiPath(kFolder, "CommonDialogFrame7Ui")) {}

    // The text of `dialogTitleLabel`; a frame without a title label has nothing to set.
    void setTitle(const std::string& text);
};

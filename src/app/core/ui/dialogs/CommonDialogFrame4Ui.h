#pragma once
// Landscape dialog frame 4 (850 x 550 box, a title label).

#include <string>

#include "app/core/ui/dialogs/CommonDialogFrameBaseNoFullScreenUi.h"

class CommonDialogFrame4Ui : public CommonDialogFrameBaseNoFullScreenUi {
  public:
    CommonDialogFrame4Ui() : CommonDialogFrameBaseNoFullScreenUi(uiPath(kFolder, "CommonDialogFrame4Ui")) {}

    // The text of `dialogTitleLabel`; a frame without a title label has nothing to set.
    void setTitle(const std::string& text);
};

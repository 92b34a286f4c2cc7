#pragma once
// Landscape dialog frame 6 (1000 x 600 box, no title label).

#include <string>

#include "app/core/ui/dialogs/CommonDialogFrameBaseNoFullScreenUi.h"

class CommonDialogFrame6Ui : public CommonDialogFrameBaseNoFullScreenUi {
  public:
    CommonDialogFrame6Ui() : CommonDialogFrameBaseNoFullScreenUi(uiPath(kFolder, "CommonDialogFrame6Ui")) {}

    // The text of `dialogTitleLabel`; a frame without a title label has nothing to set.
    void setTitle(const std::string& text);
};

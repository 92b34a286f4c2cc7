#pragma once
// The portrait pop-up box frame (500 x 320) with a title plate and a close button of its own; the
// message boxes use its layout as their whole layout.

#include <string>

#include "app/core/ui/dialogs/CommonDialogFrameBaseNoFullScreenUi.h"

class CommonDialogFrame3Ui : public CommonDialogFrameBaseNoFullScreenUi {
  public:
    CommonDialogFrame3Ui() : CommonDialogFrameBaseNoFullScreenUi(uiPath(kFolder, "CommonDialogFrame3Ui")) {}

    // The text of `dialogTitleLabel`; a frame without a title label has nothing to set.
    void setTitle(const std::string& text);
};

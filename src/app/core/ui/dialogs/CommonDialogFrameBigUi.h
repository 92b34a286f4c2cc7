#pragma once
// The big pop-up frame: frame 5 with a 490 x 390 box and its close button shown.

#include <string>

#include "app/core/ui/dialogs/CommonDialogFrameBaseNoFullScreenUi.h"

class CommonDialogFrameBigUi : public CommonDialogFrameBaseNoFullScreenUi {
  public:
    CommonDialogFrameBigUi();

    void setTitle(const std::string& text);
    // Kept for the pop-up that calls it; the frame has no picture to change.
    void setbgImage() {}
    // Handler of the frame's own close button: the stored close callback, when there is one.
    void closeButtonClick() { runCloseCallback(); }
};

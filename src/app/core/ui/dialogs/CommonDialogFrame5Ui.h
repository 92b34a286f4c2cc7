#pragma once
// The small pop-up frame: a 490 x 316 box with a title plate; its own close button starts hidden (the
// pop-ups that offer one nest close bar 5, whose button lies on the same spot).

#include <string>

#include "app/core/ui/dialogs/CommonDialogFrameBaseNoFullScreenUi.h"

class CommonDialogFrame5Ui : public CommonDialogFrameBaseNoFullScreenUi {
  public:
    CommonDialogFrame5Ui();

    void setTitle(const std::string& text);
    // Kept for the pop-up that calls it; the frame has no picture to change.
    void setbgImage() {}
    // Handler of the frame's own close button: the stored close callback, when there is one.
    void closeButtonClick() { runCloseCallback(); }

  protected:
    void init() override;
};

#pragma once
// The defence ranking board of the design: a list area and the player's own line with the design's sample
// texts. No screen opens it; it is a dialog on its layout so that it can be looked at, and its home and close
// buttons close it. Its other buttons have no handlers.

#include "app/core/ui/dialogs/BaseDialog.h"

class DefenseOilRank : public BaseDialog {
  public:
    DefenseOilRank();
};

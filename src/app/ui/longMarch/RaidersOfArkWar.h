#pragma once
// The get-pieces screen of the design: the gold count, two go entries and the part-kind strip. No screen
// opens it; it is a dialog on its layout so that it can be looked at, and its home and close buttons close
// it. Its other buttons have no handlers.

#include "app/core/ui/dialogs/BaseDialog.h"

class RaidersOfArkWar : public BaseDialog {
  public:
    RaidersOfArkWar();
};

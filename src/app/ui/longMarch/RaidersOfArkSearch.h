#pragma once
// The treasure-hunt search screen of the design: the token line, a list area and the another-batch button. No
// screen opens it; it is a dialog on its layout so that it can be looked at, and its home and close buttons
// close it. Its other buttons have no handlers.

#include "app/core/ui/dialogs/BaseDialog.h"

class RaidersOfArkSearch : public BaseDialog {
  public:
    RaidersOfArkSearch();
};

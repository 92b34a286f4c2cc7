#pragma once
// The exit confirmation: the shared message box asking whether to leave the game, whose confirm button
// ends the app (`requestAppExit`) and whose cancel button only closes it. Over the start-up loader it asks
// in a line of text; elsewhere it holds the exit summary (`CommonEscDialog`). Only desktops and Android
// have one.

#include <memory>

#include "app/core/ui/dialogs/BaseDialog.h"

class ExitBox {
  public:
    // The box, not yet shown; nothing on other targets.
    static std::shared_ptr<BaseDialog> make();
};

/*
 * Checks a frame's layout once the base init has run, and runs its close callback.
 */
#include "app/core/ui/dialogs/CommonDialogFrameBaseNoFullScreenUi.h"

#include <stdexcept>

void CommonDialogFrameBaseNoFullScreenUi::init() {
    BaseUi::init();
    if (!findField("bigPanel")) throw std::runtime_error(std::string(kNoBigPanelError) + className());
}

void CommonDialogFrameBaseNoFullScreenUi::runCloseCallback() {
    // Calls a copy, so the callback may replace the stored one or destroy this frame while it
    // runs.
    if (auto callback = callback_) callback();
}

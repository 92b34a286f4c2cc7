#include "app/ui/mainUi/MainUiClickCount.h"

#include "app/models/Misc.h"

void mainUiClickCount(int entry) {
    // The notebook reads a number below 1 as "empty every count".
    if (entry < 1) return;
    Misc::instance().setMainUiTouch(entry);
}

/*
 * Loads the layout and gives the home button a handler that closes the dialog.
 */
#include "app/ui/longMarch/RaidersOfArkWar.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, RaidersOfArkWar);

RaidersOfArkWar::RaidersOfArkWar() : BaseDialog(uiPath("longMarch", "RaidersOfArkWar")) {
    setHandler("homeButtonClick", [this] { close(); });
}

/*
 * Loads the layout and makes the home button close the dialog through its handler.
 */
#include "app/ui/longMarch/RaidersOfArkSearch.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, RaidersOfArkSearch);

RaidersOfArkSearch::RaidersOfArkSearch() : BaseDialog(uiPath("longMarch", "RaidersOfArkSearch")) {
    setHandler("homeButtonClick", [this] { close(); });
}

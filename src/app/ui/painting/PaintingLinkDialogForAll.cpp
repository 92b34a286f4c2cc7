/*
 * Reads the link ids from the config once, in the constructor, and turns them into rows when the
 * dialog initialises. `links_` is not read again later, so the rows and `links()` keep to the same
 * ids for as long as the dialog lives.
 */
#include "app/ui/painting/PaintingLinkDialogForAll.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/ui/painting/PaintingLinkRows.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, PaintingLinkDialogForAll);

PaintingLinkDialogForAll::PaintingLinkDialogForAll()
    : BaseDialog(uiPath("painting", "PaintingLinkDialogForAll")),
      links_(paintingLinkRows::ids(gameCfg::get("paintinglinkdes"))) {
    FLEET_HANDLERS(PaintingLinkDialogForAll, okButtonClick);
}

void PaintingLinkDialogForAll::init() {
    BaseDialog::init();
    setLocalStringForButton("okButton", "confirm");
    paintingLinkRows::fill(*this, links_);
}

void PaintingLinkDialogForAll::okButtonClick() {
    close();
}

void PaintingLinkDialogForAll::bindLocalString() {
    setLocalStringForLabel("titleName", "painting_getMoreTitle");
}

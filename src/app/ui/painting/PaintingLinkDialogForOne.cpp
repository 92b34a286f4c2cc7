/*
 * Presents one scheme and the ways to get it. The constructor takes the link ids from the scheme's
 * table row; `init` then fills the header from the same scheme id and builds the rows with the
 * shared row helper.
 */
#include "app/ui/painting/PaintingLinkDialogForOne.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Painting.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingLinkRows.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, PaintingLinkDialogForOne, std::string);
static const DevOpener devOpener{"PaintingLinkDialogForOne",
                                 {.arguments = {{"schemeId", DevOpener::Kind::Text}}, .sample = "1"}};

// The table row is looked up with the member `schemeId_`, because the parameter has been moved
// from by then. This needs `schemeId_` declared before `links_`, as members are initialised in the
// order of their declaration.
PaintingLinkDialogForOne::PaintingLinkDialogForOne(std::string schemeId)
    : BaseDialog(uiPath("painting", "PaintingLinkDialogForOne")),
      schemeId_(std::move(schemeId)),
      links_(paintingLinkRows::ids(engine::member(paintingData::row(schemeId_), "linkdialog"))) {
    FLEET_HANDLERS(PaintingLinkDialogForOne, okButtonClick);
}

void PaintingLinkDialogForOne::init() {
    BaseDialog::init();
    setLocalStringForButton("okButton", "confirm");
    setSpriteByQuality(findField("spQualityBg"), paintingData::quality(schemeId_));
    if (auto* icon = field<engine::Sprite>("spPaintingIcon")) {
        // The scale from the layout is kept and put back after the load, so the icon keeps it
        // whatever the new texture does.
        const double scale = icon->scaleX();
        loadTextureForSprite(icon, Painting::getPaintingIconById(schemeId_).first);
        icon->setScale(scale);
    }
    setStringForLabel("txtPaintName", paintingData::name(schemeId_));
    setStringForLabel("txtShipName", paintingData::shipName(schemeId_));
    paintingLinkRows::fill(*this, links_);
}

void PaintingLinkDialogForOne::okButtonClick() {
    close();
}

void PaintingLinkDialogForOne::bindLocalString() {
    setLocalStringForLabel("titleName", "painting_getTitle");
    setLocalStringForLabel("txtEquipTip", "painting_fitFor");
}

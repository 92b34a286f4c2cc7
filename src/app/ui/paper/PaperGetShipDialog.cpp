/*
 * Fills the ship picture from the type id kept at construction and chooses the pop action, both
 * after the base `init`; nothing here redraws the picture later, so showing another ship takes a
 * new dialog.
 */
#include "app/ui/paper/PaperGetShipDialog.h"

#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Tank.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, PaperGetShipDialog, std::string);
static const DevOpener devOpener{"PaperGetShipDialog",
                                 {.arguments = {{"shipType", DevOpener::Kind::Text}}, .sample = "10100"}};

PaperGetShipDialog::PaperGetShipDialog(std::string tankId)
    : BaseDialog(uiPath("paper", "PaperGetShipDialog")), tankId_(std::move(tankId)) {}

void PaperGetShipDialog::init() {
    BaseDialog::init();
    loadTextureForSprite(field<engine::Sprite>("shipSprite"), Tank::getTankFImage(tankId_));
    setActionType(kPopAction);
}
